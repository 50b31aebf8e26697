"""The units that fight on foot."""

from dataclasses import replace

from .colours import *
from .figure import INK, Figure, brows, eyes, hair_cap, human_head, mouth
from .motion import AIM, HEAVE, PUNCH, SWING
from .rig import gloss, on_sphere


def mudclad(root, moment):
    clay, wet_clay, hair = "C8602E", "8E4424", "4A2A1A"
    figure = Figure(PUNCH, TAN, TAN, TEAL, TAN, width=0.26, leg=0.42, arm_girth=0.08)
    body = figure.pose(root, moment)
    figure.belt(body, CREAM, CREAM)
    for half in body.chest.mirrored():
        half.ball((0.1, 0.36, 0.13), (0.12, 0.09, 0.08), TAN)
    body.chest.ball((-0.09, 0.24, 0.17), (0.07, 0.05, 0.035), wet_clay)
    head = body.head
    human_head(head, TAN, "6A4020", nose=0.17)
    brows(head, hair, frown=6, thickness=0.08)
    head.ball(on_sphere(0, -33, 0.9), (0.34, 0.13, 0.14), WHITE)
    head.ball(on_sphere(42, -20, 0.93), (0.18, 0.12, 0.1), wet_clay, yaw=42)
    hair_cap(head, hair)
    head.ring((0, 0.45, -0.08), 0.9, 0.12, TEAL, pitch=-16)
    for yaw, rise in ((0, 62), (60, 58), (-60, 58), (130, 50), (-130, 50), (180, 75), (180, 30)):
        head.spike(on_sphere(yaw, rise, 0.8), on_sphere(yaw, rise + 8, 1.62), 0.36, hair)
    for hand in (body.right, body.left):
        hand.box((0, 0, 0.07), (0.19, 0.18, 0.2), clay, rounding=0.65)
        hand.ring((0, 0, -0.11), 0.12, 0.05, wet_clay, pitch=90)
        for x in (-0.11, 0, 0.11):
            hand.ball((x, 0.09, 0.22), 0.075, "E08A4E")


def scout(root, moment):
    fur = "F0A040"
    figure = Figure(AIM, fur, TEAL, "35485A", LEATHER, sleeves=TEAL, gloves=WHITE, width=0.2, torso=0.46,
                    leg_girth=0.075, arm_girth=0.06, second_grip=0.24)
    body = figure.pose(root, moment)
    figure.belt(body, LEATHER, GOLD)
    body.chest.ring((0, 0.45, 0), 0.14, 0.065, CREAM)
    tail_tip = (0.2 * moment.sway() + 0.1, 0.5, -0.5)
    body.chest.curve((0, 0.03, -0.15), (0, -0.05, -0.6), tail_tip, 0.05, 0.07, fur)
    body.chest.ball(tail_tip, 0.085, WHITE)
    head = body.head
    head.ball((0, 0, 0), (1.1, 0.95, 1), fur)
    head.ball(on_sphere(0, -17, 1.1), (0.13, 0.09, 0.09), "D8566A")
    head.ring((0, 0.2, 0), 1.0, 0.11, LEATHER)
    for half in head.mirrored():
        half.ball((0.2, -0.42, 0.8), (0.3, 0.23, 0.25), WHITE)
        half.spike((0.8, -0.3, 0.2), (1.4, -0.45, 0.15), 0.28, WHITE)
        half.cone((0.55, 0.55, 0), (0.95, 1.6, 0), 0.45, 0.03, fur)
        half.cone((0.58, 0.7, 0.2), (0.9, 1.42, 0.08), 0.27, 0.02, "F6B0A8")
        lens = half.at(on_sphere(24, 12, 1.0), yaw=18)
        lens.ring((0, 0, 0.05), 0.32, 0.09, GOLD, pitch=90)
        lens.ball((0, 0, 0.03), (0.3, 0.3, 0.14), POWER)
    rifle = body.right
    rifle.limb([(0, -0.2, 0.02), (0, 0.1, -0.03)], 0.07, 0.055, TIMBER)
    rifle.limb([(0, 0.1, -0.04), (0, 0.42, -0.04)], 0.07, 0.06, IRON)
    rifle.rod((0, 0.4, -0.04), (0, 0.95, -0.04), 0.036, STEEL)
    for y in (0.5, 0.62, 0.93):
        rifle.ring((0, y, -0.04), 0.045, 0.028, POWER)
    rifle.mark("shoot", (0, 0.98, -0.04))


def tiny(root, moment):
    hide, belly = "7FA6C4", "B4CEDC"
    figure = Figure(replace(SWING, waddle=6), hide, hide, TIMBER, hide, leg=0.52, leg_girth=0.17, torso=1.0,
                    width=0.55, arm=0.8, arm_girth=0.17, skull=0.29, stoop=0.2)
    body = figure.pose(root, moment)
    figure.belt(body, LEATHER, GOLD)
    body.chest.ball((0, 0.45, 0.17), (0.42, 0.34, 0.35), belly)
    body.chest.ball((0, 0.8, -0.04), (0.54, 0.28, 0.36), hide)
    body.chest.ball((0, 0, 0.38), (0.2, 0.24, 0.06), ORANGE)
    pauldron = body.chest.at((-0.55, 0.86, 0), roll=-25)
    pauldron.dome((0, 0, 0), (0.3, 0.24, 0.3), ORANGE)
    pauldron.spike((0, 0.18, 0), (0, 0.45, 0), 0.09, BONE)
    head = body.head
    head.ball((0, 0, 0), 1, hide)
    head.ball((0, -0.55, 0.3), (1.0, 0.55, 0.85), belly)
    head.ball(on_sphere(0, -4, 1), (0.26, 0.18, 0.2), "6A8CB0")
    eyes(head, "C07020", rise=14)
    brows(head, "30405A", frown=-4, thickness=0.1, rise=33)
    head.curve((0, 0.9, 0), (0, 1.7, 0), (0, 1.5, -0.6), 0.24, 0.08, ORANGE)
    for half in head.mirrored():
        half.spike((0.52, -0.35, 0.92), (0.66, 0.15, 1.08), 0.15, WHITE)
        half.spike((0.85, 0.1, 0), (1.55, 0.35, -0.15), 0.26, hide)
    club = body.right
    club.limb([(0, -0.2, 0), (0, 0.35, 0), (0, 0.8, 0)], 0.05, 0.22, "96643A")
    club.ring((0, 0.62, 0), 0.18, 0.04, IRON)
    for side in club.around(5):
        side.spike((0, 0.82, 0.18), (0, 0.86, 0.34), 0.06, STEEL)


def cateran(root, moment):
    beard, tartan = "E0581E", "B02E32"
    figure = Figure(HEAVE, FAIR, CREAM, tartan, LEATHER, leg=0.36, torso=0.44, arm=0.62, skull=0.28, stoop=0.08)
    body = figure.pose(root, moment)
    body.chest.cone((0, -0.14, 0), (0, 0.14, 0), 0.31, 0.22, tartan)
    body.chest.ring((0, -0.06, 0), 0.265, 0.028, "1E5A48")
    body.chest.ring((0, 0.25, 0), 0.21, 0.05, tartan, roll=40)
    head = body.head
    human_head(head, FAIR, TEAL, nose=0.22)
    brows(head, beard, frown=-6, thickness=0.1)
    hair_cap(head, beard)
    head.spike((0, -0.65, 0.45), (0, -1.5, 0.95), 0.55, beard)
    for half in head.mirrored():
        half.ball((0.55, -0.55, 0.45), 0.42, beard)
    head.ball((0.1, 0.78, 0), (1.05, 0.35, 1.05), "1E5A48", roll=10)
    keg = body.right.at((-0.38, 0.2, -0.08))
    for half in keg.mirrored():
        half.cone((0, 0, 0), (0.34, 0, 0), 0.3, 0.24, "A86A36")
        half.ring((0.27, 0, 0), 0.245, 0.03, IRON, roll=90)
    keg.rod((-0.09, 0, 0), (0.09, 0, 0), 0.305, "D83A2A")
    keg.curve((0, 0.28, 0), (0, 0.48, 0), (0.1, 0.46, -0.1), 0.025, 0.025, CREAM)
    keg.ball((0.1, 0.48, -0.1), 0.075 + 0.025 * moment.sway(), FLAME)


def pandarian(root, moment):
    black = "30303C"
    figure = Figure(replace(SWING, waddle=8), black, WHITE, black, black, leg=0.38, leg_girth=0.14, torso=0.72,
                    width=0.42, arm=0.55, arm_girth=0.125, skull=0.36, stoop=0.06)
    body = figure.pose(root, moment)
    figure.belt(body, "D23C32", GOLD)
    body.chest.ball((0, 0.58, -0.03), (0.4, 0.17, 0.3), black)
    hat = body.chest.at((0, 0.48, -0.33), pitch=-75)
    hat.cone((0, 0, 0), (0, 0.2, 0), 0.42, 0.03, STRAW)
    hat.ring((0, 0, 0), 0.41, 0.025, TIMBER)
    head = body.head
    head.ball((0, 0, 0), (1.1, 0.98, 1), WHITE)
    head.ball((0, -0.3, 0.8), (0.42, 0.32, 0.35), WHITE)
    head.ball((0, -0.18, 1.12), (0.18, 0.12, 0.1), gloss(INK))
    head.ring((0, 0.52, -0.03), 0.85, 0.11, "D23C32", pitch=-10)
    eyes(head.at(scale=1.09), "7A5020", size=0.13, apart=26, rise=6)
    for half in head.mirrored():
        half.ball((0.78, 0.85, -0.1), (0.34, 0.34, 0.2), black)
        half.ball(on_sphere(27, 4, 0.94), (0.26, 0.34, 0.16), black, yaw=27, roll=-25)
    staff = body.right
    staff.rod((0, -0.45, 0), (0, 0.95, 0), 0.05, "B8D050")
    for y in (-0.2, 0.25, 0.55):
        staff.ring((0, y, 0), 0.05, 0.018, "5E8A2E")
    for y in (-0.45, 0.9):
        staff.limb([(0, y - 0.05, 0), (0, y + 0.07, 0)], 0.08, 0.08, GOLD)


def grenadier(root, moment):
    coat = "E8862C"
    figure = Figure(SWING, BROWN, coat, CREAM, INK, sleeves=coat, gloves=WHITE, width=0.28, skull=0.29)
    body = figure.pose(root, moment)
    figure.belt(body, LEATHER, GOLD)
    bandolier = body.chest.at((0, 0.29, 0), roll=38, scale=(1, 1, 0.85))
    bandolier.ring((0, 0, 0), 0.27, 0.04, WHITE)
    basket = body.chest.at((0, 0.15, -0.34))
    basket.cone((0, 0, 0), (0, 0.32, 0), 0.16, 0.22, TIMBER)
    for side in basket.around(3):
        side.ball((0, 0.36, 0.11), 0.11, gloss("343844"))
    head = body.head
    human_head(head, BROWN, LEATHER, nose=0.19)
    head.cone((0, 0.42, -0.1), (0, 1.6, -0.2), 0.92, 1.0, "27466E")
    head.ring((0, 1.58, -0.2), 0.95, 0.09, GOLD)
    head.ball((0, 0.45, 0.35), (0.88, 0.1, 0.85), gloss(INK))
    head.ball((0, 1.0, 0.8), (0.28, 0.32, 0.12), GOLD)
    head.ball((0, 1.95, 0.55), (0.24, 0.5, 0.24), "E03A32")
    for half in head.mirrored():
        half.curve((0.08, -0.36, 0.95), (0.6, -0.6, 0.95), (0.85, -0.2, 0.75), 0.16, 0.05, INK)
    if moment.hit < 0.65:
        body.right.ball((0, 0.14, 0.04), 0.17, gloss("343844"))
        body.right.rod((0, 0.28, 0.04), (0, 0.35, 0.04), 0.05, GOLD)
        body.right.ball((0, 0.4, 0.04), 0.06, FLAME)


def warhammer(root, moment):
    braid = "F8D868"
    figure = Figure(SWING, FAIR, STEEL, "2E4C8C", STEEL, sleeves="2E4C8C", gloves=LEATHER, width=0.2, leg=0.52,
                    leg_girth=0.075, torso=0.48, arm_girth=0.06, skull=0.28)
    body = figure.pose(root, moment)
    figure.belt(body, LEATHER, POWER)
    body.chest.cone((0, -0.16, 0), (0, 0.1, 0), 0.28, 0.17, "3A62B4")
    head = body.head
    human_head(head, FAIR, "3A7AD0", nose=0.11)
    mouth(head, smile=3, width=12)
    hair_cap(head, braid)
    head.dome((0, 0.36, -0.08), (1.1, 0.9, 1.12), STEEL, pitch=-10)
    head.ring((0, 0.38, -0.08), 1.06, 0.09, GOLD, pitch=-10)
    for half in head.mirrored():
        for i in range(4):
            half.ball((0.9 + 0.08 * i, -0.4 - 0.36 * i, -0.3 + 0.12 * i * moment.sway()), 0.27 - 0.02 * i, braid)
        for tilt in (-10, -40, -70):
            half.at((1.02, 0.6, 0), pitch=tilt, roll=22).ball((0, 0.5, 0), (0.1, 0.6, 0.22), WHITE)
    hammer = body.right
    hammer.rod((0, -0.3, 0), (0, 0.8, 0), 0.035, TIMBER)
    hammer.box((0, 0.82, 0), (0.16, 0.17, 0.3), IRON, rounding=0.25)
    hammer.box((0, 0.82, 0), (0.175, 0.185, 0.06), GOLD, rounding=0.25)
    hammer.box((0, 0.82, 0), (0.12, 0.13, 0.36), POWER, rounding=0.25)
    hammer.mark("shoot", (0, 0.82, 0.3))
