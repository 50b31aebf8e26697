"""Trees, rocks and brambles for the land around the field, and the clouds over locked areas."""
from random import Random

from PIL import ImageFilter

from kit.palette import glossy
from kit.solids import ball, blob, drum, group, polar
from pipeline.atlas import Atlas
from pipeline.povray import Shot, render
from pipeline.sheet import contact_sheet
from pipeline.sprite import Sprite
from world import gloom, nature, wilds
from world.materials import EARTH, RED, TURF
from world.stage import STUDIO

CLOUD_PIXELS_PER_UNIT = 16  # soft enough to be drawn large from few pixels
DEEP = ("1E5834", "5CA840")


def build():
    chance = Random(9)
    shown = {}
    for name, shots in (("wild", _wild(chance)), ("gloom", _gloom(chance))):
        atlas = Atlas(f"scenery/{name}")
        for key, sprite in render(shots, STUDIO).items():
            shown[f"{name}/{atlas.add(key, sprite)}"] = sprite
        atlas.save()
    clouds = Atlas("scenery/clouds", CLOUD_PIXELS_PER_UNIT, palette=False)
    for key, sprite in render(_numbered("cloud", [_cloud(chance) for _ in range(4)], 3, 2, shadow=False, outline=False),
                              STUDIO).items():
        clouds.add(key, _softened(sprite))
    clouds.save()
    contact_sheet("scenery", shown | clouds.sprites)


def _numbered(name, models, reach, height, **options):
    return {f"{name}_{index + 1}": Shot(model, reach, height, **options) for index, model in enumerate(models)}


def _wild(chance):
    trees = [
        nature.broadleaf(chance, nature.SUMMER),
        nature.pine(chance),
        nature.broadleaf(chance, DEEP),
        nature.pine(chance, ("1C5050", "489C78"), 6),
        nature.poplar(chance, nature.SUMMER),
        nature.broadleaf(chance, nature.SPRING),
        nature.pine(chance, DEEP, 4),
        nature.broadleaf(chance, nature.AUTUMN)
    ]
    groves = [
        group(trees[kind].scale(chance.uniform(1.2, 1.6)).turn(chance.uniform(0, 360)).at(
            *polar(1.75 * (index > 0), 60 * index + chance.uniform(-14, 14))) for index, kind in enumerate(kinds)) +
        nature.scattered(chance, 5, 2.1, 2.4, lambda: nature.bush(chance, DEEP).scale(1.4))
        for kinds in ((3, 1, 1, 6, 1, 3, 6), (0, 2, 0, 5, 2, 4, 2), (1, 2, 3, 0, 6, 2, 1))
    ]
    bushes = [
        nature.bush(chance, colours, berries).scale(1.6)
        for colours, berries in ((nature.SUMMER, None), (DEEP, "F04848"), (nature.SPRING, "FFFFFF"), (nature.SUMMER,
                                                                                                      "7090FF"))
    ]
    flowers = [
        group(nature.scattered(chance, 9, 0.1, 0.6, lambda: nature.flower(chance, colour).scale(1.3)),
              nature.scattered(chance, 6, 0.2, 0.7, lambda: nature.tuft(chance, 0.26)),
              nature.mushroom(0.1, RED).at(0.3, 0, -0.3)) for colour in ("FFFFFF", "FFD838", "FF88B0")
    ]
    return (_numbered("tree", [tree.scale(1.45) for tree in trees], 1.4, 3.6) | _numbered("grove", groves, 3.3, 3.8)
            | _numbered("rock", [
                wilds.boulders(chance, variant).scale(size)
                for variant, size in ((0, 1.6), (1, 2.4), (2, 2.6), (7, 1.8))
            ], 1.4, 2.1)
            | _numbered("bush", bushes, 0.9, 1) | _numbered("flowers", flowers, 0.9, 0.5, outline=False) | {
                "pond": Shot(_pond(chance), 2.6, 0.9, outline=False)
            })


def _pond(chance):
    pools = ((0, 0, 1.35), (0.7, -0.6, 1.0), (-0.55, 0.75, 0.9))
    reed = drum(0.015, 0.6, TURF) + ball(0.035, glossy("6C4424")).scale(1, 2.6, 1).at(y=0.6)
    return group((drum(radius + grow, height, paint).at(x, 0, z) for x, z, radius in pools
                  for grow, height, paint in ((0.22, 0.02, EARTH), (0, 0.03, glossy("68C8D8")),
                                              (-0.16, 0.035, glossy("44ACD0")), (-0.45, 0.04, glossy("3498C8")))),
                 nature.scattered(chance, 6, 0.4, 1.0,
                                  lambda: drum(0.13, 0.05, TURF) + ball(0.05, glossy("FFB0D0")).at(0.03, 0.07)),
                 nature.scattered(chance, 8, 1.6, 1.75, lambda: nature.rock(chance, chance.uniform(0.14, 0.3), 0.25)),
                 nature.scattered(chance, 5, 1.4, 1.6,
                                  lambda: nature.tuft(chance, 0.45) + reed.rotate(x=9).at(z=0.06).around(3)))


def _gloom(chance):
    return (_numbered(
        "tree",
        [gloom.stain(chance, 0.7) + gloom.tree(chance, leafy).scale(1.4)
         for leafy in (True, False, True, False)], 1.5, 3.2)
            | _numbered("thicket", [gloom.thicket(chance) for _ in range(3)], 1.9, 2))


def _cloud(chance):
    billows = [(*polar(reach,
                       chance.uniform(0, 40) + 360 * index / count, height), radius * chance.uniform(0.75, 1.15))
               for count, reach, height, radius in ((3, 0.5, 0.75, 0.75), (8, 1.35, 0.45, 0.6), (15, 2.0, 0.4, 0.42))
               for index in range(count)]
    billows += [(x + dx, y + dy, z + dz, radius * chance.uniform(0.35, 0.5)) for x, y, z, radius in billows
                for _ in range(7)
                for dx, dy, dz in [polar(radius * 0.72, chance.uniform(0, 360), radius * chance.uniform(-0.2, 0.55))]]
    vapour = "texture { pigment { slope y color_map { [0.35 srgb <0.72, 0.7, 0.92>] [0.85 srgb 0.98] } } finish { emission 0.5 diffuse 0.36 } }"
    return blob([(*at, radius * 0.82) for *at, radius in billows], vapour)


def _softened(sprite):
    image = sprite.cropped((-6, -6, sprite.image.width + 6, sprite.image.height + 6)).image
    return Sprite(image.convert("RGBa").filter(ImageFilter.GaussianBlur(1.2)).convert("RGBA"))
