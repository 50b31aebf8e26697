"""Panels, buttons and controls."""

from pipeline.sheet import contact_sheet
from vector import widgets
from vector.publish import publish


def build():
    contact_sheet("interface-kit", publish("ui", widgets.kit()), 0.5, 1280)
