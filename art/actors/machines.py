"""The units that drill or stomp."""

from math import degrees

from .colours import *
from .figure import INK, Figure
from .motion import SWING
from .rig import gloss


def megadrone(root, moment):
    yellow = gloss("F4B428")
    spin = degrees(moment.cycle)
    for half in root.mirrored():
        half.box((0.42, 0.17, -0.12), (0.12, 0.17, 0.48), "34343C", rounding=0.6)
        for z in (-0.4, -0.12, 0.16):
            wheel = half.at((0.53, 0.17, z), roll=90).at(yaw=spin / 2)
            wheel.rod((0, -0.02, 0), (0, 0.025, 0), 0.11, STEEL)
            wheel.rod((0, 0.02, -0.1), (0, 0.02, 0.1), 0.025, IRON)
    hull = root.at(
        (0, 0.52 + 0.02 * (moment.stride() + moment.breath), -0.12 + 0.25 * moment.hit - 0.12 * moment.wind),
        pitch=6 * moment.hit - 12 * moment.wind - 4,
    )
    hull.mark("target")
    hull.ball((0, 0, -0.05), (0.42, 0.38, 0.52), yellow)
    hull.ring((0, 0, -0.22), 0.37, 0.045, IRON, pitch=90)
    hull.ball((0, 0.36, 0.02), (0.25, 0.24, 0.25), gloss(TEAL))
    hull.ball((0, 0.44, 0.15), (0.19, 0.11, 0.13), gloss(INK))
    hull.rod((0.1, 0.5, -0.08), (0.14, 0.85, -0.16), 0.018, IRON)
    hull.ball((0.14, 0.87, -0.16), 0.055, FLAME)
    for half in hull.mirrored():
        half.ball((0.08, 0.46, 0.25), (0.045, 0.055, 0.03), POWER)
        half.limb([(0.22, 0.1, -0.45), (0.26, 0.25, -0.6), (0.26, 0.48, -0.62)], 0.06, 0.07, STEEL)
    drill = hull.at((0, -0.02, 0.34), pitch=90)
    drill.ring((0, 0, 0), 0.3, 0.06, ORANGE)
    drill.cone((0, 0, 0), (0, 0.68, 0), 0.29, 0.01, STEEL)
    drill.mark("shoot", (0, 0.68, 0))
    for thread in drill.around(2, start=spin):
        for i in range(14):
            along = (i + 1) / 16
            thread.at(yaw=24 * i).ball((0, 0.68 * along, 0.29 * (1 - along)), (0.09 - 0.05 * along, 0.03, 0.045), IRON)


_GUNSHIP = Figure(SWING, IRON, IRON, IRON, STEEL, gloves=GOLD, leg=0.62, leg_girth=0.15, torso=0.5, width=0.52,
                  arm=0.66, arm_girth=0.11)


def gunship(root, moment):
    """An ironclad that walks, and swings its own anchor."""
    body = _GUNSHIP.pose(root, moment)
    hull = body.chest.at((0, 0.55, 0))
    hull.dome((0, 0, 0), (0.56, 0.6, 0.85), gloss("B8382E"), roll=180)
    hull.ball((0, 0, 0), (0.53, 0.04, 0.8), "C89A5C")
    hull.at(scale=(0.66, 1, 1)).ring((0, 0.02, 0), 0.82, 0.065, CREAM)
    hull.spike((0, -0.22, 0.65), (0, -0.1, 1.08), 0.15, GOLD)
    hull.box((0, 0.24, -0.05), (0.28, 0.26, 0.26), CREAM, rounding=0.3)
    hull.box((0, 0.5, -0.03), (0.34, 0.055, 0.33), TEAL, rounding=0.4)
    hull.cone((0, 0, -0.48), (0, 0.8, -0.58), 0.14, 0.16, IRON)
    hull.cone((0, 0.52, -0.545), (0, 0.68, -0.565), 0.165, 0.17, ORANGE)
    hull.ball((0, 0.8, -0.58), (0.12, 0.02, 0.12), INK)
    hull.ball((0, 0.06, 0.45), 0.17, IRON)
    hull.cone((0, 0.12, 0.45), (0, 0.2, 0.85), 0.09, 0.08, IRON)
    hull.mark("shoot", (0, 0.2, 0.88))
    for half in hull.mirrored():
        half.ball((0.13, 0.31, 0.2), (0.085, 0.085, 0.03), POWER)
        half.ball((0.27, 0.31, -0.05), (0.03, 0.085, 0.12), POWER)
        half.ring((0.42, -0.2, 0.43), 0.07, 0.028, GOLD, roll=105, yaw=-25)
    anchor = body.right
    anchor.limb([(0, -0.22, 0), (0, 0.78, 0)], 0.05, 0.065, STEEL)
    for side in anchor.around(2, start=35):
        side.curve((0, 0.8, 0), (0, 0.8, 0.32), (0, 0.5, 0.36), 0.075, 0.055, STEEL)
        side.cone((0, 0.55, 0.36), (0, 0.32, 0.37), 0.11, 0.01, STEEL)
    body.left.ring((-0.1, 0, 0), 0.2, 0.08, WHITE, roll=90)
    for side in body.left.at((-0.1, 0, 0), roll=90).around(4):
        side.ball((0, 0, 0.2), 0.092, ORANGE)
