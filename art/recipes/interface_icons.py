"""Glyphs, the icons that are drawn rather than modelled, the store's packs and the clans' emblems."""

from pipeline.sheet import contact_sheet
from vector import emblems, glyphs, icons, packs
from vector.publish import publish


def build():
    sprites = publish("glyphs", glyphs.glyphs())
    sprites |= publish("icons/resources", icons.resources())
    sprites |= publish("icons/spells", icons.spells())
    sprites |= publish("icons/languages", icons.languages())
    sprites |= publish("store", packs.packs(), palette=True)
    sprites |= publish("emblems", emblems.emblems(), palette=True)
    contact_sheet("interface-icons", sprites, 0.5, 1280)
