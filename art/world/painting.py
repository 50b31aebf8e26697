"""Flat pictures of the ground, computed pixel by pixel."""
from random import Random

import numpy as np
from PIL import Image, ImageDraw

from kit.palette import channels
from kit.studio import CELL_PIXELS
from pipeline.sprite import Sprite


def noise(size, grain, seed):
    """Seamless, with unit deviation and blotches about `grain` pixels wide, flattened as the camera sees the ground."""
    width, height = size
    spectrum = np.fft.rfft2(np.random.RandomState(seed).normal(size=(height, width)))
    frequency = np.hypot(np.fft.rfftfreq(width)[None, :], np.fft.fftfreq(height)[:, None] / 2)
    values = np.fft.irfft2(spectrum * np.exp(-(frequency * grain)**2), (height, width))
    return (values - values.mean()) / values.std()


def cells(size):
    """The grid x and y of each pixel, with the origin in the middle of the picture."""
    width, height = size
    down, right = np.mgrid[:height, :width] + 0.5
    across, away = (right - width / 2) / CELL_PIXELS, (height / 2 - down) / (CELL_PIXELS / 2)
    return away + across, away - across


def ramp(values, low, high):
    share = np.clip((values - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def blend(base, colour, share):
    """`base` is a colour or an array of them, `share` an array."""
    base = np.array(channels(base)) if isinstance(base, str) else base
    return base + (np.array(channels(colour)) - base) * share[..., None]


def picture(colours, alpha=None):
    opacity = np.ones(colours.shape[:2]) if alpha is None else alpha
    return Image.fromarray(np.dstack([colours, opacity * 255]).clip(0, 255).astype(np.uint8), "RGBA")


def decal(colours, alpha):
    return Sprite(picture(colours, alpha)).trimmed()


def rounded_square(x, y, half, corner):
    """The distance outside a square about the origin; negative within."""
    dx, dy = np.abs(x) - half + corner, np.abs(y) - half + corner
    return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - corner


def marks(size, count, seed, draw):
    """The coverage, 0 to 1, of `count` calls of `draw(pen, x, y, chance)` at double size, wrapped around the edges."""
    (width, height), chance, margin = size, Random(seed), 32
    canvas = Image.new("L", (2 * (width + 2 * margin), 2 * (height + 2 * margin)))
    pen = ImageDraw.Draw(canvas)
    for _ in range(count):
        draw(pen, 2 * (margin + chance.uniform(0, width)), 2 * (margin + chance.uniform(0, height)), chance)
    coverage = np.asarray(canvas.reduce(2)) / 255
    wrapped = np.zeros((height, width))
    rows, columns = np.indices(coverage.shape)
    np.maximum.at(wrapped, ((rows - margin) % height, (columns - margin) % width), coverage)
    return wrapped


def blades(height):

    def draw(pen, x, y, chance):
        for lean in (-1, 0, 1):
            foot, tall = x + lean * 4, 2 * height * chance.uniform(0.6, 1.1)
            pen.polygon([(foot - 2, y), (foot + 2, y), (foot + lean * tall * 0.45 + chance.uniform(-2, 2), y - tall)],
                        255)

    return draw


def dots(radius):

    def draw(pen, x, y, chance):
        for _ in range(chance.randint(1, 4)):
            cx, cy, size = x + chance.uniform(-22, 22), y + chance.uniform(-11,
                                                                           11), 2 * radius * chance.uniform(0.7, 1.2)
            pen.ellipse((cx - size, cy - size * 0.7, cx + size, cy + size * 0.7), 255)

    return draw
