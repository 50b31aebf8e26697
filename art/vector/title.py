"""The logo, in lettering of its own, and the application's icon."""

from . import nature
from .colours import *
from .paint import *
from .picture import Picture
from .shapes import *
from .village import sails, windmill

# Width and outline of each letter, 100 high; counters wind against their letter.
LETTERS = {
    "T": (76, "M0 -2Q38 3 76 -2L74 29L52 25Q50 70 56 100H20Q26 70 24 25L2 29z"),
    "A": (80, "M24 0H56Q66 55 82 100H52L48 82H31L27 100H-2Q14 55 24 0zM40 32L34 62H45z"),
    "R": (74, "M0 0H38C76 0 78 46 55 57Q64 82 77 100H46L32 66H29L31 100H0Q5 50 0 0zM29 21V46C50 47 50 20 29 21z"),
    "O": (82, "M41 -2C96 -2 96 102 41 102C-14 102 -14 -2 41 -2zM41 24C23 24 23 76 41 76C59 76 59 24 41 24z"),
    "W": (112, "M-2 0H28L36 56L47 12H65L76 56L84 0H114Q100 50 93 100H65L56 60L47 100H19Q12 50 -2 0z"),
    "I": (33, "M0 0H33Q27 50 33 100H0Q6 50 0 0z"),
    "N": (78, "M0 0H28L52 50L49 0H78Q74 50 78 100H51L26 50L29 100H0Q4 50 0 0z"),
    "D": (76, "M0 0H32C91 0 91 100 32 100H0Q5 50 0 0zM30 23V77C57 79 57 21 30 23z"),
}


def wordmark(word, centre, baseline):
    """Set on an arch, its first and last letters larger."""
    spacing = 4
    scales = [1.14 if i in (0, len(word) - 1) else 0.86 for i in range(len(word))]
    x = -sum(LETTERS[letter][0] * scale + spacing for letter, scale in zip(word, scales)) / 2
    layers = ["", "", ""]
    for letter, scale in zip(word, scales):
        width, outline = LETTERS[letter]
        middle = x + width * scale / 2
        warmth = graded(
            box(-10, -4, 130, 108),
            (0, "#FFFBE0", 0.9),
            (0.42, "#FFE27A", 0.3),
            (0.52, ORANGE, 0.1),
            (1, "#F2701F", 0.75),
        )
        paints = (
            "".join(place(line(outline, "#3A1C0A", 15), 0, drop) for drop in (0, 5, 10)),
            "".join(place(fill(outline, "#B04E16") + line(outline, "#B04E16", 3), 0, drop) for drop in (3, 6, 9)),
            line(outline, "#FFF3C0", 3) + solid(outline, GOLD, 3, 0, warmth),
        )
        for i, paint in enumerate(paints):
            layers[i] += place(
                paint,
                centre + middle,
                baseline + middle * middle / 4200,
                scale,
                middle / 48,
                (width / 2, 62),
                squash=1.12,
            )
        x += width * scale + spacing
    return "".join(layers)


def logo():
    board = "M30 134Q360 76 690 134L709 200L684 268Q360 226 36 268L11 200z"
    sign = solid(board, TEAL, 4, 2.5, line("M30 176Q360 122 690 176M30 216Q360 164 690 216", dark(TEAL), 2)) + rod(
        board, OAK, 7, 2
    )
    leaves = "".join(
        place(solid(LEAF, colour, 2.5, 1.4, line("M12 52L46 18", dark(colour), 2)), x, y, size, turn, (10, 54))
        for x, y, size, turn, colour in (
            (250, 122, 1, -100, "#4E9A36"),
            (268, 118, 1.15, -62, GREEN),
            (190, 126, 0.8, -88, GREEN),
        )
    )
    briar = place(nature.thorns(), 490, 134, 0.4, 14)
    body = place(sails(), 360, 90, 0.8, 7) + leaves + briar + sign + place(wordmark("TARROWIND", 0, 0), 360, 179, 0.93)
    return Picture(720, 280, sticker(body, 2.2) + sparkles((70, 140, 13), (626, 146, 9)))


def application_icon():
    tile = box(10, 10, 236, 236, 50)
    scene = (
        graded(tile, "#2F97DE", "#BDEBF7")
        + glow(70, 70, 130, "#FFF8CF", 0.8)
        + glow(262, 170, 130, "#6A35B0")
        + place(nature.thorns(), 226, 222, 0.42)
        + solid(oval(110, 290, 190, 96), GREEN, 5, 1.5)
        + glow(134, 226, 70, "#12301C", 0.5, 0.2)
        + sticker(place(windmill(), 122, 226, 0.77), 1.8)
        + place(nature.bush(), 52, 232, 0.42)
    )
    return Picture(256, 256, clip(tile, scene) + rod(tile, GOLD, 8, 2.5))
