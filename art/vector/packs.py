"""The store's packs: a handful, a sack, a chest and a cart of each resource, and three shields."""

from random import Random

from .colours import *
from .paint import *
from .picture import Picture
from .props import coin, gem, gold_star, log, power_cell, shield
from .shapes import *


def heap(piece, x, y, rows, scale=0.46, step=17):
    """Rows of pieces, counted from the top; the lowest lies at y."""
    random = Random(sum(rows))
    return "".join(
        put(
            piece,
            x + (i - (count - 1) / 2) * step,
            y - (len(rows) - 1 - row) * step * 0.68 + random.uniform(-2, 2),
            scale,
            random.uniform(-26, 26),
        )
        for row, count in enumerate(rows)
        for i in range(count)
    )


def sack(piece):
    cloth = "#CFA468"
    patch = line("M40 74q-5 12 -2 22M88 74q4 8 4 14", dark(cloth), 2)
    return (
        solid("M40 58H88C106 78 110 112 82 113H46C18 112 22 78 40 58z", cloth, 5, 1.3, patch)
        + solid(oval(64, 51, 31, 9), dark(cloth, 0.5), 0)
        + heap(piece, 64, 47, (2, 3))
        + rod("M34 53Q64 69 94 53", light(cloth, 0.15), 10)
        + put(piece, 64, 89, 0.46)
        + put(piece, 100, 104, 0.42, 20)
    )


def chest(piece):
    def straps(y, height):
        return "".join(solid(box(x, y, 10, height, 2), GOLD, 1.4) for x in (19, 99))

    return (
        solid("M22 68L17 32Q18 19 32 19H96Q110 19 111 32L106 68z", TEAL, 2)
        + solid(box(26, 27, 76, 42, 6), dark(TEAL, 0.5), 0)
        + heap(piece, 64, 66, (2, 3, 4), 0.48, 19)
        + solid(box(20, 71, 88, 42, 4), OAK, 3, detail=line("M20 88H108M20 100H108", TIMBER, 1.4))
        + straps(72, 42)
        + solid(box(16, 69, 96, 9, 3), GOLD, 1.6)
        + solid(box(55, 72, 18, 21, 5), GOLD, 2)
        + fill(oval(64, 81, 3) + box(62.6, 81, 2.8, 7), INK)
    )


def cart(piece):
    wheel = (
        solid(oval(32, 32, 13), TIMBER, 2) + solid(oval(32, 32, 8.5), OAK, 1, 0.6) + solid(oval(32, 32, 3.6), GOLD, 1)
    )
    planks = line("M10 82H118M10 93H118", dark(TEAL, 0.4), 1.4)
    return (
        heap(piece, 64, 62, (1, 2, 3, 4, 5), 0.46, 18)
        + solid(poly(12, 68, 116, 68, 106, 104, 22, 104, rounding=4), TEAL, 3, detail=planks)
        + solid(box(8, 65, 112, 9, 4), GOLD, 1.6)
        + put(wheel, 38, 106)
        + put(wheel, 90, 106)
    )


def winged_shield():
    feathers = "M40 44Q20 42 7 24Q3 42 13 51Q9 51 7 50Q10 64 22 67Q19 69 16 69Q24 82 42 78z"
    wing = solid(feathers, WHITE, 2.5, detail=line("M13 51l20 6M22 67l14 0", STEEL, 1.6))
    return wing + place(wing, 128, flip=True) + put(shield(GLOOM, GOLD, put(gold_star(), 32, 29, 0.46)), 64, 66, 1.55)


def packs():
    drawings = {}
    for name, piece in (("gold", coin()), ("power", power_cell()), ("wood", log()), ("gems", gem())):
        sizes = (heap(piece, 64, 88, (1, 2), 0.8, 36), sack(piece), chest(piece), cart(piece))
        drawings |= {f"{name}_{size}": body for size, body in enumerate(sizes, 1)}
    boss = solid(oval(32, 30, 7), STEEL, 1.6)
    drawings["shield_1"] = put(shield(OAK, IRON, line("M25 16V48M39 16V48", TIMBER, 0.9) + boss), 64, 68, 1.35)
    drawings["shield_2"] = put(shield(TEAL, STEEL, put(gold_star(STEEL), 32, 29, 0.44)), 64, 66, 1.6)
    drawings["shield_3"] = winged_shield()
    shadow = glow(64, 113, 56, BLACK, 0.4, 0.2)
    return {name: Picture(128, 128, shadow + sticker(body, 1.3)) for name, body in drawings.items()}
