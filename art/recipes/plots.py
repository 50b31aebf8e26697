"""What lies on a building's plot besides the building: lawns, markers, works, rubble and range rings."""
import numpy as np

from kit.palette import glossy
from kit.solids import extrude, group
from kit.studio import CELL_PIXELS
from pipeline.atlas import WORLD_PIXELS_PER_UNIT, Atlas
from pipeline.povray import Shot, render
from pipeline.sheet import contact_sheet
from world import works
from world.painting import blades, blend, cells, decal, marks, noise, ramp, rounded_square
from world.stage import STUDIO, reach_of

WIDTHS = range(1, 5)
RING_CELLS = 5  # the radius at which rings are drawn; their atlas scales them to one cell


def build():
    atlases = {
        "grass": {f"patch_{width}": _lawn(width)
                  for width in WIDTHS},
        "bases": {
            f"{name}_{width}": _base(width, *colours)
            for width in WIDTHS for name, colours in (("green", ("28D858", "D8FFD0")), ("red", ("F03030", "FFD0C8")))
        }
        | _rendered("select", _arrows, shadow=False),
        "works": _rendered("site", works.site) | _rendered("scaffold", works.scaffold, shadow=False),
        "rubble": _rendered("rubble", works.rubble, outline=False),
        "rings": {
            "range": _ring("FFFFFF", dashed=False),
            "blind": _ring("FF4838", dashed=True)
        },
    }
    for name, sprites in atlases.items():
        atlas = Atlas(f"plots/{name}", WORLD_PIXELS_PER_UNIT * (RING_CELLS if name == "rings" else 1),
                      palette=name != "rings")
        for key, sprite in sprites.items():
            atlas.add(key, sprite)
        atlas.save()
    contact_sheet("plots", {key: sprite for sprites in atlases.values() for key, sprite in sprites.items()})


def _rendered(name, model, **options):
    return render(
        {
            f"{name}_{width}": Shot(model(width),
                                    reach_of(width) + 0.3, 0.9 + 0.4 * width, **options)
            for width in WIDTHS
        }, STUDIO)


def _canvas(width):
    return (width + 1) * CELL_PIXELS, (width + 1) * CELL_PIXELS // 2


def _lawn(width):
    size = _canvas(width)
    outside = rounded_square(*cells(size), width / 2 - 0.02, 0.2) + 0.022 * noise(size, 6, width)
    colours = blend("569C3A", "68AC42", 0.5 + 0.2 * noise(size, 25, width))
    colours = blend(colours, "94CC58", 0.5 * marks(size, size[0] * size[1] // 220, width, blades(5)))
    return decal(blend(colours, "448434", 0.6 * ramp(outside, -0.12, 0)), 0.92 * ramp(outside, 0.02, -0.03))


def _base(width, fill, rim):
    x, y = cells(_canvas(width))
    outside = rounded_square(x, y, width / 2, 0.1)
    from_line = np.minimum(np.abs((x + width / 2 + 0.5) % 1 - 0.5), np.abs((y + width / 2 + 0.5) % 1 - 0.5))
    lines = np.maximum(ramp(outside, -0.09, -0.06), 0.35 * ramp(from_line, 0.035, 0.01))
    return decal(blend(fill, rim, lines), (0.68 + 0.3 * lines) * ramp(outside, 0.012, -0.012))


def _arrows(width):
    paint = glossy("FFE050")
    arrow = group(extrude([(-0.27, 0.18), (0.27, 0.18), (0, 0.48)], 0.07, paint),
                  extrude([(-0.11, 0), (0.11, 0), (0.11, 0.18), (-0.11, 0.18)], 0.07, paint))
    return arrow.scale(0.8 + 0.1 * width).rotate(x=90).at(0, 0.04, width / 2 + 0.1).around(4)


def _ring(colour, dashed):
    x, y = cells((RING_CELLS * 144, RING_CELLS * 72))
    outside = np.hypot(x, y) - RING_CELLS
    line = ramp(outside, -0.09, -0.06) * (ramp(np.sin(24 * np.arctan2(x, y)), -0.5, -0.3) if dashed else 1)
    alpha = np.maximum(0.9 * line, 0.04 + 0.2 * ramp(outside, -1.2, 0)**2) * ramp(outside, 0.015, -0.015)
    return decal(blend(colour, colour, alpha), alpha)
