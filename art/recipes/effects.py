"""Shots, bursts, loops, spell areas and particles."""

from math import sqrt

from effects import missiles, spells
from effects.bursts import BURSTS
from effects.loops import LOOPS
from pipeline.atlas import Atlas
from pipeline.sheet import contact_sheet

CELL_RADIUS = 2.5 / sqrt(2)  # world units across the screen, of a circle whose radius is one cell
SHOT_FPS = 18


def build():
    shots = Atlas("effects/shots", palette=False)
    for name, frames in missiles.shots().items():
        _add_clip(shots, name, frames, fps=SHOT_FPS)
        shots.add(name, frames[0])
    atlases = [
        shots,
        _clips("effects/bursts", BURSTS, loop=False),
        _clips("effects/loops", LOOPS, loop=True),
        _stills(Atlas("effects/spells", round(spells.RADIUS / CELL_RADIUS, 2), palette=False), spells.areas()),
        _stills(Atlas("effects/particles", palette=False), missiles.particles()),
    ]
    contact_sheet("effects", {name: sprite for atlas in atlases for name, sprite in atlas.save().sprites.items()
                              if name[-1] not in "13579"})


def _add_clip(atlas, name, frames, **options):
    atlas.state(name, "Play", [atlas.add(f"{name}_{i}", frame) for i, frame in enumerate(frames)], **options)


def _clips(atlas_name, clips, loop):
    atlas = Atlas(atlas_name, palette=False)
    for name, (paint, count, fps) in clips.items():
        _add_clip(atlas, name, [paint((i + 0.5) / count) for i in range(count)], fps=fps, loop=loop)
    return atlas


def _stills(atlas, sprites):
    for name, sprite in sprites.items():
        atlas.add(name, sprite)
    return atlas
