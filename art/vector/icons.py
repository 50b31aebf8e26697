"""Resources, spells and languages."""

from .colours import *
from .paint import *
from .picture import Picture
from .props import *
from .shapes import *


def icons(drawings):
    return {name: Picture(96, 96, sticker(put(body, 48, 47, 1.45), 1.3)) for name, body in drawings.items()}


def resources():
    return icons(
        {
            "gold": coin() + sparkles((16, 15, 7)),
            "power": put(power_cell(), turn=14),
            "wood": put(log(), 35, 41, 0.88, -18) + put(log(), 30, 23, 0.88, -18),
            "gems": gem(),
        }
    )


def rune(colour, sign):
    """A spell is a sign that glows in a six-sided stone."""

    def hexagon(radius):
        return polygon([polar(32, 32, radius, corner * 60) for corner in range(6)], 4)

    stone = solid(hexagon(27), dark(colour, 0.4), 1, 0.7, glow(32, 32, 30, colour))
    return solid(hexagon(32), GOLD, 1.5, 0.8) + stone + sign


def spells():
    def pawn(colour):
        return solid(oval(32, 19, 12) + "M12 56C12 26 52 26 52 56z", colour, 3, 1.6)

    splinter = solid(poly(32, 9, 36, 19, 32, 27, 28, 19), "#F7DDA6", 0.8, 0.7)
    drips = solid(
        "M24 36q3 7 3 10a3 3 0 0 1 -6 0q0 -3 3 -10zM37 34q3.5 9 3.5 14a3.5 3.5 0 0 1 -7 0q0 -5 3.5 -14z", SICKLY, 1, 0.7
    )
    return icons(
        {
            "zap": rune(BLUE, put(solid(BOLT, "#FFF06A", 2.5, 1.5), scale=0.72) + sparkles((18, 22, 4), (46, 42, 4))),
            "heal": rune(GEM, solid(plus(32, 32, 16, 5.8, 2.5), WHITE, 1.6) + sparkles((45, 21, 4.5), (19, 43, 3.5))),
            "clone": rune(POWER, faded(put(pawn("#BDF3FF"), 40, 28, 0.52), 0.8) + put(pawn(WHITE), 27, 33, 0.6)),
            "frenzy": rune(
                "#F0405E",
                put(solid(FLAME, ORANGE, 3, 1.5) + put(solid(FLAME, "#FFEB6B", 3, 0), 32, 43, 0.52), 32, 31, 0.68),
            ),
            "rotwood": rune("#A45BEF", drips + put(log(), 32, 30, 0.62, -12) + put(toadstool(), 38, 19, 0.24, 10)),
            "splinterblast": rune(
                ORANGE,
                "".join(put(splinter, turn=turn) for turn in range(0, 360, 45))
                + solid(star(32, 32, 11, 5.5, 8), "#FFF06A", 0.8, 0.6),
            ),
        }
    )


def bands(*colours, upright=False):
    step = (64 if upright else 56) / len(colours)
    return "".join(
        fill(box(i * step, 0, 64, 64) if upright else box(0, 4 + i * step, 64, 64), colour)
        for i, colour in enumerate(colours)
    )


def languages():
    def flag(design):
        face = oval(32, 32, 26.5)
        gloss = graded(face, (0, WHITE, 0.35), (0.45, WHITE, 0), (0.6, BLACK, 0), (1, BLACK, 0.25))
        return solid(oval(32, 32, 30), CREAM, 1.2, 0.6) + line(face, INK, 1.4) + clip(face, design + gloss)

    red, green, blue, saltire, cross = "#DA2F35", "#1E9A50", "#22489E", "M0 4L64 60M64 4L0 60", "M32 0V64M0 32H64"
    return icons(
        {
            "english": flag(
                bands(blue)
                + line(saltire, WHITE, 9)
                + line(saltire, red, 3.4)
                + line(cross, WHITE, 15)
                + line(cross, red, 9)
            ),
            "persian": flag(bands(green, WHITE, red)),
            "russian": flag(bands(WHITE, blue, red)),
            "arabic": flag(bands(green, WHITE, "#222222") + fill(box(0, 0, 21, 64), red)),
            "spanish": flag(bands(red, GOLD, GOLD, red)),
            "french": flag(bands(blue, WHITE, red, upright=True)),
            "italian": flag(bands(green, WHITE, red, upright=True)),
            "german": flag(bands("#222222", red, GOLD)),
        }
    )
