"""Effects that repeat. Each is a function from its phase, 0 to 1, to a sprite."""

from math import pi, sin, tau

from .bursts import DUST, FIRE, NATURE, scatter
from .canvas import Canvas, fade, polar, ramp


def _motes(count, phase):
    """Each mote's age, with its angle and a random share; their births are spread over the loop."""
    return [((phase + i * 0.382) % 1, angle, share) for i, (angle, share, _) in enumerate(scatter(count))]


def regeneration(phase):
    canvas = Canvas(44, 90, 24)
    canvas.glow((0, 0), 42, NATURE[0], 0.55, squash=0.5)
    canvas.ring(30 + 2 * sin(tau * phase), 3, NATURE[1], 0.85)
    for age, angle, share in _motes(6, phase):
        place, opacity = polar(angle, 26, 0.5) - (0, 66 * age), min(1, 1.6 * sin(pi * age))
        canvas.glow(place, 10, NATURE[0], 0.7 * opacity)
        canvas.plus(place, 4 + 2 * share, NATURE[1], opacity)
    return canvas.sprite()


def boost(phase):
    canvas = Canvas(72, 110, 30)
    for age, angle, share in _motes(7, phase):
        tip, opacity = polar(angle, 40 + 16 * share, 0.4) - (0, 10 + 70 * age), min(1, 1.6 * sin(pi * age))
        canvas.glow(tip + (0, 5), 15, "FFB020", 0.6 * opacity)
        for drop in (0, 8):
            for side in (-7, 7):
                canvas.streak(tip + (0, drop), tip + (side, drop + 7), 2.2, 1.6, "FFF290", opacity)
    return canvas.sprite()


def fire(phase):
    canvas = Canvas(32, 66, 20)
    canvas.glow((0, -10), 30, FIRE[0], 0.5)
    for colour, size in (("E8481C", 1), ("FF9A24", 0.75), ("FFEC80", 0.45)):
        for age, angle, _ in _motes(7, phase):
            root = polar(angle, 9 * size * (1 - age), 0.3) - (0, 4 + 30 * age * size)
            radius = 10 * size * min(1, age * 6) * (1 - age)
            canvas.streak(root, root + (3 * sin(tau * age + angle), -2.2 * radius), radius, 0.2, colour)
    return canvas.sprite()


def smoke(phase):
    canvas = Canvas(44, 104, 14)
    for age, angle, share in sorted(_motes(8, phase), key=lambda mote: -mote[0]):
        place = (16 * age**2 + 6 * age * sin(angle * 3), -80 * age)
        canvas.puff(place, 5 + (11 + 5 * share) * age, ramp(("4E484E", "A8A6AC"), age), 0.8 * fade(age, 0.3) * min(1, age * 8))
    return canvas.sprite()


def construction(phase):
    canvas = Canvas(64, 64, 30)
    for age, angle, share in _motes(7, phase):
        canvas.puff(polar(angle, 24 + 22 * age, 0.4) - (0, 18 * age), 5 + 9 * age, DUST, 0.75 * sin(pi * age))
        chip = polar(angle + 1, 50 * age, 0.3) - (0, (36 + 14 * share) * sin(pi * age * 0.9))
        canvas.streak(chip, chip + polar(9 * age + angle, 5), 1.5, 1.5, "B07A44", fade(age, 0.8))
    return canvas.sprite()


LOOPS = {"regeneration": (regeneration, 10, 9), "boost": (boost, 10, 11), "fire": (fire, 8, 13),
         "smoke": (smoke, 12, 9), "construction": (construction, 8, 10)}
