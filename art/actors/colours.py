"""The paints that the cast shares."""

from kit import palette

from .rig import gloss, glow, metal

CREAM, TIMBER, TEAL, ORANGE = palette.CREAM, palette.TIMBER, palette.TEAL, palette.ORANGE
LEATHER, STRAW, WHITE, BONE = "553622", "E9C465", "F8F4EA", "F2E6C4"
FAIR, TAN, BROWN = "F6C49C", "E2A070", "A86C48"
STEEL, IRON, GOLD = metal("BCC6D0"), metal("545C6C"), metal("F6BE32")
POWER, LIFE, FLAME = glow("5CF0FF"), glow("B4FF8C"), glow("FFC040")
GLOOM, GLOOM_DARK, GLOOM_PALE = "8848C0", "4C2E7C", "C4A2DC"
ROT, AMETHYST = glow("B6F53C"), gloss("D068F0")
