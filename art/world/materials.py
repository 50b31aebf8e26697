"""What the settlement is made of, and how that changes as a building rises in level."""
from dataclasses import dataclass

from kit import palette
from kit.palette import glossy, glowing, matte, metal, mottled, srgb


def luminous(edge, body, heart, strength=0.5):
    """Lit from within: palest where it faces the eye, which gives a glowing thing its roundness or its facets."""
    return (f"texture {{ pigment {{ aoi color_map {{ [0.58 {srgb(edge)}] [0.8 {srgb(body)}] [0.98 {srgb(heart)}] }} }} "
            f"finish {{ emission {strength} diffuse 0.5 specular 0.6 roughness 0.02 }} }}")


def mossy(stone, other):
    """Green on the faces that look at the sky."""
    return (f"texture {{ slope y texture_map {{ [0.8 {mottled(stone, other, 0.25)[9:-1]}] "
            f"[0.84 {mottled('5C9638', '8CB848', 0.08)[9:-1]}] }} }}")


WOOD = mottled("7E4F2B", "94633A", (0.08, 0.4, 0.08))
DARK_WOOD = matte("50321F")
PALE_WOOD = matte("DDB070")
PLASTER = mottled(palette.CREAM, "FBEFD2", 0.3)
CANVAS = matte("F6ECD4")
STONE = mottled("9C9992", "B2AEA4", 0.15)
PALE_STONE = mottled("CFC8B8", "E0DACB", 0.15)
DARK_STONE = mottled("5E5F68", "72727A", 0.15)
EARTH = mottled("B08850", "C7A268", 0.25)
SOIL = mottled("553822", "6B482C", 0.08)
STRAW = mottled("D9AE4A", "F0D078", 0.05)
TURF = mottled("5C9E38", "84BE48", 0.15)
SOOT = matte("1A1420")
IRON = metal(palette.IRON)
STEEL = metal("7C92AE")
SILVER = metal("D2DCE6")
COPPER = metal("D47A3C")
GOLD = metal(palette.GOLD)
COIN = luminous("E08A08", "FFCC20", "FFF498", 0.3)
LAMP = glowing("FFCE5A", 0.85)
EMBER = glowing("FF6A1A", 0.9)
POWER = luminous("0868D8", "18BCFC", "98F4FF")
SPARK = glowing("C8F8FF", 0.9)
GLOOM_BARK = mottled("3F2660", "5E3A8C", (0.06, 0.25, 0.06))
GLOOM_FLESH = glossy("8548C4")
GLOOM_GLOW = luminous("48A018", palette.GLOOM_GLOW, "E4FF90")
GLOOM_CRYSTAL = luminous("5020A8", "B050F0", "F4B8FF", 0.35)
TEAL = glossy(palette.TEAL)
ORANGE = glossy(palette.ORANGE)
RED = glossy("CC3C34")

PLANK = "DCAA68"
ASHLAR = "B0ACA2"
SLATE = "7C86A0"
MARBLE = "EBE3D0"


@dataclass(frozen=True)
class Tier:
    rank: int
    trim: str  # texture of posts, beams and rims
    fitting: str  # texture of bands, studs and finials
    masonry: str  # colour of solid walls
    paving: str  # colour of the ground floor
    roof: str = palette.TEAL  # colour of the grand levels' roofs and lids


TIERS = (
    Tier(1, WOOD, IRON, PLANK, "C4B490"),
    Tier(2, WOOD, IRON, "B4AC9C", "A8A498"),
    Tier(3, PALE_STONE, COPPER, "9A9CA2", "A5A5A2"),
    Tier(4, STEEL, SILVER, SLATE, "8C93A0"),
    Tier(5, GOLD, GOLD, MARBLE, "7C84A0"),
    Tier(6, GOLD, GOLD, "C8644A", "D8C8A4", palette.TEAL),
    Tier(7, GOLD, GOLD, "3C9C8C", "DCD6C4", palette.ORANGE),
    Tier(8, GOLD, GOLD, "4468C0", "C4CCDC", "F2EEE4"),
    Tier(9, GOLD, GOLD, "403E4E", "9C4038", "D8382E"),
    Tier(10, GOLD, GOLD, "FAF6EC", "2C4C9C", palette.GOLD),
)


def tier(level, highest=5):
    """From timber to gold, and then gold on ever rarer stone; a kind with three levels starts in stone."""
    ranks = {3: (2, 4, 5), 7: (1, 2, 2, 3, 4, 4, 5)}.get(highest, range(1, len(TIERS) + 1))
    return TIERS[ranks[level - 1] - 1]
