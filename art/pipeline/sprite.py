"""A picture with a pivot."""
from dataclasses import dataclass, field, replace

from PIL import Image, ImageFilter

INVISIBLE_ALPHA = 3


@dataclass(frozen=True)
class Sprite:
    image: Image.Image
    pivot: tuple = None  # pixels from the top left; None is the centre
    points: dict = field(default_factory=dict)  # pixels from the pivot, y down
    border: tuple = None  # nine-slice: left, top, right, bottom

    @property
    def origin(self):
        return self.pivot or (self.image.width / 2, self.image.height / 2)

    def cropped(self, box):
        x, y = self.origin
        return replace(self, image=self.image.crop(box), pivot=(x - box[0], y - box[1]))

    def trimmed(self):
        visible = self.image.getchannel("A").point(lambda alpha: 255 * (alpha > INVISIBLE_ALPHA))
        return self.cropped(visible.getbbox() or (0, 0, 1, 1))

    def scaled(self, factor):
        size = [max(1, round(side * factor)) for side in self.image.size]
        x, y = self.origin
        return replace(self, image=self.image.resize(size, Image.LANCZOS), pivot=(x * factor, y * factor),
                       points={name: (dx * factor, dy * factor) for name, (dx, dy) in self.points.items()})

    def outlined(self, colour=(38, 26, 30), strength=0.6):
        """With a dark rim one pixel wide, which parts a small thing from the ground behind it."""
        padded = self.cropped((-1, -1, self.image.width + 1, self.image.height + 1))
        rim = Image.new("RGBA", padded.image.size, colour)
        spread = padded.image.getchannel("A").filter(ImageFilter.MaxFilter(3))
        rim.putalpha(spread.point(lambda alpha: round(alpha * strength)))
        return replace(padded, image=Image.alpha_composite(rim, padded.image))

    def over(self, below):
        """Laid on another sprite, pivot on pivot."""
        dx, dy = (round(b - a) for a, b in zip(self.origin, below.origin))
        left, top = min(0, dx), min(0, dy)
        both = below.cropped((left, top, max(below.image.width, dx + self.image.width),
                              max(below.image.height, dy + self.image.height)))
        both.image.alpha_composite(self.image, (dx - left, dy - top))
        return replace(both, points=below.points | self.points)

    def draw(self, canvas, x, y):
        """Paints the sprite on an RGBA picture with its pivot at (x, y)."""
        left, top = round(x - self.origin[0]), round(y - self.origin[1])
        skip = (max(0, -left), max(0, -top))
        if skip[0] < self.image.width and skip[1] < self.image.height:
            canvas.alpha_composite(self.image, (max(0, left), max(0, top)), skip)

    def icon(self, side=192, margin=6):
        """Fitted into the middle of a square."""
        image = self.trimmed().image
        fitted = Sprite(image).scaled((side - 2 * margin) / max(image.size))
        square = Image.new("RGBA", (side, side))
        fitted.draw(square, side / 2, side / 2)
        return Sprite(square)
