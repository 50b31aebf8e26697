"""The vale in layers, for the intro and the title."""

from dataclasses import dataclass
from math import sin
from random import Random

from . import nature
from .colours import *
from .paint import *
from .picture import Picture
from .shapes import *
from .village import village

WIDTH, HEIGHT = 1600, 720
LAND_HEIGHT = 480


@dataclass(frozen=True)
class Season:
    haze: str
    peak: str
    snow: str
    wood: str
    grass: str
    sunlit: str
    soil: str
    water: str
    blooms: tuple


HEALTHY = Season(
    "#CDEBEA", "#7FA8CE", "#F6FBFF", "#2F8460", "#58A23E", "#A9D658", "#E6CB8E", "#6CCDE6", (WHITE, GOLD, "#F9A0B8")
)
WITHERED = Season(
    "#B58AA6", "#5E4784", "#A88FC4", "#382656", "#4C3D60", "#86708A", "#8E7888", "#93C94A", (SICKLY, GLOOM)
)


def clean_sky():
    clouds = "".join(
        faded(place(nature.cloud(), x, y, size, flip=x % 20 > 0), opacity)
        for x, y, size, opacity in (
            (130, 300, 1.1, 0.9),
            (610, 130, 0.6, 0.8),
            (1080, 250, 0.85, 0.9),
            (1450, 150, 1.15, 0.95),
            (830, 330, 0.5, 0.6),
        )
    )
    return (
        graded(box(0, 0, WIDTH, HEIGHT), "#3E9FE0", (0.36, "#92D5F2"), (0.62, "#F4F6DA"), "#FFEFC2")
        + glow(360, 150, 380, "#FFF8CF", 0.85)
        + fill(oval(360, 150, 52), "#FFFDF0")
        + clouds
    )


def murk(seed, colour, opacity):
    random = Random(seed)
    bands = "".join(
        place(
            nature.cloud(colour, dark(colour, 0.22)),
            x + random.uniform(-60, 60),
            random.uniform(50, 300),
            random.uniform(1.2, 2),
            squash=0.5,
        )
        for x in range(0, WIDTH + 1, 200)
    )
    return faded(bands, opacity)


def dusty_sky():
    return (
        graded(box(0, 0, WIDTH, HEIGHT), "#33204F", (0.3, "#7A4E8A"), (0.58, "#D9987E"), "#E8B47E")
        + glow(360, 150, 240, "#F0C890", 0.45)
        + fill(oval(360, 150, 52), "#F0CFA0", 0.75)
        + murk(3, "#55386F", 0.7)
    )


def night_sky():
    random = Random(8)
    stars = "".join(
        fill(
            twinkle(random.uniform(0, WIDTH), random.uniform(0, 380), random.uniform(2, 6)),
            WHITE,
            random.uniform(0.3, 0.9),
        )
        for _ in range(110)
    )
    moon = (
        glow(1180, 150, 260, "#CDF29A", 0.4)
        + fill(oval(1180, 150, 60), "#EDF8CB")
        + fill(puffs((1160, 132, 13), (1202, 168, 16), (1166, 180, 7)), "#CFE2A8")
    )
    return (
        graded(box(0, 0, WIDTH, HEIGHT), "#120C2B", (0.4, "#33205E"), (0.7, "#6B3C8C"), "#6B3C8C")
        + stars
        + moon
        + murk(5, "#3D2868", 0.45)
    )


def mountains(season):
    body = ""
    for x, top, half, distance in (
        (330, 290, 260, 0.55),
        (900, 300, 280, 0.55),
        (1530, 280, 260, 0.55),
        (90, 262, 280, 0.2),
        (620, 305, 240, 0.25),
        (1230, 256, 320, 0.15),
    ):
        rock = mix(season.peak, season.haze, distance)
        outline = poly(
            x - half,
            500,
            x - half * 0.45,
            top + 92,
            x - half * 0.3,
            top + 78,
            x,
            top - 8,
            x + half * 0.36,
            top + 84,
            x + half * 0.5,
            top + 92,
            x + half,
            500,
            rounding=14,
        )
        snow = poly(
            x - 120,
            top - 10,
            x + 120,
            top - 10,
            x + 80,
            top + 66,
            x + 36,
            top + 50,
            x + 16,
            top + 76,
            x - 10,
            top + 48,
            x - 36,
            top + 68,
            x - 48,
            top + 48,
            x - 120,
            top + 70,
            rounding=4,
        )
        shade = poly(
            x, top - 10, x + 400, top, x + 400, 500, x + 10, 500, x + 40, top + 130, x - 6, top + 90, x + 14, top + 44
        )
        body += clip(
            outline,
            fill(outline, rock)
            + fill(snow, mix(season.snow, season.haze, distance))
            + fill(shade, dark(season.peak, 0.4), 0.24 * (1 - distance))
            + graded(box(x - half, 330, 2 * half, 140), (0, season.haze, 0), (1, season.haze, 0.9)),
        )
    return body


def land(season):
    """In the coordinates of the whole picture. Both seasons draw the same shapes, so that one fades into the other."""
    random = Random(11)

    def hill(level, swell, wavelength, phase, distance, trees):
        def crest(x):
            return level + swell * sin(x / wavelength + phase) + swell * 0.35 * sin(x / wavelength * 2.3 + phase * 2)

        wood = ""
        for x in range(0, WIDTH, 9) if trees else ():
            size = trees * random.uniform(0.65, 1.2)
            if sin(x / 83 + phase * 3) + random.uniform(-0.4, 0.4) > 0.1:
                shade = mix(mix(season.wood, season.grass, random.uniform(0, 0.5)), season.haze, distance)
                wood += place(fill(PINE, shade), x, crest(x) + 5, size, about=(32, 54), squash=1.45)
        outline = polygon(
            [(x, crest(x)) for x in range(-20, WIDTH + 21, 20)] + [(WIDTH + 20, HEIGHT + 20), (-20, HEIGHT + 20)], 10
        )
        top, bottom = (mix(colour, season.haze, distance) for colour in (season.sunlit, season.grass))
        return (
            wood
            + graded(outline, top, (0.55, bottom), dark(bottom, 0.14))
            + clip(outline, line(outline, light(top, 0.3), 6, 0.6))
        )

    lake = oval(430, 506, 250, 26)
    ripples = line("M300 494h70M420 502h110M480 489h60M350 508h40", WHITE, 2, 0.55)
    road = "M800 540C730 566 900 590 800 630S600 680 560 730H900C880 690 990 650 950 610S790 570 836 540z"
    body = mountains(season) + hill(436, 16, 150, 1, 0.5, 0.3) + hill(474, 18, 190, 3.6, 0.26, 0.48)
    body += (
        line(lake, mix(season.soil, season.haze, 0.3), 6) + graded(lake, light(season.water), season.water) + ripples
    )
    body += hill(526, 9, 240, 1.2, 0, 0) + graded(
        road, (0, season.soil, 0), (0.15, season.soil), dark(season.soil, 0.1)
    )
    for _ in range(150):
        x, y, pick = random.uniform(0, WIDTH), random.uniform(548, 720), random.random()
        size = 0.25 + (y - 540) / 260
        if not 760 - (y - 540) * 1.2 < x < 980:
            body += place(nature.tuft(dark(season.grass, 0.14) if pick < 0.7 else season.sunlit), x, y, size)
            if pick < 0.4:
                body += fill(
                    puffs((x + 20, y - 8, 4 * size), (x + 32, y - 2, 3 * size)),
                    season.blooms[int(pick * 100) % len(season.blooms)],
                )
    return body + "".join(
        place(nature.rock(mix(STONE, season.haze, 0.2)), x, y, size)
        for x, y, size in ((520, 640, 0.6), (1040, 690, 0.9), (1085, 698, 0.45))
    )


def dark_wood():
    random = Random(21)
    body = graded(box(0, 0, WIDTH, HEIGHT), "#1B1038", (0.6, "#6A3F9C"), "#2A1848") + glow(
        800, 400, 520, "#A8E070", 0.3, 0.6
    )
    for colour, ground, height, gap in (
        ("#573388", 520, 520, 130),
        ("#3A2164", 570, 700, 210),
        ("#1E1138", 640, 980, 390),
    ):
        for x in range(20, WIDTH + 100, gap):
            outline = nature.branches(random.randrange(1000), height * random.uniform(0.85, 1.15), height / 22, 32, 5)
            body += place(fill(outline, colour), x + random.uniform(-35, 35), ground)
        body += fill(
            puffs(
                *((x, ground + 30, random.uniform(70, 130), random.uniform(36, 54)) for x in range(0, WIDTH + 1, 100))
            )
            + box(0, ground + 10, WIDTH, 300),
            colour,
        )
        body += "".join(faded(place(nature.mist(), x, ground + 90, 1.2), 0.4) for x in range(gap, WIDTH, 520))
    body += place(nature.thorns(), 130, 730, 1.3) + place(nature.thorns(5), 1470, 730, 1.4, flip=True)
    return body + "".join(
        glow(random.uniform(0, WIDTH), random.uniform(200, 680), random.uniform(4, 10), SICKLY, 0.8) for _ in range(45)
    )


def grounded(body, x, y, scale=1, reach=110, flip=False):
    return glow(x + 12 * scale, y - 2, reach * scale * 1.25, "#12301C", 0.5, 0.16) + place(body, x, y, scale, flip=flip)


def title_backdrop():
    """The settlement in the sun with the gloom at its edge, and open sky for the logo."""
    dusk = dusty_sky() + land(WITHERED)
    creeping = cut(dusk, graded(box(0, 0, WIDTH, HEIGHT), (0.62, BLACK, 1), (0.88, BLACK, 0), across=True))
    body = clean_sky() + land(HEALTHY) + creeping
    body += "".join(
        grounded(nature.pine(), x, y, size, 70)
        for x, y, size in ((500, 548, 0.42), (548, 540, 0.32), (1090, 548, 0.4), (395, 572, 0.55))
    )
    body += grounded(nature.tree(seed=4), 1030, 546, 0.36) + grounded(village(), 800, 562, 0.88, 280)
    body += (
        grounded(nature.bare_pine(), 1225, 560, 0.5, 40)
        + grounded(nature.bare_tree(), 1310, 590, 0.62, 70)
        + grounded(nature.gloom_tree(), 1440, 650, 1.15)
    )
    body += (
        place(nature.mist(), 1420, 720, 1.1)
        + place(nature.thorns(), 1330, 735, 0.85)
        + place(nature.thorns(7), 1560, 740, 1.1, flip=True)
    )
    body += place(nature.eyes(), 1262, 588, 0.36) + place(nature.eyes(), 1545, 500, 0.5)
    body += (
        grounded(nature.pine(), 50, 640, 1.2, 70)
        + grounded(nature.tree(), 220, 680, 1.25)
        + grounded(nature.bush(), 350, 706, 0.95, 80)
    )
    body += place(nature.flowers(), 470, 724, 0.8) + place(nature.flowers(), 110, 728, 0.9, flip=True)
    birds = "".join(f"M{x} {y}q8 -9 14 1q7 -10 15 -3" for x, y in ((600, 350), (636, 368), (570, 378)))
    return Picture(WIDTH, HEIGHT, body + line(birds, "#3C5E80", 2.4))


def skies():
    return {
        name: Picture(WIDTH, HEIGHT, body)
        for name, body in (("clean", clean_sky()), ("dusty", dusty_sky()), ("night", night_sky()))
    }


def lands():
    return {
        name: Picture(WIDTH, LAND_HEIGHT, place(land(season), 0, LAND_HEIGHT - HEIGHT))
        for name, season in (("healthy", HEALTHY), ("withered", WITHERED))
    }


def forest():
    return {"backdrop": Picture(WIDTH, HEIGHT, dark_wood())}


def props():
    def standing(width, height, body):
        return Picture(width, height, place(body, width / 2, height - 2), pivot=(width / 2, height))

    return {
        "village": standing(520, 300, village()),
        "village_ruined": standing(520, 300, village(True)),
        "tree": standing(300, 380, nature.tree()),
        "tree_withered": standing(300, 380, nature.bare_tree()),
        "pine": standing(180, 320, nature.pine()),
        "pine_withered": standing(180, 320, nature.bare_pine()),
        "bush": standing(180, 110, nature.bush()),
        "bush_withered": standing(180, 110, nature.bare_bush()),
        "flowers": standing(160, 120, nature.flowers()),
        "flowers_withered": standing(160, 120, nature.flowers(True)),
        "gloom_tree": standing(300, 380, nature.gloom_tree()),
        "gloom_stump": standing(120, 70, nature.stump()),
        "thorns": standing(360, 260, nature.thorns()),
        "mist": standing(640, 200, nature.mist()),
        "cloud": standing(320, 130, nature.cloud()),
        "eyes": standing(120, 48, place(nature.eyes(), 0, -22)),
        **{f"fire_{frame}": standing(160, 240, nature.fire(frame / 8)) for frame in range(8)},
    }
