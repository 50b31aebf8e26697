"""An atlas for each actor, with every clip in every facing."""

from dataclasses import replace

import numpy as np
from PIL import Image

from actors import filming
from actors.cast import EVERYONE
from pipeline.atlas import WORLD_PIXELS_PER_UNIT, Atlas
from pipeline.povray import SHADOW_COLOUR, render
from pipeline.sheet import contact_sheet
from pipeline.sprite import Sprite

HEADINGS = {"Down": 180, "DownRight": 135, "Right": 95, "UpRight": 48, "Up": 0}
SHADOW_OPACITY = 0.42
HEADROOM = 6  # pixels between a head and the point "top"


def build():
    sheet = {}
    for actor in EVERYONE:
        sprites = _film(actor)
        _pack(actor, sprites)
        sheet |= _samples(actor, sprites)
    contact_sheet("actors", sheet)


def _frame(clip, facing, index):
    return f"{clip.name}_{facing}_{index}"


def _film(actor):
    clips = {clip.name: clip for clip in actor.states.values()}
    sprites = render({
        _frame(clip, facing, index): filming.shoot(actor.draw, moment, heading, actor.size)
        for clip in clips.values() for facing, heading in HEADINGS.items() for index, moment in enumerate(clip.moments)
    }, filming.studio())
    # One height for all frames, so that a bar does not bob.
    top = {"top": (0, -next(iter(sprites.values())).origin[1] - HEADROOM)}
    shadow = _shadow(actor.shadow * actor.size * WORLD_PIXELS_PER_UNIT)
    return {name: replace(sprite, points=sprite.points | top).over(shadow) for name, sprite in sprites.items()}


def _shadow(radius):
    """A pool rather than a cast shadow, which would fall the wrong way in the mirrored facings."""
    half_height = round(radius / 2)
    y, x = (np.mgrid[-half_height:half_height, -2 * half_height:2 * half_height] + 0.5) / half_height
    depth = np.clip((1 - np.hypot(x / 2, y)) * 2.4, 0, 1)
    image = Image.new("RGBA", depth.shape[::-1], SHADOW_COLOUR)
    image.putalpha(Image.fromarray((depth * SHADOW_OPACITY * 255).astype(np.uint8)))
    return Sprite(image).trimmed()


def _pack(actor, sprites):
    atlas = Atlas(f"actors/{actor.id}")
    for name, sprite in sprites.items():
        atlas.add(name, sprite)
    for prefix, clip in actor.states.items():
        for facing in HEADINGS:
            frames = [_frame(clip, facing, index) for index in clip.frames()]
            atlas.state("body", prefix + facing, frames, fps=clip.fps)
            if "Right" in facing:
                atlas.state("body", prefix + facing.replace("Right", "Left"), frames, fps=clip.fps, flip=True)
    atlas.add("still", sprites[_frame(next(iter(actor.states.values())), "DownRight", 0)])
    atlas.save()


def _samples(actor, sprites):
    """Every facing at rest, then a few frames of each other clip."""
    idle, *others = actor.states.values()
    frames = [_frame(idle, facing, 0) for facing in HEADINGS]
    frames += [_frame(clip, "DownRight", index) for clip in others for index in range(0, len(clip.moments), 2)]
    row = EVERYONE.index(actor)
    return {f"{row}.{number}" if number else actor.id: sprites[frame] for number, frame in enumerate(frames)}
