"""The battle's results, the tutorial's pointers, the clouds and the clan war's map."""

from pipeline.sheet import contact_sheet
from vector import overlays, war
from vector.publish import publish


def build():
    sprites = publish("results", overlays.results())
    sprites |= publish("pointers", overlays.pointers())
    sprites |= publish("clouds", overlays.clouds(), 0.5)
    sprites |= publish("war", war.markers() | war.maps())
    contact_sheet("interface-overlays", sprites, 0.5, 1320)
