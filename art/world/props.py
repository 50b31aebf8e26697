"""Small things that stand around buildings. A `phase` runs from 0 to 1 over a loop."""
import math
from random import Random

from kit.palette import glossy, glowing, matte
from kit.solids import ball, blob, block, box, drum, extrude, faceted, group, hoop, loft, polar, puck, rod, spread, tube
from world.architecture import at_corners, upright
from world.materials import (COIN, DARK_WOOD, EMBER, GLOOM_BARK, GOLD, IRON, LAMP, PALE_WOOD, SILVER, STRAW, WOOD)


def wave(phase):
    return math.sin(math.tau * phase)


def crate(side=0.34):
    return group(
        box(side - 0.04, side - 0.015, side - 0.04, PALE_WOOD), at_corners(box(0.06, side, 0.06, WOOD), side - 0.05),
        (box(side, 0.05, 0.05, WOOD).at(0, y, side / 2 - 0.025).around(4) for y in (0, side - 0.048)),
        rod((-side / 2.3, 0.04, side / 2 - 0.02), (side / 2.3, side - 0.04, side / 2 - 0.02), 0.022, WOOD).around(4))


def barrel(staves=WOOD, lid=PALE_WOOD):
    return group(faceted(12, [(0.13, 0), (0.17, 0.12), (0.17, 0.26), (0.135, 0.38)], staves), drum(0.11, 0.385, lid),
                 (hoop(0.158, 0.016, IRON).at(y=y) for y in (0.09, 0.29)))


def sack():
    cloth = matte("D8BC88")
    return group(
        ball(0.17, cloth).scale(1, 0.95, 1).at(y=0.14),
        drum(0.05, 0.1, cloth, 0.1).at(y=0.27),
        hoop(0.055, 0.018, DARK_WOOD).at(y=0.29),
        ball(0.075, COIN).at(y=0.36))


def log(length, radius, bark=WOOD, heart=PALE_WOOD):
    """Lies along x."""
    return group(rod((-length / 2, radius, 0), (length / 2, radius, 0), radius, bark),
                 rod((-length / 2 - 0.008, radius, 0), (length / 2 + 0.008, radius, 0), radius * 0.74, heart))


def log_pile(rows, length, radius=0.09, bark=WOOD, heart=PALE_WOOD, base=None):
    base = base or rows
    return group(
        log(length, radius, bark, heart).at(0.05 * wave(row * 0.3 + z * 2.7), row * radius * 1.74, z)
        for row in range(rows) for z in spread(base - row, (base - row) * radius * 2))


def gloom_logs(rows, length, radius=0.11, base=None):
    return log_pile(rows, length, radius, GLOOM_BARK, glowing("C490F4", 0.25), base)


def lantern(height=0.75, light=LAMP):
    return group(drum(0.07, 0.08, IRON, 0.04), drum(0.028, height, IRON),
                 faceted(4, [(0.07, height), (0.11, height + 0.16)], light),
                 faceted(4, [(0.15, height + 0.16), (0.02, height + 0.26)], IRON))


def pole(height, knob=GOLD):
    return drum(0.028, height, DARK_WOOD) + ball(0.055, knob).at(y=height + 0.02)


def pennant(phase, texture, length=0.62, drop=0.34):
    """Flies to the right of the screen from the top of a pole at the origin."""

    def rib(share):
        x, z, half = share * length, 0.09 * share**0.6 * wave(share * 1.2 - phase), drop / 2 * (1 - share * 0.85)
        y = -drop / 2 - 0.03 + 0.04 * share * wave(share - phase + 0.2)
        return [(x, y - half, z - 0.008), (x, y - half, z + 0.008), (x, y + half, z + 0.008), (x, y + half, z - 0.008)]

    return loft([rib(step / 12) for step in range(13)], texture).turn(55)


def banner(width, height, texture, badge=GOLD):
    """Hangs down a wall from the origin."""
    half = width / 2
    return group(
        extrude([(-half, 0), (-half, half - height), (0, -height), (half, half - height), (half, 0)], 0.1, texture),
        rod((-half - 0.04, 0, -0.05), (half + 0.04, 0, -0.05), 0.028, badge),
        extrude([(0, half * 0.8), (-half * 0.55, 0), (0, -half * 0.8), (half * 0.55, 0)], 0.13,
                badge).at(y=-height * 0.45))


def flame(phase, size=1.0):

    def tongue(index, radius, height, texture):
        beat = phase + index * 0.37
        tall, lean = height * (1 + 0.22 * wave(beat)), 0.05 * wave(beat + 0.3)
        return tube([(0, radius, 0), (lean, tall * 0.55, -lean), (-lean, tall, lean)], radius, texture, 0.008)

    return group(tongue(0, 0.15, 0.62, EMBER),
                 (tongue(index + 1, 0.09, 0.38, glowing("FF9A1E", 0.9)).at(*polar(0.11, 120 * index + 45))
                  for index in range(3)),
                 tongue(5, 0.085, 0.33, glowing("FFE468", 1)).at(-0.09, 0, -0.09)).scale(size)


def puffs(phase, texture=glowing("E8E8F0", 0.2), size=0.15, rise=0.7):

    def puff(age):
        radius = size * math.sin(math.pi * age**0.75) + 0.005
        return group(ball(radius, ""),
                     ball(radius * 0.7, "").at(radius * 0.6, -radius * 0.3,
                                               -radius * 0.6)).at(0.16 * age * age, rise * age + 0.04,
                                                                  -0.16 * age * age)

    return group(puff((index + phase) / 3) for index in range(3)).paint(texture)


def gear(radius, texture, teeth=8, thickness=0.1):
    """Faces -z, with its axle through the origin."""
    return upright(
        group(hoop(radius * 0.74, radius * 0.17, ""),
              drum(radius * 0.24, thickness * 1.4, "").at(y=-thickness / 2),
              box(radius * 0.3, thickness, radius * 0.34, "").at(0, -thickness / 2, radius * 0.94).around(teeth),
              box(radius * 0.15, thickness * 0.6, radius * 1.5, "").at(y=-thickness * 0.3).around(4))).paint(texture)


def crystal(radius, height, texture):
    return faceted(6, [(radius * 0.7, 0), (radius, height * 0.68), (0, height)], texture)


def crystals(size, texture):
    return group(crystal(0.12, 0.55, texture),
                 (crystal(0.085, 0.3 + 0.05 * index, texture).rotate(x=32).turn(100 + 115 * index)
                  for index in range(3))).scale(size)


def coin_heap(radius, height, seed=1):
    chance = Random(seed)
    coins = []
    for _ in range(round(150 * radius * radius) + 5):
        share = math.sqrt(chance.random())
        coins.append(
            drum(0.085, 0.03, "").rotate(chance.uniform(-25, 40), 0,
                                         chance.uniform(-25, 25)).at(0,
                                                                     height * (1 - share) + 0.02,
                                                                     radius * share * 0.93).turn(chance.uniform(0,
                                                                                                                360)))
    return drum(radius, height, matte("E8A414"), 0) + group(coins).paint(COIN)


def ingots():
    bar = faceted(4, [(0.1, 0), (0.075, 0.08)], COIN).scale(2, 1, 1)
    return group(bar.at(z=-0.08), bar.at(z=0.08), bar.at(y=0.08))


def fence(length, texture=WOOD):
    """Runs along x."""
    count = max(2, round(length / 0.45) + 1)
    return group((block(0.08, 0.38, 0.08, texture).at(x=length * (index / (count - 1) - 0.5))
                  for index in range(count)), (box(length, 0.06, 0.035, PALE_WOOD).at(y=y) for y in (0.11, 0.25)))


def stake(radius, height):
    return drum(radius, height, WOOD) + drum(radius, radius * 1.8, PALE_WOOD, 0.01).at(y=height)


def sword(length=0.8):
    return group(
        extrude([(-0.05, 0), (0.05, 0), (0.05, length * 0.62), (0, length * 0.75), (-0.05, length * 0.62)], 0.03,
                SILVER),
        block(0.24, 0.05, 0.06, GOLD).at(y=-0.04),
        drum(0.026, length * 0.2, DARK_WOOD).at(y=-length * 0.22),
        ball(0.042, GOLD).at(y=-length * 0.23))


def shield(radius, texture, rim=SILVER):
    return upright(
        group(
            ball(radius, texture).scale(1, 0.3, 1), hoop(radius, 0.028, rim),
            ball(radius * 0.3, rim).at(y=radius * 0.2)))


def hammer(length, head=SILVER):
    return drum(length * 0.05, length, PALE_WOOD) + block(length * 0.5, length * 0.26, length * 0.26,
                                                          head).at(y=length * 0.78)


def archery_target():
    rings = (puck(radius, 0.07 + 0.01 * index, matte(colour), 0.01)
             for index, (radius, colour) in enumerate(((0.24, "F4ECD8"), (0.17, "D03C34"), (0.11, "F4ECD8"),
                                                       (0.055, "D03C34"))))
    return group(
        upright(group(rings,
                      hoop(0.24, 0.035, STRAW).at(y=0.04))).rotate(x=12).at(0, 0.4, -0.05),
        (rod(polar(0.22, angle), (0, 0.55, 0.03), 0.025, WOOD) for angle in (0, 105, 255)))


def dummy():
    return group(drum(0.035, 0.5, WOOD), drum(0.14, 0.05, WOOD), rod((-0.27, 0.5, 0), (0.27, 0.5, 0), 0.03, WOOD),
                 ball(0.13, STRAW).scale(1, 1.35, 0.9).at(y=0.42),
                 ball(0.1, STRAW).at(y=0.67),
                 drum(0.115, 0.11, SILVER, 0.06).at(y=0.7),
                 shield(0.11, glossy("CC3C34")).at(0.22, 0.45, -0.05))


def flask(radius, liquid):
    return group(blob([(0, radius * 0.85, 0, radius)], liquid),
                 drum(radius * 0.33, radius * 0.9, glossy("C8E4EE")).at(y=radius * 1.6),
                 drum(radius * 0.27, radius * 0.35, WOOD, radius * 0.36).at(y=radius * 2.5))


def anvil(texture=IRON):
    return group(
        faceted(4, [(0.26, 0), (0.24, 0.06), (0.12, 0.15), (0.13, 0.24), (0.22, 0.3)], texture).scale(1.3, 1, 0.9),
        block(0.56, 0.12, 0.29, texture).at(y=0.29), rod((-0.26, 0.33, 0), (-0.56, 0.39, 0), 0.085, texture, 0.015))
