"""Shots, which all point right, and the small sprites that emitters throw."""

from functools import partial
from math import sin, tau

import numpy as np

from actors import filming
from actors.colours import FLAME, GOLD, IRON, ORANGE, STEEL, TEAL, TIMBER
from actors.rig import gloss
from pipeline.povray import render
from pipeline.sprite import Sprite

from .bursts import DUST, ENERGY, FIRE, GLOOM, NATURE, scatter
from .canvas import WHITE, Canvas, polar

FLICKERS = 3
TO_THE_RIGHT = 90


def _comet(colours, radius, length, phase, mote=None):
    outer, inner = colours
    canvas = Canvas(length + 12, 3 * radius + 4)
    canvas.glow((0, 0), radius * 2.6, outer, 0.75)
    canvas.streak((0, 0), (-length, 0), radius * 1.15, 0.3, outer, 0.85, softness=3)
    canvas.streak((0, 0), (-length * (0.55 + 0.1 * sin(tau * phase)), 0), radius * 0.8, 0.3, inner)
    for i, (angle, _, _) in enumerate(scatter(4) if mote else ()):
        age = (phase + i) / 4
        canvas.leaf(polar(0, -length * (0.2 + 0.8 * age)) + (0, radius * 1.2 * sin(angle * 2)), angle, 5 - 2.5 * age, mote)
    canvas.disc((0, 0), radius * 0.52, WHITE)
    return canvas.sprite()


def _shockwave(phase):
    canvas = Canvas(36, 22)
    for offset, radius in ((-26, 9), (-18, 13), (-10, 17)):
        crescent = np.minimum(radius - canvas.distance((offset, 0)), canvas.distance((offset - 6, 0)) - radius - 1)
        canvas.paint(crescent / 3 + 1, ENERGY[0], 0.75 + 0.2 * sin(tau * phase + offset))
        canvas.paint(crescent, "E0FCFF")
    return canvas.sprite()


def _javelin(root, _):
    root.rod((0, 0, -0.65), (0, 0, 0.3), 0.045, "B07A44")
    root.cone((0, 0, 0.25), (0, 0, 0.65), 0.11, 0, STEEL)
    root.ball((0, 0, -0.55), (0.03, 0.13, 0.17), ORANGE)


def _bomb(root, _):
    root.ball((0, 0, 0), 0.18, gloss("343844"))
    root.rod((0, 0, 0), (0, 0.06, -0.24), 0.06, GOLD)
    root.ball((0, 0.08, -0.3), 0.07, FLAME)


def _shell(paint, root, _):
    root.ball((0, 0, 0), (0.15, 0.15, 0.27), paint)
    root.ring((0, 0, 0.04), 0.135, 0.03, GOLD, pitch=90)
    root.ball((0, 0, -0.27), (0.04, 0.17, 0.08), IRON)
    root.spike((0, 0, -0.36), (0, 0, -0.62), 0.08, FLAME)


def _cannonball(root, _):
    root.ball((0, 0, 0), 0.18, IRON)


def _coin(root, _):
    coin = root.at(pitch=20, roll=70, yaw=20)
    coin.rod((0, -0.04, 0), (0, 0.04, 0), 0.26, GOLD)
    coin.ring((0, 0.03, 0), 0.24, 0.045, GOLD)
    coin.box((0, 0.04, 0), (0.09, 0.03, 0.09), GOLD)


def _crystal(colour, girth, root, _):
    root.crystal((0, -0.3, 0), 0.8, girth, gloss(colour), pitch=20)


def _log(root, _):
    log = root.at(pitch=-20, yaw=40)
    log.rod((0, 0, -0.28), (0, 0, 0.28), 0.15, "7A3FB0")
    log.rod((0, 0, -0.29), (0, 0, 0.29), 0.11, "DCC0F0")


def _chunk(colour, half, root, _):
    root.box((0, 0, 0), half, colour, rounding=0.3, pitch=25, yaw=30, roll=15)


def _modelled(models):
    """Each model is (draw, size). They are lifted clear of the studio's floor, and pivot on their middles."""
    def lifted(draw, root, moment):
        draw(root.at((0, 1, 0)), moment)

    shots = {name: filming.shoot(partial(lifted, draw), None, TO_THE_RIGHT, size) for name, (draw, size) in models.items()}
    return {name: Sprite(sprite.image) for name, sprite in render(shots, filming.studio(fill=0.4)).items()}


def shots():
    """The frames of each shot."""
    painted = {
        "scout": partial(_comet, ENERGY, 3, 34),
        "rustguard": partial(_comet, ENERGY, 6, 36, mote=WHITE),
        "warhammer": _shockwave,
        "wingshot": partial(_comet, ("70E8A0", "FFFFD8"), 5, 22, mote=WHITE),
        "sylvia": partial(_comet, NATURE, 7, 44, mote="E8FF70"),
        "frontaran": partial(_comet, FIRE, 8, 36, mote="FF5A1E"),
        "blaster": partial(_comet, FIRE, 5, 30),
        "solarcrest": partial(_comet, ("FF9A1E", "FFF6A0"), 9, 60, mote="FFD040"),
        "funguls": partial(_comet, GLOOM, 4, 14, mote=GLOOM[1]),
        "drebbler": partial(_comet, ("78C820", GLOOM[1]), 6, 26, mote=GLOOM[0]),
        "boss": partial(_comet, (GLOOM[0], "F0A8FF"), 8, 34),
        "campaignBoss": partial(_comet, GLOOM, 10, 48, mote="5A2E90"),
    }
    modelled = _modelled({
        "javelineer": (_javelin, 1), "grenadier": (_bomb, 1), "gunship": (_cannonball, 1),
        "turtletank": (partial(_shell, gloss(TEAL)), 0.9), "bunker": (partial(_shell, STEEL), 1),
        "nuke": (partial(_shell, gloss("D83A2A")), 1.7),
    })
    return ({name: [paint(i / FLICKERS) for i in range(FLICKERS)] for name, paint in painted.items()}
            | {name: [sprite] for name, sprite in modelled.items()})


def _cloud(colour, canvas):
    for angle, _, size in scatter(6):
        canvas.puff(polar(angle, 9), 8 + 4 * size, colour)
    canvas.puff((-1, -1), 11, colour)


def _mote(colours, canvas):
    canvas.glow((0, 0), 9, colours[0])
    canvas.disc((0, 0), 3, colours[1])


def particles():
    painters = {
        "glow": lambda canvas: canvas.glow((0, 0), 24, WHITE),
        "spark": lambda canvas: canvas.streak((9, 0), (-11, 0), 2.4, 0.3, WHITE),
        "star": lambda canvas: canvas.star((0, 0), 16, WHITE),
        "ring": lambda canvas: canvas.ring(20, 3, WHITE, squash=1),
        "plus": lambda canvas: canvas.plus((0, 0), 8, WHITE),
        "leaf": lambda canvas: canvas.leaf((0, 0), -0.6, 8, "8CDC50"),
        "smoke": partial(_cloud, WHITE), "dust": partial(_cloud, DUST),
        "ember": partial(_mote, FIRE), "spore": partial(_mote, GLOOM),
    }
    canvases = {name: Canvas(24) for name in painters}
    for name, paint in painters.items():
        paint(canvases[name])
    return {name: canvas.sprite() for name, canvas in canvases.items()} | _modelled({
        "stone": (partial(_chunk, "96928A", (0.15, 0.12, 0.17)), 1),
        "plank": (partial(_chunk, TIMBER, (0.08, 0.04, 0.3)), 1),
        "clay": (partial(_chunk, "C8602E", (0.11, 0.1, 0.12)), 1),
        "gold": (_coin, 1.1), "wood": (_log, 1.1),
        "power": (partial(_crystal, "38DCFF", 0.22), 1.1), "gems": (partial(_crystal, "2EDC78", 0.34), 1),
    })
