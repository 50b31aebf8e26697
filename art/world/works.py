"""Building sites, scaffolds and rubble, by the width of the footprint."""
from random import Random

from kit.palette import matte, mottled
from kit.solids import ball, block, box, drum, group, rod, spread
from world import architecture as build, nature, props
from world.materials import ASHLAR, CANVAS, DARK_WOOD, EARTH, EMBER, IRON, ORANGE, PALE_WOOD, PLANK, STONE, WOOD

ROPE = matte("E4D0A0")


def _barrier(length):
    stripes = spread(max(3, round(length / 0.16)), length)
    return group((box(length / len(stripes), 0.11, 0.04, (ORANGE, CANVAS)[index % 2]).at(x, 0.2)
                  for index, x in enumerate(stripes)),
                 (block(0.07, 0.36, 0.07, WOOD).at(x * length / 2) for x in (-1, 1)))


def _ladder(height):
    return group((drum(0.022, height, PALE_WOOD).at(x) for x in (-0.11, 0.11)),
                 (box(0.22, 0.03, 0.03, PALE_WOOD).at(y=height / 2 + y)
                  for y in spread(round(height / 0.16), height))).rotate(x=14)


def _staging(length, height):
    """A run of scaffolding along x."""
    poles = [length * (index / max(1, round(length / 0.9)) - 0.5) for index in range(max(1, round(length / 0.9)) + 1)]
    return group(
        (drum(0.038, height + 0.25, matte("B8844C")).at(x, 0, z) + drum(0.05, 0.07, ROPE).at(x, height - 0.08, z)
         for x in poles for z in (-0.13, 0.13)),
        build.paving(length + 0.15, 0.26, "DDB070", 0.05, 0.13).at(y=height),
        (rod((a, 0.08, -0.15), (b, height - 0.05, -0.15), 0.024, PALE_WOOD) for a, b in zip(poles, poles[1:])))


def _crane(height):
    jib = height * 0.55
    return group(block(0.13, height, 0.13, WOOD),
                 block(jib + 0.3, 0.1, 0.1, WOOD).at(0.15 - jib / 2, height - 0.12),
                 rod((0, height * 0.6, 0), (-jib * 0.6, height - 0.1, 0), 0.035, PALE_WOOD),
                 block(0.22, 0.22, 0.2, IRON).at(0.26, height - 0.32),
                 drum(0.014, height * 0.3, ROPE).at(0.06 - jib, height * 0.62),
                 block(0.32, 0.22, 0.24, STONE).at(0.06 - jib, height * 0.62 - 0.22))


def site(width):
    side = width - 0.25
    ground = block(side, 0.05, side, EARTH) + nature.pebbles(Random(width), 3 * width, side * 0.42).at(y=0.03)
    if width == 1:
        return group(ground, _barrier(0.65).at(z=-0.3), props.crate(0.28).at(0.1, 0, 0.12))
    inner, columns = side - 0.7, width + 1
    heights = [0.19 * (1 + index) for index in range(columns)]
    walls = [
        build.masonry(inner / columns, height, 0.2, ASHLAR).at(x, 0, inner / 2)
        for x, height in zip(spread(columns, inner), heights)
    ]
    walls += [
        build.masonry(0.2, height, inner / columns, ASHLAR).at(inner / 2, 0, z)
        for z, height in zip(spread(columns, inner), heights)
    ]
    return group(ground, walls,
                 build.paving(inner * 0.7, inner * 0.7, PLANK, 0.1, 0.2).at(inner * 0.12, 0, inner * 0.12),
                 _staging(inner, 0.3 * width).at(z=side / 2 - 0.12),
                 _crane(0.8 + 0.35 * width).turn(20).at(side / 2 - 0.15, 0, -side * 0.3),
                 _barrier(side * 0.45).at(-side * 0.2, 0, 0.08 - side / 2),
                 _barrier(side * 0.45).turn(90).at(0.08 - side / 2, 0, -side * 0.2),
                 props.log_pile(2, 0.6).turn(90).at(0.25 - side / 2, 0.04, side * 0.27),
                 props.crate(0.3).at(side * 0.2, 0.04, 0.25 - side / 2), width > 2
                 and build.masonry(0.5, 0.38, 0.4, "C06C48").at(-inner * 0.33, 0.04, -inner * 0.33))


def scaffold(width):
    """Only along the two near sides, since it is drawn over the building."""
    edge, height = width / 2 - 0.17, 0.25 + 0.2 * width
    if width == 1:
        return _barrier(0.8).at(z=-0.42) + _barrier(0.8).turn(90).at(-0.42)
    run = edge * 1.15
    return group(
        _staging(run, height).at(edge - run / 2, 0, -edge),
        _staging(run, height).turn(90).at(-edge, 0, edge - run / 2),
        _ladder(height + 0.25).at(edge * 0.55, 0, -edge - 0.36),
        props.crate(0.24).at(-edge, height + 0.05, edge * 0.6),
        _barrier(edge * 0.65).at(-edge * 0.66, 0, -edge - 0.08),
        _barrier(edge * 0.65).turn(90).at(-edge - 0.08, 0, -edge * 0.66))


def rubble(width):
    chance, reach = Random(width), width * 0.4

    def strewn(count, make):
        return nature.scattered(
            chance, count, reach * 0.1, reach,
            lambda: make().rotate(chance.uniform(-25, 25), chance.uniform(0, 360), chance.uniform(-20, 20)))

    ash = group(nature.scattered(chance, 8, reach * 0.45, reach * 0.7, lambda: ball(reach * 0.45, "")),
                ball(reach * 0.8, ""))
    stumps = [
        build.masonry(0.36, height, 0.2, "8C8880").at(reach * 0.55 - 0.36 * index, 0, reach * 0.65)
        for index, height in enumerate((0.57, 0.38, 0.19)[:width])
    ]
    return group(
        ash.scale(1, 0.14 / reach, 1).paint(mottled("3C3632", "6C6054", 0.2)),
        strewn(4 * width * width, lambda: build.piece(0.24, 0.15, 0.16).paint(STONE)),
        strewn(3 * width, lambda: nature.rock(chance, 0.15, 0.22)),
        strewn(2 * width - 1, lambda: block(0.25 + 0.17 * width, 0.09, 0.1, chance.choice(
            (WOOD, DARK_WOOD))).at(y=0.12)), width > 1 and [
                stumps,
                strewn(3 * width, lambda: build.piece(0.22, 0.04, 0.22).paint(matte("34808C")).at(y=0.12)),
                strewn(2 * width, lambda: ball(0.04, EMBER).at(y=0.11))
            ])
