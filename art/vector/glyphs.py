"""The small pictures on buttons and beside numbers, each in a box of 64."""

from .colours import *
from .paint import *
from .picture import Picture
from .props import *
from .shapes import *

CHECK = "M13 34L26 47L51 18"
CROSS = "M16 16L48 48M48 16L16 48"


def corner(motif, scale=0.5, turn=0):
    return put(motif, 47, 46, scale, turn)


def shop():
    awning = "".join(
        solid(f"M{12 + i * 8} 7h8L{15.2 + i * 11.2} 25a5.6 5.6 0 0 1 -11.2 0z", PAPER if i % 2 else RED, 1.2, 0.8)
        for i in range(5)
    )
    return (
        fill(box(11, 22, 42, 24), "#5A3A22")
        + rod("M11 24V46M53 24V46", OAK, 4)
        + put(coin(), 25, 40, 0.34)
        + put(gem(), 40, 39, 0.3)
        + solid(box(8, 46, 48, 13, 2), OAK, 2, detail=line("M20 46v13M32 46v13M44 46v13", TIMBER, 1))
        + solid(box(5, 43, 54, 6, 2.5), light(OAK, 0.25), 1)
        + awning
    )


def trophy():
    return (
        rod("M17 14H8Q6 30 22 33M47 14H56Q58 30 42 33", GOLD, 4)
        + solid(box(28, 36, 8, 14), dark(GOLD, 0.12), 1)
        + solid("M15 6H49C50 28 44 40 32 40S14 28 15 6z", GOLD, 3)
        + fill(star(32, 21, 9, 4.4, rounding=1), "#FFF6CC")
        + solid(box(18, 49, 28, 10, 3), TIMBER, 1.6)
        + fill(box(26, 52, 12, 4, 1), GOLD)
    )


def chart():
    panels = fill(poly(22, 0, 42, 0, 42, 64, 22, 64), SAND, 0.55) + fill("M0 38Q14 34 18 44T34 64H0z", "#7CC9D6")
    return (
        solid(poly(5, 14, 22, 8, 42, 14, 59, 8, 59, 51, 42, 57, 22, 51, 5, 57, rounding=1.5), PAPER, 1.5, detail=panels)
        + fill(puffs((14, 24, 2), (21, 28, 2), (27, 34, 2), (34, 37, 2), (40, 35, 2)), TIMBER)
        + line("M43 20l9 9m0 -9l-9 9", RED, 3.8)
    )


def globe():
    land = fill(
        "M12 14Q26 10 28 19T21 29T27 39T22 53Q14 44 14 36T4 26zM40 8Q36 18 42 21T37 32T43 41T48 52L64 34L54 10z", GREEN
    )
    return solid(oval(32, 32, 27), BLUE, 3, detail=land + line("M13 24Q17 14 27 11", WHITE, 2.4, 0.6))


def builder():
    return (
        solid(oval(32, 39, 19, 20), SKIN, 2.5)
        + put(face(), 32, 36, 1.15)
        + solid("M11 29C11 2 53 2 53 29z", ORANGE)
        + solid(box(27, 6, 10, 20, 3), light(ORANGE, 0.2), 1.2)
        + solid(box(6, 25, 52, 7, 3.5), ORANGE, 1.4)
    )


def tent():
    return (
        rod("M32 16V5", OAK, 2.4)
        + solid(poly(33, 3, 46, 7, 33, 12), TEAL, 0.8)
        + solid("M32 13Q44 36 60 56H4Q20 36 32 13z", ORANGE, detail=fill(poly(32, 13, 48, 58, 16, 58), PAPER))
        + fill("M32 30Q35 46 42 56H22Q29 46 32 30z", "#4A2C17")
    )


def bullseye():
    return (
        solid(oval(32, 32, 27), RED, 2)
        + solid(oval(32, 32, 19), PAPER, 1, 0)
        + solid(oval(32, 32, 11.5), RED, 1, 0)
        + fill(oval(32, 32, 4.5), GOLD)
    )


def bow():
    return put(
        line("M6 38H58", CREAM, 2)
        + rod("M5 38Q32 2 59 38", OAK, 5.5)
        + rod("M32 10V60", SAND, 3)
        + solid(poly(32, -2, 39, 12, 25, 12), STEEL, 1)
        + solid(poly(32, 50, 38, 56, 38, 65, 32, 60, 26, 65, 26, 56), RED, 1),
        turn=45,
    )


def boot():
    return (
        solid("M24 9H44V33Q59 37 59 49V53H22z", OAK)
        + solid(box(20, 50, 40, 7, 3), TIMBER, 1)
        + solid(box(21, 7, 26, 8, 3), CREAM, 1)
        + solid(
            "M33 34Q12 40 10 33Q4 30 7 25Q2 20 4 13Q30 14 33 34z",
            WHITE,
            1.6,
            detail=line("M8 25l14 3M11 33l11 -1", STEEL, 1.4),
        )
    )


def crate():
    return (
        solid(box(8, 9, 48, 48, 4), OAK, 2)
        + solid(box(15, 16, 34, 34), dark(OAK, 0.25), 0, 0.7)
        + rod("M17 48L47 18", light(OAK, 0.15), 6, 0.7)
        + fill(puffs((12, 13, 1.5), (52, 13, 1.5), (12, 53, 1.5), (52, 53, 1.5)), INK)
    )


def shovel():
    return put(
        rod("M32 8V40", OAK, 5.5)
        + rod("M24 2H40", OAK, 6)
        + solid("M19 36H45V50Q44 61 32 67Q20 61 19 50z", STEEL, detail=line("M32 37V52", IRON, 2.4)),
        32,
        31,
        0.95,
        40,
    )


def portal():
    swirl = line("M32 36c4 -4 -2 -9 -6 -4s2 13 9 9s5 -17 -5 -18", WHITE, 2.6, 0.9)
    joints = line("M32 0v14M10 14l10 9M54 14l-10 9M4 36h14M46 36h14", dark(STONE, 0.5), 1.2)
    return (
        solid("M8 56V30C8 -3 56 -3 56 30V56z", STONE, 2, detail=joints)
        + solid("M17 56V31C17 9 47 9 47 31V56z", POWER, 1, detail=glow(32, 35, 18, WHITE, 0.6) + swirl)
        + solid(box(4, 53, 56, 7, 2), STONE, 1.4)
    )


def spyglass():
    return put(
        solid(box(0, 27, 20, 10, 2), GOLD, 1.4)
        + solid(box(15, 24, 22, 16, 2), TIMBER, 2)
        + solid(box(33, 21, 24, 22, 2), TEAL)
        + solid(box(52, 18.5, 8, 27, 3), GOLD, 1.5)
        + solid("M60 22Q68 32 60 42z", GLASS, 1),
        31,
        33,
        0.95,
        -35,
    )


def pencil():
    return put(
        solid(poly(24, 50, 40, 50, 32, 67), SKIN, 1, detail=fill(box(20, 60, 24, 9), INK))
        + solid(box(24, -1, 16, 14, 4), "#F08C8C", 1.5)
        + solid(box(24, 12, 16, 39), GOLD, 2, detail=line("M29.5 12V52M35 12V52", ORANGE, 1))
        + solid(box(23, 9, 18, 6, 1), STEEL, 1),
        turn=45,
    )


def door():
    return (
        solid(box(7, 6, 34, 52, 3), OAK, 1.5)
        + fill(box(12, 11, 24, 47), "#3A2414")
        + solid(poly(12, 11, 26, 16, 26, 60, 12, 57), TIMBER, 1)
        + put(solid(BLOCK_ARROW, RED, 3, 1.8), 45, 33, 0.58, 90)
    )


def gift():
    loop = solid("M32 20C20 22 12 14 17 8S30 10 32 20z", GOLD, 1.2)
    return (
        solid(box(11, 28, 42, 30, 3), TEAL)
        + loop
        + put(loop, flip=True)
        + solid(box(7, 19, 50, 12, 3), light(TEAL, 0.15), 1.6)
        + solid(box(27, 18, 10, 40, 1), GOLD, 1.2)
    )


def apartment():
    windows = "".join(solid(box(x, y, 7, 8, 1), GOLD, 0.6, 0.8) for x in (18, 28.5, 39) for y in (22, 34))
    return (
        solid(box(13, 16, 38, 43, 1), CREAM, 2)
        + solid(poly(15, 5, 49, 5, 56, 18, 8, 18, rounding=2), TEAL, 1.6)
        + windows
        + solid(box(27, 47, 10, 12, 1), TIMBER, 1)
    )


def flowerpot():
    petals = puffs(*((*polar(32, 18, 8.5, i * 72), 6.2) for i in range(5)))
    leaf = put(solid(LEAF, GREEN, 4, 3), 42, 35, 0.3)
    return (
        rod("M32 24V44", GREEN, 3.4)
        + leaf
        + put(leaf, flip=True)
        + solid(petals, "#F47FA0", 1.5)
        + solid(oval(32, 18, 4.6), GOLD, 1)
        + solid(poly(20, 45, 44, 45, 41, 60, 23, 60, rounding=2), ORANGE, 2)
        + solid(box(17, 42, 30, 6, 2), ORANGE, 1)
    )


def medal(colour):
    """Blank, since the rank is written on it."""
    tail = solid(poly(16, 38, 31, 44, 23, 61, 18, 54, 9, 56), RED, 1)
    return (
        tail
        + put(tail, flip=True)
        + solid(star(32, 28, 26, 22, 12, 2), colour, 2)
        + solid(oval(32, 28, 17), dark(colour, 0.12), 0, 0.5)
    )


def places():
    bubble = "M18 9H46Q59 9 59 22V32Q59 45 46 45H30L15 57L17 45Q5 44 5 32V22Q5 9 18 9z"
    ticks = line("M19 24l3 3l5 -6M19 36l3 3l5 -6", "#3F8A24", 2.8) + line(
        "M32 25H45M32 37H45M32 48H45M20 48h5", OAK, 2.8
    )
    steps = ((4, 38, STEEL), (41, 44, BRONZE), (22, 29, GOLD))
    return {
        "shop": shop(),
        "attack": crossed_swords(),
        "army": helmet(),
        "settings": solid(gear(32, 32, 28, 20.5) + hole(32, 32, 8), STEEL, 2.2)
        + line(oval(32, 32, 13.5), IRON, 1.5, 0.5),
        "chat": solid(bubble, WHITE, 3) + fill(puffs((19, 27, 4), (32, 27, 4), (45, 27, 4)), TEAL),
        "clan": solid(poly(13, 9, 51, 9, 51, 48, 32, 60, 13, 48), RED, detail=line("M17 9V46L32 55L47 46V9", GOLD, 1.8))
        + put(solid(TOWER, GOLD, 3, 2), 32, 31, 0.45)
        + rod("M8 9H56", OAK, 5)
        + solid(puffs((7, 9, 4), (57, 9, 4)), GOLD, 1),
        "ranking": "".join(solid(box(x, y, 19, 58 - y, 2), c, 2) for x, y, c in steps)
        + put(gold_star(), 31.5, 15, 0.44),
        "reports": page() + line("M19 16H34M19 24H44M19 32H36M19 40H28", OAK, 2.8) + corner(crossed_swords(), 0.52),
        "missions": solid(box(9, 8, 46, 52, 5), OAK, 2)
        + solid(box(14, 14, 36, 41, 2), PAPER, 1, 0.6)
        + ticks
        + solid(box(22, 4, 20, 11, 3), STEEL, 1.4),
        "defend": shield(GLOOM, STEEL, put(solid(TOWER, PAPER, 3, 2), 32, 30, 0.48)),
        "home": cottage(),
        "map": chart(),
        "war": put(shield(RED, GOLD), 32, 32, 0.92) + put(crossed_swords(), 32, 31, 0.95),
        "globe": globe(),
    }


def counters():
    return {
        "builder": builder(),
        "shield": shield(),
        "trophy": trophy(),
        "xp": solid(star(32, 32, 31, 23.5, 8, 3), BLUE, 2.5)
        + solid(oval(32, 32, 18.5), dark(BLUE, 0.18), 0, 0)
        + line(oval(32, 32, 18.5), light(BLUE), 1.2),
        "clock": clock(),
        "heart": solid(HEART, RED, 3.5) + line("M12 22Q13 15 20 15", WHITE, 3, 0.8),
        "sword": put(sword(), 32, 32, 1, 45),
        "housing": tent(),
        "range": bow(),
        "speed": boot(),
        "target": bullseye(),
        "splash": solid(star(32, 32, 31, 17, 9, 1), ORANGE, 2) + solid(star(32, 32, 18, 10, 7, 1), "#FFE45C", 1, 0),
        "storage": crate(),
        "members": put(person(ORANGE), 18, 28, 0.62) + put(person(GREEN), 46, 28, 0.62) + put(person(), 32, 38, 0.78),
        "skull": skull(),
        "gloom": toadstool(),
        "gloomfiend": fiend(),
        "apartment": apartment(),
        "tree": solid(box(27, 36, 10, 23, 2), TIMBER, 1.5)
        + solid(puffs((32, 19, 15), (19, 31, 13), (45, 31, 13), (32, 33, 12)), GREEN, 3)
        + solid(puffs((22, 29, 2.6), (37, 17, 2.6), (43, 33, 2.6)), RED, 0.6, 0.5),
        "decoration": flowerpot(),
        "powerplant": solid(
            poly(5, 58, 5, 30, 20, 22, 20, 30, 36, 22, 36, 30, 42, 30, 44, 7, 55, 7, 58, 58, rounding=1),
            STONE,
            2,
            detail=fill(box(40, 12, 20, 5), ORANGE),
        )
        + put(solid(BOLT, POWER, 3, 2), 29, 40, 0.62),
    }


def base_actions():
    double = poly(6, 12, 31, 30, 31, 12, 60, 32, 31, 52, 31, 34, 6, 52, rounding=2)
    return {
        "info": roundel(
            BLUE, white_mark("M32 30V46", 7.5, dark(BLUE, 0.6)) + white_mark("M32 17v.1", 8.5, dark(BLUE, 0.6))
        ),
        "upgrade": put(solid(BLOCK_ARROW, GREEN, 3), 27, 31, 0.92) + put(hammer(), 45, 42, 0.56, 35),
        "instant": put(clock(), 28, 29, 0.88) + corner(gem(), 0.56),
        "boost": solid(double, GOLD, 2.5) + sparkles((52, 13, 8), (50, 52, 6), colour="#FFF6CC"),
        "train": put(helmet(), 29, 31, 0.92) + corner(solid(plus(32, 32, 26, 9, 3), GREEN, 3, 2)),
        "brew": flask("#E45CC0"),
        "research": solid(box(8, 8, 40, 50, 4), TEAL)
        + solid(box(12, 49, 36, 7, 2), PAPER, 1)
        + line("M15 9V48", dark(TEAL), 2)
        + put(gold_star(), 31, 22, 0.32)
        + put(lens(), 43, 42, 0.62),
        "remove": shovel(),
        "summon": portal(),
        "regen": put(solid(HEART, RED, 3.5), 30, 30, 0.92) + corner(solid(plus(32, 32, 26, 9, 3), GREEN, 3, 2)),
        "move": rod("M14 32H50M32 14V50", TEAL, 8)
        + "".join(put(solid(poly(32, 3, 44, 17, 20, 17, rounding=2), TEAL, 1.5), turn=t) for t in range(0, 360, 90)),
        "scout": spyglass(),
        "surrender": pennant(WHITE),
        "replay": turning_arrow(TEAL) + solid(poly(26, 25, 41, 34, 26, 43, rounding=1.5), WHITE, 1),
    }


def account_actions():
    link = rod(box(20, 2, 24, 34, 12), STEEL, 6)
    note = puffs((17, 49, 10, 8), (45, 43, 10, 8)) + poly(21, 12, 55, 4, 55, 43, 49, 43, 49, 18, 27, 23, 27, 49, 21, 49)
    rising = put(person(), 26, 31, 0.88)
    return {
        "search": lens(),
        "edit": pencil(),
        "send": solid(
            poly(4, 29, 59, 7, 47, 55, 32, 44, 24, 55, 20, 37, rounding=1),
            WHITE,
            1.5,
            detail=fill(poly(20, 37, 59, 7, 29, 42, 24, 56), "#8FC4D4"),
        ),
        "flag": pennant(RED),
        "refresh": turning_arrow(GREEN),
        "trash": rod("M25 13V7H39V13", STEEL, 3.4)
        + solid(
            poly(13, 18, 51, 18, 47, 59, 17, 59, rounding=3),
            RED,
            detail=line("M24 27l1 24M32 27v24M40 27l-1 24", dark(RED, 0.45), 2.8),
        )
        + solid(box(8, 12, 48, 8, 3), STEEL, 1.4),
        "leave": door(),
        "promote": rising + corner(solid(BLOCK_ARROW, GREEN, 3, 2), 0.54),
        "demote": rising + corner(solid(BLOCK_ARROW, ORANGE, 3, 2), 0.54, 180),
        "kick": rising + corner(rod(CROSS, RED, 15, 2), 0.56),
        "video": solid(box(4, 11, 56, 42, 7), GLOOM, 2.5)
        + fill("".join(box(x, y, 5, 4, 1) for x in range(10, 52, 10) for y in (14.5, 45.5)), PAPER)
        + solid(poly(25, 21, 44, 32, 25, 43, rounding=2), WHITE, 1),
        "gift": gift(),
        "mail": solid(box(5, 13, 54, 39, 4), PAPER, 2, detail=line("M5 52L26 31M59 52L38 31", SAND, 1.6))
        + solid(poly(6, 13, 58, 13, 32, 38, rounding=3), WHITE, 1, 0.8)
        + solid(oval(32, 35, 6), RED, 1.4),
        "link": put(
            link + place(rod(box(20, 2, 24, 34, 12), GOLD, 6), 0, 26) + rod("M44 22Q44 36 32 36", STEEL, 6),
            scale=0.95,
            turn=45,
        ),
        "key": put(
            solid(box(28.5, 24, 7, 42, 3) + box(32, 49, 13, 6, 1) + box(32, 58, 15, 6, 1), GOLD, 1.4)
            + solid(oval(32, 13, 14) + hole(32, 12, 5.5), GOLD, 2),
            scale=0.95,
            turn=-45,
        ),
        "privacy": page() + line("M19 16H34M19 24H44M19 32H34M19 40H28", OAK, 2.8) + corner(padlock(), 0.52),
        "account": person(),
        "music": solid(note, ORANGE, 2),
        "sound": solid(poly(5, 23, 17, 23, 34, 8, 34, 56, 17, 41, 5, 41, rounding=2.5), TEAL)
        + rod("M42 23Q48 32 42 41M50 14Q63 32 50 50", GOLD, 4.5),
        "warning": solid(poly(32, 2, 63, 57, 1, 57, rounding=7), GOLD)
        + line("M32 22V37", INK, 6)
        + fill(oval(32, 47, 3.6), INK),
        "offline": rod("M7 24Q32 2 57 24M17 36Q32 22 47 36", STEEL, 7)
        + solid(oval(32, 48, 6), STEEL, 1.5)
        + corner(rod(CROSS, RED, 15, 2), 0.52),
        "lock": padlock(),
    }


def marks():
    chevron = poly(32, 10, 55, 26, 55, 38, 32, 22, 9, 38, 9, 26, rounding=2)
    return {
        "confirm": rod(CHECK, GREEN, 13),
        "cancel": rod(CROSS, RED, 13),
        "star_on": gold_star(),
        "star_off": gold_star("#7D7468"),
        "pip_on": roundel(ORANGE, put(sword(), 32, 32, 0.72, 45)),
        "pip_off": roundel("#7D7468", faded(put(sword(), 32, 32, 0.72, 45), 0.25)),
        "online": solid(oval(32, 32, 20), GREEN, 4),
        "away": solid(oval(32, 32, 20), STONE, 4),
        "rank_1": medal(GOLD),
        "rank_2": medal(STEEL),
        "rank_3": medal(BRONZE),
        "rank_leader": crown(),
        "rank_coleader": solid(star(32, 34, 29, 14, 4, 2), STEEL, 2) + solid(oval(32, 34, 7), TEAL, 1.6),
        "rank_member": solid(chevron, BRONZE, 2) + place(solid(chevron, BRONZE, 2), 0, 17),
    }


def white_marks():
    def flat(outline):
        return line(outline, INK, 2.4) + graded(outline, WHITE, (0.5, WHITE), "#E9E4D8")

    def stroke(outline):
        return white_mark(outline, 11)

    chevron = stroke("M23 12L43 32L23 52")
    last = flat(poly(12, 11, 42, 32, 12, 53, rounding=3) + box(42, 12, 10, 40, 3))
    return {
        "check": stroke(CHECK),
        "cross": stroke(CROSS),
        "plus": flat(plus(32, 32, 23, 6.5, 3)),
        "minus": flat(box(9, 25.5, 46, 13, 3)),
        **{f"arrow_{way}": put(chevron, turn=90 * i) for i, way in enumerate(("right", "down", "left", "up"))},
        "first": put(last, flip=True),
        "last": last,
        "play": flat(poly(16, 7, 57, 32, 16, 57, rounding=5)),
        "pause": flat(box(14, 11, 13, 42, 4) + box(37, 11, 13, 42, 4)),
        "fast": flat(poly(7, 12, 35, 32, 7, 52, rounding=3) + poly(32, 12, 60, 32, 32, 52, rounding=3)),
        "back": put(flat(BLOCK_ARROW), scale=0.92, turn=-90),
    }


def glyphs():
    drawings = places() | counters() | base_actions() | account_actions() | marks() | white_marks()
    return {name: Picture(64, 64, sticker(put(body, 32, 31.5, 0.95))) for name, body in drawings.items()}
