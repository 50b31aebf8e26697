"""Portraits of the buildings for the shop and the dialogs."""
from dataclasses import replace

from kit.solids import group
from pipeline.atlas import INTERFACE_PIXELS_PER_UNIT, Atlas
from pipeline.povray import Shot, render
from pipeline.sheet import contact_sheet
from world import defences
from world.kinds import KINDS
from world.stage import STUDIO, reach_of

SIDE = 192
OBSTACLE_SIDE = 128  # there are many, and the shop shows none
SHOWN_LEVEL = 2
ZOOM_BY_WIDTH = {1: 2.6, 2: 1.4, 3: 1.0, 4: 1.0}


def build():
    atlas = Atlas("icons/buildings", INTERFACE_PIXELS_PER_UNIT, palette=False)
    for width, zoom in ZOOM_BY_WIDTH.items():
        shots = {(kind, level): _shot(kind, level)
                 for kind in KINDS if kind.width == width
                 for level in (kind.levels if kind.icon_per_level else [min(SHOWN_LEVEL, kind.highest)])}
        for (kind, level), sprite in render(shots, replace(STUDIO, zoom=zoom)).items():
            icon = sprite.icon(OBSTACLE_SIDE if kind.name.startswith("obstacle") else SIDE)
            if kind.name not in atlas.sprites:
                atlas.add(kind.name, icon)
            if kind.icon_per_level:
                atlas.add(f"{kind.name}_{level}", icon)
    atlas.save()
    contact_sheet("building-icons", atlas.sprites, scale=0.6, background=(70, 84, 104))


def _shot(kind, level):
    look = kind.model(level)
    frames = look.loop or look.blend
    model = group(look.body, frames and frames[-1], look.turret and look.turret.turn(-90))
    if kind.model is defences.wall:
        model = group(model.at(x=-0.5), defences.wall_span(level, 0.5), model.at(x=0.5))
    return Shot(model, reach_of(kind.width), look.height, shadow=False)
