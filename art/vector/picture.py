"""A drawing with its size, and its rendering."""

import io
import subprocess
from dataclasses import dataclass

from PIL import Image


@dataclass(frozen=True)
class Picture:
    """All measures are canvas units; `border` is left, top, right, bottom, or one number for all four."""

    width: float
    height: float
    body: str
    border: tuple | float | None = None
    pivot: tuple | None = None

    def svg(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">{self.body}</svg>\n'
        )

    def render(self, pixels_per_unit):
        command = ["rsvg-convert", "--unlimited", "--zoom", str(pixels_per_unit)]
        png = subprocess.run(command, input=self.svg().encode(), stdout=subprocess.PIPE, check=True).stdout
        return Image.open(io.BytesIO(png)).convert("RGBA")
