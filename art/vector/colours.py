"""The interface's palette, and the shades derived from it."""

INK = "#33200F"
WHITE = "#FFFFFF"
BLACK = "#000000"
PAPER = "#FBF1D9"
CREAM = "#EEDEBA"
SAND = "#D9BF8C"
TIMBER = "#784E30"
OAK = "#B07A44"
STONE = "#A9A59C"
STEEL = "#CBD8E0"
IRON = "#5E6B7A"
TEAL = "#28A3AD"
ORANGE = "#F0823A"
RED = "#E24A3B"
GREEN = "#6DBE3A"
GRASS = "#6FA84A"
BLUE = "#3F9BE8"
GOLD = "#FFC62E"
BRONZE = "#D5843F"
POWER = "#38D6F5"
GLOOM = "#8D52CF"
GEM = "#3FD66B"
SICKLY = "#B9F246"
SKIN = "#F7C596"


def mix(first, second, amount):
    channels = (
        round(int(first[i : i + 2], 16) * (1 - amount) + int(second[i : i + 2], 16) * amount) for i in (1, 3, 5)
    )
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def light(colour, amount=0.4):
    return mix(colour, "#FFFDEB", amount)


def dark(colour, amount=0.3):
    """Shades lean towards the colour's own hue, since mixing with black turns yellows to mud."""
    red, green, blue = (int(colour[i : i + 2], 16) for i in (1, 3, 5))
    return mix(colour, "#4A1A00" if red > max(green, blue) + 2 else "#0A1A30", amount)
