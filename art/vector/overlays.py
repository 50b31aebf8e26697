"""What is laid over a screen: the battle's results, the tutorial's pointers and the clouds that cover a journey."""

from random import Random

from .colours import *
from .paint import *
from .picture import Picture
from .props import BLOCK_ARROW, gold_star
from .shapes import *


def banner(colour, trim, torn):
    end = (8, 118, 22, 104, 12, 96, 38, 84, 18, 72, 26, 62) if torn else (8, 122, 40, 84)
    tail = solid(poly(6, 50, 100, 36, 104, 112, *end, rounding=2), dark(colour, 0.22), 4, 2)
    tail += solid(poly(62, 98, 104, 90, 104, 112), dark(colour, 0.6), 0, 1.5)
    band = "M56 22Q280 -10 504 22L498 100Q280 72 62 100z"
    stitching = line("M56 31Q280 -1 504 31M60 91Q280 63 500 91", trim, 3.4) + glow(280, 40, 220, WHITE, 0.28, 0.3)
    body = solid(band, colour, 4, 2, stitching)
    if torn:
        body = cut(body, fill(poly(130, 96, 142, 74, 150, 94) + poly(420, 6, 440, 8, 426, 30), BLACK))
    return Picture(560, 130, sticker(tail + place(tail, 560, flip=True) + place(body, 0, 2), 1.4))


def laurel():
    leaf = solid("M0 0C-13 -12 -9 -32 0 -42C9 -32 13 -12 0 0z", GOLD, 2.2, 1.2, line("M0 -2V-28", dark(GOLD), 1.2))
    branch = ""
    for angle in range(290, 195, -15):
        x, y = polar(165, 72, 122, angle)
        y = 84 + (y - 72) * 0.85
        branch += place(leaf, x, y, 0.9, angle + 58) + place(leaf, x, y, 0.8, angle + 122)
    return Picture(360, 200, sticker(branch + place(branch, 360, flip=True), 1.2))


def rays():
    wedges = "".join(
        polygon([(128, 128), polar(128, 128, 150, a - 6), polar(128, 128, 150, a + 6)]) for a in range(0, 360, 24)
    )
    return Picture(256, 256, clip(wedges, glow(128, 128, 128, WHITE)) + glow(128, 128, 85, WHITE, 0.7))


def results():
    return {
        "banner_win": banner(ORANGE, "#FFE27A", False),
        "banner_lose": banner("#6C6488", "#A9A2C2", True),
        "star_on": Picture(140, 140, sticker(put(gold_star() + sparkles((22, 25, 6)), 70, 68, 2.15), 2)),
        "star_off": Picture(140, 140, sticker(put(gold_star("#5C5149"), 70, 68, 2.15), 2)),
        "laurel": laurel(),
        "sparkle": Picture(48, 48, glow(24, 24, 18, WHITE, 0.7) + sparkles((24, 24, 23))),
        "confetti": Picture(12, 18, graded(poly(3, 1, 11, 2, 9, 17, 1, 16, rounding=1), WHITE, "#D0D0D0")),
        "rays": rays(),
    }


def finger(pressed):
    hand = (
        "M22 16C22 5 38 5 38 16V36C42 29 52 31 53 38C58 33 66 36 67 43C73 39 80 43 80 50V62Q80 74 72 81H38"
        "Q28 73 12 56C5 47 15 40 22 49z"
    )
    creases = line("M38 36V47M53 38V49M67 43V52M22 49V56", "#B9A98C", 2)
    body = solid(hand, "#FFFDF5", 3.5, 1.2, creases) + solid(box(34, 78, 42, 12, 4), TEAL, 2)
    posed = place(body, 30, 8, 0.92 if pressed else 0.97, -8 if pressed else -3, (30, 8), squash=0.92 if pressed else 1)
    return Picture(96, 96, sticker(posed, 1.5), pivot=(30, 8))


def pointers():
    arrow = poly(22, 5, 50, 5, 50, 48, 69, 48, 36, 93, 3, 48, 22, 48, rounding=4)
    tip = graded(box(0, 0, 72, 96), (0.2, ORANGE, 0), (1, ORANGE, 0.85))
    return {
        "arrow": Picture(
            72, 96, sticker(solid(arrow, GOLD, 4, 1.2, tip + line("M28 12V44", WHITE, 3.5, 0.7)), 1.4), pivot=(36, 96)
        ),
        "finger": finger(False),
        "finger_pressed": finger(True),
        "ripple": Picture(96, 96, line(oval(48, 48, 43), WHITE, 5) + line(oval(48, 48, 31), WHITE, 3, 0.55)),
    }


def billow(x, y, radius):
    random = Random(x + y)
    lobes = (
        (x + radius * dx, y + radius * dy, radius * size * random.uniform(0.85, 1.15))
        for dx, dy, size in ((0, 0, 0.8), (-0.7, 0.2, 0.5), (0.7, 0.2, 0.52), (-0.35, -0.45, 0.45), (0.35, -0.4, 0.5))
    )
    return graded(puffs(*lobes), WHITE, (0.3, "#F7FBFE"), (0.8, "#C9DDF0"))


def cloud_bank():
    random = Random(4)
    body = fill(box(0, 0, 840, 720), "#DCE9F6")
    for y in range(-40, 860, 95):
        edge = random.uniform(860, 940)
        body += faded(billow(edge + 50, y + 30, 70), 0.6)
        body += "".join(
            billow(
                edge - column * 215 + random.uniform(-30, 10),
                y + random.uniform(-25, 25),
                random.uniform(105, 125) + column * 6,
            )
            for column in range(5)
        )
    return blurred(body, 2)


def clouds():
    bank = cloud_bank()
    puff = billow(160, 98, 84) + billow(84, 128, 52) + billow(236, 128, 52)
    return {
        "bank_left": Picture(1100, 720, bank),
        "bank_right": Picture(1100, 720, place(bank, 1100, flip=True)),
        "puff": Picture(320, 180, blurred(puff, 2)),
    }
