"""The defences, whose turrets aim along +z, and the wall."""
from random import Random

from kit.palette import glossy, glowing, matte, mottled
from kit.solids import ball, block, box, curve, dome, drum, extrude, faceted, group, hoop, puck, rod, spread, tube
from world import architecture as build, nature, props
from world.architecture import on_left, on_right, on_round
from world.look import FLOOR, Look
from world.materials import (CANVAS, COPPER, DARK_WOOD, EARTH, EMBER, GOLD, IRON, LAMP, ORANGE, PALE_WOOD, PLANK, POWER,
                             RED, SILVER, SOOT, STEEL, TEAL, TURF, WOOD, luminous, tier)

HAZARD = glossy("F8C830")


def _forward(solid):
    """Tips something that stands on the ground so that its top faces +z."""
    return solid.rotate(x=90)


def _gun(radius, length, texture, bands, bore=SOOT):
    return _forward(
        group(ball(radius * 1.15, texture), drum(radius * 1.15, length, texture, radius * 0.9),
              hoop(radius * 0.88, radius * 0.3, bands).at(y=length), drum(radius * 0.68, length + 0.02, bore),
              (hoop(radius * 1.03, radius * 0.17, bands).at(y=length * share) for share in (0.35, 0.6))))


def blaster(level):
    style = tier(level)
    deck = FLOOR + 0.2 + 0.05 * level
    buttress = extrude([(0, 0), (0.36, 0), (0.3, 0.14), (0, deck)], 0.26, style.trim).at(0.85, 0.05)
    body = group(
        build.round_paving(1.32, style.paving), build.round_masonry(0.9, deck, style.masonry),
        puck(0.86, 0.06, style.trim).at(y=deck - 0.02),
        build.studs(14, 0.76, style.fitting, 0.04).at(y=deck + 0.04),
        puck(0.6, 0.12, IRON).at(y=deck), level > 1 and buttress.around(4, 45 if level > 5 else 0), level > 5
        and group(puck(0.17, 0.3, style.trim), props.crystal(0.13, 0.45, POWER).at(y=0.26)).at(0, FLOOR, 1.1).around(4),
        group((ball(0.1, IRON).at(0, 0.09, 0.11).around(3), ball(0.1, IRON).at(
            y=0.24))).at(-0.8, FLOOR, -0.8) if level < 3 else props.crystals(0.55, POWER).at(-0.8, FLOOR, -0.8))
    length, axis = 0.72 + 0.05 * level, deck + 0.5
    barrel = _gun(0.2 + 0.01 * level if level < 4 else 0.175, length, IRON if level != 2 else COPPER,
                  style.fitting if level > 2 else SILVER, POWER if level > 2 else SOOT)
    cheek = build.arch(0.7, 0.62, 0.14, ORANGE if level < 2 else TEAL).turn(90) + ball(
        0.11, style.fitting).at(y=0.38).scale(1.2, 1, 1)
    turret = group(
        puck(0.52, 0.1, style.trim).at(y=deck + 0.1),
        (cheek.at(x, deck + 0.14) for x in ((-0.32, 0.32) if level < 4 else (-0.47, 0.47))),
        (barrel.at(x, axis, -0.05) for x in ((0, ) if level < 4 else (-0.2, 0.2))), level > 2 and [
            ball(0.42, TEAL).scale(1, 0.85, 1.05).at(0, axis, -0.15),
            hoop(0.17, 0.04, style.fitting).at(0, axis + 0.33, -0.15),
            ball(0.15, POWER).at(0, axis + 0.33, -0.15)
        ], level > 4 and (extrude([(0, 0), (0.4, 0), (0.55, 0.4)], 0.06, GOLD).turn(90).at(x, axis + 0.15, -0.05)
                          for x in (-0.36, 0.36)), level > 5
        and [barrel.at(0, axis + 0.31, -0.05), props.crystals(0.95, POWER).at(0, axis + 0.35, -0.3)])
    return Look(body, axis + (1.0 if level > 5 else 0.7), turret=turret, muzzle=(0, axis, length))


def javelineer(level):
    style = tier(level)
    deck = 1.25 + 0.12 * level
    if level == 1:
        legs = group(rod((0.72, 0, 0.72), (0.5, deck, 0.5), 0.1, WOOD),
                     rod((0.68, 0.2, 0.68), (-0.53, deck - 0.15, 0.53), 0.045, PALE_WOOD),
                     rod((-0.68, 0.2, 0.68), (0.53, deck - 0.15, 0.53), 0.045, PALE_WOOD),
                     block(0.34, 0.2, 0.34, matte("A8A090")).at(0.72, 0, 0.72)).around(4)
    else:
        legs = group(build.masonry(1.45, 0.4, 1.45, style.masonry),
                     block(1.5, 0.07, 1.5, style.trim).at(y=0.38), build.masonry(1.15, deck, 1.15, style.masonry),
                     level > 2 and build.at_corners(block(0.18, deck, 0.18, style.trim), 1.1),
                     on_left(build.door(0.36, 0.6, style.trim), 1.45),
                     on_right(props.banner(0.42, 0.72, ORANGE), 1.15, y=deck - 0.15),
                     on_left(build.window(0.14, 0.3, style.trim), 1.15, y=deck - 0.58))
    top = props.fence(1.4).scale(1, 0.7, 1).at(
        z=0.7).around(4) if level < 3 else build.battlements(1.6, style.masonry).at(y=-0.1)
    quiver = props.barrel() + group(
        group(drum(0.015, 0.75, PALE_WOOD),
              drum(0.04, 0.14, SILVER, 0).at(y=0.75)).rotate(x=9).around(4))
    body = group(build.paving(2.3, 2.3, style.paving),
                 legs.at(y=FLOOR), (build.paving(1.45, 1.45, PLANK, 0.09, 0.24) + top).at(y=FLOOR + deck),
                 quiver.at(0.3, FLOOR, -0.95), level > 3
                 and build.at_corners(build.finial(style.fitting).at(y=FLOOR + deck + 0.22), 1.42), level > 5
                 and [build.round_tower(0.24, 0.95, style, style.roof).at(x, FLOOR, z)
                      for x, z in ((-0.78, 0.78), (0.78, -0.78), (-0.78, -0.78))])
    axis = FLOOR + deck + 0.55
    limb = curve((0, 0, 0.42), (0.45, 0, 0.48), (0.68, 0, 0.1))
    bow = group(tube(limb, 0.075, (DARK_WOOD, RED, TEAL, STEEL, GOLD, GOLD)[level - 1], 0.04),
                ball(0.06, style.fitting).at(*limb[-1]), rod(limb[-1], (0, 0.05, -0.35), 0.015, CANVAS))
    javelin = _forward(
        group(drum(0.03, 1.0, PALE_WOOD),
              faceted(4, [(0.03, 0.95), (0.1, 1.02), (0, 1.28)], SILVER if level < 5 else POWER),
              drum(0.085, 0.2, ORANGE, 0.03)))
    turret = group(
        drum(0.2, 0.42, STEEL, 0.08).at(y=-0.46),
        block(0.22, 0.14, 1.15, WOOD).at(y=-0.09), bow, bow.scale(-1, 1, 1), level > 5
        and (bow + bow.scale(-1, 1, 1)).scale(0.8, 1, 0.8).at(0, 0.02, -0.22),
        block(0.3, 0.2, 0.16, style.fitting).at(0, -0.11, 0.42),
        (javelin.at(x, 0.1, -0.4) for x in ((0, ) if level < 4 else (-0.1, 0.1) if level < 6 else (-0.17, 0, 0.17))),
        level > 1 and (props.gear(0.14, style.fitting).turn(90).at(x, 0, -0.42) for x in (-0.17, 0.17)))
    return Look(body, axis + 0.4, turret=turret.scale(1.2, 1, 1.2).at(y=axis), muzzle=(0, axis + 0.1, 1.05))


def nuke(level):
    style = tier(level, 3)
    bags = [
        ball(1, "").scale(0.25, 0.11, 0.16).at(0, 0.14 + 0.15 * row, 1.15).turn(22.5 * (index + row / 2))
        for row in range(2) for index in range(16)
    ]
    shell = group(
        ball(0.12, RED).scale(1, 1.7, 1).at(y=0.25), drum(0.12, 0.22, IRON),
        hoop(0.12, 0.02, HAZARD).at(y=0.22))
    wall = build.weathered(bags, "D4B880") if level == 1 else group(
        build.weathered([build.piece(0.47, 0.32, 0.24).at(0, 0.05, 1.15).turn(22.5 * index)
                         for index in range(16)], style.masonry),
        block(0.2, 0.44, 0.34, style.trim).at(0, 0.03, 1.15).around(8, 22.5))
    body = group(puck(1.35, 0.07, EARTH), wall, puck(0.8, 0.2, IRON),
                 box(0.24, 0.205, 0.16, HAZARD).at(z=0.68).around(9),
                 (shell.at(x, 0, z) for x, z in ((-1.15, -0.95), (-0.92, -1.18), (-1.2, -1.22))[:level]))
    radius, length = 0.33 + 0.035 * level, 0.72 + 0.08 * level
    pot = group(
        _gun(radius, length,
             (glossy("5C7048"), IRON, glossy("B03430"))[level - 1], style.fitting if level > 1 else HAZARD),
        _forward(ball(radius * 0.55, EMBER).scale(1, 0.4, 1).at(y=length)))
    turret = group(
        puck(0.56, 0.1, style.trim).at(y=0.2),
        pot.rotate(x=-55).at(0, 0.68, -0.12),
        (group(build.arch(0.62, 0.62, 0.12, style.trim),
               props.gear(0.2, style.fitting, thickness=0.2).at(y=0.38)).turn(90).at(x * (radius + 0.13), 0.28, -0.1)
         for x in (-1, 1)))
    return Look(body, 1.8, turret=turret, muzzle=(0, 0.68 + length * 0.82, length * 0.57 - 0.12))


def bunker(level):
    style, chance = tier(level, 3), Random(4)
    wall, concrete = 0.6 + 0.08 * level, mottled(style.masonry, "B8B8B0", 0.5)
    slit = group(block(0.62, 0.24, 0.2, style.trim),
                 box(0.48, 0.11, 0.22, SOOT).at(y=0.06),
                 box(0.3, 0.04, 0.225, LAMP).at(y=0.07))
    rib = extrude([(0, 0), (0.28, 0), (0.02, wall), (-0.2, wall)], 0.16, IRON if level == 1 else style.trim).at(1.13)
    body = group(puck(1.4, 0.05, EARTH),
                 faceted(8, [(1.32, 0), (1.3, 0.15), (1.15, wall), (0.95, wall + 0.14)], concrete), rib.around(8, 22.5),
                 (on_round(slit, 1.06, angle, wall * 0.48) for angle in (0, 45, 135, -45)),
                 on_round(build.door(0.36, 0.5, style.trim, STEEL), 1.16, 90),
                 puck(0.86, 0.07, TURF).at(y=wall + 0.12),
                 nature.scattered(chance, 7, 0.68, 0.8, lambda: nature.tuft(chance, 0.16)).at(y=wall + 0.18),
                 puck(0.56, 0.12, IRON).at(y=wall + 0.14),
                 props.crate(0.3).at(0.85, 0, -1.2))
    axis, armour = wall + 0.56, (glossy("62804C"), TEAL, ORANGE)[level - 1]
    rocket = _forward(group(drum(0.075, 0.06, SOOT), drum(0.06, 0.17, RED if level < 3 else CANVAS, 0.01)))
    rows = spread(min(level + 1, 3), 0.17 * min(level + 1, 3))
    pod = group(
        block(0.36, 0.17 * len(rows) + 0.06, 0.72, armour).at(y=rows[0] - 0.115),
        block(0.39, 0.17 * len(rows) + 0.09, 0.1, style.fitting).at(0, rows[0] - 0.13, 0.2),
        (rocket.at(x, y, 0.34) for x in (-0.08, 0.08) for y in rows))
    turret = group(
        dome(0.42, armour).scale(1, 1.25, 1).at(y=wall + 0.24),
        hoop(0.42, 0.04, style.fitting).at(y=wall + 0.27),
        ball(0.1, LAMP).at(0, axis, 0.28), (pod.rotate(x=-12).at(x, axis + 0.05) for x in (-0.46, 0.46)), level > 1
        and props.pole(0.45, RED).at(0, axis + 0.1, -0.15))
    return Look(body, axis + 0.7, turret=turret, muzzle=(0, axis + 0.15, 0.5))


def solarcrest(level):
    style = tier(level, 3)
    height = 0.85 + 0.2 * level
    body = group(
        build.round_paving(0.92, style.paving),
        faceted(6, [(0.66, FLOOR), (0.62, 0.35), (0.45, 0.42), (0.3, height)], matte(style.masonry)),
        puck(0.38, 0.1, style.trim).at(y=height - 0.04),
        rod((0, 0.42, 0.4), (0, height - 0.08, 0.27), 0.04, EMBER).around(6),
        tube(curve((0, FLOOR, 0.72), (0, 0.5, 0.75), (0, height * 0.6, 0.36)), 0.09, style.trim, 0.05).around(4))
    axis, brass = height + 0.58, COPPER if level == 1 else GOLD
    ray = faceted(4, [(0.1, 0), (0, 0.2 + 0.04 * level)], brass).scale(1, 1, 0.6).rotate(x=90).at(z=0.36)
    sun = _forward(
        group(hoop(0.33, 0.075, brass), ray.around(6 + 2 * level),
              ball(0.3, luminous("E03808", "FF8C1E", "FFE070", 0.7)).scale(1, 0.75, 1),
              ball(0.15, glowing("FFF0A0", 1)).at(y=0.16),
              dome(0.31, IRON).rotate(x=180).scale(1, 1.1, 1),
              rod((0, 0, 0.33), (0, 0.42, 0.1), 0.028, brass).around(3),
              hoop(0.1, 0.028, brass).at(y=0.42)))
    return Look(body, axis + 0.7, turret=sun.at(y=axis) + drum(0.16, 0.35, IRON, 0.08).at(y=height + 0.05),
                muzzle=(0, axis, 0.45))


def rustguard(level):
    style = tier(level, 3)
    rust = mottled("9C4C26", ("C87438", "D07C40", "D88C3C")[level - 1], 0.14)
    leg = group(tube([(0, 0.5, 0.2), (0, 0.58, 0.55), (0, 0.2, 0.72)], 0.085, rust),
                ball(0.11, style.fitting).at(0, 0.58, 0.55),
                dome(0.16, IRON).at(0, FLOOR, 0.72))
    body = group(build.paving(1.75, 1.75, style.paving), leg.around(4),
                 drum(0.2, 0.4, IRON, 0.33).at(y=0.2),
                 props.gear(0.36, style.fitting, 10).rotate(x=90).at(y=0.62))
    arm = group(ball(0.19, rust), level > 1 and drum(0.07, 0.2, style.fitting, 0).at(y=0.16),
                _gun(0.1, 0.5, IRON, style.fitting).at(y=-0.17))
    torso = group(drum(0.27, 0.48, rust, 0.37),
                  dome(0.37, rust).scale(1, 0.4, 1).at(y=0.48),
                  build.studs(12, 0.36, IRON, 0.03).at(y=0.44), arm.at(-0.47, 0.42), arm.at(0.47, 0.42),
                  build.porthole(0.1, style.fitting, EMBER).turn(180).at(0, 0.24, 0.3),
                  drum(0.22, 0.2, rust).at(y=0.58),
                  dome(0.22, rust if level < 3 else GOLD).at(y=0.78),
                  block(0.3, 0.12, 0.1, SOOT).at(0, 0.66,
                                                 0.18), (ball(0.045, POWER).at(x, 0.72, 0.225) for x in (-0.07, 0.07)),
                  tube([(0.15, 0.2, -0.3), (0.15, 0.35, -0.42), (0.15, 0.85, -0.42)], 0.055, IRON), level > 1
                  and ball(0.2, RED).scale(0.22, 0.8, 1).at(y=0.98))
    size = 0.9 + 0.08 * level
    return Look(body, 2.1, turret=torso.scale(size).at(y=0.66), muzzle=(0, 0.66 + 0.25 * size, 0.55 * size))


def wall_post(level):
    style, height = tier(level), 0.52 + 0.05 * level
    if level == 1:
        return group(
            props.stake(0.13, 0.5).at(z=0.14).around(4, 45), props.stake(0.12, 0.68),
            hoop(0.25, 0.03, matte("D8C088")).at(y=0.32))
    cap = (faceted(4, [(0.4, 0), (0.4, 0.06), (0.2, 0.14)], matte("BCB4A2")), build.battlements(0.62, "C8C8C8",
                                                                                                2).scale(1, 0.7, 1),
           block(0.62, 0.1, 0.62, STEEL) + faceted(4, [(0.25, 0.1), (0, 0.38)], SILVER),
           group(block(0.64, 0.1, 0.64, GOLD), faceted(4, [(0.34, 0.1), (0.12, 0.26)], TEAL),
                 ball(0.11, GOLD).at(y=0.32)))[level - 2]
    return group(build.masonry(0.52, height, 0.52, style.masonry), cap.at(y=height - 0.01), level > 3
                 and block(0.6, 0.12, 0.6, style.trim))


def wall_span(level, length):
    """Lies along x, centred, to fill the gap between two posts."""
    style, height = tier(level), 0.36 + 0.05 * level
    if level == 1:
        return group((props.stake(0.09, 0.42).at(x) for x in spread(round(length / 0.17), length)),
                     box(length, 0.06, 0.21, DARK_WOOD).at(y=0.22))
    return group(build.masonry(length, height, 0.32, style.masonry),
                 block(length, 0.07, 0.38, style.trim if level > 2 else matte("BCB4A2")).at(y=height - 0.01), level == 4
                 and drum(0.06, 0.18, SILVER, 0).at(y=height + 0.05))


def wall(level):
    return Look(wall_post(level), 1.3)
