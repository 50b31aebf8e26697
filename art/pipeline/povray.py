"""Renders models to sprites. POV-Ray is slow to start, so many stand side by side in one picture."""
import math
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter
from PIL.PngImagePlugin import PngInfo

from kit.studio import Studio
from pipeline import cache
from pipeline.paths import ART
from pipeline.sprite import Sprite

PROCESSES = 2
BATCH_WIDTH = 2400
BATCH_PIXELS = 2_500_000
SHADOW_REDUCTION = 3
SHADOW_COLOUR = (18, 30, 44)
SHADOW_OPACITY = 0.66
SHADOW_FLOOR = 0.13  # fainter shade would only make sprites larger


@dataclass(frozen=True)
class Shot:
    model: str  # objects in the scene language, standing about the origin
    reach: float = 1.0  # how far from the vertical axis the model goes
    height: float = 2.0
    shadow: bool = True  # on the ground, as part of the sprite
    outline: bool = True
    points: dict = field(default_factory=dict)  # named places in the model, which the sprite gets in pixels


def render(shots, studio=Studio()):
    """Turns a dictionary of name to Shot into one of name to trimmed Sprite, whose pivot is the model's origin."""
    scenes = studio.lit(), studio.shadows()
    files = {name: cache.entry(".png", scenes, str(shot.model), shot.reach, shot.height, shot.shadow, shot.outline)
             for name, shot in shots.items()}
    missing = {file: shots[name] for name, file in files.items() if not file.exists()}
    with ThreadPoolExecutor(PROCESSES) as pool:
        list(pool.map(lambda batch: _render_batch(batch, studio), _batches(missing, studio)))
    return {name: _load(file, {key: studio.project(at) for key, at in shots[name].points.items()})
            for name, file in files.items()}


def trace(scene, width, height, antialias=True):
    """The picture of a whole scene, which brings its own camera and lights."""
    file = cache.entry(".png", scene, width, height, antialias)
    if not file.exists():
        _run(scene, width, height, antialias).save(file)
    return Image.open(file).convert("RGBA")


def _run(scene, width, height, antialias):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "scene.pov").write_text(scene)
        result = subprocess.run(
            ["nice", "-n", "15", "povray", "+Iscene.pov", "+Oscene.png", f"+W{width}", f"+H{height}", f"+L{ART}", "+UA",
             "-D", "-V", "+WT1", "+BS128", *(["+A0.12", "+AM1", "+R2", "-J"] if antialias else ["-A"])],
            cwd=folder, capture_output=True, text=True)
        if result.returncode:
            raise RuntimeError("POV-Ray failed:\n" + result.stderr[-1500:])
        return Image.open(Path(folder, "scene.png")).convert("RGBA")


class _Tile:
    """A shot's rectangle in a batch, wide enough that its shadow stays off its neighbours."""

    def __init__(self, file, shot, studio):
        self.file, self.shot = file, shot
        left, up, right, down = (SHADOW_REDUCTION * math.ceil(side / SHADOW_REDUCTION + 2)
                                 for side in studio.extent(shot.reach, shot.height))
        self.pivot = (left, up)
        self.width, self.height = left + right, up + down
        self.x = self.y = 0

    def cut(self, picture):
        return Sprite(picture.crop((self.x, self.y, self.x + self.width, self.y + self.height)), self.pivot)


def _batches(shots, studio):
    tiles = sorted((_Tile(file, shot, studio) for file, shot in shots.items()), key=lambda tile: -tile.height)
    pixels = sum(tile.width * tile.height for tile in tiles)
    count = min(len(tiles), PROCESSES * math.ceil(pixels / BATCH_PIXELS / PROCESSES))
    return [tiles[first::count] for first in range(count)]


def _arrange(tiles):
    x = y = bottom = 0
    for tile in tiles:
        if x + tile.width > BATCH_WIDTH:
            x, y = 0, bottom
        tile.x, tile.y = x, y
        x, bottom = x + tile.width, max(bottom, y + tile.height)
    return max(tile.x + tile.width for tile in tiles), bottom


def _render_batch(tiles, studio):
    width, height = _arrange(tiles)

    def placed(tile, flags=""):
        at = studio.ground_under(tile.x + tile.pivot[0] - width / 2, tile.y + tile.pivot[1] - height / 2)
        return f"union {{\n{tile.shot.model}\n{flags} translate <{at[0]}, 0, {at[2]}> }}\n"

    camera = studio.camera(width, height)
    picture = _run(studio.lit() + camera + "".join(map(placed, tiles)), width, height, True)
    if casters := "".join(placed(tile, "no_image") for tile in tiles if tile.shot.shadow):
        ground = _run(studio.shadows() + camera + casters, width // SHADOW_REDUCTION, height // SHADOW_REDUCTION, False)
        shadows = _shadow_layer(ground).resize((width, height), Image.BICUBIC)
    for tile in tiles:
        sprite = tile.cut(picture).trimmed()
        if tile.shot.outline:
            sprite = sprite.outlined()
        if tile.shot.shadow:
            sprite = sprite.over(tile.cut(shadows).trimmed())
        _store(sprite, tile.file)


def _shadow_layer(ground):
    light = np.asarray(ground.getchannel("G").filter(ImageFilter.GaussianBlur(0.7))) / 255
    darkness = np.clip((1 - light ** 2.2 - SHADOW_FLOOR) / (1 - SHADOW_FLOOR), 0, 1)
    layer = Image.new("RGBA", ground.size, SHADOW_COLOUR)
    layer.putalpha(Image.fromarray((darkness * SHADOW_OPACITY * 255).astype(np.uint8)))
    return layer


def _store(sprite, file):
    notes = PngInfo()
    notes.add_text("pivot", "%g %g" % sprite.pivot)
    sprite.image.save(file, pnginfo=notes, compress_level=1)


def _load(file, points):
    with Image.open(file) as image:
        return Sprite(image.convert("RGBA"), tuple(map(float, image.info["pivot"].split())), points)
