"""The seamless textures of the land, and the verges that hide their borders."""
import numpy as np

from pipeline.atlas import Atlas
from world.painting import blades, blend, cells, decal, dots, marks, noise, picture, ramp

GRID_TILE = (800, 400)
WILD_TILE = (1024, 768)
VERGE_CELLS = 5


def build():
    for name, colours in (("field", _field()), ("gloom", _gloom()), ("wild", _wild())):
        atlas = Atlas(f"ground/{name}")
        atlas.add("tile", picture(colours))
        atlas.save()
    edges = Atlas("ground/edges")
    for name, tones in (("field", ("C8AC6C", "DCC488", "8C8448")), ("gloom", ("3C2C54", "4C3868", "2C2040"))):
        for axis in "xy":
            edges.add(f"{name}_{axis}", _verge(axis, *tones))
    edges.save()


def _turf(size, dark, light, shade, shine, seed, height, patchiness):
    colours = blend(
        dark, light,
        0.5 + patchiness * noise(size, 260, seed) + 0.1 * noise(size, 60, seed + 1) + 0.07 * noise(size, 7, seed + 2))
    count = size[0] * size[1] // 520
    colours = blend(colours, shade, 0.3 * marks(size, count, seed, blades(height)))
    return blend(colours, shine, 0.36 * marks(size, count, seed + 1, blades(height)))


def _with_grid(colours, line):
    x, y = cells(GRID_TILE)
    colours = colours * (1 + 0.022 * np.where((np.floor(x) + np.floor(y)) % 2, 1, -1))[..., None]
    from_line = np.minimum(np.abs(x - np.round(x)), np.abs(y - np.round(y)))
    return blend(colours, line, 0.1 * ramp(from_line, 0.04, 0.0))


def _field():
    colours = _turf(GRID_TILE, "74B048", "92C454", "56963C", "B4DC6C", 1, 5, 0.09)
    return _with_grid(blend(colours, "F4F8D0", 0.55 * marks(GRID_TILE, 10, 5, dots(1.4))), "4C8838")


def _gloom():
    colours = _turf(GRID_TILE, "686480", "84809C", "4C4468", "A89CC4", 11, 6, 0.14)
    colours = blend(colours, "64805C",
                    0.3 * ramp(noise(GRID_TILE, 110, 14) + 0.35 * noise(GRID_TILE, 10, 15), 0.9, 1.7))
    return _with_grid(blend(colours, "B4F050", 0.6 * marks(GRID_TILE, 16, 16, dots(1.4))), "2C2044")


def _wild():
    colours = _turf(WILD_TILE, "488C3C", "68A844", "306C34", "94C858", 21, 8, 0.2)
    ragged = 0.3 * noise(WILD_TILE, 9, 25)
    colours = blend(colours, "387838", 0.35 * ramp(noise(WILD_TILE, 130, 24) + ragged, 0.7, 1.3))
    colours = blend(colours, "9CB454", 0.3 * ramp(noise(WILD_TILE, 150, 26) + ragged, 1.0, 1.7))
    for seed, petals in enumerate(("FFFFF0", "FFE060", "A8C8FF")):
        colours = blend(colours, petals, 0.8 * marks(WILD_TILE, 22, 30 + seed, dots(1.7)))
    return colours


def _verge(axis, earth, dust, rim):
    """A trodden path. Its outline repeats with its length, and its rounded ends overlap the next piece or turn a corner."""
    size = (340, 172)
    along, across = cells(size) if axis == "x" else cells(size)[::-1]
    turn = 2 * np.pi * along / VERGE_CELLS
    centre = 0.035 * np.sin(2 * turn) + 0.02 * np.sin(5 * turn + 1)
    outside = np.hypot(across - centre, np.maximum(np.abs(along) - VERGE_CELLS / 2,
                                                   0)) - 0.27 + 0.028 * noise(size, 9, 41)
    colours = blend(earth, dust, 0.5 + 0.25 * noise(size, 22, 42))
    colours = blend(colours, rim,
                    np.maximum(0.6 * ramp(np.abs(across - centre), 0.16, 0.32), 0.55 * marks(size, 70, 43, dots(1.6))))
    return decal(colours, ramp(outside, 0.03, -0.05))
