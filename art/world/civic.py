"""The command center, the homes, the portal and the monument."""
from random import Random

from kit import palette
from kit.palette import glowing, matte, metal, mix, mottled
from kit.solids import ball, block, box, curve, dome, drum, extrude, faceted, group, hoop, polar, puck, rod, spread, tube
from world import architecture as build, nature, props
from world.architecture import on_left, on_right, upright
from world.look import FLOOR, Look, looped
from world.materials import (ASHLAR, CANVAS, COPPER, DARK_WOOD, GOLD, IRON, LAMP, ORANGE, PALE_STONE, PALE_WOOD, POWER,
                             RED, SOOT, SPARK, STONE, TEAL, TIERS, WOOD, tier)

ROOF = "22A0AE"


def _clock(rim):
    return group(build.porthole(0.2, rim, CANVAS), box(0.03, 0.16, 0.13, SOOT),
                 box(0.03, 0.12, 0.13, SOOT).rotate(z=-110))


def _porch(style):
    return group(
        build.gable_roof(0.6, 0.95, 0.5, palette.ORANGE, style.trim).at(-0.28, 0.88),
        (block(0.13, 0.9, 0.13, style.trim).at(-0.52, 0, z) for z in (-0.43, 0.43)),
        on_left(props.shield(0.11, TEAL, GOLD), 1.2, y=1.05), on_left(build.door(0.52, 0.74, style.trim), 0),
        box(0.85, 0.02, 0.5, matte("C8443A")).at(-0.42))


def _belfry(style):
    bell = faceted(12, [(0.17, 0), (0.12, 0.08), (0.1, 0.22), (0.03, 0.28)], GOLD).at(y=0.14)
    return group(block(0.74, 0.12, 0.74, style.trim), build.at_corners(block(0.1, 0.5, 0.1, style.trim), 0.56), bell,
                 build.hip_roof(0.55, 0.45, palette.ORANGE, style.trim).at(y=0.5))


def commandcenter(level):
    style, chance = tier(level), Random(level)
    side, wall = 2.1 + 0.06 * level, 1.05 + 0.03 * level
    pane = build.window(0.26, 0.38, style.trim)
    hall = [
        build.storey(side, wall, side, style),
        _porch(style).at(-side / 2), (on_right(pane, side, x, 0.45) for x in (-0.62, 0.5 if level < 3 else 0.3)),
        on_left(pane, side, -0.8, 0.45),
        on_right(props.banner(0.3, 0.62, ORANGE), side, -0.06 if level < 3 else -0.16, wall - 0.15)
    ]
    if level < 3:
        top = wall + 1.15
        dormer = group(box(0.5, 0.34, 0.7, PALE_WOOD), on_right(build.porthole(0.12, style.trim), 0.7, y=0.22),
                       build.gable_roof(0.65, 0.46, 0.28, ROOF, style.trim).turn(90).at(y=0.34))
        hall += [
            build.hip_roof(side, 1.15, ROOF, style.trim).at(y=wall),
            dormer.at(0, wall + 0.2, -0.66), level > 1 and build.chimney(0.9).at(0.75, wall + 0.2, -0.3)
        ]
    else:
        upper, top = 1.4, wall + 1.25
        hall += [
            build.hip_roof(side, 0.45, ROOF, style.trim, upper).at(y=wall),
            build.storey(upper, 0.9, upper, style).at(y=wall + 0.35),
            (on_right(pane, upper, x, wall + 0.64) for x in (-0.3, 0.3)),
            on_left(_clock(style.fitting), upper, y=wall + 0.85),
            build.hip_roof(upper, 0.85 if level < 4 else 0.5, ROOF, style.trim, 0 if level < 4 else 0.6).at(y=top),
            level >= 4 and _belfry(style).at(y=top + 0.5)
        ]
        top += 0.85 if level < 4 else 1.45
    hall += [build.finial(style.fitting).at(y=top - 0.05), props.pole(0.7).at(y=top)]
    yard = group(
        group(hall).at(0.15, 0, 0.15), level >= 2
        and build.round_tower(0.46, 1.05 + 0.24 * level, style, palette.ORANGE).at(-1.12, 0, 1.3), level >= 3
        and build.round_tower(0.46, 0.6 + 0.33 * level, style, palette.ORANGE).at(1.28, 0, -1.15), level < 3 and [
            props.crate().at(1.2, 0, -1.35),
            props.barrel().at(0.78, 0, -1.35),
            props.crate(0.26).turn(25).at(1.2, 0.34, -1.35)
        ], level == 1 and props.log_pile(3, 0.6).at(-1.35, 0, 1.15),
        props.lantern().at(-1.55, 0, -0.62), (nature.bush(chance, berries="FF8CA8").scale(0.7).at(x, 0, -1.4)
                                              for x in (-0.5, 0.2)[:1 + (level > 1)]),
        props.barrel().at(-1.35, 0, -1.35) if level < 4 else group(
            block(0.42, 0.3, 0.42, PALE_STONE),
            props.crystals(1, GOLD if level == 5 else POWER).at(y=0.3)).at(-1.42, 0, -1.42))
    return Look(
        build.paving(3.6, 3.6, style.paving) + yard.at(y=FLOOR), top + 0.9,
        loop=looped(lambda phase: props.pennant(phase, ORANGE).at(0.15, FLOOR + top + 0.68, 0.15)))


def commandcenter_ruin():
    chance = Random(3)
    runs = [
        on_right(build.masonry(0.46, height, 0.25, ASHLAR), 2.0, x)
        for x, height in zip(spread(5, 2.3), (0.95, 0.57, 0.2, 0.38, 0.76))
    ]
    runs += [
        build.masonry(0.25, height, 0.46, ASHLAR).at(x, 0, z)
        for x, heights in ((-1.05, (0.76, 0.38, 0.1, 0.95, 1.14)), (1.15, (0.9, 1.14, 1.33, 1.14, 1.5)))
        for z, height in zip(spread(5, 2.3), heights)
    ]
    stump = build.round_masonry(0.48, 1.5, ASHLAR) + drum(0.33, 1.51, SOOT) + build.weathered(
        [build.piece(0.3, 0.2 * (1 + index % 3), 0.16).at(0, 1.5, 0.4).turn(38 * index - 60)
         for index in range(5)], ASHLAR)
    ruin = group(
        runs,
        build.masonry(2.3, 1.33, 0.25, ASHLAR).at(0, 0, 1.15),
        on_right(build.window(0.3, 0.45, WOOD, SOOT), -2.05, 0.3, 0.6), stump.at(-1.12, 0, 1.3),
        build.hip_roof(1.2, 0.8, "3C7C84", DARK_WOOD).rotate(-18, 20, 20).at(0.2, 0.35, 0.1),
        build.cone_roof(0.55, 0.9, "B4603C", IRON).rotate(x=-62).turn(-20).at(1.25, 0.28, -1.05),
        (block(0.12, 1.5, 0.12, DARK_WOOD).rotate(x=tilt).turn(angle).at(x, 0, z)
         for tilt, angle, x, z in ((40, 10, -0.6, -0.3), (65, 250, 0.6, -0.6))),
        nature.scattered(chance, 22, 0.9, 1.7, lambda: nature.rock(chance, chance.uniform(0.1, 0.22), 0.2, STONE)),
        nature.scattered(chance, 12, 1.3, 1.75, lambda: nature.tuft(chance, 0.3)),
        nature.bush(chance).at(-1.35, 0, -1.2),
        (props.pole(1.3, IRON) + props.pennant(0.2, matte("A85A3C"), 0.4).at(y=1.3)).rotate(z=14).at(-1.4, 0, -0.2))
    return Look(build.paving(3.6, 3.6, "8C887C") + ruin.at(y=FLOOR), 2.4)


def workercabin(_level):
    walls = [
        props.log(1.3, 0.085).at(0, 0.15 * row, z).turn(angle).at(y=0.07 * (angle > 0)) for row in range(5)
        for z in (-0.5, 0.5) for angle in (0, 90)
    ]
    cabin = group(walls, box(1, 0.8, 1, DARK_WOOD),
                  build.gable_roof(1.1, 1.15, 0.62, "F0A030", WOOD, PALE_WOOD).at(y=0.8),
                  on_left(build.door(0.36, 0.6, PALE_WOOD, TEAL), 1.12),
                  on_right(build.window(0.26, 0.3, PALE_WOOD), 1.14, y=0.3),
                  build.chimney(0.6, ASHLAR, 0.24).at(0.3, 1.0, -0.25),
                  on_left(props.hammer(0.62).rotate(z=-30), 1.5, 0.14, 0.85))
    return Look(
        group(cabin.at(0.12, 0, 0.15),
              block(0.26, 0.07, 0.5, STONE).at(-0.62, 0, 0.15),
              props.log_pile(2, 0.55).at(0.4, 0, -0.7),
              props.crate(0.26).at(-0.7, 0, 0.7),
              (puck(0.14, 0.18, WOOD) + drum(0.11, 0.185, PALE_WOOD)).at(-0.55, 0, -0.68)), 1.9)


def _townhouse(width, depth, floors, wall, roof, hipped=False):
    height, paint = 0.25 + 0.62 * floors, mottled(wall, mix(wall, "FFFFFF", 0.2), 0.3)
    pane = build.window(0.2, 0.3, CANVAS) + group(
        block(0.32, 0.08, 0.12, WOOD).at(0, -0.1, -0.1), (ball(0.045, RED).at(x, 0, -0.12) for x in spread(3, 0.28)))
    lefts, rights = (spread(max(1, round(side / 0.6)), side - 0.1) for side in (depth, width))
    return group(box(width, height, depth, paint), build.masonry(width + 0.04, 0.2, depth + 0.04, ASHLAR),
                 build.at_corners(block(0.11, height, 0.11, WOOD), width - 0.04, depth - 0.04),
                 (block(width + 0.07, 0.07, depth + 0.07, WOOD).at(y=0.18 + 0.62 * floor)
                  for floor in range(1, floors + 1)), (on_right(pane, depth, x, 0.38 + 0.62 * floor) for x in rights
                                                       for floor in range(floors)),
                 (on_left(pane, width, z, 0.38 + 0.62 * floor) for z in lefts
                  for floor in range(floors) if floor or z != lefts[0]),
                 on_left(build.door(0.3, 0.55, PALE_STONE, TEAL), width, lefts[0]),
                 (build.hip_roof(width, width * 0.6, roof, WOOD) if hipped else group(
                     build.gable_roof(width, depth, depth *
                                      0.55, roof, WOOD, paint), on_left(build.porthole(0.1, WOOD), width, y=depth *
                                                                        0.2))).at(y=height),
                 build.chimney(0.7, side=0.22).at(width * 0.25, height + 0.1, -depth * 0.22))


def apartment(variant):
    chance = Random(variant)
    houses = ([_townhouse(1.7, 1.7, 2, "F2DCAE", "D8603A").at(0.25, 0, 0.2)], [
        _townhouse(1.6, 1.1, 2, "F0B8A0", "50688C").at(0.3, 0, 0.65),
        _townhouse(1.5, 1.1, 1, "F6E6B4", ROOF).at(0.35, 0, -0.5)
    ], [_townhouse(1.6, 1.6, 3, "B4D4DC", "C84C40", True).at(0.25, 0, 0.25)], [
        _townhouse(1.7, 1.2, 2, "F4CC6C", "4C9458").at(0.3, 0, 0.6),
        build.round_tower(0.5, 1.9, TIERS[1], "4C9458").at(0.7, 0, -0.55)
    ], [
        _townhouse(1.15, 1.15, 3, "EEDEBA", ROOF, True).at(0.65, 0, 0.65),
        _townhouse(1.1, 1.1, 2, "E8A078", "8C4C3C").at(-0.55, 0, 0.65),
        _townhouse(1.1, 1.1, 1, "C4D8A0", palette.ORANGE).at(0.65, 0, -0.55)
    ])[variant - 1]
    street = group(houses,
                   props.lantern().at(-1.1, 0, -1.1),
                   nature.bush(chance, berries="FFE060").scale(0.8).at(-0.3, 0, -1.05),
                   props.barrel().at(-1.1, 0, -0.35))
    return Look(build.paving(2.7, 2.7, "B5A98E") + street.at(y=FLOOR), 3.4)


GATE_RADIUS = 0.85


def _in_gate(part):
    return part.turn(65).at(0.1, 1.32, 0.1)


def _swirl(phase, deep, pale):
    arm = tube([polar(0.08 + 0.075 * step, 24 * step, 0.03) for step in range(10)], 0.018, pale, 0.05)
    return _in_gate(
        upright(
            group(drum(GATE_RADIUS - 0.08, 0.02, deep), arm.around(4, -90 * phase),
                  ball(0.12, SPARK).scale(1, 0.5, 1))))


def portal_progress():
    return _swirl(0, glowing("FFB830", 0.9), glowing("FFF8D0", 1))


def portal(_level):
    stones = [build.piece(0.46, 0.4, 0.3).at(0, -0.2, GATE_RADIUS + 0.1).turn(360 * index / 14) for index in range(14)]
    runes = block(0.1, 0.05, 0.13, POWER).at(0, 0.18, GATE_RADIUS + 0.1).around(7)
    gate = _in_gate(
        group(upright(group(build.weathered(stones, "C4C0B8"), runes,
                            hoop(GATE_RADIUS - 0.05, 0.05, GOLD).at(y=0.14))),
              props.crystals(0.9, POWER).at(y=GATE_RADIUS + 0.2), (extrude([(x * 0.65, -1.1), (x * 1.25, -1.1),
                                                                            (x * 1.1, -0.35),
                                                                            (x * 0.85, -0.4)], 0.5, STONE)
                                                                   for x in (-1, 1))))
    pillar = group(block(0.28, 0.42, 0.28, PALE_STONE),
                   block(0.35, 0.07, 0.35, GOLD).at(y=0.4),
                   props.crystal(0.1, 0.34, POWER).at(y=0.46))
    return Look(
        group(build.round_paving(1.42, "8C93A0"), build.round_paving(1.05, "C4C0B8", 0.26), gate,
              hoop(0.36, 0.025, POWER).at(-0.42, 0.26, -0.3), pillar.at(-1.12, FLOOR, 0.35),
              pillar.at(-0.2, FLOOR, -1.15)), 3,
        loop=looped(lambda phase: _swirl(phase, glowing("2468D8", 0.7), glowing("70ECFF", 0.8))), cover=gate)


def eiffeltower(level):
    """A lattice tower of the old days: snapped off and rusty until it is restored."""
    chance, restored = Random(5), level == 2
    iron = metal("C08848") if restored else mottled("7A4630", "A8643A", 0.2)
    stages = ((0.1, 1.25, 0.5), (0.65, 0.98, 0.44), (1.25, 0.76, 0.4), (1.8, 0.58, 0.34), (2.35, 0.44, 0.3),
              (2.9, 0.33, 0.33), (3.45, 0.25, 0.25), (4.0, 0.19, 0.19), (4.5, 0.15, 0.15))

    def lattice(run):
        rings = [[(out - a * girth, y, out - b * girth) for a, b in ((0, 0), (1, 0), (1, 1), (0, 1))]
                 for y, out, girth in run]
        return group([
            rod(low[corner], high[corner], 0.048, ""),
            rod(low[corner], high[corner - 1], 0.022, ""),
            rod(low[corner - 1], high[corner], 0.022, ""),
            rod(high[corner], high[corner - 1], 0.028, "")
        ] for low, high in zip(rings, rings[1:]) for corner in range(4)).paint(iron).around(4)

    def deck(y, side):
        rail = group(
            box(side, 0.04, 0.04, "").at(y=0.28),
            (box(0.03, 0.2, 0.03, "").at(x, 0.1) for x in spread(round(side * 6), side)))
        return group(block(side, 0.14, side, TEAL if restored else iron),
                     rail.paint(GOLD if restored else iron).at(z=side / 2 - 0.03).around(4), restored
                     and build.at_corners(ball(0.08, LAMP).at(y=0.36), side - 0.06)).at(y=y)

    span = tube(curve((-0.8, 0.2, 1.18), (-0.55, 1.35, 0.75), (0.55, 1.35, 0.75), (0.8, 0.2, 1.18)), 0.05,
                iron).around(4)
    parts = [
        build.paving(3.6, 3.6, "C8BEA4" if restored else "8C887C"),
        build.at_corners(block(0.72, 0.3, 0.72, PALE_STONE if restored else STONE), 2.05),
        lattice(stages if restored else stages[:6]), span,
        deck(1.2, 1.8),
        deck(2.3, 1.1)
    ]
    if restored:
        parts += [
            deck(4.45, 0.6),
            drum(0.17, 0.35, LAMP).at(y=4.55), (dome(0.25, COPPER) + build.finial(GOLD).at(y=0.22)).at(y=4.9),
            build.at_corners(nature.bush(chance, berries="FF8CA8").scale(0.6).at(y=FLOOR), 3.1),
            puck(0.45, 0.25, PALE_STONE),
            drum(0.36, 0.26, POWER)
        ]
    else:
        parts += [
            lattice(stages[6:]).at(y=-3.45).rotate(x=78).turn(100).at(-0.4, 0.38, -1.5),
            nature.pebbles(chance, 14, 1.7),
            nature.scattered(chance, 6, 1.2, 1.6, lambda: nature.bush(chance).scale(0.8).at(y=0.1)),
            nature.foliage(chance, [(-0.8, 1.35, 0.6, 0.25), (-0.95, 0.8, 0.9, 0.22), (0.3, 2.5, -0.45, 0.2)],
                           nature.SUMMER, 0.085)
        ]
    return Look(group(parts), 5.5 if restored else 3.1)
