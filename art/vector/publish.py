"""Hands pictures to the pipeline."""

from pipeline.atlas import INTERFACE_PIXELS_PER_UNIT, Atlas
from pipeline.sprite import Sprite


def publish(name, pictures, pixels_per_unit=INTERFACE_PIXELS_PER_UNIT, palette=False):
    """Saves a dictionary of name to Picture as an atlas, and returns its sprites."""

    def in_pixels(measures):
        return measures and tuple(round(measure * pixels_per_unit) for measure in measures)

    atlas = Atlas(name, pixels_per_unit, palette, extruded=True)
    for key, picture in pictures.items():
        border = (picture.border,) * 4 if isinstance(picture.border, int) else picture.border
        atlas.add(key, Sprite(picture.render(pixels_per_unit), in_pixels(picture.pivot), border=in_pixels(border)))
    return atlas.save().sprites
