"""Walls, floors, roofs and openings. The camera sees the -x (sunlit) and -z faces; a flat part faces -z."""
import math
from random import Random

from kit.palette import matte, mix
from kit.solids import Solid, ball, block, box, drum, extrude, faceted, group, hoop, polar, puck, rod, spread
from world.materials import DARK_WOOD, GOLD, IRON, LAMP, PLANK, PLASTER, SOOT, STONE, WOOD

# Bricks and shingles come by the thousand, so they are all copies of one mesh.
DECLARATIONS = f"#declare Piece = {block(1, 1, 1, '', 0.13)}"


def piece(width, height, depth):
    return Solid("object", "Piece").scale(width, height, depth)


def weathered(pieces, colour, contrast=1.0):
    """Paints each piece in one of a few shades of a colour."""
    shades = [
        mix(colour, "20203A", 0.16 * contrast),
        mix(colour, "20203A", 0.06 * contrast), colour,
        mix(colour, "FFF6D8", 0.13 * contrast)
    ]
    heaps, chance = [[] for _ in shades], Random(7)
    for one in pieces:
        chance.choice(heaps).append(one)
    return group(group(heap).paint(matte(shade)) for heap, shade in zip(heaps, shades) if heap)


def mortar(colour):
    return matte(mix(colour, "201820", 0.5))


def bond(length, size, row):
    """The (middle, length) of each piece in a course; odd courses begin and end with a half."""
    count = max(1, round(length / size))
    joints = [0, *((index + (0.5 if row % 2 else 1)) / count for index in range(count - 1 + row % 2)), 1]
    return [(length * ((a + b) / 2 - 0.5), length * (b - a)) for a, b in zip(joints, joints[1:])]


def on_left(part, width, along=0, y=0):
    """Mounts a flat part on the sunlit wall of a centred building."""
    return part.turn(90).at(-width / 2, y, along)


def on_right(part, depth, along=0, y=0):
    return part.at(along, y, -depth / 2)


def on_round(part, radius, degrees, y=0):
    """Mounts a flat part on a round wall; 45 degrees faces the camera."""
    return part.at(0, y, -radius).turn(degrees)


def at_corners(part, width, depth=None):
    return group(part.at(x * width / 2, 0, z * (depth or width) / 2) for x in (-1, 1) for z in (-1, 1))


def masonry(width, height, depth, colour):
    """Coursed stone, or boards if the colour is that of planks."""
    rows = max(1, round(height / 0.19))
    size = 1.2 if colour == PLANK else 0.36

    def face(length):
        return [
            piece(span, height / rows, 0.12).at(x, row * height / rows, 0.05) for row in range(rows)
            for x, span in bond(length, size, row)
        ]

    bricks = [on_right(one, depth) for one in face(width)] + [on_left(one, width) for one in face(depth)]
    return weathered(bricks, colour) + box(width - 0.04, height - 0.01, depth - 0.04, mortar(colour))


def round_masonry(radius, height, colour, top_radius=None):
    rows, top = max(1, round(height / 0.19)), top_radius or radius
    count = max(8, round(radius * 19))
    bricks = []
    for row in range(rows):
        reach = radius + (top - radius) * (row + 0.5) / rows
        bricks += [
            piece(2 * math.pi * reach / count * 1.03, height / rows,
                  0.16).at(0, row * height / rows, reach - 0.07).turn(360 * (index + row / 2) / count)
            for index in range(count)
        ]
    return weathered(bricks, colour) + drum(radius - 0.05, height - 0.01, mortar(colour), top - 0.05)


def paving(width, depth, colour, height=0.12, size=0.46):
    rows = max(1, round(depth / size))
    flags = [
        piece(span, height, depth / rows * 1.04).at(x, 0, z) for row, z in enumerate(spread(rows, depth))
        for x, span in bond(width, size * 1.2, row)
    ]
    return weathered(flags, colour, 0.8) + box(width - 0.06, height * 0.8, depth - 0.06, mortar(colour))


def round_paving(radius, colour, height=0.12):
    rings = [radius - 0.19 - 0.36 * index for index in range(int(radius / 0.36))]
    flags = [
        piece(2 * math.pi * (ring + 0.13) / count, height + 0.004 * (index % 2),
              0.38).at(z=ring).turn(360 * index / count) for ring in rings for count in [max(5, round(ring * 14))]
        for index in range(count)
    ]
    return weathered(flags, colour, 0.8) + drum(radius - 0.05, height * 0.85, mortar(colour))


def storey(width, height, depth, tier, wall=PLASTER):
    """Framed walls: boards at first, then plaster over a stone footing."""
    post = block(0.17, height, 0.17, tier.trim)
    walls = masonry(width, height, depth, PLANK) if tier.rank == 1 else group(
        box(width, height, depth, wall), masonry(width + 0.05, min(0.38, height * 0.3), depth + 0.05, tier.masonry))
    return group(walls, at_corners(post, width - 0.05, depth - 0.05),
                 block(width + 0.1, 0.11, depth + 0.1, tier.trim).at(y=height - 0.11))


def _slope(eave, ridge, run, rise):
    """Shingles on a face that looks towards -z and narrows from `eave` to `ridge` as it climbs to the origin's axis."""
    length, pitch = math.hypot(run, rise), math.degrees(math.atan2(rise, run))
    rows = max(2, round(length / 0.22))
    return [
        piece(span * 1.02, 0.055, length / rows * 1.3).rotate(x=11 - pitch).at(x, rise * share, -run * (1 - share))
        for row in range(rows) for share in [(row + 0.45) / rows]
        for x, span in bond(eave + (ridge - eave) * share, 0.25, row)
    ]


def gable_roof(length, span, rise, colour, trim, gable=PLASTER):
    """Its ridge runs along x, so its gable is in the sun."""
    run, overhang = span / 2 + 0.14, length + 0.26
    side = _slope(overhang, overhang, run, rise)
    pitch = math.degrees(math.atan2(rise, run))
    barge = block(0.1, 0.13, math.hypot(run, rise) + 0.08, trim).rotate(x=-pitch).at(0, rise / 2 - 0.03, -run / 2)
    return group(weathered(side + [one.turn(180) for one in side], colour),
                 extrude([(-run + 0.06, 0), (run - 0.06, 0), (0, rise - 0.04)], length, gable).turn(90),
                 (barge.at(x=x * overhang / 2).around(2) for x in (-1, 1)),
                 block(overhang + 0.16, 0.12, 0.13, trim).at(y=rise - 0.01))


def hip_roof(side, rise, colour, trim, top=0.0):
    """A square roof that climbs to a point, or to a flat of side `top`."""
    eave = side + 0.3
    face = [one.at(z=-top / 2) for one in _slope(eave, top, (eave - top) / 2, rise)]
    hip = rod((eave / 2, 0.04, eave / 2),
              (top / 2, rise + 0.04, top / 2), 0.06, trim) + ball(0.075, trim).at(eave / 2, 0.04, eave / 2)
    return group(weathered([one.turn(90 * quarter) for quarter in range(4) for one in face], colour), hip.around(4),
                 faceted(4, [(eave * 0.69, 0), (top * 0.69, rise)], mortar(colour)))


def cone_roof(radius, rise, colour, tip=GOLD):
    length, pitch = math.hypot(radius, rise), math.degrees(math.atan2(rise, radius))
    rows = max(3, round(length / 0.21))
    shingles = []
    for row in range(rows):
        share = (row + 0.4) / rows
        reach = radius * (1 - share)
        count = max(5, round(reach * 28))
        shingles += [
            piece(2 * math.pi * (reach + 0.06) / count, 0.05,
                  length / rows * 1.3).rotate(x=10 - pitch).at(0, rise * share,
                                                               -reach).turn(360 * (index + row / 2) / count)
            for index in range(count)
        ]
    return group(weathered(shingles, colour), drum(radius, rise, mortar(colour), 0), finial(tip).at(y=rise - 0.08))


def finial(texture):
    return group(drum(0.1, 0.16, texture, 0.04),
                 ball(0.08, texture).at(y=0.19),
                 drum(0.035, 0.2, texture, 0).at(y=0.24))


def battlements(side, colour, count=4):
    merlons = [
        piece(side / count * 0.62, 0.2, 0.17).at(x * count / (count - 1) * (1 - 0.62 / count), 0.14,
                                                 0.085 - side / 2).turn(90 * quarter) for quarter in range(4)
        for x in spread(count, side)
    ]
    return weathered(merlons, colour) + block(side, 0.16, side, matte(mix(colour, "20203A", 0.12)))


def round_tower(radius, height, tier, roof):
    return group(round_masonry(radius, height, tier.masonry),
                 puck(radius + 0.07, 0.12, tier.trim).at(y=height - 0.1),
                 on_round(window(0.17, 0.3, tier.trim), radius, 55, height - 0.58),
                 cone_roof(radius + 0.17, radius * 2, roof, tier.fitting).at(y=height))


def arch(width, height, depth, texture):
    """A flat shape with a round head."""
    radius = width / 2
    head = [(radius * math.cos(math.pi * step / 8), height - radius + radius * math.sin(math.pi * step / 8))
            for step in range(9)]
    return extrude([(-radius, 0), (radius, 0), *head], depth, texture)


def door(width, height, frame, leaf=WOOD):
    return group(arch(width + 0.16, height + 0.08, 0.12, frame), arch(width, height, 0.14, SOOT),
                 arch(width - 0.04, height - 0.02, 0.16, leaf), box(0.02, height - 0.03, 0.17, DARK_WOOD),
                 (box(width - 0.04, 0.04, 0.18, IRON).at(y=height * share) for share in (0.2, 0.6)),
                 (ball(0.03, GOLD).at(x, height * 0.42, -0.1) for x in (-0.06, 0.06)))


def window(width, height, frame, light=LAMP):
    return group(
        arch(width + 0.1, height + 0.05, 0.09, frame), arch(width, height, 0.11, light), width > 0.2
        and [box(0.028, height, 0.13, DARK_WOOD),
             box(width, 0.028, 0.13, DARK_WOOD).at(y=height * 0.45)],
        block(width + 0.16, 0.06, 0.18, frame).at(y=-0.05))


def upright(solid):
    """Tips something that stands on the ground so that its top faces -z."""
    return solid.rotate(x=-90)


def porthole(radius, frame, light=LAMP):
    return upright(hoop(radius, 0.04, frame).at(y=0.04) + drum(radius, 0.045, light))


def studs(count, radius, texture, size=0.035):
    return group(ball(size, "").at(*polar(radius, 360 * index / count)) for index in range(count)).paint(texture)


def chimney(height, colour="A8664A", side=0.3):
    return group(masonry(side, height, side, colour),
                 block(side + 0.1, 0.1, side + 0.1, STONE).at(y=height),
                 box(side - 0.1, 0.105, side - 0.1, SOOT).at(y=height))
