"""The producers and storages above level 5: rebuilt in coloured stone, with a new part at every level."""
from dataclasses import replace
from random import Random

from kit.palette import glossy
from kit.solids import ball, block, curve, dome, drum, faceted, group, hoop, puck, tube
from world import architecture as build, nature, props, resources
from world.architecture import on_left, on_right, on_round
from world.look import FLOOR, Look, filled, looped
from world.materials import COIN, EMBER, GOLD, IRON, ORANGE, POWER, SOOT, SPARK, tier

FIRST_LEVEL = 6
SIDE_CORNERS = ((-1, 1), (1, -1))  # the footprint's left and right on the screen, where a tall thing hides nothing


def _on_paving(style, *parts):
    return build.paving(2.8, 2.8, style.paving) + group(parts).at(y=FLOOR)


def _hall(width, height, depth, style):
    return build.masonry(width, height, depth, style.masonry) + block(width + 0.1, 0.1, depth + 0.1,
                                                                      style.trim).at(y=height - 0.05)


def _crucible(style):
    return group(build.round_masonry(0.36, 0.36, style.masonry), on_round(build.arch(0.24, 0.26, 0.1, EMBER), 0.34, 45),
                 drum(0.26, 0.26, IRON, 0.36).at(y=0.36), hoop(0.35, 0.045, style.fitting).at(y=0.62),
                 drum(0.33, 0.05, COIN).at(y=0.59))


def mine(level):
    style, chance, step = tier(level), Random(11), level - FIRST_LEVEL
    peak, shaft = 1.8 + 0.04 * step, 1.95 + 0.1 * step
    hill = group(
        nature.rock(chance, radius, height * peak, resources.ORE).at(x, 0, z)
        for x, z, radius, height in ((0.45, 0.6, 0.8, 1.1), (-0.05, 0.95, 0.45, 0.75), (0.95, 0.2, 0.42, 0.7)))
    lode = props.crystals(2.0 + 0.2 * step, COIN).at(0.2, peak * 0.78, 0.75)
    gate = group(_hall(0.7, 1.0, 1.15, style),
                 on_left(build.arch(0.82, 0.88, 0.14, style.trim) + build.arch(0.64, 0.78, 0.16, SOOT), 0.7),
                 build.gable_roof(0.7, 1.1, 0.42, style.roof, style.trim).at(y=1.05), level > 7
                 and (build.round_tower(0.2, 1.0, style, style.roof).at(-0.38, 0, z) for z in (-0.66, 0.66)))
    cupola = group(drum(0.4, 0.16, style.trim), dome(0.42, GOLD).scale(1, 1.2, 1).at(y=0.16),
                   props.crystals(0.9, COIN).at(y=0.6),
                   build.at_corners(build.finial(style.fitting), 0.78))
    sign = props.banner(0.36, 0.6, ORANGE) if level > 8 else build.window(0.2, 0.3, style.trim).at(y=-0.4)
    tower = group(_hall(0.82, shaft, 0.82, style),
                  (cupola if level > 9 else build.hip_roof(0.75, 0.55, style.roof, style.trim)).at(y=shaft + 0.04),
                  on_left(sign, 0.82, y=shaft - 0.12))
    body = _on_paving(style, hill, lode, gate.at(-0.35, 0, 0.35), tower.at(0.8, 0, -0.6),
                      resources.track().at(-0.85, 0, 0.35), resources.cart(style).at(-1.05, 0.04, 0.35),
                      props.coin_heap(0.3 + 0.025 * step, 0.3 + 0.04 * step).at(-0.92, 0, -0.92),
                      _crucible(style).at(-0.08, 0, -0.95) if level > 6 else props.barrel(lid=COIN).at(0, 0, -1.05))

    def wheels(phase):
        return group(
            props.gear(0.46 + 0.015 * step, GOLD).rotate(z=90 * phase).at(0.8, FLOOR + shaft - 0.6, -1.14), level > 8
            and props.gear(0.3, GOLD).rotate(z=-90 * phase).at(0.95, FLOOR + shaft - 1.42, -1.14))

    return Look(body, shaft + 1.3, loop=looped(wheels))


def vault(level):
    style, step = tier(level), level - FIRST_LEVEL
    side, wall = 2.05, 1.15 + 0.07 * step
    corner = side / 2 + 0.02
    rim = block(side + 0.1, 0.17, 0.22, style.trim).at(0, wall, side / 2 - 0.07).around(4)
    bastion = group(build.round_masonry(0.28, wall + 0.14, style.masonry),
                    puck(0.33, 0.1, style.trim).at(y=wall + 0.12),
                    dome(0.24, glossy(style.roof)).at(y=wall + 0.2), ball(0.07, GOLD).at(y=wall + 0.48))
    crown = group(hoop(0.3, 0.06, GOLD), faceted(4, [(0.11, 0), (0, 0.36)], GOLD).rotate(x=16).at(z=0.3).around(6),
                  props.crystal(0.17, 0.65, COIN))
    keep_height = wall + 0.75 + 0.22 * step
    keep = group(_hall(0.8, keep_height, 0.8, style),
                 (mount(build.window(0.18, 0.3, style.trim), 0.8, y=keep_height - 0.5)
                  for mount in (on_left, on_right)),
                 group(build.hip_roof(0.75, 0.4, style.roof, style.trim, 0.45), crown.at(y=0.45)).at(y=keep_height)
                 if level > 8 else build.hip_roof(0.75, 0.6, style.roof, style.trim).at(y=keep_height))
    rear = keep.at(0.92, 0, 0.92) if level > 7 else build.round_tower(0.3, wall + 0.5, style, style.roof).at(
        corner, 0, corner)
    towers = group(
        bastion.at(-corner, 0, -corner),
        (build.round_tower(0.3, wall + 0.35 + 0.12 * step, style, style.roof).at(x * corner, 0, z * corner)
         for x, z in SIDE_CORNERS), rear)
    porch = group((drum(0.075, wall - 0.2, style.trim).at(-0.12, 0, z) for z in (-0.56, 0.56)),
                  build.gable_roof(0.2, 1.1, 0.36, style.roof, style.trim).at(-0.06, wall - 0.2)).at(-side / 2 - 0.08)
    banners = (on_right(props.banner(0.36, 0.8, ORANGE if level < 9 else glossy(style.roof)), side, x, wall - 0.1)
               for x in ((0, ), (-0.3, 0.3), (-0.3, 0.3), (-0.46, 0, 0.46))[step])
    front = group(rim, towers, level > 6 and porch)
    body = _on_paving(style, build.masonry(side, wall, side, style.masonry), front, banners,
                      build.paving(side - 0.2, side - 0.2, "6A5040", 0.04).at(y=wall - 0.02),
                      on_left(resources.hatch(0.4, style), side, y=0.5),
                      (props.ingots().at(x, 0, -1.24) for x in (-0.4, 0.05, 0.5)[:step + 1]))
    return Look(body, wall + 1.9 + 0.25 * step, cover=front.at(y=FLOOR),
                blend=filled(lambda share: resources.hoard(share, side, level).at(y=FLOOR + wall + 0.02)))


def _pylon(height, style):
    return _hall(0.42, height, 0.42, style) + resources.coil(0.62, style).at(y=height + 0.04)


def powerplant(level):
    style, step = tier(level), level - FIRST_LEVEL
    basin, rise, pylon = 0.62 + 0.04 * step, 2.0 + 0.12 * step, 0.6 + 0.17 * step
    claw = group(tube(curve((0, 0.3, 0.92), (0, rise * 0.7, 1.2), (0, rise + 0.1, 0.7)), 0.12, style.trim, 0.055),
                 ball(0.1, POWER).at(0, rise + 0.13, 0.68))
    cage = group(claw.around(4), level > 6 and [
        hoop(0.98, 0.06, style.trim).at(y=rise * 0.58),
        props.crystal(0.09, 0.36, POWER).at(0, rise * 0.58, 0.98).around(4, 45)
    ])
    well = group(build.round_masonry(1.08, 0.3, style.masonry), puck(1.1, 0.06, style.trim).at(y=0.28),
                 build.round_masonry(0.82, basin, style.masonry), hoop(0.75, 0.09, style.fitting).at(y=basin),
                 drum(0.7, basin + 0.03, POWER),
                 (hoop(radius, 0.015, SPARK).at(y=basin + 0.03) for radius in (0.25, 0.47)))
    pylons = group(_pylon(pylon, style).at(x * 1.08, 0, z * 1.08) for x, z in SIDE_CORNERS)
    body = _on_paving(style, well, cage, pylons, props.crystals(1.1 + 0.08 * step, POWER).at(-1.08, 0, -1.08))

    def bolt(phase, x, z):
        chance = Random(phase + x)
        path = curve((x * 1.08, pylon + 0.72, z * 1.08), (x * 0.7, rise + 0.1, z * 0.7),
                     (x * 0.2, rise, z * 0.2), steps=6)
        return tube([path[0], *((a, y + chance.uniform(-0.13, 0.13), b) for a, y, b in path[1:])], 0.03, SPARK)

    halo, spike = hoop(0.4, 0.05, GOLD), drum(0.07, 0.3, GOLD, 0).rotate(x=25).at(z=0.4)

    def core(phase):
        heart = group((resources.gem(phase) + resources.motes(phase)).scale(1.3 + 0.07 * step), level > 8
                      and resources.gem(phase).scale(0.36).at(0, 0.55, 0.62).around(3, 120 * phase), level > 9
                      and group(halo, spike.around(8, -45 * phase)).at(y=1.0))
        return group(heart.at(y=rise + 0.04 * props.wave(phase)), level > 7
                     and (bolt(phase, x, z) for x, z in SIDE_CORNERS), level > 9
                     and drum(0.2, rise - basin - 0.4, POWER, 0.07).at(y=basin)).at(y=FLOOR)

    return Look(body, rise + 1.0 + 0.12 * step, loop=looped(core), cover=(cage + pylons).at(y=FLOOR))


def battery(level):
    style, step = tier(level), level - FIRST_LEVEL
    plinth, tall = 0.3 + 0.06 * step, 1.9 + 0.1 * step
    flanks = [(-0.78, 0.72, 0.42, 1.25 + 0.12 * step), (0.72, -0.78, 0.42, 1.25 + 0.12 * step)]
    front = [(-0.6, -0.6, 0.52, 0.7)] if level < 7 else [(-0.84, -0.2, 0.33, 0.8), (-0.2, -0.84, 0.33, 0.8)]
    cells = [(0.38, 0.38, 0.72, tall), *flanks, *front, *[(-0.88, -0.88, 0.27, 0.4)] * (level > 7)]
    floor = FLOOR + plinth
    top = floor + tall + 0.5
    prong = group(tube(curve((0, 0, 0.55), (0, 0.35, 0.8), (0, 0.7, 0.45)), 0.07, GOLD, 0.035),
                  ball(0.08, POWER).at(0, 0.72, 0.44))
    crest = group(level > 7 and prong.around(4), level > 8 and (resources.gem(0) + resources.motes(0)).at(y=0.8))
    bands = group(
        hoop(0.73, 0.04, style.trim).at(0.38, floor + 0.24 + tall * share, 0.38) for share in (0.55, 0.8)[:step])
    extras = (group(build.masonry(2.5, plinth, 2.5, style.masonry),
                    build.paving(2.56, 2.56, style.masonry, 0.06).at(y=plinth - 0.05)).at(y=FLOOR), bands,
              crest.at(0.38, top - 0.1, 0.38))
    look = resources.cell_bank(cells, style, glossy(style.roof), extras, floor, 1.7 + 0.3 * step)
    return replace(look, cover=look.cover + bands)
