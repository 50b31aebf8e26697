"""The buildings that make and keep gold, power and gloom wood."""
from random import Random

from kit.palette import glossy, matte
from kit.solids import ball, block, box, curve, dome, drum, faceted, group, hoop, puck, rod, spread, tube
from world import architecture as build, nature, props
from world.architecture import on_left, on_right, on_round, upright
from world.look import FLOOR, Look, filled, looped
from world.materials import (COIN, COPPER, DARK_STONE, DARK_WOOD, EARTH, GLOOM_GLOW, GOLD, IRON, LAMP, PALE_WOOD, PLANK,
                             POWER, SILVER, SOOT, SPARK, STEEL, TEAL, WOOD, mossy, tier)

VIOLET_ROOF = "8452C0"
ORE = mossy("6C6870", "948C88")


def cart(style):
    wheel = upright(puck(0.09, 0.05, IRON, 0.015))
    return group(
        faceted(4, [(0.24, 0.1), (0.32, 0.36)], WOOD if style.rank < 3 else STEEL).scale(1.25, 1, 1),
        block(0.6, 0.05, 0.48, style.fitting).at(y=0.33), (wheel.at(x, 0.11, -0.19) for x in (-0.14, 0.14)),
        props.coin_heap(0.23, 0.17).scale(1.2, 1, 1).at(y=0.37))


def track():
    return group((box(0.09, 0.04, 0.52, DARK_WOOD).at(x) for x in spread(5, 1.0)),
                 (box(1.05, 0.08, 0.04, SILVER).at(z=z) for z in (-0.17, 0.17)))


def mine(level):
    style, chance = tier(level), Random(11)
    peak, axle = 1.0 + 0.07 * level, 1.5 + 0.14 * level
    hill = group(
        nature.rock(chance, radius, height * peak, ORE).at(x, 0, z)
        for x, z, radius, height in ((0.45, 0.3, 0.95, 1.1), (0.1, 0.9, 0.52, 0.8), (0.7, -0.5, 0.6, 0.7),
                                     (0.05, -0.45, 0.42, 0.6), (-0.45, 0.95, 0.32, 0.4)))
    veins = ((0.55, 0.55, -0.7), (0.0, 0.5, -0.6), (-0.1, 0.65, 0.95), (1.0, 0.3, -0.9), (-0.55, 0.25, 1.0),
             (0.45, 0.85, -0.3), (0.2, 0.1, -0.8))
    adit = group(
        box(0.7, 0.78, 0.7, SOOT).at(0.33), (block(0.75, 0.82, 0.16, style.trim).at(0.28, 0, z) for z in (-0.4, 0.4)),
        block(0.22, 0.18, 1.15, style.trim).at(0, 0.76),
        ball(0.07, LAMP).at(-0.14, 0.66, 0.4),
        build.gable_roof(0.6, 0.85, 0.36, "F0B030", style.trim, PALE_WOOD).at(0.25, 0.9) if level > 1 else build.paving(
            0.8, 0.95, PLANK, 0.08, 0.25).at(0.4, 0.82))
    frame = group((rod((x, 0.6, z * 2), (0, axle, z), 0.06, style.trim) for x in (-0.42, 0.42) for z in (-0.13, 0.13)),
                  rod((0, axle, -0.2), (0, axle, 0.2), 0.06, style.fitting),
                  box(0.55, 0.07, 0.42, style.trim).at(y=axle - 0.6)).at(0.55, 0, 0.2)
    body = group(puck(1.38, 0.05, EARTH), hill, adit.at(-0.55, 0.04, 0.2), track().at(-0.88, 0.04, 0.2),
                 cart(style).at(-1.0, 0.08, 0.2), frame,
                 (props.crystals(0.9, COIN).rotate(-25, 0, 15).at(*at) for at in veins[:level + 2]),
                 props.coin_heap(0.2 + 0.045 * level, 0.12 + 0.05 * level).at(-0.62, 0.05, -0.72),
                 nature.pebbles(chance, 7, 1.3), level > 1 and props.barrel(lid=COIN).at(0.1, 0.04, -1.12), level > 2
                 and props.lantern().at(-1.0, 0.04, 0.85), level > 3 and props.ingots().at(-1.1, 0.05, -0.4))
    wheel = props.gear(0.3 + 0.035 * level, style.fitting if level > 2 else (PALE_WOOD, glossy("D0483A"))[level - 1])
    return Look(body, axle + 0.55, loop=looped(lambda phase: wheel.rotate(z=90 * phase).at(0.55, axle, 0)))


def hatch(radius, style):
    return upright(
        group(
            puck(radius + 0.06, 0.08, style.fitting), puck(radius - 0.02, 0.13, STEEL),
            build.studs(10, radius - 0.08, SILVER).at(y=0.12),
            group(hoop(radius * 0.42, 0.028, ""),
                  rod((0, 0, 0), (0, 0, radius * 0.62), 0.025, "").around(6), ball(0.06, "")).paint(GOLD).at(y=0.19)))


def hoard(share, side, seed):
    reach, rise = side * (0.2 + 0.29 * share), 0.1 + 0.75 * share**1.5
    return group(props.coin_heap(reach, rise, seed), share > 0.7
                 and props.ingots().rotate(z=20).at(-reach * 0.5, rise * 0.5, -0.1))


def vault(level):
    style = tier(level)
    side, wall = 1.75 + 0.09 * level, 0.62 + 0.1 * level
    rim = block(side + 0.1, 0.17, 0.22, style.trim).at(0, wall, side / 2 - 0.07).around(4)
    cap = faceted(4, [(0.28, 0), (0.03, 0.3)], TEAL) + ball(0.07, style.fitting).at(y=0.32) if level > 2 else dome(
        0.16, GOLD if level == 2 else IRON)
    towers = build.at_corners(
        group(build.masonry(0.36, wall + 0.22, 0.36, style.masonry),
              block(0.44, 0.08, 0.44, style.trim).at(y=wall + 0.2), cap.at(y=wall + 0.28)), side - 0.08)
    emblem = upright(puck(0.2, 0.07, GOLD, 0.02) + hoop(0.13, 0.02, COIN).at(y=0.07))
    keep = group(build.masonry(side, wall, side, style.masonry),
                 build.paving(side - 0.2, side - 0.2, "6A5040", 0.04).at(y=wall - 0.02), rim, towers,
                 on_left(hatch(wall * 0.45, style), side, y=wall * 0.5),
                 on_right(emblem, side, y=wall * 0.55), level > 1
                 and (on_right(box(0.1, wall, 0.08, style.fitting), side, x) for x in (-0.42, 0.42)))
    body = group(
        build.paving(2.7, 2.7, style.paving),
        group(keep,
              props.sack().at(0.25, 0, -1.17), level > 3 and props.ingots().at(-0.3, 0, -1.2)).at(y=FLOOR))
    return Look(body, wall + 1.2, blend=filled(lambda share: hoard(share, side, level).at(y=FLOOR + wall + 0.02)),
                cover=(rim + towers).at(y=FLOOR))


def coil(height, style):
    return group(puck(0.17, 0.14, style.trim), drum(0.07, height, IRON),
                 (hoop(0.115, 0.036, COPPER).at(y=0.2 + 0.085 * turn) for turn in range(int(height / 0.085) - 3)),
                 ball(0.13, POWER).at(y=height + 0.05))


def gem(phase):
    return faceted(6, [(0, -0.45), (0.28, -0.1), (0.28, 0.2), (0, 0.58)], POWER).turn(60 * phase)


def motes(phase):
    return (hoop(0.42, 0.018, SPARK) + ball(0.055, SPARK).at(z=0.42).around(3, -120 * phase)).rotate(z=14)


def powerplant(level):
    style = tier(level)
    rise = 1.25 + 0.13 * level
    claw = tube(curve((0, 0.35, 0.72), (0, rise * 0.7, 1.05),
                      (0, rise + 0.15, 0.52)), 0.11, style.trim if level != 3 else COPPER, 0.05) + ball(0.09, POWER).at(
                          0, rise + 0.17, 0.5)
    claws = claw.around(3, 45) if level < 4 else claw.around(4)
    well = group(build.round_masonry(0.8, 0.42, style.masonry),
                 hoop(0.72, 0.09, style.fitting).at(y=0.43), drum(0.68, 0.45, POWER),
                 (hoop(radius, 0.015, SPARK).at(y=0.45) for radius in (0.25, 0.47)), claws)
    boiler = group(drum(0.3, 0.5, COPPER),
                   dome(0.3, COPPER).at(y=0.5), (hoop(0.3, 0.028, style.fitting).at(y=y) for y in (0.08, 0.5)),
                   on_round(build.porthole(0.1, SILVER, POWER), 0.28, 45, 0.3), drum(0.05, 0.95, IRON),
                   hoop(0.09, 0.022, glossy("D84038")).at(y=0.95),
                   tube([(0, 0.25, 0), (-0.55, 0.25, 0), (-0.6, 0.25, 0.3)], 0.065, STEEL))
    body = group(well, boiler.at(0.92, 0, -0.92), level > 2 and boiler.scale(0.85).turn(-10).at(0.95, 0, 0.9), level > 1
                 and coil(0.55 + 0.13 * level, style).at(-1.0, 0, 1.0),
                 props.crystals(0.8 + 0.07 * level, POWER).at(-1.0, 0, -1.0))

    def core(phase):
        return (gem(phase) + motes(phase)).scale(0.95 + 0.05 * level).at(y=FLOOR + rise + 0.04 * props.wave(phase))

    return Look(
        build.paving(2.7, 2.7, style.paving) + body.at(y=FLOOR), rise + 0.9, loop=looped(core), cover=claws.at(y=FLOOR))


def battery(level):
    cells = ([(0, 0, 0.85, 0.9)], [(-0.45, 0.5, 0.56, 1.0), (0.5, -0.45, 0.56, 1.0)], [(0.55, 0.55, 0.52, 1.45),
                                                                                       (-0.65, 0.4, 0.5, 0.95),
                                                                                       (0.4, -0.65, 0.5, 0.95)],
             [(0.55, 0.55, 0.55, 1.7), (-0.68, 0.55, 0.48, 1.15), (0.55, -0.68, 0.48, 1.15),
              (-0.55, -0.55, 0.42, 0.55)], [(0.5, 0.5, 0.62, 2.0), (-0.72, 0.6, 0.5, 1.4), (0.6, -0.72, 0.5, 1.4),
                                            (-0.55, -0.55, 0.5, 0.75)])[level - 1]
    extras = (level < 4 and props.crystals(0.6, POWER).at(-1.0, FLOOR, -0.95), level < 3
              and props.crate().at(-0.45, FLOOR, -1.08))
    return cell_bank(cells, tier(level), COPPER if level < 4 else glossy("2A86B8"), extras)


def cell_bank(cells, style, lid, extras, floor=FLOOR, headroom=1):
    """A battery of cells, each an (x, z, radius, height), the tallest first."""
    foot = floor + 0.24

    def casing(radius, height):
        return group(
            puck(radius + 0.09, 0.24, style.trim).at(y=-0.24),
            puck(radius + 0.06, 0.14, style.trim).at(y=height),
            build.studs(12, radius + 0.08, style.fitting).at(y=-0.12),
            dome(radius * 0.85, lid).scale(1, 0.35, 1).at(y=height + 0.13),
            coil(0.4, style).scale(0.8).at(y=height + 0.1 + radius * 0.2),
            drum(0.035, height, style.fitting).at(z=radius + 0.02).around(4))

    def each(part):
        return group(part(radius, height).at(x, foot, z) for x, z, radius, height in cells)

    tops = [(x, foot + height + 0.35, z) for x, z, _, height in cells]
    frame = group(each(casing),
                  (tube(curve(a, ((a[0] + b[0]) / 2, min(a[1], b[1]) - 0.15, (a[2] + b[2]) / 2), b), 0.028, SOOT)
                   for a, b in zip(tops[:1] * 2, tops[1:3])))
    glass = each(lambda radius, height: drum(radius - 0.02, height, glossy("2C5470")))

    def charge(share):
        return each(lambda radius, height: group(drum(radius, height * share, POWER),
                                                 hoop(radius - 0.01, 0.02, SPARK).at(y=height * share),
                                                 (on_round(ball(0.04, SPARK), radius - 0.015, 18 + 19 * bubble,
                                                           height * share * (0.2 + bubble * 0.37 % 0.7))
                                                  for bubble in range(4))))

    body = group(build.paving(2.7, 2.7, style.paving), frame, glass, extras)
    return Look(body, cells[0][3] + headroom, blend=filled(charge), cover=frame + glass)


def gloommill(level):
    style = tier(level, 3)
    height = 1.2 + 0.22 * level
    tower = group(build.round_masonry(0.72, height, style.masonry, 0.5),
                  puck(0.6, 0.12, style.trim).at(y=height - 0.08),
                  build.cone_roof(0.7, 0.8, VIOLET_ROOF, style.fitting).at(y=height),
                  on_round(build.door(0.34, 0.58, style.trim), 0.68, 85),
                  on_round(build.window(0.16, 0.26, style.trim, GLOOM_GLOW), 0.61, 5, 0.7),
                  on_round(rod((0, 0, 0), (0, 0, -0.35), 0.07, IRON), 0.45, 65, height - 0.05))
    bench = group(block(1.1, 0.26, 0.42, WOOD),
                  props.gloom_logs(1, 0.6).at(-0.35, 0.26),
                  props.gear(0.24, SILVER, 14, 0.03).at(0.2, 0.3))
    body = group(tower.at(0.35, 0, 0.35), bench.at(0.55, 0, -0.95),
                 props.gloom_logs(level + 1, 0.7,
                                  0.1).at(-0.9, 0, -0.7), level > 1 and props.barrel(lid=GLOOM_GLOW).at(-0.95, 0, 1.0),
                 level > 2 and props.lantern(light=GLOOM_GLOW).at(1.15, 0, -0.45))
    sail = group(box(0.06, 1.0, 0.06, DARK_WOOD),
                 box(0.3, 0.7, 0.02, matte("D8BCF4")).at(0.17, 0.28),
                 (box(0.34, 0.03, 0.045, WOOD).at(0.17, 0.62 + y) for y in spread(4, 0.92)))

    def sails(phase):
        rotor = group((sail.rotate(z=90 * (arm - phase)) for arm in range(4)), ball(0.12, style.fitting))
        return on_round(rotor, 0.85, 65, FLOOR + height - 0.05).at(0.35, 0, 0.35)

    return Look(build.paving(2.7, 2.7, style.paving) + body.at(y=FLOOR), height + 1.3, loop=looped(sails))


def warehouse(level):
    style = tier(level, 3)
    wall = 0.8 + 0.15 * level
    barn = group(
        build.storey(1.1, wall, 2.3, style),
        build.gable_roof(2.3, 1.1, 0.6, VIOLET_ROOF, style.trim).turn(90).at(y=wall),
        on_right(build.door(0.5, 0.7, style.trim), 2.3),
        on_right(build.porthole(0.11, style.trim, GLOOM_GLOW), 2.3, y=wall + 0.2),
        (on_left(build.window(0.22, 0.28, style.trim, GLOOM_GLOW), 1.1, z, wall - 0.5) for z in spread(level + 1, 2)),
        level > 1 and group(box(0.34, 0.3, 0.34, DARK_WOOD),
                            build.hip_roof(0.3, 0.3, VIOLET_ROOF, style.trim).at(y=0.3)).at(y=wall + 0.55))
    rack = group(build.at_corners(block(0.1, 0.75, 0.1, style.trim) + ball(0.07, style.fitting).at(y=0.78), 0.7, 2.1),
                 (block(0.12, 0.08, 2.2, DARK_STONE).at(x) for x in (-0.35, 0.35))).at(-0.65, FLOOR)
    return Look(
        group(build.paving(2.7, 2.7, style.paving), barn.at(0.7, FLOOR), rack), wall + 1.4, cover=rack, blend=filled(
            lambda share: props.gloom_logs(round(share * 4), 1.05, 0.14, 3 + round(share * 4)).at(-0.65, FLOOR + 0.08)))
