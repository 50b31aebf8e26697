"""Contact sheets: labelled sprites in rows, for judging art by eye."""
from PIL import Image, ImageDraw

from pipeline.atlas import write_png
from pipeline.paths import SHEETS

GRASS = (111, 168, 74)
MARGIN = 8
LABEL_HEIGHT = 14


def contact_sheet(name, sprites, scale=1.0, width=1800, background=GRASS):
    """Writes docs/art/<name>.png from a dictionary of label to Sprite."""
    placed = []
    x, y, row_height = MARGIN, MARGIN, 0
    for label, sprite in sprites.items():
        image = sprite.scaled(scale).image
        room = max(image.width, 6 * len(label)) + MARGIN
        if x + room > width:
            x, y, row_height = MARGIN, y + row_height, 0
        placed.append((label, image, x, y))
        x += room
        row_height = max(row_height, image.height + LABEL_HEIGHT + MARGIN)

    sheet = Image.new("RGBA", (width, y + row_height), background)
    pen = ImageDraw.Draw(sheet)
    for label, image, x, y in placed:
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
        pen.text((x, y), label, fill="white")
    save_sheet(name, sheet)


def save_sheet(name, picture):
    SHEETS.mkdir(parents=True, exist_ok=True)
    write_png(picture, SHEETS / f"{name}.png")
