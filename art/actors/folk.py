"""Sylvia and the people of the settlement."""

from dataclasses import replace

from .colours import *
from .figure import INK, Figure, brows, hair_cap, human_head, mouth
from .motion import CAST, SWING, Manner, Pose
from .rig import gloss, on_sphere

LEAF, DARK_LEAF = "58B84C", "1C6E58"


def sylvia(root, moment):
    hair = "C8481E"
    figure = Figure(CAST, FAIR, WHITE, DARK_LEAF, TIMBER, sleeves=WHITE, leg=0.72, leg_girth=0.08, torso=0.58,
                    width=0.21, arm=0.56, arm_girth=0.058, skull=0.31)
    body = figure.pose(root, moment)
    chest, sway = body.chest, moment.sway()
    figure.belt(body, GOLD, LIFE)
    chest.ball((0, 0.25, 0.005), (0.212, 0.22, 0.18), TEAL)
    for y in (0.2, 0.27, 0.34):
        chest.ball((0, y, 0.18), 0.017, GOLD)
    chest.rod((0, 0.5, 0), (0, 0.68, 0), 0.07, FAIR)
    chest.ring((0, 0.55, 0), 0.105, 0.028, GOLD, pitch=18)
    chest.ball((0, 0.48, 0.15), (0.04, 0.055, 0.03), LIFE)
    for i, side in enumerate(chest.around(10)):
        side.at((0, 0.1, 0.12 + 0.025 * (i % 2)), pitch=-23 - 4 * (i % 2)).ball((0, -0.2, 0), (0.1, 0.26, 0.03), (WHITE, TEAL)[i % 2])
    for yaw in (-44, -22, 0, 22, 44):
        fold = chest.at((0, 0.52, -0.08), yaw=yaw).at(pitch=17 + 16 * moment.moving + 5 * sway)
        fold.ball((0, -0.5, -0.06), (0.16, 0.56, 0.035), DARK_LEAF if yaw % 44 == 0 else "2A8C68")
    for half in chest.mirrored():
        for yaw in (-40, 0, 40):
            half.at((0.15, 0.55, 0), yaw=yaw, roll=18).ball((0.08, 0, 0), (0.13, 0.03, 0.06), gloss(LEAF))
    _sylvias_head(body.head, hair, sway)
    staff = body.right
    staff.limb([(0, -0.75, 0), (0.015, 0.1, 0), (0, 0.72, 0)], 0.025, 0.038, TIMBER)
    staff.ring((0, 0.68, 0), 0.04, 0.022, GOLD)
    for side in staff.around(3):
        side.curve((0, 0.7, 0), (0, 0.88, 0.28), (0, 1.12, 0.05), 0.035, 0.012, GOLD)
    staff.ball((0, 0.92, 0), 0.11 + 0.04 * moment.wind, LIFE)
    staff.mark("shoot", (0, 0.92, 0))


def _sylvias_head(head, hair, sway):
    human_head(head, FAIR, "2E9E58", nose=0.085)
    brows(head, "8A3014", thickness=0.035, rise=23)
    mouth(head, width=13, smile=10, paint="C04850")
    hair_cap(head, hair)
    for x in (-0.6, 0, 0.6):
        head.curve((x, 0.1, -0.6), (x * 1.4, -0.9, -1.3), (x + 0.3 * sway, -2.2, -1.0), 0.55, 0.14, hair)
    for half in head.mirrored():
        half.curve((0.05, 0.85, 0.55), (0.75, 0.72, 0.8), (0.92, 0.05, 0.35), 0.26, 0.15, hair)
        half.curve((0.92, 0.1, 0.25), (1.05, -0.7, 0.2), (0.7, -1.35, 0.55), 0.2, 0.06, hair)
        half.spike((0.95, -0.05, 0), (1.5, 0.3, -0.1), 0.17, FAIR)
        half.curve(on_sphere(14, 9, 1.01), on_sphere(24, 21, 1.05), on_sphere(39, 9, 1.01), 0.018, 0.035, INK)
        half.ball(on_sphere(36, -17, 0.965), (0.19, 0.13, 0.045), "F6AC94", yaw=36, pitch=17)
        half.curve((0.55, 0.9, 0.1), (1.2, 1.2, 0), (1.0, 1.9, -0.1), 0.1, 0.04, GOLD)
        half.spike((0.92, 1.2, 0.02), (0.55, 1.65, 0.1), 0.07, GOLD)
        half.ball((0.42, 1.02, 0.5), (0.3, 0.1, 0.16), gloss(LEAF), roll=15, pitch=35)
    head.ball((0, 1.02, 0.68), (0.13, 0.19, 0.12), LIFE)


def _hammer(hand):
    hand.box((0, 0.52, 0), (0.1, 0.1, 0.19), STEEL, rounding=0.3)


def axe(hand):
    hand.box((0, 0.52, 0), (0.05, 0.08, 0.08), IRON)
    hand.at((0, 0.52, 0), scale=(0.18, 1, 1)).cone((0, 0, 0), (0, 0, 0.3), 0.06, 0.19, STEEL)


def builder(root, moment, tool=_hammer):
    beard, apron, helmet = "8A5630", "A8703C", gloss("F08A2C")
    figure = Figure(SWING, TAN, TEAL, "4A4A58", LEATHER, sleeves=TEAL, gloves=CREAM, leg=0.38, leg_girth=0.1,
                    width=0.29, arm_girth=0.08)
    body = figure.pose(root, moment)
    figure.belt(body, LEATHER, STEEL)
    body.chest.ball((0, 0.17, 0.13), (0.22, 0.3, 0.14), apron)
    body.chest.ring((0, 0.5, 0.02), 0.15, 0.05, CREAM, pitch=12)
    body.chest.box((0.27, 0.02, 0.08), (0.05, 0.08, 0.08), apron)
    head = body.head
    human_head(head, TAN, "4A7A48", nose=0.16)
    brows(head, beard, frown=-2, thickness=0.08, rise=21)
    head.ball((0, 0.05, -0.22), (1.02, 0.85, 0.92), beard)
    for yaw in range(-72, 73, 18):
        chin = 1 - abs(yaw) / 72
        root_of_tuft = on_sphere(yaw, -20 - 30 * chin**0.5, 0.84)
        head.limb([root_of_tuft, root_of_tuft + (0, -0.25 - 0.15 * chin, 0.1 + 0.12 * chin)], 0.27, 0.15, beard)
    head.dome(on_sphere(0, -25, 0.93), (0.3, 0.17, 0.15), WHITE, roll=180)
    hat = head.at((0, 0.5, -0.1), pitch=-12)
    hat.dome((0, 0, 0), (1.02, 0.82, 1.04), helmet)
    hat.ball((0, 0, 0.05), (1.25, 0.08, 1.3), helmet)
    hat.ring((0, 0.12, 0), 0.98, 0.08, LEATHER)
    hat.ring((0, 0.4, 0.95), 0.22, 0.07, STEEL, pitch=80)
    hat.ball((0, 0.4, 0.93), (0.22, 0.22, 0.14), POWER)
    body.right.rod((0, -0.14, 0), (0, 0.62, 0), 0.035, "B07A44")
    tool(body.right)


def gardener(root, moment):
    hair, dress = "3A2420", "D8567A"
    manner = Manner(rest=Pose(left=(0.6, -0.5, 0.35, 0)), swing=(0.55, 0.1))
    figure = Figure(manner, BROWN, WHITE, dress, LEATHER, sleeves=WHITE, width=0.2, leg=0.44, leg_girth=0.07,
                    torso=0.44, arm=0.4, arm_girth=0.055, skull=0.28)
    body = figure.pose(root, moment)
    skirt = body.chest.at((0, 0.2, 0), roll=5 * moment.sway())
    skirt.cone((0, -0.42, 0), (0, 0, 0), 0.34, 0.17, dress)
    skirt.ball((0, -0.22, 0.23), (0.16, 0.19, 0.05), CREAM, pitch=-22)
    human_head(body.head, BROWN, LEATHER, nose=0.11)
    mouth(body.head)
    hair_cap(body.head, hair)
    body.head.ball((0, 1.15, -0.5), 0.52, hair)
    body.head.ring((0, 0.92, -0.4), 0.48, 0.13, STRAW, pitch=-25)
    basket = body.left.at((-0.04, -0.17, 0))
    basket.dome((0, 0, 0), 0.19, STRAW, roll=180)
    basket.ring((0, 0, 0), 0.17, 0.02, TIMBER, roll=90)
    for side in basket.around(3):
        side.ball((0, 0.03, 0.08), 0.075, gloss("E23A2A"))


def elder(root, moment):
    manner = replace(CAST, rest=replace(CAST.rest, lean=10))
    figure = Figure(manner, TAN, "4A8CC0", TIMBER, LEATHER, sleeves=CREAM, width=0.22, leg=0.42, leg_girth=0.075,
                    torso=0.46, arm=0.42, arm_girth=0.06, skull=0.27, stoop=0.05)
    body = figure.pose(root, moment)
    figure.belt(body, CREAM, CREAM)
    head = body.head
    human_head(head, TAN, LEATHER, nose=0.22)
    brows(head, WHITE, frown=-4, thickness=0.11)
    hair_cap(head, WHITE)
    head.spike((0, -0.7, 0.5), (0, -1.7, 1.0), 0.52, WHITE)
    head.ball((0, 0.65, -0.15), (1.55, 0.12, 1.5), STRAW, pitch=-14)
    head.dome((0, 0.65, -0.15), 0.85, STRAW, pitch=-14)
    head.ring((0, 0.8, -0.19), 0.8, 0.1, ORANGE, pitch=-14)
    body.right.rod((0, -0.5, 0), (0, 0.6, 0), 0.025, TIMBER)
    body.right.curve((0, 0.6, 0), (0, 0.9, 0.12), (0, 0.6, 0.22), 0.028, 0.028, TIMBER)
