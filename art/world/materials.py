"""What the settlement is made of, and how that changes as a building rises in level."""
from dataclasses import dataclass

from kit import palette
from kit.palette import glossy, glowing, matte, metal, mottled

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
COIN = glowing("FFC01E", 0.22)
LAMP = glowing("FFCE5A", 0.85)
EMBER = glowing("FF6A1A", 0.9)
POWER = glowing("22CCFF", 0.55)
SPARK = glowing("C8F8FF", 0.9)
GLOOM_BARK = mottled("3F2660", "5E3A8C", (0.06, 0.25, 0.06))
GLOOM_FLESH = glossy("8548C4")
GLOOM_GLOW = glowing(palette.GLOOM_GLOW, 0.6)
TEAL = glossy(palette.TEAL)
ORANGE = glossy(palette.ORANGE)
RED = glossy("CC3C34")

PLANK = "C08E54"
ASHLAR = "B0ACA2"
SLATE = "6C7488"
MARBLE = "EBE3D0"


@dataclass(frozen=True)
class Tier:
    rank: int
    trim: str  # texture of posts, beams and rims
    fitting: str  # texture of bands, studs and finials
    masonry: str  # colour of solid walls
    paving: str  # colour of the ground floor


TIERS = (
    Tier(1, WOOD, IRON, PLANK, "B98A52"),
    Tier(2, WOOD, IRON, "A8A090", "B5A98E"),
    Tier(3, PALE_STONE, COPPER, "9A9CA2", "A5A5A2"),
    Tier(4, STEEL, SILVER, SLATE, "8C93A0"),
    Tier(5, GOLD, GOLD, MARBLE, "7C84A0"),
)


def tier(level, highest=5):
    """Timber at first and gold at the last; a kind with three levels starts in stone."""
    ranks = {3: (2, 4, 5), 7: (1, 2, 2, 3, 4, 4, 5)}.get(highest, range(1, 6))
    return TIERS[ranks[level - 1] - 1]
