"""Effects that play once. Each is a function from its progress, 0 to 1, to a sprite."""

from functools import partial
from math import pi, sin, tau

import numpy as np

from .canvas import WHITE, Canvas, ease_out, fade, polar, ramp

FIRE, ENERGY, NATURE, GLOOM = ("FF7A1E", "FFE060"), ("20B4FF", "A8F8FF"), ("48DC64", "E0FFA8"), ("A040E8", "C8FF58")
BURNING = ("FFFBD8", "FFD83C", "FF8C1E", "D8481C", "5E5254", "7A7478", "8E8A8E")
DUST, SMOKE = "E4D2A8", "ECECF0"


def scatter(count, seed=1):
    """Angles spread round a circle, each with two random shares of 1."""
    random = np.random.default_rng(seed)
    return [(tau * (i + random.random() * 0.7) / count, random.random(), random.random()) for i in range(count)]


def _sparks(canvas, progress, count, reach, colour, centre=(0, 0)):
    for angle, speed, _ in scatter(count, 3):
        far = reach * (0.6 + 0.4 * speed)
        tail, head = (centre + polar(angle, far * share) for share in (progress**1.2, ease_out(progress)))
        canvas.streak(tail, head, 0.3, 2.2 * fade(progress, 0.2), colour)


def hit(colours, progress):
    outer, inner = colours
    canvas = Canvas(32)
    canvas.glow((0, 0), 16 + 12 * progress, outer, 0.9 * fade(progress, 0.1))
    canvas.ring(20 * ease_out(progress), 2.5, outer, fade(progress, 0.2), squash=1)
    _sparks(canvas, progress, 8, 28, inner)
    canvas.star((0, 0), 26 * fade(progress, 0.15) ** 2, inner)
    return canvas.sprite()


def muzzle(colours, progress):
    canvas, size = Canvas(56, 28), 1.15 - progress
    canvas.glow((10, 0), 26 * size, colours[0], 0.7)
    for colour, share in zip((*colours, WHITE), (1, 0.72, 0.42)):
        for angle, length in ((0, 44), (0.75, 22), (-0.75, 22)):
            root = np.array((5 + 10 * progress, 0))
            canvas.streak(root, root + polar(angle, length * size * share), 7 * size * share, 0.3, colour)
    return canvas.sprite()


def muzzle_smoke(progress):
    canvas = Canvas(56, 28)
    for angle, speed, size in scatter(7):
        place = np.array((10 + 26 * speed, 9 * sin(angle))) * ease_out(progress)
        canvas.puff(place, (5 + 5 * size) * (0.6 + 0.6 * progress), ramp(("FFE8A0", SMOKE, SMOKE), progress * 1.5))
    return canvas.sprite(fade(progress, 0.25))


def explosion(radius, progress):
    canvas, spread = Canvas(radius, int(radius * 1.4), int(radius * 0.7)), ease_out(progress)
    canvas.ring(radius * 0.9 * spread, radius * 0.08, "FFF0C0", 0.8 * fade(min(1, progress * 1.6), 0.3))
    canvas.glow((0, -0.2 * radius), radius * 0.7, FIRE[0], 0.8 * fade(min(1, progress * 2), 0.3))
    for angle, distance, size in sorted(scatter(20, 5), key=lambda puff: -puff[1]):
        place = polar(angle, radius * (0.1 + 0.48 * distance) * spread, 0.75)
        place[1] -= radius * (0.12 + 0.5 * progress * (1.2 - distance))
        swell = (0.45 + 0.55 * spread) * fade(progress, 0.45 + 0.3 * size) ** 0.6
        canvas.puff(place, radius * (0.17 + 0.12 * size) * swell, ramp(BURNING, progress * (0.8 + 0.6 * distance) + 0.14 * distance - 0.08))
    _sparks(canvas, min(1, progress * 1.4), 12, radius * 0.85, FIRE[1], (0, -0.25 * radius))
    canvas.glow((0, -0.15 * radius), radius * 0.6, WHITE, fade(min(1, progress * 4), 0.3))
    return canvas.sprite(fade(progress, 0.65))


def dust(progress):
    canvas = Canvas(56, 36, 30)
    for angle, speed, size in sorted(scatter(14), key=lambda puff: sin(puff[0])):
        place = polar(angle, (32 + 10 * speed) * ease_out(progress), 0.5) - (0, 6 * progress)
        canvas.puff(place, (6 + 5 * size) * fade(progress, 0.4) ** 0.6, DUST)
    return canvas.sprite(0.85 * fade(progress, 0.4))


def poof(colours, spark, progress):
    canvas = Canvas(48, 60, 44)
    for angle, distance, size in sorted(scatter(12, 2), key=lambda puff: -puff[1]):
        place = polar(angle, (8 + 20 * distance) * ease_out(progress)) - (0, 16 * progress)
        canvas.puff(place, (9 + 7 * size) * fade(progress, 0.25 + 0.3 * size) ** 0.7, ramp(colours, progress + distance / 3))
    _sparks(canvas, progress, 9, 42, spark)
    return canvas.sprite(fade(progress, 0.6))


def sparkle(progress):
    canvas = Canvas(96, 112, 50)
    canvas.ring(86 * ease_out(progress), 7, "FFF0A0", 0.9 * fade(progress, 0.1))
    for angle, distance, size in scatter(14, 4):
        place = polar(angle, (25 + 50 * distance) * ease_out(progress), 0.5) - (0, (25 + 45 * size) * progress)
        canvas.star(place, (10 + 10 * size) * sin(pi * progress) * (0.8 + 0.2 * sin(20 * progress + angle * 5)), "FFE468")
    return canvas.sprite()


def zap(progress):
    canvas, random = Canvas(72, 260, 40), np.random.default_rng(int(progress * 3))
    strength = fade(progress, 0.35)
    canvas.glow((0, 0), 70, ENERGY[0], 0.8 * strength, squash=0.5)
    canvas.ring(62 * ease_out(progress), 5, ENERGY[1], strength)
    path = [np.array((random.uniform(-20, 20) * (y < 0), y)) for y in range(-245, 1, 35)]
    canvas.bolt(path, 4.5 * strength, "58C8FF", strength)
    for fork, side in ((path[3], 1), (path[5], -1)):
        canvas.bolt([fork, fork + (side * 24, 14), fork + (side * 20, 34), fork + (side * 42, 54)], 1.8, "58C8FF", strength)
    _sparks(canvas, progress, 10, 40, WHITE, (0, -6))
    canvas.star((0, 0), 40 * strength, ENERGY[1])
    canvas.thin_out((canvas.y + 250) / 70)
    return canvas.sprite()


# Each with its number of frames and their rate.
BURSTS = {
    "hit": (partial(hit, ("FFD890", "FFF8DC")), 5, 22),
    "hit_energy": (partial(hit, ENERGY), 5, 20),
    "hit_fire": (partial(hit, FIRE), 5, 20),
    "hit_nature": (partial(hit, NATURE), 5, 18),
    "hit_gloom": (partial(hit, GLOOM), 5, 18),
    "muzzle_fire": (partial(muzzle, FIRE), 3, 22),
    "muzzle_energy": (partial(muzzle, ENERGY), 3, 22),
    "muzzle_smoke": (muzzle_smoke, 6, 16),
    "explosion_small": (partial(explosion, 52), 10, 20),
    "explosion": (partial(explosion, 100), 11, 15),
    "dust": (dust, 7, 15),
    "poof": (partial(poof, (WHITE, SMOKE, "C4C8D4"), WHITE), 8, 16),
    "gloom_death": (partial(poof, ("D8FF78", "B058E8", "7A3FB0", "3E2466"), GLOOM[1]), 9, 15),
    "sparkle": (sparkle, 8, 12),
    "zap": (zap, 5, 12),
}
