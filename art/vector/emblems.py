"""Clan emblems: a field and a pattern, both tinted by the clan, under a frame."""

from .colours import *
from .paint import *
from .picture import Picture
from .shapes import *

FIELD = "M12 9Q48 2 84 9V48Q84 76 48 91Q12 76 12 48z"


def white(outline, holes=""):
    body = fill(outline, WHITE)
    return cut(body, fill(holes, BLACK)) if holes else body


def charges():
    blade = white(
        poly(32, -4, 37, 4, 36, 45, 28, 45, 27, 4) + box(21, 44, 22, 5, 2) + box(29.5, 48, 5, 14) + oval(32, 63, 4)
    )
    axe = white(
        box(29.5, 2, 5, 60, 2)
        + "M34 14Q46 14 52 5Q64 23 52 41Q46 30 34 30z"
        + "M30 30Q18 30 12 41Q0 23 12 5Q18 14 30 14z"
    )
    fox = poly(7, 5, 24, 18, 40, 18, 57, 5, 55, 30, 61, 38, 44, 47, 32, 61, 20, 47, 3, 38, 9, 30, rounding=1.5)
    wing = white("M32 22L24 24Q12 20 3 8Q0 24 9 30L4 31Q8 41 18 41L15 44Q22 47 27 44L21 58L32 62z")
    paw = puffs((10, 30, 6.5, 9), (23, 15, 7, 10), (41, 15, 7, 10), (54, 30, 6.5, 9))
    return [
        white(star(32, 34, 32, 14, rounding=1.5)),
        put(blade, turn=45) + put(blade, turn=-45),
        white(TOWER, "M26 59V46C26 37 38 37 38 46V59z" + box(30, 24, 4, 9, 2)),
        white(CROWN, oval(32, 36, 4) + box(0, 44, 64, 2.5)),
        white(FLAME, "M32 34Q46 50 32 56Q19 50 32 34z"),
        white(BOLT),
        white(PINE),
        white(
            SKULL,
            puffs((22, 31, 6.5), (42, 31, 6.5))
            + poly(32, 38, 36, 45, 28, 45)
            + box(26, 50, 2.4, 9)
            + box(35.6, 50, 2.4, 9),
        ),
        white(fox, poly(16, 30, 27, 35, 21, 39) + poly(48, 30, 43, 39, 37, 35) + poly(27, 48, 37, 48, 32, 54)),
        wing + put(wing, flip=True) + white("M26 26Q25 8 34 8Q40 8 44 15L37 16L38 26V50H26z", oval(34, 12.5, 1.4)),
        axe,
        cut(white(star(32, 32, 32, 20, 12)), line(oval(32, 32, 16), BLACK, 3)),
        white(oval(30, 32, 27), oval(41, 27, 22)) + white(star(44, 26, 11, 4.6)),
        white(paw + "M32 30C42 30 44 39 50 45S48 62 32 56C16 62 8 51 14 45S22 30 32 30z"),
        white(gear(32, 32, 30, 22) + hole(32, 32, 10)),
        cut(white(LEAF) + line("M5 59L14 50", WHITE, 4), line("M15 49L46 18M24 40V26M31 33H44", BLACK, 2.6)),
    ]


def emblems():
    background = graded(FIELD, WHITE, "#D4D4D4") + clip(FIELD, fill(box(48, 0, 48, 96), BLACK, 0.1))
    frame = clip(FIELD, fill("M0 0H96V22Q48 26 0 48z", WHITE, 0.14) + line(FIELD, BLACK, 11, 0.2)) + rod(
        FIELD, GOLD, 4.6, 1.6
    )
    pictures = {"background": Picture(96, 96, background), "frame": Picture(96, 96, frame)}
    for number, charge in enumerate(charges()):
        pictures[f"pattern_{number}"] = Picture(96, 96, sticker(put(charge, 48, 44, 0.8), 0.9, "#303030"))
    return pictures
