"""All that the gloom grows: violet, with a sickly green glow."""
from random import Random

from kit.palette import glossy, glowing, matte, mottled
from kit.solids import ball, blob, curve, drum, group, hoop, polar, rod, spread, tube
from world import architecture as build, nature, props
from world.architecture import on_round
from world.look import Look
from world.materials import GLOOM_BARK, GLOOM_CRYSTAL, GLOOM_FLESH, GLOOM_GLOW, SOOT

BONE = matte("E4D8C4")
STALK = glowing("D8C4E8", 0.15)
CAP = glossy("B444BC")
BLIGHT = mottled("342C48", "50446C", 0.12)
LEAVES = ("342470", "A478EC")


def stain(chance, radius):
    return group(nature.scattered(chance, 7, radius * 0.4, radius * 0.62, lambda: ball(radius * 0.42, "")),
                 ball(radius * 0.7, "")).scale(1, 0.05 / radius, 1).paint(BLIGHT)


def toadstool(radius, tall=1.3):
    return nature.mushroom(radius, CAP, GLOOM_GLOW, STALK, tall)


def slime(chance, lumps):
    eye = ball(0.07, GLOOM_GLOW) + ball(0.04, SOOT).scale(0.55, 1, 1.1).at(0, 0.036, -0.012)
    balls = [(0, 0.12, 0, 0.24), (0.1, 0.16, -0.08, 0.1 + 0.012 * lumps)]
    balls += [(*polar(chance.uniform(0.22, 0.32), 360 * index / lumps + chance.uniform(0, 50), 0.03),
               chance.uniform(0.08, 0.15)) for index in range(lumps)]
    return group(
        blob(balls, glossy(chance.choice(("9048D8", "B848C8", "7058E4")))) & drum(1, 1, GLOOM_FLESH),
        (eye.scale(chance.uniform(0.8, 1.25)).at(y=0.26).rotate(x=-chance.uniform(35, 60)).turn(45 + angle).at(y=0.13)
         for angle in spread(1 + lumps % 3, 45 * (1 + lumps % 3))),
        nature.scattered(chance, 3, 0.3, 0.4, lambda: ball(chance.uniform(0.035, 0.06), GLOOM_GLOW).at(y=0.07)))


def grass(chance, height):
    return group(
        nature.tuft(chance, height, matte("7C40C0"), 8, 0.05),
        nature.scattered(chance, 4, 0.16, 0.24, lambda: nature.tuft(chance, height * 0.6, matte("A868E0"), 5, 0.04)),
        nature.scattered(
            chance, 3, 0.08, 0.2,
            lambda: drum(0.014, height, GLOOM_BARK) + ball(0.045, GLOOM_GLOW).scale(1, 1.8, 1).at(y=height)))


def vine(chance, height, thickness=0.075):
    """A thorny shoot that curls over and carries a glowing bud."""
    sway = height * chance.uniform(0.3, 0.5)
    path = curve((0, 0, 0), (-sway, height * 0.5, 0.1), (-sway * 0.3, height * 1.35, 0), (sway * 1.4, height * 1.05, 0),
                 (sway * 0.75, height * 0.62, 0), steps=12)
    thorns = (drum(thickness * 0.5, thickness * 2.3, STALK, 0).rotate(x=80).turn(137 * index).at(*at)
              for index, at in enumerate(path[1:9]))
    return group(tube(path, thickness, mottled("6C34A4", "A458D8", 0.1), thickness * 0.3), thorns,
                 ball(thickness * 0.95, GLOOM_GLOW).at(*path[-1])).turn(chance.uniform(0, 360))


def vines(chance, count, reach, height):
    return nature.scattered(chance, count, reach * 0.3, reach,
                            lambda: vine(chance, height * chance.uniform(0.65, 1.1), 0.045 + 0.04 * height))


def tree(chance, leafy=True):
    fork = (chance.uniform(-0.15, 0.15), 0.85, chance.uniform(-0.15, 0.15))
    tips = [
        polar(chance.uniform(0.45, 0.65), 90 * index + chance.uniform(0, 50), chance.uniform(1.25, 1.6))
        for index in range(4)
    ] + [(0, 1.85, 0)]
    return group(
        nature.trunk(0.2, 0.3, GLOOM_BARK), tube(curve((0, 0.1, 0), (0.2, 0.45, -0.2), fork), 0.19, GLOOM_BARK, 0.13),
        (tube(curve(fork, (x * 1.3, 0.9, z * 1.3), (x * 0.6, y - 0.2, z * 0.6), (x, y, z)), 0.11, GLOOM_BARK, 0.025)
         for x, y, z in tips), not leafy and (tube(
             curve((x * 0.95, y - 0.42, z * 0.95), (x * 1.6, y - 0.45, z * 1.6),
                   (x * 1.5, y + 0.05, z * 1.5), steps=4), 0.05, GLOOM_BARK, 0.012) for x, y, z in tips[:4]), leafy
        and nature.foliage(chance, [(*tip, chance.uniform(0.27, 0.36)) for tip in tips], LEAVES, 0.11),
        (drum(0.01, 0.3, SOOT).at(x * 1.3, y - 0.62, z * 1.3) + ball(0.07, GLOOM_GLOW).at(x * 1.3, y - 0.62, z * 1.3)
         for x, y, z in tips[:4]))


def bunch(chance, reach, centre):
    """A clump of toadstools, bushes and crystals around a taller growth."""
    growths = (lambda: toadstool(chance.uniform(0.16, 0.28)), lambda: nature.bush(chance, LEAVES, "B8F850").scale(0.85),
               lambda: props.crystals(chance.uniform(0.7, 1.0), GLOOM_CRYSTAL), lambda: grass(chance, 0.45))
    return group(
        stain(chance, reach * 1.1), centre,
        nature.scattered(chance, round(reach * 7), reach * 0.55, reach * 0.8, lambda: chance.choice(growths)()))


def thicket(chance):
    return group(bunch(chance, 1.3, tree(chance, False).scale(0.9)), vines(chance, 7, 1.0, 1.3))


def gloomfiendhouse(level):
    chance, size = Random(level), 0.74 + 0.085 * level
    gourd = group(ball(0.5, "").scale(1, 1.45, 1).at(0, 0.6, 0.48).around(9, 25),
                  ball(0.75, "").at(y=0.75)).paint(mottled("7440B4", "A064DC", (0.2, 0.6, 0.2)))
    maw = group(build.arch(0.74, 0.68, 0.3, GLOOM_BARK), build.arch(0.58, 0.58, 0.32, SOOT),
                build.arch(0.34, 0.3, 0.33, GLOOM_GLOW), (rod((x, 0.58 - abs(x) * 0.6, -0.17),
                                                              (x, 0.38 - abs(x) * 0.6, -0.19), 0.05, BONE, 0)
                                                          for x in spread(4, 0.54)))
    horn = tube(curve((0, 0.9, 0.7), (0, 1.1, 1.35), (0, 1.75, 1.05)), 0.15, BONE, 0.015)
    crown = (tube(curve((0, 1.3, 0), (0, 2, 0), (0.4, 2.1, -0.4),
                        (0.35, 1.75, -0.35)), 0.22, GLOOM_BARK, 0.04), toadstool(0.62, 0.7).at(y=1.35),
             toadstool(0.7, 0.8).at(y=1.35) + toadstool(0.3, 2).rotate(z=35).at(-0.4, 1.1, 0.4),
             tree(chance).scale(0.85).at(y=1.2))[level - 1]
    socket = group(ball(0.25, glowing("E8F8A0", 0.45)), build.upright(hoop(0.25, 0.06, GLOOM_BARK)).rotate(x=20))
    roots = tube(curve((0, 0.35, 0.8), (0.1, 0.3, 1.15), (-0.15, 0, 1.35)), 0.14, GLOOM_BARK, 0.03).around(6, 15)
    house = group(gourd, crown, roots, on_round(maw, 0.88, 45), on_round(socket, 0.8, 45, 1.02), level > 1
                  and horn.around(2, 135), level > 3 and horn.scale(1, 0.55, 1.05).around(2, 135),
                  (on_round(build.porthole(0.11, GLOOM_BARK, GLOOM_GLOW), 0.96, angle, 0.6) for angle in (-5, 95)))
    body = group(stain(chance, 1.4), house.scale(size),
                 toadstool(0.2).at(-1.1, 0, 0.2),
                 slime(chance, 3).scale(0.8).at(0.3, 0, -1.1), level > 2 and vine(chance, 0.9).at(1.05, 0, -0.8))
    pupil = (ball(0.13, glowing("58B818", 0.4)).scale(1, 1, 0.5) +
             ball(0.11, SOOT).scale(0.4, 1, 0.5).at(z=-0.03)).at(z=-0.21)
    glances = ((20, 0), (15, 32), (40, -15), (10, -32), (40, 20))
    return Look(body, 3.1 * size,
                blend=[on_round(pupil.rotate(x=up).turn(aside), 0.8, 45, 1.02).scale(size) for up, aside in glances])
