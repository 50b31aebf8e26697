"""The clan war's two territories and what stands on them."""

from random import Random

from . import nature
from .colours import *
from .paint import *
from .picture import Picture
from .props import crossed_swords, crown, shield, skull
from .shapes import *


WIDTH, HEIGHT = 1280, 720
# Passes the five slots of templates/social/war/Stretch.xml, and leaves at the bottom where it came in at the top.
TRAIL = (
    "M210 -30C170 100 170 250 300 265S520 320 620 305S830 250 950 285S1060 500 820 520"
    "S600 510 460 540S250 560 210 690"
)


def territory(seed, ground, leaves):
    """One screen of a territory. Copies of it join from top to bottom."""
    random = Random(seed)

    def anywhere():
        return random.uniform(0, WIDTH), random.uniform(0, HEIGHT)

    def repeated(layer):
        return "".join(place(layer, 0, y) for y in (-HEIGHT, 0, HEIGHT))

    tones = (mix(ground, "#F6F08A", 0.4), dark(ground, 0.2))
    patches = "".join(glow(*anywhere(), random.uniform(70, 190), random.choice(tones), 0.5, 0.55) for _ in range(70))
    plants = "".join(place(nature.tuft(dark(ground, 0.16)), *anywhere(), random.uniform(0.3, 0.5)) for _ in range(170))
    plants += "".join(fill(oval(*anywhere(), 2.2), random.choice((WHITE, GOLD)), 0.8) for _ in range(90))
    ruts = ((mix(ground, dark(ground, 0.15), 0.5), 42), (mix(ground, "#F3DDA6", 0.7), 34), (mix(ground, "#F8E9BE", 0.8), 16))
    trail = "".join(repeated(line(TRAIL, colour, width)) for colour, width in ruts)

    scenery = [
        nature.pine(dark(leaves, 0.22)),
        nature.pine(dark(leaves, 0.1)),
        nature.tree(leaves),
        place(nature.rock(), scale=2.2),
    ]
    spots = [(x, y) for y in range(0, HEIGHT, 40) for x in (0, 45, 90, WIDTH - 90, WIDTH - 45, WIDTH)]
    spots += [(x + 34 * i, y) for x, y in ((420, 110), (760, 90), (1040, 680), (1090, 150), (560, 705)) for i in range(3)]
    woods = ""
    for x, y in sorted(
        ((x + random.uniform(-18, 18), y + random.uniform(-14, 14)) for x, y in spots), key=lambda spot: spot[1]
    ):
        woods += glow(x + 8, y, 36, "#10200F", 0.4, 0.4) + place(
            random.choices(scenery, (4, 4, 4, 1))[0], x, y, random.uniform(0.2, 0.27)
        )
    body = fill(box(0, 0, WIDTH, HEIGHT), ground) + repeated(patches) + repeated(plants) + trail + repeated(woods)
    return Picture(WIDTH // 2, HEIGHT // 2, place(body, scale=0.5))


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
