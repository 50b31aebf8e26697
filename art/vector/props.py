"""Objects that several icons are built from. Each fills a box of 64; `put` places it."""

from .colours import *
from .paint import *
from .shapes import *

GLASS = "#DDF3F7"
BLOCK_ARROW = poly(32, 5, 57, 33, 43, 33, 43, 58, 21, 58, 21, 33, 7, 33, rounding=3)


def sword(grip=TEAL):
    blade = poly(32, -5, 38.5, 4, 37.5, 45, 26.5, 45, 25.5, 4, rounding=1)
    return (
        solid(blade, "#E4EEF3", 1, detail=fill(box(32, -6, 8, 52), "#8FA7B8", 0.7))
        + rod("M32 49V61", grip, 6)
        + solid(box(19, 43, 26, 6.5, 3), GOLD, 1.3)
        + solid(oval(32, 64, 4.4), GOLD, 1.3)
    )


def crossed_swords():
    return put(sword(RED), 32, 31, 0.95, -45) + put(sword(), 32, 31, 0.95, 45)


def hammer():
    bands = fill(box(19, 0, 3, 30) + box(42, 0, 3, 30), IRON, 0.5)
    return rod("M32 18V62", OAK, 7.5) + solid(box(13, 3, 38, 19, 4), STEEL, detail=bands)


def shield(colour=TEAL, rim=STEEL, charge=""):
    half = fill(box(32, 0, 32, 64), dark(colour, 0.6), 0.2)
    return solid(SHIELD, rim, 2) + put(solid(SHIELD, colour, 2, 1, half), 32, 31.5, 0.76) + charge


def gold_star(colour=GOLD):
    facets = "".join(
        fill(polygon([(32, 34), polar(32, 34, 40, tip), polar(32, 34, 40, tip + 36)]), dark(colour, 0.5), 0.24)
        for tip in range(0, 360, 72)
    )
    return solid(star(32, 34, 31, 16, rounding=3.5), colour, 1.6, detail=facets)


def crown(colour=GOLD):
    tips = "".join(solid(oval(x, y, 3.8), colour, 1) for x, y in ((7, 18), (32, 10), (57, 18)))
    return (
        solid(CROWN, colour)
        + tips
        + solid(box(10, 46, 44, 9, 3), dark(colour, 0.1), 1.5)
        + solid(oval(32, 35, 5), RED, 1.5)
    )


def coin():
    stamp = star(32, 33, 15, 7.5, rounding=2)
    return (
        solid(oval(33.5, 34, 26), "#DB8A16", 1)
        + solid(oval(31, 31, 26), GOLD, 2, 0.7)
        + place(
            fill(oval(32, 32, 19.5), "#D98A14")
            + fill(oval(32.6, 33.2, 18.4), "#F7B225")
            + place(fill(stamp, "#C9760C"), 1, 1.5)
            + solid(stamp, "#FFE270", 1, 0),
            -1,
            -1,
        )
    )


def faceted(colour, *faces):
    """A cut stone; each face is its lightness from -1 to 1, then its corners."""
    contour = "".join(line(poly(*corners), dark(colour, 0.74), 2.4) for _, *corners in faces)
    painted = ""
    for lightness, *corners in faces:
        shade = light(colour, lightness) if lightness > 0 else dark(colour, -lightness)
        painted += graded(poly(*corners), light(shade, 0.12), shade) + line(
            poly(*corners), light(colour, 0.7), 0.5, 0.6
        )
    return contour + painted


def gem(colour=GEM):
    return faceted(
        colour,
        (0.4, 17, 10, 20, 26, 4, 26),
        (0.7, 17, 10, 32, 10, 20, 26),
        (0.35, 32, 10, 44, 26, 20, 26),
        (0.15, 32, 10, 47, 10, 44, 26),
        (-0.15, 47, 10, 60, 26, 44, 26),
        (0.05, 4, 26, 20, 26, 32, 58),
        (-0.1, 20, 26, 44, 26, 32, 58),
        (-0.38, 44, 26, 60, 26, 32, 58),
    ) + sparkles((19, 20, 7))


def power_cell():
    charge = glow(32, 33, 22, "#E6FFFF") + put(solid(BOLT, WHITE, 2, 1.6), 32, 33, 0.52)
    return (
        solid(box(25, 3, 14, 9, 2.5), BRONZE, 1.5)
        + solid(box(14, 12, 36, 42, 9), POWER, 3, detail=charge + line("M19.5 22V36", WHITE, 2.6, 0.8))
        + solid(box(14, 9, 36, 8, 3.5), IRON, 1.6)
        + solid(box(14, 50, 36, 9, 3.5), IRON, 1.6)
    )


def log():
    bark = line("M24 27H40M32 34H54M27 40H37M44 25H52M43 41h7", dark(GLOOM, 0.45), 1.5)
    return (
        solid("M15 20H51Q60 21 60 33T51 46H15z", GLOOM, detail=bark)
        + solid(oval(15, 33, 10, 13), "#E3C8FA", 1.5)
        + line(oval(15, 33, 5.5, 7.6), GLOOM, 1.3)
        + fill(oval(15, 33, 2.2, 3), "#93CC2E")
    )


def flask(liquid):
    outline = "M26 9H38V22C48 25 53 32 53 41C53 53 44 60 32 60S11 53 11 41C11 32 16 25 26 22z"
    inside = solid("M14.5 37Q23 32 32 37T49.5 37C52 50 43 57 32 57S12 50 14.5 37z", liquid, 2, 0)
    inside += fill(puffs((37, 46, 3), (28, 50, 1.8), (34, 29, 2)), light(liquid, 0.65))
    inside += line("M17 38Q18 30 25 27", WHITE, 2.6)
    return (
        solid(box(27, 2, 10, 9, 2), OAK, 1)
        + solid(outline, GLASS, 1.5, detail=inside)
        + solid(box(22, 8, 20, 6, 3), GLASS, 1)
    )


def lens(inside=""):
    return (
        rod("M41 41L55 55", TIMBER, 8.5)
        + solid(oval(26, 26, 21), GOLD, 1.6)
        + solid(oval(26, 26, 15), "#A8E6F2", 2, detail=inside + line("M16 25Q17 17 24 15.5", WHITE, 2.8))
    )


def clock():
    ticks = "".join(fill(oval(*polar(32, 35, 14.5, hour * 90), 1.6), TIMBER) for hour in range(4))
    return (
        solid(box(26, 3, 12, 8, 2.5), ORANGE, 1)
        + solid(oval(32, 35, 25), TEAL, 2)
        + solid(oval(32, 35, 18.5), PAPER, 1.5)
        + ticks
        + line("M32 24V35L40 40", INK, 3.2)
        + fill(oval(32, 35, 2.6), RED)
    )


def face():
    return fill(puffs((26, 36, 2, 2.8), (38, 36, 2, 2.8)), INK) + line("M27 44q5 4 10 0", "#9A4526", 1.8)


def person(shirt=TEAL):
    return (
        solid("M9 59C9 42 19 37 32 37S55 42 55 59z", shirt)
        + solid(oval(32, 24, 15, 16), SKIN, 2)
        + solid("M16 24C12 2 52 1 48 24Q44 20 41 15Q30 21 20 18z", TIMBER, 1.5)
        + put(face(), 32, 22.5, 0.85)
    )


def helmet():
    visor = fill("M17 31H47V38H36V55H28V38H17z", "#26303C") + fill(box(30, 10, 4, 21), GOLD)
    return solid("M27 16C22 0 48 -1 56 14Q44 9 37 18z", ORANGE, 1.6) + solid(
        "M11 36C11 6 53 6 53 36V51Q44 59 32 60Q20 59 11 51z", STEEL, 3, detail=visor
    )


def page():
    return solid("M12 5H41L52 16V59H12z", PAPER, 2) + solid(poly(41, 5, 52, 16, 41, 16), SAND, 0.5)


def padlock():
    keyhole = fill(oval(32, 39, 4.6) + poly(30, 40, 34, 40, 35.5, 51, 28.5, 51), "#5A3208")
    return rod("M20 30V20C20 4 44 4 44 20V30", STEEL, 6.5) + solid(box(10, 26, 44, 33, 7), GOLD, 3) + keyhole


def pennant(colour, charge=""):
    cloth = "M16 10C28 3 38 17 57 9L51 24L58 37C40 45 28 31 16 38z"
    fold = fill("M34 0h9v50h-9z", dark(colour, 0.5), 0.14)
    return solid(cloth, colour, 2, detail=fold + charge) + rod("M14 9V58", OAK, 5) + solid(oval(14, 7, 4), GOLD, 1)


def skull():
    hollows = fill(puffs((22, 31, 6.5, 7), (42, 31, 6.5, 7)) + poly(32, 38, 35.5, 45, 28.5, 45, rounding=1), INK)
    return solid(SKULL, PAPER, 3) + hollows + line("M27 51v6M37 51v6", INK, 1.8)


def fiend():
    horn = solid("M14 26C5 20 5 10 9 4Q13 14 25 15z", CREAM, 1.2)
    eye = solid("M15 28L29 34Q26 41 20 39Q14 37 15 28z", SICKLY, 1, 0.8) + fill(oval(23, 35, 1.4, 2.6), INK)
    return (
        horn
        + put(horn, flip=True)
        + solid("M32 12C50 12 57 25 57 38C57 53 45 59 32 59S7 53 7 38C7 25 14 12 32 12z", GLOOM, 3)
        + eye
        + put(eye, flip=True)
        + fill("M19 45Q32 49 45 45Q41 55 32 55T19 45z", "#26103F")
        + fill(poly(22, 45.5, 28, 46.5, 25.5, 52) + poly(36, 46.5, 42, 45.5, 38.5, 52), WHITE)
    )


def toadstool():
    spots = fill(puffs((20, 22, 4.5, 3.6), (36, 15, 4, 3), (45, 27, 4.6, 3.6), (31, 29, 3, 2.4)), SICKLY)
    return solid("M25 32H39Q39 48 44 57Q32 62 20 57Q25 48 25 32z", "#DCCBEB", 2) + solid(
        "M5 33C6 0 58 0 59 33Q58 39 32 39T5 33z", GLOOM, 3, detail=spots
    )


def cottage(roof=TEAL, wall=CREAM):
    return (
        solid(box(42, 9, 8, 16, 1), ORANGE, 1)
        + solid(poly(13, 30, 32, 13, 51, 30, 51, 58, 13, 58, rounding=1), wall, 2)
        + solid(poly(32, 5, 61, 31, 55, 37, 32, 17, 9, 37, 3, 31, rounding=2), roof, 1.6)
        + solid("M25 58V45C25 36 39 36 39 45V58z", TIMBER, 1)
        + solid(oval(32, 29, 3.6), GOLD, 0.8)
    )


def turning_arrow(colour):
    return rod("M50 42A20 20 0 1 1 44 17", colour, 8.5) + solid(poly(53, 5, 58, 30, 33, 27, rounding=2), colour, 1.6)


def roundel(colour, mark):
    return solid(oval(32, 32, 27), colour, 3) + mark


def white_mark(outline, width=8, colour=INK):
    return line(outline, colour, width + 2.6) + line(outline, WHITE, width)
