"""Turns a posed model into a shot for the shared studio."""

import numpy as np

from kit.studio import Studio
from pipeline.atlas import WORLD_PIXELS_PER_UNIT
from pipeline.povray import Shot

from .rig import Joint

AWAY_FROM_CAMERA = 45  # the yaw of a model that faces up the screen
CELLS_PER_UNIT = WORLD_PIXELS_PER_UNIT / Studio().scale

FINISHES = """
#declare F_matte = finish { diffuse 0.8 emission 0.06 specular 0.06 roughness 0.08 }
#declare F_gloss = finish { diffuse 0.78 emission 0.06 specular 0.45 roughness 0.02 }
#declare F_metal = finish { diffuse 0.72 emission 0.08 brilliance 1.5 specular 0.8 roughness 0.04 metallic 0.6 }
#declare F_glow = finish { diffuse 0.25 emission 0.8 }
"""


def studio(zoom=1.0, elevation=30.0, fill=0.26):
    """The shared studio, with one more light from beside the camera to lift the faces."""
    return Studio(zoom, elevation, FINISHES + (
        f"light_source {{ <-900, 250, -600> rgb <1, 0.94, 0.86> * {fill} parallel point_at 0 shadowless }}\n"))


def _source(solid):
    matrix = ",".join(f"{value:.5f}" for value in solid.matrix[:3].T.flat)
    colour = ",".join(f"{channel / 255:.3f}" for channel in bytes.fromhex(solid.paint.colour))
    return f"{solid.shape} matrix<{matrix}> pigment{{srgb<{colour}>}} finish{{F_{solid.paint.finish}}}}}"


def _bounds(solids):
    """The reach from the vertical axis, and the height."""
    reach = height = 0
    for solid in solids:
        stretch = np.linalg.norm(solid.matrix[:3, :3], axis=1)
        for centre, radius in solid.spheres:
            x, y, z, _ = solid.matrix @ (*centre, 1)
            reach = max(reach, np.hypot(x, z) + radius * max(stretch[0], stretch[2]))
            height = max(height, y + radius * stretch[1])
    return round(reach, 2), round(height, 2)


def shoot(draw, moment, heading, size=1.0):
    """`heading` is in degrees, clockwise from up the screen."""
    # Seen from its right, a figure changes hands, so that its tool stands clear of its face.
    handedness = -1 if 90 <= heading < 180 else 1
    root = Joint().at(yaw=AWAY_FROM_CAMERA + heading, scale=size * CELLS_PER_UNIT).at(scale=(handedness, 1, 1))
    draw(root, moment)
    reach, height = _bounds(root.solids)
    points = {name: tuple(place) for name, place in root.marks.items()}
    return Shot("\n".join(map(_source, root.solids)), reach, height, shadow=False, points=points)
