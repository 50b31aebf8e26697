"""Every kind of building, as the game's tables have them."""
from dataclasses import dataclass
from typing import Callable

from world import army, civic, defences, gloom, grand, resources, wilds


@dataclass(frozen=True)
class Kind:
    model: Callable  # from a level to a Look; it is named after the kind
    width: int
    highest: int
    icon_per_level: bool = False
    lowest: int = 1

    @property
    def name(self):
        return self.model.__name__

    @property
    def levels(self):
        return range(self.lowest, self.highest + 1)

    def atlas(self, level):
        """A grand level has an atlas to itself, which the game loads only for a base that has it."""
        return f"grand/{self.name}_{level}" if self.lowest > 1 else f"buildings/{self.name}"


SHEETS = {
    "buildings-civic": (Kind(civic.commandcenter, 4, 5), Kind(civic.eiffeltower, 4, 2), Kind(civic.workercabin, 2, 1),
                        Kind(civic.portal, 3, 1), Kind(civic.apartment, 3, 5, True), Kind(gloom.gloomfiendhouse, 3, 4)),
    "buildings-resources": (Kind(resources.mine, 3, 5), Kind(resources.vault, 3, 5), Kind(resources.powerplant, 3, 5),
                            Kind(resources.battery, 3, 5), Kind(resources.gloommill, 3,
                                                                3), Kind(resources.warehouse, 3, 3)),
    "buildings-army": (Kind(army.camp, 4, 5), Kind(army.barracks, 3, 7), Kind(army.factory, 3, 5),
                       Kind(army.spelllab, 3, 5), Kind(army.gloomlab, 3, 3), Kind(army.warforge, 3, 3)),
    "buildings-defences": (Kind(defences.blaster, 3, 5), Kind(defences.javelineer, 3, 5), Kind(defences.nuke, 3, 3),
                           Kind(defences.bunker, 3, 3), Kind(defences.solarcrest, 2,
                                                             3), Kind(defences.rustguard, 2,
                                                                      3), Kind(defences.wall, 1, 5, True)),
    "buildings-wilds": (Kind(wilds.decoration, 1, 8, True), Kind(wilds.decore_tree, 1, 5, True),
                        Kind(wilds.obstacle, 1, 21, True), Kind(wilds.obstacle2x2, 2, 14,
                                                                True), Kind(wilds.obstacle3x3, 3, 8, True)),
}
KINDS = [kind for kinds in SHEETS.values() for kind in kinds]
GRAND_KINDS = [
    Kind(model, 3, highest, lowest=grand.FIRST_LEVEL)
    for model, highest in ((grand.mine, 10), (grand.powerplant, 10), (grand.vault, 9), (grand.battery, 9),
                           (defences.blaster, 6), (defences.javelineer, 6))
]
