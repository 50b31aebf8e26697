"""Rocks and plants. Each takes a Random, so that no two are alike and each is the same at every build."""
from kit.palette import matte, mix, mottled
from kit.solids import ball, curve, dome, drum, group, loft, polar, rod, tube
from world.materials import CANVAS, TURF, WOOD

GRANITE = mottled("8A8C94", "ABA9A4", 0.25)
SANDSTONE = mottled("A8825C", "C8A478", (0.6, 0.1, 0.6))
SUMMER, SPRING, AUTUMN, BLOSSOM, FIR = (("2C6E34", "8CC83E"), ("4A8C2C", "C4DE52"), ("C2501E", "FFC03C"),
                                        ("D0588C", "FFC8DA"), ("1A5A48", "4CA05A"))


def rock(chance, radius, height, texture=GRANITE):
    sides = 7
    angles = [360 * (side + chance.uniform(-0.25, 0.25)) / sides for side in range(sides)]
    bulges = [chance.uniform(0.82, 1.08) for _ in angles]
    rings = [[
        polar(radius * width * bulge * chance.uniform(0.93, 1.07), angle + 20 * share,
              height * share * chance.uniform(0.9, 1.08)) for angle, bulge in zip(angles, bulges)
    ] for width, share in ((0.92, 0), (1, 0.3), (0.82, 0.72), (0.45, 0.97), (0.05, 1))]
    return loft(rings, texture).turn(chance.uniform(0, 360))


def scattered(chance, count, inner, outer, make):
    """`count` results of `make()` in a ring, evenly enough that none hides another."""
    start = chance.uniform(0, 360)
    return group(make().at(*polar(chance.uniform(inner, outer), start + 360 *
                                  (index + chance.uniform(-0.3, 0.3)) / count)) for index in range(count))


def pebbles(chance, count, reach, texture=GRANITE):
    return scattered(chance, count, reach * 0.8, reach, lambda: rock(chance, chance.uniform(0.06, 0.11), 0.1, texture))


def tuft(chance, height=0.2, texture=TURF, blades=6, thickness=0.028):
    return group(
        tube(curve((0, 0, 0), (0, tall * 0.8, tall *
                               0.1), (0, tall, tall * chance.uniform(0.25, 0.7)), steps=3), thickness, "", 0.005).at(
                                   z=thickness).turn(360 * blade / blades + chance.uniform(0, 40))
        for blade in range(blades) for tall in [height * chance.uniform(0.65, 1.1)]).paint(texture)


def flower(chance, colour):
    height = chance.uniform(0.16, 0.27)
    head = ball(0.036, matte(colour)).scale(1, 0.6, 1).at(z=0.045).around(5) + ball(0.028, matte("F8A820")).at(y=0.015)
    return group(drum(0.012, height, TURF),
                 ball(0.05, TURF).scale(0.6, 0.4, 1.2).at(0, 0.06, 0.05).around(3, chance.uniform(0, 90)),
                 head.rotate(x=-22).turn(chance.uniform(10, 80)).at(y=height))


def mushroom(radius, cap, spots=CANVAS, stalk=CANVAS, tall=1.1):
    freckles = (ball(radius * 0.17, spots).at(y=radius * 0.9).rotate(x=tilt).around(count, tilt)
                for tilt, count in ((25, 3), (62, 6)))
    return drum(radius * 0.4, radius * tall, stalk, radius * 0.28) + group(dome(radius, cap), freckles).scale(
        1, 0.72, 1).at(y=radius * tall)


def foliage(chance, lobes, colours, leaf=0.13):
    """Lobes of (x, y, z, radius) covered in leaves, which are paler towards the top."""
    shades = [[] for _ in range(5)]
    for x, y, z, radius in lobes:
        count = round(9 * (radius / leaf)**2)
        for index in range(count):
            tilt = 125 * ((index + 0.5) / count)**0.62
            shade = min(4, max(0, round(4.2 - tilt / 32 + chance.uniform(-0.7, 0.7))))
            shades[shade].append(
                ball(leaf * chance.uniform(0.8, 1.15),
                     "").scale(0.9, 0.45,
                               1.25).rotate(x=-18).at(y=radius * chance.uniform(0.92, 1.03)).rotate(x=tilt).turn(
                                   index * 137.5).at(x, y, z))
    return group((ball(radius * 0.93, matte(colours[0])).at(x, y, z) for x, y, z, radius in lobes),
                 (group(leaves).paint(matte(mix(*colours, index / 4))) for index, leaves in enumerate(shades)))


def trunk(radius, height, texture=WOOD):
    return group(drum(radius, height, "", radius * 0.65),
                 rod((0, radius * 1.6, 0), (0, 0, radius * 1.9), radius * 0.7, "",
                     radius * 0.3).around(5, 20)).paint(texture)


def broadleaf(chance, colours, fruit=None):
    start = chance.uniform(0, 360)
    lobes = [(0, 1.55, 0, 0.5)] + [
        (*polar(0.42, start + 90 * index, chance.uniform(1.0, 1.25)), chance.uniform(0.33, 0.42)) for index in range(4)
    ]
    return group(
        trunk(0.14, 1.2), (rod((0, 0.55, 0), lobe[:3], 0.06, WOOD) for lobe in lobes), foliage(chance, lobes, colours),
        fruit and (ball(0.065, fruit).at(y=radius + 0.05).rotate(
            x=chance.uniform(35, 90)).turn(angle + chance.uniform(-20, 20)).at(x, y, z) for x, y, z, radius in lobes
                   for angle in (160, 225, 290)))


def poplar(chance, colours):
    return trunk(0.1, 0.8) + foliage(chance, [(0, 0.85, 0, 0.38), (0, 1.25, 0, 0.37), (0, 1.62, 0, 0.29),
                                              (0, 1.92, 0, 0.18)], colours, 0.11)


def pine(chance, colours=FIR, tiers=5):

    def skirt(index):
        radius, count = 0.72 - 0.5 * index / (tiers - 1), 13 - index
        boughs = (ball(1, "").scale(0.15, 0.07,
                                    radius * 0.66).at(z=radius * 0.62).rotate(x=chance.uniform(33, 43)).turn(
                                        360 * (bough + index / 2) / count) for bough in range(count))
        return group(boughs,
                     drum(radius * 0.62, radius * 0.9, "",
                          0).at(y=-radius * 0.42)).paint(matte(mix(*colours,
                                                                   index / (tiers - 1)))).at(y=0.95 + 0.27 * index)

    tip = drum(0.19, 0.48, matte(colours[1]), 0).at(y=0.63 + 0.27 * tiers)
    return trunk(0.11, 0.8) + group(skirt(index) for index in range(tiers)) + tip


def bush(chance, colours=SUMMER, berries=None):
    lobes = [(0, 0.2, 0, 0.28), (0.22, 0.12, -0.16, 0.2), (-0.2, 0.12, 0.12, 0.21)]
    return group(
        foliage(chance, lobes, colours, 0.085), berries
        and (ball(0.042, matte(berries)).at(y=radius + 0.03).rotate(x=chance.uniform(15, 75)).turn(
            chance.uniform(130, 320)).at(x, y, z) for x, y, z, radius in lobes for _ in range(4)))
