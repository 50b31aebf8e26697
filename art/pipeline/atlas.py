"""Packs sprites into assets/sprites/<name>.png and describes them in <name>.json."""
import json
import shutil
import subprocess

import numpy as np
from PIL import Image

from pipeline import cache
from pipeline.paths import SPRITES
from pipeline.sprite import Sprite

WORLD_PIXELS_PER_UNIT = 40
INTERFACE_PIXELS_PER_UNIT = 2
LARGEST_SIDE = 2048
GAP = 4  # keeps neighbours apart in the quarter-size copy


class Atlas:
    def __init__(self, name, pixels_per_unit=WORLD_PIXELS_PER_UNIT, palette=True, extruded=False):
        """`palette` stores 256 colours: a third of the size on disk, but it bands wide gradients.

        `extruded` repeats each sprite's edge into the gap, so that a stretched sprite does not fade at its sides.
        """
        self.name = name
        self.pixels_per_unit = pixels_per_unit
        self.palette = palette
        self.margin = GAP // 2 if extruded else 0
        self.sprites = {}
        self.controllers = {}

    def add(self, name, sprite):
        """Takes a Sprite or a PIL picture as it is, untrimmed. Returns the name, for use as a frame."""
        self.sprites[name] = sprite if isinstance(sprite, Sprite) else Sprite(sprite.convert("RGBA"))
        return name

    def state(self, controller, name, frames, **options):
        """Options are fps, loop, flip and parameter. A controller's first state is its default."""
        states = self.controllers.setdefault(controller, {"default": name, "states": {}})["states"]
        states[name] = {"frames": list(frames), **options}

    def save(self):
        self._check_frames()
        keys = {name: (sprite.image.size, sprite.image.tobytes()) for name, sprite in self.sprites.items()}
        pictures = {keys[name]: sprite.image for name, sprite in self.sprites.items()}
        size, places = _pack(self.name, [picture.size for picture in pictures.values()])
        page = Image.new("RGBA", size)
        for picture, (x, y) in zip(pictures.values(), places):
            padded = np.pad(np.asarray(picture), ((self.margin,), (self.margin,), (0,)), "edge")
            page.paste(Image.fromarray(padded), (x - self.margin, y - self.margin))

        place_of = dict(zip(pictures, places))
        sprites = {name: _describe(sprite, place_of[keys[name]]) for name, sprite in self.sprites.items()}
        path = SPRITES / self.name
        path.parent.mkdir(parents=True, exist_ok=True)
        write_png(page, path.with_suffix(".png"), self.palette)
        path.with_suffix(".json").write_text(
            _format({"pixelsPerUnit": self.pixels_per_unit, "sprites": sprites, "controllers": self.controllers}) + "\n")
        return self

    def _check_frames(self):
        for controller in self.controllers.values():
            for name, state in controller["states"].items():
                if missing := set(state["frames"]) - set(self.sprites):
                    raise ValueError(f"{self.name}: state {name} plays {sorted(missing)}, which the atlas lacks")


def load(name):
    """The sprites of a saved atlas, by name."""
    page = Image.open(SPRITES / f"{name}.png").convert("RGBA")
    sprites = {}
    for key, entry in json.loads((SPRITES / f"{name}.json").read_text())["sprites"].items():
        x, y, width, height = entry["rect"]
        sprites[key] = Sprite(page.crop((x, y, x + width, y + height)), entry.get("pivot"), entry.get("points", {}),
                              entry.get("border"))
    return sprites


def write_png(image, path, palette=True):
    stored = cache.entry(".png", image.size, image.tobytes(), palette)
    if not stored.exists():
        image.save(stored, compress_level=1 if palette else 9)
        if palette:
            subprocess.run(["pngquant", "--force", "--strip", "--speed=4", "--floyd=0.6", "--output", stored, stored],
                           check=True)
    shutil.copyfile(stored, path)


def _describe(sprite, place):
    entry = {"rect": [*place, *sprite.image.size]}
    if sprite.pivot:
        entry["pivot"] = [round(value, 1) for value in sprite.pivot]
    if sprite.border:
        entry["border"] = list(sprite.border)
    if sprite.points:
        entry["points"] = {name: [round(value, 1) for value in point] for name, point in sprite.points.items()}
    return entry


def _format(value, indent=""):
    """JSON with one sprite or state to a line."""
    if not isinstance(value, dict) or not value or "rect" in value or "frames" in value:
        return json.dumps(value)
    lines = (f'{indent}  "{key}": {_format(item, indent + "  ")}' for key, item in value.items())
    return "{\n" + ",\n".join(lines) + f"\n{indent}}}"


def _pack(name, sizes):
    """The smallest page that holds the sizes, and their places. A lone picture is its own page, so that it can tile."""
    if len(sizes) == 1:
        return sizes[0], [(0, 0)]
    blocks = [(-(-width // GAP) + 1, -(-height // GAP) + 1) for width, height in sizes]
    most = LARGEST_SIDE // GAP
    layouts = [_skyline(blocks, columns) for columns in range(most, max(width for width, _ in blocks) - 1, -32)]
    fitting = [(size, places) for size, places in layouts if size[1] <= most]
    if not fitting:
        raise ValueError(f"{name} does not fit in {LARGEST_SIDE} x {LARGEST_SIDE}")
    (columns, rows), places = min(fitting, key=lambda layout: layout[0][0] * layout[0][1])
    return (columns * GAP, rows * GAP), [(x * GAP, y * GAP) for x, y in places]


def _skyline(blocks, columns):
    skyline = np.zeros(columns, int)
    places = [None] * len(blocks)
    for index in sorted(range(len(blocks)), key=lambda i: -blocks[i][1]):
        width, height = blocks[index]
        floors = np.lib.stride_tricks.sliding_window_view(skyline, width).max(axis=1)
        x = int(floors.argmin())
        places[index] = (x, int(floors[x]))
        skyline[x:x + width] = floors[x] + height
    return (int(skyline.nonzero()[0][-1]) + 1, int(skyline.max())), places
