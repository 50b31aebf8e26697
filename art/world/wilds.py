"""Obstacles, decorations and trees, whose level is a variant."""
from random import Random

from kit.palette import glossy, matte
from kit.solids import block, box, drum, faceted, group, hoop, puck, rod, spread
from world import architecture as build, gloom, nature, props
from world.look import Look
from world.materials import ASHLAR, GLOOM_CRYSTAL, PALE_STONE, RED, SOIL, STONE, TURF, WOOD, luminous, mossy

GEM = luminous("087838", "2EDC78", "B8FFD8", 0.3)


def boulders(chance, variant):
    """Nine heaps of about a cell: three shapes in three kinds of stone."""
    stone = (mossy("8A8C94", "ABA9A4"), nature.SANDSTONE, mossy("545868", "787C8C"))[variant // 3 % 3]
    shapes = ([(0, 0, 0.38, 0.5),
               (-0.1, -0.32, 0.16, 0.18)], [(0.17, -0.08, 0.28, 0.62), (-0.04, 0.1, 0.27, 0.44),
                                            (-0.26, 0.14, 0.17, 0.22)], [(-0.05, 0.17, 0.32, 0.4),
                                                                         (0.22, -0.12, 0.22, 0.26),
                                                                         (-0.14, -0.2, 0.15, 0.15)])[variant % 3]
    extra = (nature.tuft(chance, 0.34).at(-0.36, 0, -0.05), nature.mushroom(0.09, RED).at(-0.3, 0, -0.22),
             props.crystals(0.55, GEM).at(0.05, 0, -0.36), nature.flower(chance, "FFFFFF").at(-0.32, 0,
                                                                                              -0.2))[variant % 4]
    return group((nature.rock(chance, radius, height, stone).at(x, 0, z) for x, z, radius, height in shapes), extra,
                 nature.pebbles(chance, 3, 0.42, stone),
                 nature.scattered(chance, 3, 0.35, 0.42, lambda: nature.tuft(chance, 0.17)))


def obstacle(variant):
    chance = Random(variant)
    if variant <= 9:
        return Look(boulders(chance, variant - 1), 1)
    if variant <= 15:
        growth = group(gloom.slime(chance, variant - 7), variant % 2 and gloom.toadstool(0.13, 2.6).at(0.22, 0, -0.1))
    elif variant <= 17:
        growth = gloom.grass(chance, 0.55 + 0.2 * (variant - 16))
    else:
        growth = gloom.vines(chance, 2 + variant % 3, 0.22, 0.85)
    return Look(gloom.stain(chance, 0.45) + growth, 1.1)


def obstacle2x2(variant):
    chance = Random(100 + variant)
    if variant <= 4:
        return Look(
            boulders(chance, (0, 4, 8, 1)[variant - 1]).scale(1.9) + nature.bush(chance).scale(0.7).at(0.55, 0, -0.6),
            1.7)
    if variant <= 9:
        centre = (gloom.toadstool(0.55, 1.5), gloom.tree(chance).scale(0.8), props.crystals(2.3, GLOOM_CRYSTAL),
                  gloom.tree(chance, False).scale(0.8),
                  gloom.toadstool(0.36, 3).rotate(z=10) + gloom.toadstool(0.3, 2.2).rotate(x=-25))[variant - 5]
        return Look(gloom.bunch(chance, 0.85, centre), 1.9)
    growth = (group(
        gloom.grass(chance, 1.1),
        nature.scattered(chance, variant - 5, 0.45, 0.6, lambda: gloom.grass(chance, chance.uniform(0.5, 0.8))))
              if variant <= 11 else gloom.vines(chance, variant - 8, 0.55, 1.35))
    return Look(gloom.stain(chance, 0.9) + growth, 1.6)


def _column(height):
    return group(block(0.46, 0.14, 0.46, STONE), faceted(10, [(0.18, 0.14), (0.16, height)], PALE_STONE), height > 1.2
                 and block(0.44, 0.13, 0.44, PALE_STONE).at(y=height))


def _ruins(chance, variant):
    remains = ([(_column(height).at(x, 0, z) for x, z, height in ((-0.8, 0.8, 1.4), (0.1, 0.8, 1.4), (0.85, 0.8, 0.9),
                                                                  (0.85, -0.2, 0.55), (-0.8, -0.3, 0.35))),
                block(1.5, 0.22, 0.42, PALE_STONE).at(-0.35, 1.53, 0.8),
                _column(1.1).rotate(x=88).turn(70).at(-0.5, 0.2, -0.85)],
               [(build.masonry(0.42, height, 0.28, ASHLAR).at(x, 0, 0.9)
                 for x, height in zip(spread(5, 2.1), (0.4, 0.95, 1.33, 1.52, 1.14))),
                (build.masonry(0.28, height, 0.42, ASHLAR).at(0.9, 0, z)
                 for z, height in zip(spread(4, 1.7), (0.2, 0.57, 0.76, 1.14))),
                build.window(0.3, 0.5, PALE_STONE, matte("282030")).at(0.2, 0.55, 0.76),
                props.barrel().rotate(x=90).turn(30).at(-0.3, 0.17, -0.2)], [
                    build.round_masonry(0.75, 0.76, ASHLAR),
                    drum(0.58, 0.77, matte("38323C")),
                    build.on_round(build.arch(0.42, 0.6, 0.12, matte("282030")), 0.72, 60),
                    build.weathered([
                        build.piece(0.34, 0.19, 0.17).at(0, 0.76 + 0.19 * row, 0.68).turn(26 * (index + row / 2) - 50)
                        for row in range(4) for index in range(8 - 2 * row)
                    ], ASHLAR)
                ])[variant - 1]
    return group(
        build.paving(2.3, 2.3, "94947E", 0.07), remains,
        nature.scattered(chance, 9, 0.8, 1.3, lambda: nature.rock(chance, chance.uniform(0.1, 0.2), 0.22, STONE)),
        nature.scattered(chance, 9, 0.9, 1.3, lambda: nature.tuft(chance, 0.28)),
        nature.bush(chance).at(-1.0, 0, 0.4),
        gloom.vine(chance, 0.8).at(0.9, 0, -0.9))


def obstacle3x3(variant):
    chance = Random(200 + variant)
    if variant <= 3:
        return Look(_ruins(chance, variant), 2)
    centre = (gloom.tree(chance).scale(1.25), gloom.toadstool(0.8, 1.7) + gloom.toadstool(0.45, 2).rotate(x=-28),
              gloom.tree(chance, False).scale(1.2) + gloom.vines(chance, 4, 0.8, 1.1),
              gloom.slime(chance, 6).scale(2.3) + props.crystals(2.4, GLOOM_CRYSTAL).at(0.1, 0.3, 0.6),
              nature.scattered(chance, 3, 0.5, 0.55,
                               lambda: gloom.tree(chance).scale(chance.uniform(0.7, 1))))[variant - 4]
    return Look(gloom.bunch(chance, 1.3, centre), 2.8)


def _bed(chance, colours):
    return group((nature.flower(chance, chance.choice(colours)).scale(1.25).at(x, 0.1, z) for x in spread(3, 0.62)
                  for z in spread(3, 0.62)))


def _well():
    return group(build.round_masonry(0.34, 0.36, ASHLAR), drum(0.22, 0.365, glossy("3C9CD0")),
                 (block(0.07, 0.85, 0.07, WOOD).at(x) for x in (-0.3, 0.3)),
                 rod((-0.38, 0.62, 0), (0.38, 0.62, 0), 0.035, WOOD),
                 props.barrel().scale(0.4).at(y=0.42),
                 build.gable_roof(0.55, 0.36, 0.26, "E26E3A", WOOD).at(y=0.82))


def decoration(variant):
    chance = Random(300 + variant)
    square = block(0.84, 0.13, 0.84, WOOD) + box(0.7, 0.14, 0.7, SOIL)
    ring = build.round_masonry(0.44, 0.15, ASHLAR) + drum(0.32, 0.155, SOIL)
    lawn = block(0.88, 0.06, 0.88, TURF)
    models = (lambda: square + _bed(chance, ("F04858", "FFFFFF", "FF90B8")),
              lambda: ring + _bed(chance, ("6888FF", "FFFFFF", "60C8FF")).scale(0.85, 1, 0.85),
              lambda: square + _bed(chance, ("FFDC30", )), lambda: group(lawn, (nature.tuft(chance, 0.3).at(x, 0.05, z)
                                                                                for x in spread(3, 0.8)
                                                                                for z in spread(3, 0.8))),
              lambda: group(lawn,
                            (puck(0.13, 0.09, PALE_STONE).at(x, 0, 0.12 * props.wave(x)) for x in spread(3, 0.85)),
                            (nature.tuft(chance, 0.26).at(x, 0.05, z) for x in (-0.25, 0.25) for z in (-0.3, 0.3))),
              lambda: group(lawn, nature.tuft(chance, 0.62, matte("A8C850"), 12, 0.04),
                            nature.scattered(chance, 5, 0.3, 0.35, lambda: nature.flower(chance, "FFFFFF"))),
              lambda: group(
                  block(0.74, 0.5, 0.74, matte(nature.SUMMER[0])),
                  nature.foliage(chance, [(x, y, z, 0.17) for x in spread(3, 0.8) for z in spread(3, 0.8)
                                          for y in (0.17, 0.43)], nature.SUMMER, 0.075)), _well)
    return Look(models[variant - 1](), 1.3)


def decore_tree(variant):
    chance = Random(400 + variant)
    trees = (lambda: nature.broadleaf(chance, nature.SUMMER, RED), lambda: nature.pine(chance),
             lambda: nature.broadleaf(chance, nature.BLOSSOM), lambda: nature.poplar(chance, nature.SPRING),
             lambda: nature.broadleaf(chance, nature.AUTUMN))
    return Look(group(trees[variant - 1]().scale(0.8), hoop(0.3, 0.055, STONE).at(y=0.02), drum(0.3, 0.04, SOIL)), 1.9)
