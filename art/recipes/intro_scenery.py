"""The layers and props of the intro's shots."""

from pipeline.sheet import contact_sheet
from vector import landscape
from vector.publish import publish


def build():
    sprites = publish("intro/sky", landscape.skies(), 0.75)
    sprites |= publish("intro/land", landscape.lands(), 1)
    sprites |= publish("intro/forest", landscape.forest(), 1)
    sprites |= publish("intro/props", landscape.props(), 1)
    contact_sheet("intro-scenery", sprites, 0.5, 1640, (96, 112, 128))
