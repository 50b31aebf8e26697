"""The units that fly. Each hangs above the origin, where its shadow lies."""

from math import degrees

from .colours import *
from .figure import INK, brows, eyes
from .rig import gloss

ALTITUDE = 1.3


def _aloft(root, moment, lean):
    body = root.at(
        (0, ALTITUDE - 0.06 * moment.wave(), 0.15 * moment.hit - 0.1 * moment.wind),
        pitch=lean + 12 * moment.hit - 16 * moment.wind,
    )
    body.mark("target")
    return body


def _wings(body, moment, shoulder):
    """The inner and the outer joint of each wing; the tip trails the beat."""
    for half in body.mirrored():
        inner = half.at(shoulder, roll=-15 - 36 * moment.wave())
        yield inner, inner.at((0.38, 0, 0), roll=8 - 26 * moment.wave(1.0))


def wingshot(root, moment):
    """A snowy owl that carries a healing lantern."""
    body = _aloft(root, moment, lean=12)
    body.ball((0, 0, 0), (0.28, 0.34, 0.27), WHITE)
    body.ring((0, 0.2, 0.02), 0.22, 0.07, "3CB878")
    for yaw in (-22, 0, 22):
        body.at((0, -0.18, -0.15), yaw=yaw, pitch=-20).ball((0, 0, -0.2), (0.08, 0.03, 0.26), TEAL)
    for inner, outer in _wings(body, moment, (0.2, 0.12, -0.05)):
        inner.ball((0.2, 0, -0.05), (0.3, 0.06, 0.21), WHITE, pitch=-25)
        for yaw in (-8, 16, 40, 66):
            feather = outer.at(pitch=-25).at(yaw=yaw)
            feather.ball((0.18, 0, 0), (0.27, 0.04, 0.085), WHITE)
            feather.ball((0.36, 0, 0), (0.14, 0.035, 0.07), TEAL)
    head = body.at((0, 0.45, 0.04), pitch=-24, scale=0.29)
    head.ball((0, 0, 0), (1.12, 0.95, 1), WHITE)
    eyes(head.at(scale=1.1), "F4A820", size=0.29, apart=25)
    head.spike((0, -0.12, 0.98), (0, -0.48, 1.2), 0.17, ORANGE)
    for half in head.mirrored():
        half.ball((0.42, 0.02, 0.8), (0.47, 0.5, 0.25), "D8B070", yaw=25)
        half.curve((0.15, 0.5, 0.85), (0.7, 0.65, 0.7), (1.1, 1.2, 0.3), 0.14, 0.05, TEAL)
    for half in body.mirrored():
        half.limb([(0.11, -0.26, 0.08), (0.04, -0.4, 0.16)], 0.05, 0.035, ORANGE)
    lantern = body.at((0, -0.4, 0.16), pitch=-12 - 50 * moment.hit + 8 * moment.wave(1.5))
    lantern.cone((0, -0.12, 0), (0, 0, 0), 0.15, 0.03, GOLD)
    lantern.ball((0, -0.22, 0), 0.14 + 0.04 * moment.hit, LIFE)
    lantern.rod((0, -0.36, 0), (0, -0.32, 0), 0.11, GOLD)
    lantern.mark("shoot", (0, -0.22, 0))


def frontaran(root, moment):
    """A ram-horned wyvern."""
    scales, membrane = gloss("D8442C"), "F8A83C"
    body = _aloft(root, moment, lean=0)
    body.ball((0, 0, 0), (0.32, 0.33, 0.48), scales, pitch=-25)
    body.ball((0, -0.06, 0.12), (0.26, 0.28, 0.38), CREAM, pitch=-25)
    tail_tip = (0.2 * moment.wave(2), -0.05, -1.0)
    body.curve((0, -0.12, -0.3), (0, -0.4, -0.7), tail_tip, 0.19, 0.04, scales)
    body.crystal(tail_tip, 0.28, 0.1, TEAL, pitch=-50)
    for y, z in ((0.33, 0.1), (0.25, -0.14), (0.1, -0.36)):
        body.spike((0, y, z), (0, y + 0.2, z - 0.12), 0.08, TEAL)
    for half in body.mirrored():
        half.limb([(0.22, -0.2, -0.1), (0.28, -0.36, 0.06), (0.26, -0.5, -0.04)], 0.13, 0.07, scales)
    for inner, outer in _wings(body, moment, (0.24, 0.2, 0.12)):
        inner.limb([(0, 0, 0), (0.38, 0, 0.06)], 0.09, 0.06, scales)
        inner.ball((0.2, 0, -0.17), (0.3, 0.025, 0.26), membrane)
        outer.spike((0, 0, 0.06), (0.03, 0.05, 0.24), 0.05, BONE)
        for yaw, length in ((2, 0.72), (34, 0.64), (68, 0.55)):
            finger = outer.at((0, 0, 0.05), yaw=yaw)
            finger.limb([(0, 0.01, 0), (length, 0.01, 0)], 0.05, 0.02, scales)
            finger.at(yaw=17, scale=(1, 0.08, 1)).cone((0, 0, 0), (length * 0.85, 0, 0), 0.02, length * 0.27, membrane)
    body.limb([(0, 0.15, 0.28), (0, 0.42, 0.46)], 0.2, 0.16, scales)
    head = body.at((0, 0.52, 0.52), pitch=-5, scale=0.25)
    head.ball((0, 0, 0), 1, scales)
    head.ball((0, -0.2, 0.95), (0.66, 0.42, 0.85), scales)
    head.at((0, -0.5, 0.2), pitch=8 + 35 * moment.hit).ball((0, 0, 0.65), (0.55, 0.22, 0.8), CREAM)
    head.ball((0, -0.5, 0.9), 0.2 + 0.3 * moment.hit, FLAME)
    head.mark("shoot", (0, -0.5, 1.7))
    eyes(head, "F8C820", size=0.25, apart=38, rise=22)
    brows(head, INK, frown=10, thickness=0.1, rise=42)
    for half in head.mirrored():
        half.curve((0.55, 0.6, -0.2), (1.5, 1.5, -1.1), (1.5, 0.9, 0.4), 0.36, 0.06, BONE)
        half.spike((0.42, -0.4, 1.35), (0.42, -0.8, 1.4), 0.11, WHITE)


def turtletank(root, moment):
    """An armoured turtle, kept up by two rotors, with a cannon on its shell."""
    hide = "C8C860"
    body = _aloft(root, moment, lean=-4).at((0, -0.15, 0))
    body.dome((0, 0, 0), (0.56, 0.44, 0.64), gloss("1E6E62"))
    body.ball((0, -0.02, 0), (0.52, 0.17, 0.6), CREAM)
    body.at(scale=(0.88, 1, 1)).ring((0, 0, 0), 0.63, 0.06, GOLD)
    for side in body.at(scale=(0.88, 1, 1)).around(7):
        side.ball((0, 0.21, 0.5), (0.19, 0.07, 0.17), gloss("38AC94"), pitch=52)
    turret = body.at((0, 0.46, -0.12 * moment.hit))
    turret.ball((0, 0, 0), (0.26, 0.2, 0.28), STEEL)
    turret.cone((0, 0.05, 0.1), (0, 0.14, 0.66), 0.1, 0.085, IRON)
    turret.ring((0, 0.14, 0.65), 0.085, 0.035, ORANGE, pitch=81)
    turret.mark("shoot", (0, 0.15, 0.72))
    for half in body.mirrored():
        half.at((0.42, -0.08, 0.35), yaw=20, roll=20 + 25 * moment.wave()).ball((0.2, 0, 0), (0.3, 0.06, 0.14), hide)
        half.at((0.3, -0.08, -0.48), yaw=55, roll=15 - 20 * moment.wave()).ball((0.12, 0, 0), (0.2, 0.05, 0.11), hide)
        half.limb([(0.4, 0.2, -0.15), (0.72, 0.3, -0.2), (0.72, 0.5, -0.2)], 0.06, 0.05, IRON)
        rotor = half.at((0.72, 0.52, -0.2))
        rotor.ball((0, 0, 0), 0.07, ORANGE)
        for blade in rotor.around(3, start=degrees(moment.cycle) * 2 / 3):
            blade.ball((0, 0, 0.18), (0.06, 0.015, 0.18), WHITE)
    body.limb([(0, 0, 0.5), (0, 0.02, 0.75)], 0.15, 0.14, hide)
    head = body.at((0, 0.06, 0.84), pitch=-10, scale=0.23)
    head.ball((0, 0, 0), 1, hide)
    head.ball((0, -0.35, 0.5), (0.75, 0.45, 0.7), hide)
    head.dome((0, 0.4, -0.12), (1.02, 0.75, 1.02), TIMBER, pitch=-20)
    eyes(head, LEATHER, size=0.27, apart=32, rise=12)
