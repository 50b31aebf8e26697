"""The circles that spells draw on the ground."""

from math import tau

import numpy as np

from .bursts import scatter
from .canvas import WHITE, Canvas, polar

RADIUS = 150  # pixels
RIM = RADIUS - 4


def _ground(angle, share):
    return polar(angle, RIM * share, 0.5)


def _zap(canvas, bright):
    for angle, bend, _ in scatter(9):
        path = [_ground(angle + (0.16 + 0.1 * bend) * (i % 2), 0.2 + 0.17 * i) for i in range(5)]
        canvas.bolt(path, 1.2, bright, 0.8)


def _heal(canvas, bright):
    for count, share in ((10, 0.72), (5, 0.34)):
        for i in range(count):
            canvas.plus(_ground(tau * i / count, share), 7, bright, 0.9)


def _clone(canvas, bright):
    for i in range(12):
        for share in (0.55, 0.75):
            for side in (-0.13, 0.13):
                canvas.streak(_ground(tau * i / 12, share), _ground(tau * i / 12 + side, share - 0.13), 2.4, 1.2, bright, 0.9)


def _frenzy(canvas, bright):
    for i in range(14):
        canvas.streak(_ground(tau * i / 14, 0.8), _ground(tau * i / 14 + 0.45, 0.35), 3.5, 0.3, bright, 0.85)


def _rotwood(canvas, bright):
    for angle, curl, _ in scatter(10):
        path = [_ground(angle + 0.22 * np.sin(i * 0.9 + curl * 4), 0.94 - 0.09 * i) for i in range(8)]
        for i, (start, end) in enumerate(zip(path, path[1:])):
            canvas.streak(start, end, 4 - 0.5 * i, 3.5 - 0.5 * i, "5A3C2A")
            if i % 2:
                canvas.leaf(start + (0, -4), angle + i, 6, bright)


def _splinterblast(canvas, bright):
    for angle, distance, size in scatter(26):
        canvas.glow(_ground(angle, 0.2 + 0.55 * distance), 24 + 12 * size, WHITE, 0.3, squash=0.5)
        canvas.streak(_ground(angle, 0.3 + 0.4 * size), _ground(angle, 0.48 + 0.4 * size), 0.3, 2, bright, 0.9)


def _area(colour, bright, pattern):
    canvas = Canvas(RADIUS + 10, RADIUS // 2 + 6)
    distance = canvas.distance(squash=0.5)
    canvas.paint(np.clip(RIM - distance, 0, 1) * (0.2 + 0.45 * (distance / RIM) ** 4), colour)
    canvas.ring(RIM, 12, colour, 0.6)
    canvas.ring(RIM * 0.88, 2, bright, 0.6)
    pattern(canvas, bright)
    canvas.ring(RIM, 4, bright)
    return canvas.sprite()


def areas():
    return {
        "zap": _area("2890FF", "B8F4FF", _zap),
        "heal": _area("FFE040", "FFFCD0", _heal),
        "clone": _area("E838B8", "FFC8F4", _clone),
        "frenzy": _area("FF4820", "FFD080", _frenzy),
        "rotwood": _area("6A4A28", "D0E870", _rotwood),
        "splinterblast": _area("88E0E0", "F0FFFF", _splinterblast),
    }
