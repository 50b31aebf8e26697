"""One atlas for each level of a building above the fifth."""
from recipes.buildings import build_sheet
from world.kinds import GRAND_KINDS


def build():
    build_sheet("buildings-grand", GRAND_KINDS)
