"""A made-up base put together from the saved atlases, to judge the world as a player sees it."""
from random import Random

from PIL import Image, ImageDraw

from kit.studio import CELL_PIXELS
from pipeline.atlas import load
from pipeline.sheet import save_sheet
from world.kinds import KINDS

SIZE = (3200, 1800)
SHOWN_SIZE = (1760, 990)
HALF_FIELD = 15
# The kind, level and lowest cell of each building.
PLAN = (("commandcenter", 4, -2, -2), ("vault", 3, -6, -1), ("battery", 3, -1, -6), ("blaster", 4, -6, -6),
        ("javelineer", 3, 3, 3), ("nuke", 2, -2, 3), ("bunker", 2, 3, -2), ("solarcrest", 2, -6, 4),
        ("rustguard", 2, 4, -6), ("mine", 3, -11, 3), ("mine", 1, -11, -1), ("powerplant", 3, 3, -11),
        ("powerplant", 1, -1, -11), ("camp", 3, -12, -6), ("barracks", 3, -6, -11), ("workercabin", 1, -10, -10),
        ("spelllab", 2, -4, 8), ("portal", 1, 8, -4), ("warforge", 1, 8, 1), ("factory", 2, 1, 8),
        ("gloommill", 1, 8, 8), ("apartment", 2, -9, 8), ("blaster", 1, 8, -9), ("obstacle3x3", 5, -14, 11),
        ("obstacle2x2", 1, 12, -13), ("obstacle2x2", 13, 12,
                                      5), ("obstacle", 2, -13, -9), ("obstacle", 12, -8, -13), ("obstacle", 19, 7, -13),
        ("decoration", 8, -12, -12), ("decoration", 1, -11, -8), ("decore_tree", 3, -13, 7), ("decore_tree", 1, 1, -14))
WALLS = {(x, y) for x in range(-7, 7) for y in range(-7, 7) if {x, y} & {-7, 6}}


def build():
    canvas = _land()
    for x, y, sprites in sorted(_buildings(canvas) + _walls() + _woods(), key=lambda thing: -thing[0] - thing[1]):
        for sprite in sprites:
            sprite.draw(canvas, *_pixel(x, y))
    save_sheet("settlement", canvas.resize(SHOWN_SIZE, Image.LANCZOS))


def _pixel(x, y):
    return SIZE[0] / 2 + (x - y) * CELL_PIXELS / 2, SIZE[1] / 2 - (x + y) * CELL_PIXELS / 4


def _tiled(name):
    tile, layer = load(f"ground/{name}")["tile"].image, Image.new("RGBA", SIZE)
    for x in range(SIZE[0] // 2 % tile.width - tile.width, SIZE[0], tile.width):
        for y in range(SIZE[1] // 2 % tile.height - tile.height, SIZE[1], tile.height):
            layer.paste(tile, (x, y))
    return layer


def _land():
    field = Image.new("L", SIZE)
    ImageDraw.Draw(field).polygon(
        [_pixel(x * HALF_FIELD, y * HALF_FIELD) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))], 255)
    land, edges = Image.composite(_tiled("field"), _tiled("wild"), field), load("ground/edges")
    for along in range(-HALF_FIELD, HALF_FIELD, 5):
        for side in (-HALF_FIELD, HALF_FIELD):
            edges["field_x"].draw(land, *_pixel(along + 2.5, side))
            edges["field_y"].draw(land, *_pixel(side, along + 2.5))
    return land


def _buildings(canvas):
    widths, lawns, things = {kind.name: kind.width for kind in KINDS}, load("plots/grass"), []
    for name, level, x, y in PLAN:
        sprites, half = load(f"buildings/{name}"), widths[name] / 2
        lawns[f"patch_{widths[name]}"].draw(canvas, *_pixel(x + half, y + half))
        heads = [sprites[key] for key in (f"head_{level}_90", f"head_{level}_3") if key in sprites]
        things.append((x + half, y + half, [sprites[f"level_{level}"], *heads]))
    return things


def _walls():
    sprites = load("buildings/wall")
    return [(x + 0.5, y + 0.5, [
        sprites[f"{piece}_{1 + (x + 7) * 5 // 14}"]
        for piece, cell in (("left", (x + 1, y)), ("back", (x, y + 1)), ("level", (x, y))) if cell in WALLS
    ]) for x, y in sorted(WALLS)]


def _woods():
    chance, sprites, things = Random(1), load("scenery/wild"), []
    groves = [name for name in sprites if name.startswith("grove")]
    singles = [name for name in sprites if name not in groves and name != "pond"]
    for x in range(-36, 37, 3):
        for y in range(-36, 37, 3):
            depth = max(abs(x), abs(y)) - HALF_FIELD
            if depth > 0 and (depth < 9 or (x + y) % 2):
                things.append((x + chance.uniform(-1, 1), y + chance.uniform(-1, 1),
                               [sprites[chance.choice(singles if depth < 9 else groves)]]))
    return things
