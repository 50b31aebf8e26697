"""Moments of an animation, and the poses that a figure takes in them."""

from dataclasses import dataclass, fields, replace
from math import cos, pi, sin

import numpy as np


@dataclass(frozen=True)
class Moment:
    cycle: float = 0  # radians through a stride or a wing beat
    moving: float = 0
    breath: float = 0
    wind: float = 0  # how far a blow is drawn back
    hit: float = 0  # how far it is delivered
    jump: float = 0

    def wave(self, lag=0.0):
        return sin(self.cycle - lag)

    def stride(self, lag=0.0):
        return self.moving * self.wave(lag)

    def lift(self, lag=0.0):
        """How high a foot is: it leaves the ground while it swings forward."""
        return self.moving * max(0.0, cos(self.cycle - lag))

    def sway(self):
        """For tails, cloaks and whatever else trails behind the body."""
        return self.stride(1.2) + 0.5 * self.breath + self.wind - self.hit


def strides(count):
    return [Moment(cycle=2 * pi * i / count, moving=1) for i in range(count)]


BREATHS = [Moment(breath=depth) for depth in (0, 0.5, 1)]
BLOW = [
    Moment(cycle=2 * pi * i / 6, wind=wind, hit=hit)
    for i, (wind, hit) in enumerate(((1, 0), (0.4, 0.6), (0, 1), (0, 0.7), (0, 0.2), (0.55, 0)))
]


@dataclass(frozen=True)
class Pose:
    """A hand is (outward, up, forward) from its shoulder in arm lengths, then the pitch of what it holds."""

    right: tuple = (0.3, -0.85, 0.15, 60)
    left: tuple = (0.3, -0.85, 0.15, 60)
    lean: float = 0
    twist: float = 0
    roll: float = 0
    rise: float = 0  # of the hips, in leg lengths
    lunge: float = 0
    step: float = 0  # the right foot's lead over the left

    def shifted(self, start, end, amount):
        def blend(name):
            return np.add(getattr(self, name), amount * np.subtract(getattr(end, name), getattr(start, name)))

        return Pose(**{field.name: blend(field.name) for field in fields(self)})


@dataclass(frozen=True)
class Manner:
    """How one character stands, walks and strikes."""

    rest: Pose = Pose()
    wound: Pose = Pose()
    struck: Pose = Pose()
    swing: tuple = (0.55, 0.55)  # of the right and the left arm in a walk
    waddle: float = 3

    def pose(self, moment):
        pose = self.rest.shifted(self.rest, self.wound, moment.wind).shifted(self.rest, self.struck, moment.hit)
        stride = moment.stride()

        def carried(hand, swing):
            return hand + (0, 0.25 * abs(swing) + 0.06 * moment.breath + 0.8 * moment.jump, swing, -25 * swing)

        return replace(
            pose,
            right=carried(pose.right, -stride * self.swing[0]),
            left=carried(pose.left, stride * self.swing[1]),
            lean=pose.lean + 8 * moment.moving + 3 * moment.breath,
            twist=pose.twist + 9 * stride,
            roll=pose.roll + self.waddle * moment.moving * cos(moment.cycle),
            rise=pose.rise + moment.moving * (0.07 - 0.17 * abs(stride)) - 0.08 * moment.breath,
            step=pose.step + 0.68 * stride,
        )


PUNCH = Manner(
    rest=Pose(right=(0.5, -0.55, 0.45, 0), left=(0.5, -0.55, 0.45, 0)),
    wound=Pose(right=(0.6, 0.2, -0.55, -20), left=(0.1, -0.1, 0.8, 0), twist=35, lean=-8, rise=-0.1, step=-0.4),
    struck=Pose(right=(0.25, 0.2, 1.15, 0), left=(0.5, -0.4, -0.3, 0), twist=-35, lean=16, lunge=0.4, step=0.5),
)
SWING = Manner(
    rest=Pose(right=(0.5, -0.55, 0.45, 25)),
    wound=Pose(right=(0.5, 0.8, -0.15, -65), left=(0.4, -0.2, 0.7, 0), twist=22, lean=-14, step=-0.3),
    struck=Pose(right=(0.1, -0.15, 0.98, 78), left=(0.5, -0.5, -0.5, 0), twist=-22, lean=24, rise=-0.15, lunge=0.25, step=0.5),
    swing=(0.25, 0.55),
)
AIM = Manner(
    rest=Pose(right=(-0.15, -0.55, 0.45, 62)),
    wound=Pose(right=(-0.2, -0.15, 0.65, 88), lean=4, rise=-0.1, step=-0.4),
    struck=Pose(right=(-0.2, -0.1, 0.25, 84), lean=-10, lunge=-0.2, rise=-0.1, step=-0.4),
    swing=(0.1, 0.1),
)
CAST = Manner(
    rest=Pose(right=(0.62, -0.45, 0.45, 4), left=(0.45, -0.82, 0.1, 0)),
    wound=Pose(right=(0.6, 0.35, 0.1, -22), left=(0.3, -0.1, 0.8, 0), twist=20, lean=-8, step=-0.2),
    struck=Pose(right=(0.3, 0, 0.95, 48), left=(0.75, -0.3, -0.5, 0), twist=-20, lean=12, lunge=0.2, step=0.45),
    swing=(0.2, 0.55),
)
HEAVE = Manner(
    rest=Pose(right=(0.25, 0.95, -0.1, 0), left=(0.25, 0.95, -0.1, 0)),
    wound=Pose(right=(0.25, 0.85, -0.5, -30), left=(0.25, 0.85, -0.5, -30), lean=-16, rise=-0.15),
    struck=Pose(right=(0.25, 0.6, 0.8, 50), left=(0.25, 0.6, 0.8, 50), lean=30, lunge=0.4, step=0.5),
    swing=(0.05, -0.05),
    waddle=7,
)
SLAM = Manner(
    rest=Pose(right=(0.35, -0.8, 0.35, 0), left=(0.35, -0.8, 0.35, 0), lean=12),
    wound=Pose(right=(0.15, 0.85, 0.2, -90), left=(0.15, 0.85, 0.2, -90), lean=-12),
    struck=Pose(right=(-0.15, -0.15, 0.95, 0), left=(-0.15, -0.15, 0.95, 0), lean=38, rise=-0.2, lunge=0.2),
    swing=(0.35, 0.35),
    waddle=6,
)
