"""The settlement as the painted scenes show it. Each building stands on the origin."""

from .colours import *
from .paint import *
from .shapes import *

SOOT = "#3A2C48"


def _aged(colour, ruined):
    return mix(colour, SOOT, 0.55) if ruined else colour


def window(x, y, ruined):
    outline = f"M{x - 7} {y}v-13a7 7 0 0 1 14 0v13z"
    return fill(outline, "#1E1428" if ruined else "#FFD95E") + line(outline + f"M{x} {y}v-20", _aged(TIMBER, ruined), 2)


def door(ruined):
    return solid("M-11 0v-24a11 11 0 0 1 22 0V0z", _aged(TIMBER, ruined), 1.5) + fill(
        oval(5, -15, 1.6), _aged(GOLD, ruined)
    )


def house(roof=TEAL, ruined=False):
    wall, roof, beam = (_aged(colour, ruined) for colour in ("#F6E8C6", roof, TIMBER))
    tiles = "".join(
        f"M{-26 + row * 9.5 + column * 16} {-104 + row * 14}q10 9 16 0" for row in range(4) for column in range(6)
    )
    if ruined:
        damage = poly(8, -120, 52, -120, 56, -84, 42, -90, 36, -70, 20, -86)
        tiling = (
            line(tiles, dark(roof, 0.3), 1.4) + fill(damage, "#1E1428") + line("M16 -112l20 40M36 -112l16 32", beam, 3)
        )
    else:
        tiling = line(tiles, dark(roof, 0.3), 1.4)
    footing = fill(box(-80, -9, 170, 9), _aged(STONE, ruined))
    return (
        solid(
            box(6, -60, 72, 60),
            dark(wall, 0.14),
            0,
            detail=footing + line("M76 0V-60M42 -9V-60", beam, 4) + fill(box(6, -60, 72, 14), BLACK, 0.18),
        )
        + window(25, -20, ruined)
        + window(59, -20, ruined)
        + solid(
            poly(-66, 0, -66, -58, -30, -108, 8, -58, 8, 0),
            wall,
            1,
            detail=footing + line("M-64 0V-58H6V0M-30 -58v-8", beam, 4.5),
        )
        + place(door(ruined), -29)
        + window(-30, -68, ruined)
        + solid(box(34, -130, 15, 26, 1), _aged(ORANGE, ruined), 1.5)
        + solid(poly(-30, -114, 50, -112, 90, -54, 12, -52, rounding=3), roof, 2, detail=tiling)
        + rod("M-73 -53L-30 -112L12 -53", dark(roof, 0.12), 6)
    )


def sails(ruined=False):
    """Centred on their hub."""
    lattice = line("M3 -42h26M3 -58h26M3 -74h26M3 -90h26M15 -24V-106", _aged(OAK, ruined), 1.3)
    cloth = (
        lattice
        if ruined
        else solid(
            poly(2, -106, 31, -104, 24, -24, 2, -22, rounding=2),
            PAPER,
            1.5,
            detail=fill(box(0, -108, 34, 18), ORANGE) + lattice,
        )
    )
    sail = cloth + rod("M0 0V-110", _aged(TIMBER, ruined), 5)
    return "".join(place(sail, turn=turn) for turn in ((38, 128, 308) if ruined else (38, 128, 218, 308))) + solid(
        oval(0, 0, 9), _aged(GOLD, ruined), 2
    )


def windmill(ruined=False):
    shade = fill(poly(12, -170, 60, -170, 60, 0, 22, 0), "#5A3A30", 0.18) + fill(
        box(-60, -22, 120, 22), _aged(STONE, ruined)
    )
    return (
        solid(
            poly(-31, -160, 31, -160, 48, 0, -48, 0, rounding=2),
            _aged("#F6E8C6", ruined),
            3,
            detail=shade + line("M-50 -70H50", _aged(TIMBER, ruined), 5),
        )
        + door(ruined)
        + window(0, -84, ruined)
        + solid("M-41 -154Q-30 -196 0 -216Q30 -196 41 -154Q0 -144 -41 -154z", _aged(TEAL, ruined), 4)
        + place(sails(ruined), 0, -166)
    )


def tower(ruined=False):
    stone = _aged("#BDB8AC", ruined)
    bricks = fill(
        "".join(box(x, y, 13, 7, 2) for x, y in ((-22, -30), (6, -52), (-14, -72), (8, -18), (-24, -108))),
        dark(stone, 0.16),
    )
    bricks += fill(box(10, -150, 30, 150), SOOT, 0.16)
    if ruined:
        return solid(
            poly(-28, 0, -26, -136, -12, -122, 0, -130, 10, -106, 26, -112, 28, 0), stone, 3, detail=bricks
        ) + window(0, -72, True)
    return (
        solid(poly(-26, -140, 26, -140, 28, 0, -28, 0), stone, 3, detail=bricks)
        + window(0, -92, False)
        + rod("M0 -200V-230", TIMBER, 2.4)
        + solid("M1 -230q14 -3 30 8q-16 1 -30 8z", TEAL, 1)
        + solid("M0 -208Q14 -168 38 -136Q0 -124 -38 -136Q-14 -168 0 -208z", ORANGE, 4)
    )


def village(ruined=False):
    stakes = "".join(
        poly(x, 0, x, -22, x + 4, -28, x + 8, -22, x + 8, 0) for x in (*range(-252, -205, 12), *range(208, 250, 12))
    )
    return (
        place(tower(ruined), -92, -12)
        + place(house(ORANGE, ruined), 112, -26, 0.8)
        + place(windmill(ruined), 14, -10)
        + place(house(TEAL, ruined), -140, -2, 0.9, flip=True)
        + place(house(TEAL, ruined), 150, -2, 0.78)
        + place(solid(stakes, _aged(OAK, ruined), 1), 0, -2)
    )
