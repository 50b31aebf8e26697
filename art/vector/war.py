"""The clan war's two territories and what stands on them."""

from random import Random

from . import nature
from .colours import *
from .paint import *
from .picture import Picture
from .props import crossed_swords, crown, shield, skull
from .shapes import *


def territory(seed, ground, leaves):
    random = Random(seed)

    def anywhere():
        return random.uniform(0, 1280), random.uniform(0, 720)

    body = fill(box(0, 0, 1280, 720), ground)
    body += "".join(
        glow(
            *anywhere(),
            random.uniform(70, 190),
            random.choice((mix(ground, "#F6F08A", 0.4), dark(ground, 0.2))),
            0.5,
            0.55
        )
        for _ in range(70)
    )
    trail = "M-20 400C160 250 300 520 480 400S700 200 860 330S1120 480 1300 300"
    body += (
        line(trail, dark(ground, 0.15), 42, 0.5)
        + line(trail, mix(ground, "#F3DDA6", 0.7), 34)
        + line(trail, "#F8E9BE", 16, 0.3)
    )
    body += "".join(place(nature.tuft(dark(ground, 0.16)), *anywhere(), random.uniform(0.3, 0.5)) for _ in range(170))
    body += "".join(fill(oval(*anywhere(), 2.2), random.choice((WHITE, GOLD)), 0.8) for _ in range(90))
    scenery = [
        nature.pine(dark(leaves, 0.22)),
        nature.pine(dark(leaves, 0.1)),
        nature.tree(leaves),
        place(nature.rock(), scale=2.2),
    ]
    rim = [(x, y) for x in range(-10, 1300, 38) for y in (26, 66, 726, 764)] + [
        (x, y) for y in range(100, 720, 40) for x in (0, 1280)
    ]
    for x, y in sorted(
        ((x + random.uniform(-16, 16), y + random.uniform(-14, 14)) for x, y in rim), key=lambda spot: spot[1]
    ):
        body += glow(x + 8, y, 36, "#10200F", 0.4, 0.4) + place(
            random.choices(scenery, (4, 4, 4, 1))[0], x, y, random.uniform(0.2, 0.27)
        )
    return Picture(640, 360, place(body, scale=0.5))


def maps():
    return {"map_home": territory(1, "#7DB84E", GREEN), "map_enemy": territory(2, "#C2A55E", "#D9772E")}


def fort(colour, ruined=False):
    stone = "#7E7880" if ruined else "#D5CFC0"

    def turret(x):
        if ruined:
            return solid(poly(x - 9, 78, x - 9, 48, x - 2, 56, x + 3, 51, x + 9, 60, x + 9, 78), stone, 2)
        return (
            solid(box(x - 9, 46, 18, 32, 2), stone, 2)
            + fill(box(x - 2, 55, 4, 9, 2), INK)
            + solid(poly(x, 26, x + 13, 49, x - 13, 49, rounding=2), colour, 2)
        )

    if ruined:
        keep = faded(fill(puffs((58, 30, 10), (67, 19, 8), (76, 11, 6)), "#8A8490"), 0.9)
        keep += solid(poly(41, 70, 41, 34, 50, 42, 57, 37, 63, 48, 71, 44, 71, 70), dark(stone, 0.15), 2) + place(
            nature.fire(0.2), 60, 62, 0.2
        )
    else:
        keep = (
            rod("M56 16V4", TIMBER, 1.6)
            + solid(poly(57, 3, 71, 7, 57, 11), colour, 0.6)
            + solid(box(41, 32, 30, 36), CREAM, 2)
        )
        keep += fill(box(52, 40, 8, 10, 4), "#5A3A22") + solid(poly(56, 12, 77, 36, 35, 36, rounding=2), colour, 2.5)
    wall = "M30 81V58" + "h6v4h3.2v-4" * 5 + "h6V81z"
    mound = solid(oval(56, 78, 52, 14), "#6B5A50" if ruined else "#D9BF8C", 2)
    body = (
        mound
        + keep
        + solid(wall, stone, 1.6)
        + solid("M48 81V73a8 8 0 0 1 16 0V81z", INK if ruined else TIMBER, 1)
        + turret(26)
        + turret(86)
    )
    return Picture(112, 96, sticker(body))


def markers():
    def badge(body):
        return Picture(96, 96, sticker(put(body, 48, 47, 1.42), 1.3))

    ring = oval(64, 40, 56, 31)
    level = rod("M22 26H42M22 36H42", PAPER, 5)
    return {
        "base_home": fort(TEAL),
        "base_enemy": fort(RED),
        "base_ruined": fort(STONE, True),
        "selection": Picture(
            128, 80, fill(ring, "#FFF7C9", 0.25) + blurred(line(ring, GOLD, 8), 2) + line(ring, "#FFF7C9", 4)
        ),
        "versus": badge(solid(star(32, 32, 31, 19, 10, 1), ORANGE, 2) + put(crossed_swords(), scale=0.9)),
        "result_win": badge(shield(GREEN, GOLD, put(crown(), 32, 28, 0.5))),
        "result_lose": badge(shield(RED, IRON, put(skull(), 32, 30, 0.5))),
        "result_draw": badge(shield(BLUE, STEEL, level)),
    }
