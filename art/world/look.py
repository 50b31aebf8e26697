"""What a model function gives for one level of a building."""
from dataclasses import dataclass, field

from kit.solids import Solid

LOOP_FRAMES = 8
FILL_STEPS = 4
FLOOR = 0.12  # the top of a building's paving


@dataclass
class Look:
    body: Solid
    height: float
    loop: list = None  # frames of an idle animation
    blend: list = None  # frames that the parameter Blend chooses from; None shows nothing
    cover: Solid = None  # what of the body stands in front of those frames
    turret: Solid = None  # aims along +z
    muzzle: tuple = None
    points: dict = field(default_factory=dict)


def looped(part):
    return [part(frame / LOOP_FRAMES) for frame in range(LOOP_FRAMES)]


def filled(part):
    return [None] + [part(step / FILL_STEPS) for step in range(1, FILL_STEPS + 1)]
