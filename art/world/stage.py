"""Renders the world's models, and the layers that are drawn over them."""
from dataclasses import dataclass, replace

import numpy as np
from PIL import Image

from kit.studio import Studio
from pipeline.povray import render
from world.architecture import DECLARATIONS

STUDIO = Studio(declarations=DECLARATIONS)


@dataclass(frozen=True)
class _Darkroom(Studio):
    """Has no lights, so that only what glows is seen."""

    def lit(self):
        return "#version 3.7;\nglobal_settings { assumed_gamma 1 }\nbackground { rgbt <0, 0, 0, 1> }\n" + self.declarations


def reach_of(width):
    return width * 0.68 + 0.2


def render_layers(layers):
    """Turns a dictionary of name to (Shot, cover) into sprites that lack what the cover, a Solid or None, hides."""
    covered = {name: layer for name, layer in layers.items() if layer[1]}
    sprites = render(
        {
            name: replace(shot, model=shot.model + cover.unseen(), outline=False) if cover else shot
            for name, (shot, cover) in layers.items()
        }, STUDIO)
    masks = render(
        {
            name: replace(
                shot, outline=False, model=f"object {{ {shot.model.source(False)} pigment {{ rgb 1 }} "
                f"finish {{ emission 1 }} }} {cover.source(False)}")
            for name, (shot, cover) in covered.items()
        }, _Darkroom(declarations=DECLARATIONS))
    return sprites | {name: _masked(sprites[name], mask) for name, mask in masks.items()}


def _masked(sprite, mask):
    aligned = Image.new("RGBA", sprite.image.size)
    mask.draw(aligned, *sprite.origin)
    pixels = np.asarray(aligned) / 255
    image = sprite.image.copy()
    image.putalpha(Image.fromarray((255 * pixels[..., 0]**2.2 * pixels[..., 3]).astype(np.uint8)))
    return replace(sprite, image=image).trimmed()
