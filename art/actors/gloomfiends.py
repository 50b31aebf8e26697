"""The creatures of the gloom."""

from dataclasses import replace
from math import pi

from .colours import *
from .figure import INK, Figure, bent
from .motion import PUNCH, SLAM, SWING
from .rig import SIDES, gloss, on_sphere

MAW = "220E30"


def _glare(head, size=0.25, apart=25, rise=5):
    for half in head.mirrored():
        eye = half.at(on_sphere(apart, rise, 0.93), yaw=apart, pitch=-rise, roll=-24, scale=size)
        eye.ball((0, 0, 0), (1.35, 0.95, 0.5), MAW)
        eye.ball((0, 0, 0.25), (1.05, 0.62, 0.45), ROT)


def _maw(head, moment, width=0.5, rise=-30):
    gape = 0.17 + 0.16 * max(moment.hit, moment.wind)
    jaws = head.at(on_sphere(0, rise, 0.85), pitch=-rise)
    jaws.ball((0, 0, 0), (width, gape, 0.22), MAW)
    for x in (-0.6, -0.2, 0.2, 0.6):
        jaws.cone((x * width, gape * 0.8, 0.15), (x * width, gape * 0.8 - 0.2, 0.24), 0.09, 0.01, BONE)


def _claws(hand, size, paint=BONE):
    for x in (-1, 0, 1):
        hand.at(scale=size).curve((x * 0.5, 0, 0.4), (x * 0.8, 0, 1.5), (x * 0.8, -0.9, 1.7), 0.32, 0.05, paint)


def funguls(root, moment):
    """A toadstool with a temper."""
    stalk = "DCCCE0"
    figure = Figure(replace(PUNCH, waddle=10), stalk, stalk, stalk, GLOOM_DARK, gloves=GLOOM_DARK, leg=0.28,
                    torso=0.34, width=0.26, arm=0.36, arm_girth=0.06, skull=0.31)
    body = figure.pose(root, moment)
    head = body.head.at((0, -0.25, 0))
    head.ball((0, 0, 0), 1, stalk)
    _glare(head, rise=2)
    _maw(head, moment)
    cap = head.at((0, 0.65, -0.2), pitch=-14 + 5 * moment.sway(), scale=(1.75, 1.3, 1.7))
    cap.dome((0, 0, 0), 1, gloss("9A3CC8"))
    cap.ring((0, 0, 0), 0.92, 0.1, GLOOM)
    for yaw, rise, size in ((0, 35, 0.2), (65, 25, 0.15), (-60, 30, 0.17), (120, 40, 0.22), (-125, 25, 0.17),
                            (180, 22, 0.15), (-100, 72, 0.2)):
        cap.ball(on_sphere(yaw, rise, 0.96), (size, size, 0.08), ROT, yaw=yaw, pitch=-rise)
    for hand in (body.right, body.left):
        _claws(hand, 0.09)


def drebbler(root, moment):
    """A one-eyed slug that spits from the sacs on its back."""
    slime = gloss("A04CB4")
    stretch = 1 + 0.14 * moment.stride() + 0.2 * moment.jump
    root = root.at((0, 0.5 * moment.jump, 0), scale=(1, 1 / stretch - 0.04 * moment.breath, stretch))
    root.curve((0, 0.3, 0.05), (0, 0.15, -0.45), (0.15 * moment.sway(), 0.1, -0.8), 0.36, 0.07, slime)
    root.ball((0, 0.06, -0.08), (0.46, 0.1, 0.58), gloss(GLOOM_DARK))
    swell = 1 + 0.3 * moment.wind - 0.2 * moment.hit + 0.08 * moment.breath
    for place, radius in (((0.17, 0.53, -0.22), 0.17), ((-0.16, 0.48, -0.3), 0.14), ((0.02, 0.36, -0.52), 0.11)):
        root.ball(place, radius * swell, gloss("A6E83A"))
    neck = root.at((0, 0.3, 0.1), pitch=28 * moment.hit - 22 * moment.wind + 6 * moment.stride(1))
    neck.mark("target", (0, 0.2, 0))
    neck.limb([(0, 0, 0), (0, 0.5, 0.08)], 0.33, 0.26, slime)
    neck.ball((0, 0.12, 0.17), (0.25 * swell, 0.26, 0.2 * swell), GLOOM_PALE)
    head = neck.at((0, 0.6, 0.1), pitch=-12, scale=0.31)
    head.ball((0, 0, 0), 1, slime)
    head.ball((0, 0.3, 0.62), 0.52, gloss("F0FFB0"))
    head.ball((0, 0.34, 1.0), (0.3, 0.3, 0.17), ROT)
    head.ball((0, 0.34, 1.1), (0.09, 0.26, 0.1), INK)
    head.dome((0, 0.44, 0.6), (0.6, 0.48, 0.58), GLOOM_DARK, pitch=-22)
    snout = 1.2 + 0.35 * moment.hit
    head.cone((0, -0.45, 0.6), (0, -0.5, snout), 0.3, 0.34, slime)
    head.ring((0, -0.5, snout), 0.3, 0.12, gloss("E080D0"), pitch=90)
    head.ball((0, -0.5, snout), (0.24, 0.24, 0.06), MAW)
    head.limb([(0.05, -0.75, snout + 0.1), (0.05, -1.25, snout + 0.1)], 0.07, 0.12, ROT)
    head.mark("shoot", (0, -0.5, snout))
    for half in head.mirrored():
        tip = (1.0, 1.55, -0.3 + 0.25 * moment.sway())
        half.curve((0.45, 0.7, -0.1), (0.55, 1.5, -0.1), tip, 0.15, 0.07, slime)
        half.ball(tip, 0.18, ROT)


def prowler(root, moment):
    """A crystal-backed hound that pounces."""
    pelt = "6C4CB0"
    root = root.at((0, 0.5 * moment.jump, 0))
    pounce = moment.hit + moment.jump
    trunk = root.at(
        (0, 0.58 - 0.15 * moment.wind + 0.12 * moment.hit + 0.05 * moment.stride(1) - 0.03 * moment.breath,
         0.3 * moment.hit - 0.15 * moment.wind),
        pitch=10 * moment.wind - 16 * pounce + 7 * moment.stride(),
    )
    trunk.mark("target")
    trunk.limb([(0, 0.05, 0.2), (0, 0, -0.38)], 0.3, 0.19, pelt)
    for side in SIDES:
        for z, lag, reach in ((0.24, 0, pounce), (-0.4, pi, 0)):
            lag += 0.4 * side
            paw = (side * 0.24, 0.07 + 0.2 * moment.lift(lag) + 0.45 * reach, z + 0.3 * moment.stride(lag) + 0.65 * reach)
            hip = root.local(trunk.world((side * 0.2, -0.03, z)))
            root.limb(bent(hip, paw, 0.58, (0, 0, -1)), 0.13, 0.06, pelt)
            root.ball(paw, (0.1, 0.07, 0.12), GLOOM_DARK)
            _claws(root.at(paw), 0.1)
    for z, y, length in ((0.25, 0.26, 0.46), (0.02, 0.22, 0.42), (-0.2, 0.18, 0.33), (-0.4, 0.13, 0.24)):
        trunk.crystal((0, y, z), length, 0.1, AMETHYST, pitch=-28)
    tail_tip = (0.22 * moment.sway(), 0.48, -0.82)
    trunk.curve((0, 0.03, -0.5), (0, 0, -0.9), tail_tip, 0.08, 0.035, pelt)
    trunk.crystal(tail_tip, 0.24, 0.07, ROT)
    head = trunk.at((0, 0.14, 0.54), pitch=-8, scale=0.25)
    head.ball((0, 0, 0), 1, pelt)
    head.ball((0, -0.25, 0.9), (0.55, 0.36, 0.75), GLOOM)
    head.ball((0, -0.08, 1.58), 0.16, MAW)
    head.at((0, -0.55, 0.2), pitch=12 + 30 * pounce).ball((0, 0, 0.6), (0.46, 0.18, 0.75), GLOOM_PALE)
    head.mark("shoot", (0, -0.4, 1.5))
    _glare(head, size=0.28, apart=32, rise=20)
    for half in head.mirrored():
        half.spike((0.55, 0.6, -0.1), (0.95, 1.7, -0.6), 0.36, GLOOM)
        half.spike((0.75, -0.2, -0.1), (1.55, -0.3, -0.7), 0.38, GLOOM_PALE)
        half.spike((0.36, -0.4, 1.25), (0.38, -1.0, 1.3), 0.13, BONE)


def boss(root, moment):
    """A horned brute that walks on its knuckles."""
    figure = Figure(SLAM, GLOOM, GLOOM, GLOOM_DARK, GLOOM_DARK, gloves=GLOOM_DARK, leg=0.5, leg_girth=0.16,
                    torso=0.95, width=0.52, arm=0.85, arm_girth=0.19, skull=0.31, stoop=0.32)
    body = figure.pose(root, moment)
    chest = body.chest
    chest.ball((0, 0.8, -0.08), (0.58, 0.36, 0.42), GLOOM_DARK)
    chest.ball((0, 0.4, 0.2), (0.35, 0.33, 0.26), GLOOM_PALE)
    chest.ball((0, 0.46, 0.42), (0.1, 0.14, 0.06), ROT)
    chest.crystal((0, 0.9, -0.3), 0.7, 0.16, AMETHYST, pitch=-35)
    for half in chest.mirrored():
        half.crystal((0.5, 0.9, -0.05), 0.5, 0.12, AMETHYST, roll=32)
        half.crystal((0.22, 0.6, -0.35), 0.45, 0.11, ROT, roll=25, pitch=-60)
    head = body.head.at((0, -0.35, 0))
    head.ball((0, 0, 0), 1, "9658C8")
    _glare(head, rise=12)
    _maw(head, moment, width=0.62, rise=-24)
    for half in head.mirrored():
        half.curve((0.7, 0.5, 0), (2.0, 0.7, 0.1), (1.4, 1.9, 0.5), 0.34, 0.04, BONE)
        half.spike((0.6, -0.65, 0.6), (0.8, 0, 1.05), 0.16, BONE)
    for hand in (body.right, body.left):
        _claws(hand, 0.22)


def campaign_boss(root, moment):
    """The rotten tree at the heart of a blighted area."""
    bark, dark_bark = "86689A", "54406C"
    figure = Figure(replace(SWING, waddle=5), bark, bark, dark_bark, dark_bark, leg=0.62, leg_girth=0.17,
                    torso=1.0, width=0.44, arm=0.9, arm_girth=0.12, skull=0.42)
    body = figure.pose(root, moment)
    chest = body.chest
    for side in chest.around(8, start=22):
        side.curve((0, -0.12, 0.44), (0.06, 0.4, 0.32), (0, 1.0, 0.34), 0.06, 0.1, dark_bark)
    chest.ball((0, 0.45, 0.28), (0.14, 0.22, 0.13), ROT)
    chest.dome((-0.5, 0.92, 0), (0.26, 0.16, 0.26), gloss("E060B0"), roll=-25)
    head = body.head.at((0, -0.25, 0))
    head.ball((0, 0, 0), (1, 1.15, 1), bark)
    _glare(head, size=0.26, rise=12)
    _maw(head, moment, rise=-22)
    for i, side in enumerate(head.around(5, start=36)):
        tip = (0.1 * moment.sway(), 1.75 + 0.25 * (i % 2), 1.2)
        side.curve((0, 0.6, 0.5), (0, 1.0, 1.3), tip, 0.24, 0.1, dark_bark)
        side.spike((0, 1.15, 1.1), (0.3, 1.4, 1.9), 0.13, dark_bark)
        side.ball((0, 1.75 + 0.2 * (i % 2), 1.05), (0.8, 0.52, 0.72), ("8A3CC0", "A858D8")[i % 2])
        side.ball((0.25, 2.0 + 0.2 * (i % 2), 1.55), 0.14, ROT)
    head.ball((0, 2.15, 0), (1.0, 0.55, 1.0), "B870E4")
    _claws(body.right.at(pitch=-70), 0.3, GLOOM_PALE)
    _claws(body.left, 0.26, GLOOM_PALE)
