"""A picture to paint soft shapes on. Places are pixels from the pivot, y down."""

import numpy as np
from PIL import Image

from kit import palette
from pipeline.sprite import Sprite

WHITE = "FFFFFF"


def fade(progress, start=0.5):
    """1 until `start`, then down to 0 at the end."""
    return float(np.clip((1 - progress) / (1 - start), 0, 1))


def ease_out(progress):
    return 1 - (1 - progress) ** 2.5


def ramp(colours, progress):
    place = min(max(progress, 0), 0.999) * (len(colours) - 1)
    return palette.mix(colours[int(place)], colours[int(place) + 1], place % 1)


def polar(angle, distance, squash=1.0):
    return np.array((np.cos(angle) * distance, np.sin(angle) * distance * squash))


class Canvas:
    def __init__(self, half_width, above=None, below=None):
        above = above or half_width
        self.pivot = (half_width, above)
        self.y, self.x = np.mgrid[-above:below or above, -half_width:half_width].astype(np.float32) + 0.5
        self._premultiplied = np.zeros((*self.x.shape, 4), np.float32)

    def sprite(self, opacity=1.0):
        alpha = self._premultiplied[..., 3:]
        straight = np.dstack((self._premultiplied[..., :3] / np.maximum(alpha, 1e-4), alpha * opacity))
        return Sprite(Image.fromarray((straight.clip(0, 1) * 255).round().astype(np.uint8)), self.pivot).trimmed()

    def paint(self, cover, colour, opacity=1.0, shade=1.0):
        cover = np.clip(cover, 0, 1)[..., None] * opacity
        layer = np.ones_like(self._premultiplied)
        layer[..., :3] = np.array(palette.channels(colour)) / 255 * np.asarray(shade)[..., None]
        self._premultiplied += (layer - self._premultiplied) * cover

    def thin_out(self, share):
        self._premultiplied *= np.clip(share, 0, 1)[..., None]

    def distance(self, centre=(0, 0), squash=1.0):
        return np.hypot(self.x - centre[0], (self.y - centre[1]) / squash)

    def glow(self, centre, radius, colour, opacity=1.0, squash=1.0):
        nearness = np.clip(1 - self.distance(centre, squash) / max(radius, 0.1), 0, 1)
        self.paint(nearness**2 * (3 - 2 * nearness), colour, opacity)

    def disc(self, centre, radius, colour, opacity=1.0):
        self.paint(radius - self.distance(centre) + 0.5, colour, opacity)

    def puff(self, centre, radius, colour, opacity=1.0):
        """A ball of smoke, lit from the upper left."""
        bearing = np.arctan2(self.y - centre[1], self.x - centre[0])
        edge = max(radius, 0.1) * (0.88 + 0.16 * abs(np.sin(2.5 * bearing + 0.08 * centre[0])))
        radius = max(radius, 0.1)
        shade = 1.04 - 0.3 * np.clip(self.distance(np.subtract(centre, 0.35 * radius)) / radius / 1.35, 0, 1) ** 2
        self.paint((edge - self.distance(centre)) / (1 + 0.12 * radius) + 0.5, colour, opacity, shade)

    def ring(self, radius, width, colour, opacity=1.0, squash=0.5, centre=(0, 0)):
        self.paint(1.5 * (1 - abs(self.distance(centre, squash) - radius) / max(width, 0.1)), colour, opacity)

    def streak(self, start, end, start_radius, end_radius, colour, opacity=1.0, softness=1.0):
        dx, dy = np.subtract(end, start)
        x, y = self.x - start[0], self.y - start[1]
        along = np.clip((x * dx + y * dy) / max(dx * dx + dy * dy, 1e-4), 0, 1)
        inside = start_radius + (end_radius - start_radius) * along - np.hypot(x - dx * along, y - dy * along)
        self.paint(inside / softness + 0.5, colour, opacity)

    def star(self, centre, radius, colour, opacity=1.0):
        self.glow(centre, radius, colour, 0.6 * opacity)
        pinch = (abs(self.x - centre[0]) ** 0.6 + abs(self.y - centre[1]) ** 0.6) ** (1 / 0.6)
        self.paint((radius - pinch) / 1.5, colour, opacity)
        self.glow(centre, radius * 0.5, WHITE, opacity)

    def plus(self, centre, radius, colour, opacity=1.0):
        x, y = abs(self.x - centre[0]), abs(self.y - centre[1])
        self.paint(np.minimum(radius - np.maximum(x, y), radius * 0.36 - np.minimum(x, y)) + 0.5, colour, opacity)

    def leaf(self, centre, angle, length, colour, opacity=1.0):
        for tip in (polar(angle, length), polar(angle, -length)):
            self.streak(centre, centre + tip, length * 0.42, 0.2, colour, opacity)

    def bolt(self, path, width, colour, opacity=1.0):
        for radius, paint, share, softness in ((2.2, colour, 0.35, 4 * width), (1.1, colour, 1, 1), (0.55, WHITE, 1, 1)):
            for start, end in zip(path, path[1:]):
                self.streak(start, end, width * radius, width * radius, paint, opacity * share, softness)
