"""The buildings that train, house and improve the army, and brew its spells."""
from random import Random

from kit.palette import glossy, glowing, matte
from kit.solids import ball, block, box, curve, dome, drum, extrude, faceted, group, hoop, polar, puck, rod, spread, tube
from world import architecture as build, nature, props
from world.architecture import on_left, on_right, on_round, upright
from world.look import FLOOR, Look, looped
from world.materials import (CANVAS, COPPER, DARK_STONE, DARK_WOOD, EARTH, EMBER, GLOOM_FLESH, GLOOM_GLOW, GOLD, IRON,
                             LAMP, ORANGE, POWER, RED, SILVER, SOOT, STEEL, STONE, TEAL, WOOD, luminous, tier)

BRICK = "B85C40"


def _ridge_tent(stripe):
    outline = [(-0.48, 0), (0.48, 0), (0.3, 0.36), (0, 0.7), (-0.3, 0.36)]
    return group(
        (extrude(outline, 0.18, (stripe, CANVAS)[index % 2]).at(z=z) for index, z in enumerate(spread(5, 0.9))),
        extrude([(-0.2, 0), (0.2, 0), (0, 0.52)], 0.02,
                SOOT).at(z=-0.45), (props.pole(0.8).at(z=z) for z in (-0.47, 0.47)),
        rod((0, 0.72, -0.47), (0, 0.72, 0.47), 0.03, WOOD))


def _pavilion(radius, stripe, trim):
    gore = extrude([(0, 0), (radius, 0), (radius, 0.55), (0, 0.55)], radius * 0.53, "")
    panel = faceted(4, [(1, 0), (0, 1)], "").scale((radius + 0.1) * 1.41, radius * 1.1,
                                                   (radius + 0.1) * 0.38).at(y=0.55)
    scallop = ball(radius * 0.27, "").scale(0.2, 0.8, 1).at(radius + 0.08, 0.55)
    return group(
        (group(gore, panel, scallop).paint((stripe, CANVAS)[index % 2]).turn(30 * index) for index in range(12)),
        on_round(build.arch(0.34, 0.46, 0.1, SOOT), radius, 45),
        build.finial(trim).at(y=0.5 + radius * 1.1))


def camp(level):
    style, chance = tier(level), Random(2)
    hearth = group(drum(0.36, 0.06, SOOT),
                   nature.scattered(chance, 10, 0.38, 0.4, lambda: nature.rock(chance, 0.12, 0.17, STONE)),
                   rod((0, 0.05, 0.3), (0, 0.25, 0), 0.05, DARK_WOOD).around(5), level > 3
                   and hoop(0.5, 0.04, style.trim).at(y=0.06))
    edge = props.fence(3.5) if level < 3 else group(build.masonry(3.5, 0.3, 0.14, style.masonry),
                                                    block(3.55, 0.07, 0.2, style.trim).at(y=0.3))
    standard = group(props.pole(1.2, style.fitting),
                     props.banner(0.3, 0.6, ORANGE).scale(1, 1, 0.4).turn(45).at(-0.03, 1.12, -0.03))
    rack = group(props.fence(0.5), (props.sword(0.6).at(x, 0.15, -0.06) for x in spread(3, 0.45)))
    body = group(
        block(3.6, 0.04, 3.6, EARTH), level > 2 and build.round_paving(0.95, style.paving, 0.06), hearth.at(y=0.03),
        edge.at(z=1.72),
        edge.turn(90).at(1.72), nature.scattered(chance, 9, 1.3, 1.75, lambda: nature.tuft(chance)),
        nature.pebbles(chance, 8, 1.5),
        _ridge_tent(TEAL).turn(45).at(1.05, 0, 1.05)
        if level < 3 else _pavilion(0.4 + 0.04 * level, TEAL, style.fitting).at(1.08, 0, 1.08), level > 1
        and _ridge_tent(ORANGE).at(-0.95, 0, 1.2), level > 3 and _ridge_tent(ORANGE).turn(90).at(1.2, 0, -0.95),
        level < 4
        and [props.crate().at(1.4, 0, -1.3), props.barrel().at(1.42, 0, -0.85)], rack.at(0.05, 0, 1.5),
        props.log(0.7, 0.1).turn(90).at(1.4, 0, 0.05), level > 2 and standard.at(-1.7, 0, 1.7), level > 4
        and [standard.at(1.7, 0, -1.7), props.lantern(0.45).at(-1.65, 0, -1.65)], level < 5
        and block(0.2, 0.24, 0.2, style.trim).at(-1.68, 0, -1.68))
    spots = [polar(0.95, angle)
             for angle in (110, 165, 225, 285, 340)] + [polar(1.5, angle) for angle in (165, 197, 228, 258, 288)]
    return Look(body, 1.7, loop=looped(lambda phase: props.flame(phase, 0.95 + 0.07 * level).at(y=0.14)),
                points={f"stand_{index + 1}": spot
                        for index, spot in enumerate(spots)})


def barracks(level):
    style, roof = tier(level, 7), "D0483A"
    wall, mast = 0.8 + 0.05 * level, 1.25 + 0.14 * level
    arms = group((props.sword(1.0).at(y=-0.28).rotate(z=angle) for angle in (-42, 42)),
                 props.shield(0.19, TEAL, GOLD).at(z=-0.05))
    hall = group(build.storey(1.8, wall, 1.35, style),
                 build.gable_roof(1.8, 1.35, 0.75, roof, style.trim).at(y=wall),
                 on_left(build.door(0.48, 0.66, style.trim), 1.8), on_left(arms, 2.2, y=wall + 0.3),
                 (on_right(build.window(0.2, 0.28, style.trim), 1.35, x, wall - 0.52) for x in (-0.5, 0.1)), level > 3
                 and (on_left(props.banner(0.2, 0.5, RED), 1.8, z, wall - 0.15) for z in (-0.47, 0.47)), level > 5
                 and (drum(0.06, 0.24, style.fitting, 0).at(x, wall + 0.84) for x in spread(5, 1.9)))
    tower = group(
        build.masonry(0.75, mast, 0.75, style.masonry), on_left(build.window(0.14, 0.28, style.trim), 0.75,
                                                                y=mast - 0.5),
        on_right(props.banner(0.3, 0.65, RED), 0.75, y=mast - 0.12),
        (build.battlements(0.95, style.masonry, 3) if level < 5 else build.hip_roof(0.75, 0.65, roof, style.trim)).at(
            y=mast))
    flag_top = mast + (0.3 if level < 3 else 0.85 if level < 5 else 1.2)
    body = group(hall.at(0.2, 0, 0.5), level > 2 and tower.at(0.85, 0, -0.65),
                 props.pole(flag_top).at(0.85, 0, -0.65),
                 props.dummy().turn(50).at(-0.85, 0,
                                           -0.75), level > 1 and props.archery_target().turn(30).at(-0.05, 0, -0.95),
                 level < 3 and props.crate().at(1.05, 0, -1.0), level > 4 and props.lantern(0.6).at(-1.15, 0, 1.15),
                 props.barrel().at(0.15, 0, -0.38))
    return Look(
        build.paving(2.7, 2.7, style.paving) + body.at(y=FLOOR), flag_top + 0.4,
        loop=looped(lambda phase: props.pennant(phase, RED, 0.5, 0.28).at(0.85, FLOOR + flag_top, -0.65)))


def factory(level):
    style = tier(level)
    wall, stack = 0.8 + 0.07 * level, 1.75 + 0.13 * level
    teeth = 2 if level < 3 else 3
    bay = 2.1 / teeth
    tooth = group(extrude([(-bay / 2, 0), (bay / 2, 0), (-bay / 2, 0.4)], 1.7, matte(BRICK)),
                  build.paving(bay * 1.2, 1.85, "4C7C94", 0.06, 0.3).rotate(z=-55 / (1 + bay * 1.6)).at(0, 0.2),
                  (box(0.04, 0.24, 0.3, LAMP).at(-bay / 2, 0.06, z) for z in spread(4, 1.6)))
    shutter = group(block(0.95, 0.74, 0.14, style.trim),
                    (block(0.75, 0.1, 0.18, STEEL).at(y=0.24 + 0.1 * slat) for slat in range(4)),
                    box(0.75, 0.24, 0.15, EMBER))
    hall = group(build.masonry(2.1, wall, 1.7, BRICK), build.at_corners(block(0.18, wall, 0.18, style.trim), 2.05,
                                                                        1.65),
                 block(2.2, 0.1, 1.8, style.trim).at(y=wall - 0.08), (tooth.at(x, wall) for x in spread(teeth, 2.1)),
                 on_left(shutter, 2.1),
                 on_right(props.gear(0.36, style.fitting if level > 2 else COPPER), 1.85, -0.35, 0.52),
                 on_right(props.gear(0.22, SILVER), 1.85, 0.22, 0.66))

    def flue(height):
        return group(drum(0.22, height, matte(BRICK), 0.16),
                     drum(0.175, 0.16, CANVAS, 0.17).at(y=height - 0.35),
                     hoop(0.16, 0.05, style.fitting).at(y=height), drum(0.13, height + 0.01, SOOT))

    body = group(hall.at(0.1, 0, 0.25),
                 flue(stack).at(0.95, 0, -0.85), level > 1 and flue(stack + 0.1).at(0.9, 0, 0.85), level > 3
                 and flue(stack + 0.2).at(0.2, 0, 0.9),
                 props.crate().at(-1.05, 0, -1.0),
                 (props.barrel(TEAL, IRON).at(x, 0, -1.08) for x in (0.45, 0.1, -0.25)[:(level + 1) // 2]))
    return Look(
        build.paving(2.7, 2.7, style.paving) + body.at(y=FLOOR), stack + 1,
        loop=looped(lambda phase: props.puffs(phase).at(0.95, FLOOR + stack, -0.85)))


def spelllab(level):
    style, roof, brew = tier(level), "4864D0", luminous("B81878", "FF5CB4", "FFC8E8")
    height = 0.95 + 0.17 * level
    moon = upright(drum(0.2, 0.05, "") -
                   drum(0.17, 0.2, "").at(0.1, -0.05, 0.04)).paint(COPPER if level < 2 else GOLD).turn(45)
    tower = group(
        build.round_masonry(0.66, height, style.masonry, 0.58),
        puck(0.7, 0.12, style.trim).at(y=height - 0.08),
        group(build.cone_roof(0.88, 0.4, roof),
              build.cone_roof(0.55, 1.15, roof, style.fitting).at(y=0.12),
              hoop(0.47, 0.05, GOLD).at(y=0.3), moon.at(y=1.65)).rotate(x=-4, z=-4).at(y=height),
        on_round(build.door(0.34, 0.58, style.trim, glossy(roof)), 0.63, 92),
        on_round(build.porthole(0.13, style.trim, POWER), 0.6, 35, height - 0.4))
    cauldron = group(
        ball(0.42, IRON).scale(1, 0.8, 1).at(y=0.36) & drum(0.5, 0.56, IRON),
        hoop(0.35, 0.055, style.fitting).at(y=0.57), drum(0.33, 0.58, brew),
        ball(0.09, EMBER).at(0, 0.04, 0.3).around(8))
    shelf = group(block(0.75, 0.26, 0.3, WOOD), (props.flask(0.1, glowing(colour, 0.5)).at(x, 0.26)
                                                 for x, colour in zip(spread(3, 0.72), ("FFD040", "40E0FF", "70F070"))))
    body = group(tower.at(0.3, 0, 0.45), cauldron.at(-0.62, 0, -0.68),
                 shelf.at(0.55, 0, -1.05) if level < 3 else shelf.turn(90).at(-1.08, 0, 0.2), level > 2
                 and build.round_tower(0.33, 0.45 + 0.17 * level, style, roof).at(0.88, 0, -0.55), level > 1
                 and props.crystals(0.45 + 0.12 * level, brew).at(-0.9, 0, 1.0), level > 3
                 and props.flask(0.2, POWER).at(0.3, 0, -1.05))
    return Look(
        build.round_paving(1.42, style.paving) + body.at(y=FLOOR), height + 2.1,
        loop=looped(lambda phase: props.puffs(phase, glowing("FFA0D8", 0.6), 0.11, 0.6).at(-0.62, FLOOR + 0.58, -0.68)))


def gloomlab(level):
    style = tier(level, 3)
    wall = 0.5 + 0.15 * level
    top = wall + 0.72
    rib = tube([(0, 0.68 * rise, 0.92 * run) for run, _, rise in (polar(1, angle) for angle in range(90, 0, -15))],
               0.04, style.trim)
    lab = group(build.round_masonry(0.95, wall, "5C5474"),
                puck(1.02, 0.1, style.trim).at(y=wall - 0.05),
                dome(0.9, GLOOM_FLESH).scale(1, 0.75, 1).at(y=wall),
                rib.around(8, 22).at(y=wall), on_round(build.door(0.36, 0.52, style.trim, GLOOM_GLOW), 0.92, 70),
                on_round(build.porthole(0.13, style.trim, GLOOM_GLOW), 0.93, 25, wall * 0.55),
                puck(0.3, 0.14, style.trim).at(y=top - 0.1),
                props.flask(0.26 + 0.03 * level, GLOOM_GLOW).at(y=top))

    def vat(height):
        return group(puck(0.3, 0.16, IRON), drum(0.24, height, GLOOM_GLOW),
                     dome(0.28, style.fitting).at(y=height),
                     drum(0.022, height, IRON).at(z=0.25).around(5))

    vats = ((0.98, -0.9), (-0.95, 0.95), (-0.75, -0.95))[:level]
    body = group(lab.at(0.15, 0, 0.2), (vat(0.85 - 0.2 * index).at(x, 0, z) for index, (x, z) in enumerate(vats)),
                 (tube(curve((x, 0.8, z), (x, top + 0.7, z), (0.15, top + 0.25, 0.2)), 0.05, COPPER)
                  for x, z in vats[:2]),
                 nature.mushroom(0.17, GLOOM_FLESH, GLOOM_GLOW).at(-1.12, 0, -0.4),
                 props.gloom_logs(2, 0.5, 0.08).at(0.1, 0, -1.1))
    return Look(
        build.paving(2.7, 2.7, style.paving) + body.at(y=FLOOR), top + 1.7, loop=looped(
            lambda phase: props.puffs(phase, GLOOM_GLOW, 0.09, 0.5).at(0.15, FLOOR + top + 0.74 + 0.085 * level, 0.2)))


def warforge(level):
    style = tier(level, 3)
    stack = 1.75 + 0.22 * level
    hearth = group(
        build.masonry(1.35, 0.95, 1.2, "74707A"),
        block(1.47, 0.12, 1.32, style.trim).at(y=0.92),
        build.hip_roof(1.15, 0.5, "D8743C", style.trim, 0.5).at(y=1.03),
        build.chimney(stack - 1.4, "74707A", 0.52).at(y=1.4),
        block(0.62, 0.1, 0.62, style.trim).at(y=1.5),
        box(0.36, 0.02, 0.36, EMBER).at(y=stack + 0.1),
        on_left(
            group(build.arch(0.84, 0.8, 0.14, style.trim), build.arch(0.64, 0.68, 0.16, glowing("B82C10", 0.7)),
                  props.flame(0.1, 0.8).at(0, 0.02, -0.08)), 1.35),
        on_right(props.hammer(0.7).at(y=-0.35).rotate(z=35) + props.sword(0.8).at(y=-0.2).rotate(z=-35), 1.3, y=0.5))
    smithy = group(puck(0.42, 0.22, WOOD),
                   hoop(0.42, 0.025, style.fitting).at(y=0.1),
                   props.anvil(STEEL if level > 1 else IRON).scale(1.45).turn(45).at(y=0.22),
                   block(0.36, 0.04, 0.1, EMBER).turn(45).at(y=0.81))
    trough = block(0.42, 0.28, 0.7, DARK_STONE) + box(0.3, 0.285, 0.58, glossy("48A8D8"))
    body = group(
        hearth.at(0.5, 0, 0.58), smithy.at(-0.55, 0, -0.6),
        block(0.2, 1.03, 0.2, style.trim).at(0.55, 0, -0.6),
        props.gear(0.3, style.fitting).at(0.55, 0.5, -0.75), trough.at(-1.02, 0, 0.85), level > 1 and [
            props.barrel().at(1.05, 0, -0.95),
            (props.sword(0.6).rotate(z=angle).at(1.05, 0.45, -0.95) for angle in (-14, 16))
        ], level > 2 and
        [props.ingots().at(0.2, 0, -1.12),
         props.shield(0.22, RED, GOLD).turn(90).rotate(z=-20).at(-1.15, 0.22, 0.15)])
    lifts = (0, 6, 15, 24, 32, 38, 40, 18)
    return Look(
        build.paving(2.7, 2.7, style.paving) + body.at(y=FLOOR), stack + 0.9, loop=[
            group(
                props.hammer(0.8).at(y=0.35).rotate(z=90 - lift).at(0.55, 1.06, -0.6),
                rod((0, 0, 0), (0, 0.4, 0), 0.04, WOOD).rotate(z=90 - lift).at(0.55, 1.06, -0.6),
                ball(0.09, style.fitting).at(0.55, 1.06, -0.6), lift < 10
                and ball(0.035, LAMP).at(0, 0.8 + lift * 0.03, 0.25 + lift * 0.03).around(7).at(-0.55, 0, -0.6)).at(
                    y=FLOOR) for lift in lifts
        ])
