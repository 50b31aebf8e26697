"""Plants and weather for the painted scenes. Each stands on the origin and grows upwards, towards negative y."""

from math import sin, tau
from random import Random

from .colours import *
from .paint import *
from .shapes import *

DEAD_WOOD = "#54405A"


def foliage(clumps, colour, seed=0, sun="#EEF78A"):
    """Leafy masses, back to front, each given as (x, y, radius)."""
    random = Random(seed)
    body = ""
    for i, (x, y, radius) in enumerate(clumps):
        rim = [
            (*polar(x, y, radius * 0.74, angle + random.uniform(-9, 9)), radius * random.uniform(0.28, 0.38))
            for angle in range(0, 360, 40)
        ]
        outline = puffs((x, y, radius * 0.8), *rim)
        shade = mix(dark(colour, 0.2), mix(colour, sun, 0.15), (i + 1) / len(clumps))
        dapples = "".join(
            oval(
                *polar(x - radius * 0.2, y - radius * 0.3, radius * random.uniform(0, 0.5), random.uniform(0, 360)),
                radius * 0.09,
                radius * 0.055,
            )
            for _ in range(6)
        )
        sunlit = place(fill(outline, shade), x - radius * 0.1, y - radius * 0.2, 0.95, about=(x, y))
        sunlit += place(fill(outline, mix(shade, sun, 0.25)), x - radius * 0.24, y - radius * 0.42, 0.62, about=(x, y))
        body += line(outline, dark(colour, 0.5), 2.5) + clip(outline, fill(outline, dark(shade, 0.2)) + sunlit)
        body += fill(dapples, mix(shade, light(sun), 0.5))
    return body


def branches(seed, height, girth, spread=34, forks=4):
    """The outline of a bare tree."""
    random = Random(seed)

    def limb(x, y, length, width, angle, remaining):
        end = polar(x, y, length, angle)
        middle = polar(x, y, length / 2, angle + random.uniform(-24, 24) * (remaining < forks))
        tip = width * 0.62 if remaining else 0.4

        def side(point, half):
            return "%.1f %.1f" % polar(*point, half, angle + 90)

        outline = (
            f"M{side((x, y), -width)}Q{side(middle, -width * 0.7)} {side(end, -tip)}"
            f"L{side(end, tip)}Q{side(middle, width * 0.7)} {side((x, y), width)}z" + oval(*end, tip)
        )
        for way in (-1, 1) if remaining else ():
            turn = angle * 0.75 + way * spread * random.uniform(0.7, 1.25)
            outline += limb(*end, length * random.uniform(0.6, 0.8), tip, turn, remaining - 1)
        return outline

    roots = f"M{-girth * 2} 0Q{-girth * 0.8} {-girth * 0.5} {-girth * 0.62} {-girth * 2.4}H{girth * 0.62}Q{girth * 0.8} {-girth * 0.5} {girth * 2} 0z"
    return roots + limb(0, -2, height * 0.36, girth, 0, forks)


def tree(colour=GREEN, seed=1):
    clumps = ((0, -292, 70), (-68, -250, 62), (70, -246, 62), (-84, -186, 52), (86, -182, 52), (0, -216, 72))
    return solid(branches(seed, 300, 19, forks=2), "#8A5A34", 4) + foliage(clumps, colour, seed)


def bare_tree(seed=1):
    return solid(branches(seed, 355, 18, 27), DEAD_WOOD, 2.5)


def gloom_tree(seed=6):
    eye = glow(0, -92, 34, SICKLY, 0.7) + solid("M0 -116Q13 -94 0 -72Q-13 -94 0 -116z", SICKLY, 2)
    sap = "".join(
        glow(x, y, 17, SICKLY, 0.6) + solid(oval(x, y, 5, 7), SICKLY, 1.5)
        for x, y in ((-84, -200), (76, -190), (-24, -262), (44, -280), (104, -232))
    )
    clumps = ((0, -304, 58), (-72, -266, 56), (74, -262, 56), (0, -252, 50))
    crown = foliage(clumps, "#7440B8", seed, "#D9A0FF")
    return solid(branches(seed, 340, 26, forks=3), "#4C2C74", 4) + crown + eye + sap


def stump():
    return (
        solid("M-54 0Q-26 -12 -24 -50H24Q26 -12 54 0z", "#4C2C74", 3)
        + solid(oval(0, -50, 24, 9), "#E3C8FA", 1.5)
        + line(oval(0, -50, 13, 4.5), GLOOM, 1.6)
    )


def pine(colour="#3E9258"):
    body = solid(box(-11, -60, 22, 60, 3), TIMBER, 2)
    for tier, (base, half) in enumerate(((-46, 84), (-106, 70), (-164, 54), (-220, 38))):
        step = half / 2
        outline = (
            f"M0 {base - 94}Q{half * 0.4} {base - 36} {half} {base - 6}"
            + f"q{-step / 2} 16 {-step} 4" * 2
            + f"q{-step / 2} 12 {-step} -4" * 2
        )
        shadow = fill(poly(0, base - 94, 100, base - 94, 100, base + 30, half * 0.25, base + 30), "#0A2A30", 0.2)
        body += solid(
            outline + f"Q{-half * 0.4} {base - 36} 0 {base - 94}z",
            mix(colour, light(colour), tier * 0.12),
            3,
            detail=shadow,
        )
    return body


def bare_pine():
    twigs = "".join(
        f"M0 {y}Q{way * (y + 330) * 0.18} {y - 6} {way * (y + 330) * 0.3} {y + 24}Q{way * (y + 330) * 0.15} {y + 5} 0 {y + 10}z"
        for way in (-1, 1)
        for y in range(-275 + 9 * way, -70, 42)
    )
    return solid(twigs, DEAD_WOOD, 1) + solid(poly(1, -312, 12, 0, -12, 0), DEAD_WOOD, 2)


def bush(colour=GREEN, berries=RED):
    return foliage(((0, -60, 42), (-48, -36, 32), (48, -36, 32), (0, -35, 32)), colour, 3) + solid(
        puffs((-44, -44, 4), (10, -72, 4), (46, -36, 4), (-6, -34, 4)), berries, 1, 0.6
    )


def bare_bush():
    return "".join(
        place(solid(branches(seed, 96, 4, forks=3), DEAD_WOOD, 1), x, turn=x * 0.9)
        for seed, x in enumerate((-24, 24, 0))
    )


def tuft(colour):
    return fill("M-12 0Q-12 -12 -20 -20Q-7 -16 -4 -6Q-4 -20 2 -30Q6 -16 5 -6Q9 -16 20 -19Q12 -10 12 0z", colour)


def flowers(withered=False):
    body = ""
    for x, height, colour in ((-52, 58, WHITE), (-18, 92, "#F47FA0"), (20, 70, GOLD), (52, 52, ORANGE)):
        if withered:
            body += rod(f"M{x * 0.6} -2Q{x * 0.7} {-height * 1.2} {x * 1.15} {-height * 0.55}", "#6E6058", 3)
            body += solid(star(x * 1.15, -height * 0.55 + 7, 11, 5, 5, 1), mix(colour, DEAD_WOOD, 0.72), 1)
        else:
            petals = puffs(*((*polar(x, -height, 11, i * 60), 7.5) for i in range(6)))
            body += rod(f"M{x * 0.6} -2Q{x * 0.7} {-height / 2} {x} {-height}", GREEN, 3.4) + solid(
                petals, colour, 1.5, 0.8
            )
            body += solid(oval(x, -height, 5.5), "#F2A020", 1, 0.6)
    return body + "".join(place(tuft("#6E6058" if withered else "#4E9A36"), x, 0, 1.2) for x in (-34, -10, 14, 36))


def thorns(seed=2):
    random = Random(seed)
    body = ""
    for x, reach, bend in (
        (-40, 190, -1),
        (50, 200, 1),
        (0, 235, 0.4),
        (-70, 120, -1.2),
        (84, 120, 1.1),
        (-14, 140, -0.5),
    ):
        spine = [(x + bend * (70 * t * t + 22 * sin(t * tau)), -reach * t) for t in (i / 20 for i in range(21))]
        widths = [14 * (1 - i / 20) + 0.5 for i in range(21)]
        outline = polygon(
            [(px - w, py) for (px, py), w in zip(spine, widths)]
            + [(px + w, py) for (px, py), w in zip(spine, widths)][::-1],
            6,
        )
        spikes = "".join(
            poly(px, py - 7, px + (w + 15) * (-1) ** i, py - 14, px, py + 7)
            for i, ((px, py), w) in enumerate(zip(spine[2:18:3], widths[2:18:3]))
        )
        colour = mix("#43246E", GLOOM, random.uniform(0, 0.55))
        body += solid(spikes, light(colour, 0.2), 0.5) + solid(outline, colour, 2.5)
        body += glow(*spine[9], 18, SICKLY, 0.55) + solid(oval(*spine[9], 4.5), SICKLY, 1, 0.6)
    return body


def rock(colour=STONE):
    return solid(
        poly(-34, 0, -28, -22, -8, -36, 18, -30, 34, -10, 32, 0, rounding=5),
        colour,
        4,
        detail=fill(poly(4, -22, 20, -32, 40, 0, 10, 0), dark(colour), 0.45),
    )


def cloud(top=WHITE, under="#D3E8F6"):
    outline = puffs((-10, -62, 56), (-72, -40, 38), (56, -46, 44), (108, -24, 26), (-118, -20, 22)) + box(
        -140, -26, 275, 26, 13
    )
    return clip(box(-160, -130, 320, 130), clip(outline, fill(outline, under) + place(fill(outline, top), -7, -15)))


def mist(colour="#A66BE6"):
    return "".join(glow(x, y, r, colour, 0.55, 0.42) for x, y, r in ((-150, -80, 165), (0, -105, 215), (150, -78, 165)))


def eyes():
    eye = fill("M-46 -12L-12 3Q-20 13 -32 10Q-45 5 -46 -12z", SICKLY) + fill(oval(-29, 2, 2.2, 6.5), "#1A0F2B")
    eye = glow(-29, 0, 30, SICKLY, 0.5, 0.78) + eye
    return eye + place(eye, flip=True)


def fire(phase):
    """One frame of a loop; `phase` runs from 0 to 1."""

    def tongue(x, half, height, lag):
        sway = sin((phase + lag) * tau) * half * 0.42
        top = -height * (0.92 + 0.08 * sin((2 * phase + lag) * tau))
        return (
            f"M{x} -4C{x - half * 1.7} -4 {x - half * 0.9 - sway} {top * 0.5} {x - half * 0.3 - sway * 0.4} {top * 0.66}"
            f"Q{x + sway * 0.2} {top * 0.8} {x + sway} {top}C{x + sway + half * 0.6} {top * 0.72} {x + half * 0.3 - sway} {top * 0.62} "
            f"{x + half * 0.8} {top * 0.4}C{x + half * 1.3} {top * 0.18} {x + half * 0.8} -4 {x} -4z"
        )

    def blaze(scale):
        return (
            tongue(-28 * scale, 30 * scale, 132 * scale, 0.3)
            + tongue(30 * scale, 28 * scale, 148 * scale, 0.65)
            + tongue(0, 46 * scale, 208 * scale, 0)
        )

    embers = ""
    for i, x in enumerate((-38, 30, -12, 44)):
        age = (phase + i / 4) % 1
        embers += fill(oval(x + 8 * sin(age * tau), -130 - age * 100, 4.5 * (1 - age) + 0.5), "#FFC845")
    return (
        glow(0, -78, 78, ORANGE, 0.55)
        + graded(blaze(1), "#E8402A", "#FA7A24")
        + graded(blaze(0.72), "#FF9C26", "#FFC535")
        + graded(blaze(0.42), "#FFE469", "#FFF9CF")
        + embers
    )
