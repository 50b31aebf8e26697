"""The camera and the lights that all models share.

A model's unit is the side of a grid cell. Its x runs up and to the right on the screen, z up and to the left, y upwards.
"""
import math
from dataclasses import dataclass

CELL_PIXELS = 100
CAMERA_DISTANCE = 300
TOWARDS_SUN = (-0.62, 1.0, 0.06)
HALF_ROOT = math.sqrt(0.5)


def _sun(colour, samples):
    x, y, z = (1000 * part for part in TOWARDS_SUN)
    return (f"light_source {{ <{x}, {y}, {z}> rgb {colour} parallel point_at 0 "
            f"area_light x * 150, z * 150, {samples}, {samples} adaptive 0 circular orient }}\n")


def _sky(colour, rays):
    return (f"global_settings {{ assumed_gamma 1 max_trace_level 6 radiosity {{ pretrace_start 0.008 pretrace_end 0.004 "
            f"count {rays} nearest_count 4 error_bound 0.9 recursion_limit 1 minimum_reuse 0.0002 maximum_reuse 0.002 "
            f"always_sample off }} }}\n"
            f"sphere {{ 0, 5000 pigment {{ rgb {colour} }} finish {{ emission 1 diffuse 0 }} hollow no_image no_shadow }}\n")


@dataclass(frozen=True)
class Studio:
    zoom: float = 1.0  # 1 draws a cell CELL_PIXELS wide
    elevation: float = 30.0  # degrees above the ground
    declarations: str = ""  # scene language that the models rely on: macros, textures

    @property
    def scale(self):
        """Pixels to a model unit."""
        return self.zoom * CELL_PIXELS * HALF_ROOT

    @property
    def _tilt(self):
        return math.sin(math.radians(self.elevation)), math.cos(math.radians(self.elevation))

    def project(self, point):
        """Where a point of a model lands, in pixels from its origin, y down."""
        (x, y, z), (sine, cosine) = point, self._tilt
        return (x - z) * HALF_ROOT * self.scale, -((x + z) * HALF_ROOT * sine + y * cosine) * self.scale

    def ground_under(self, right, down):
        """The point of the ground that lands on a pixel."""
        across, away = right / self.scale, -down / self.scale / self._tilt[0]
        return (away + across) * HALF_ROOT, 0, (away - across) * HALF_ROOT

    def extent(self, reach, height):
        """The pixels that a model and its shadow may cover to the left of, above, right of and below its origin."""
        sine, cosine = self._tilt
        sides = (reach + 0.2, (reach + 0.2) * sine + height * cosine, reach + 0.2 + height * 0.35, (reach + 0.2) * sine)
        return [side * self.scale for side in sides]

    def camera(self, width, height):
        return (f"camera {{ orthographic location -z * {CAMERA_DISTANCE} direction z * {CAMERA_DISTANCE} "
                f"right x * {width / self.scale} up y * {height / self.scale} rotate <{self.elevation}, 45, 0> }}\n")

    def lit(self):
        """A warm sun from the upper left, a cool sky, and grass that is seen only by the light it throws back."""
        return ("#version 3.7;\nbackground { rgbt <0, 0, 0, 1> }\n" + _sky("<0.50, 0.57, 0.74>", 30) +
                _sun("<1.22, 1.08, 0.84>", 3) +
                "light_source { <250, 350, -1000> rgb <0.26, 0.24, 0.25> parallel point_at 0 shadowless }\n"
                "plane { y, -0.02 pigment { rgb <0.27, 0.30, 0.17> } finish { emission 1 diffuse 0 } no_image no_shadow }\n"
                "#default { finish { ambient 0 diffuse 0.8 } }\n" + self.declarations + "\n")

    def shadows(self):
        """A ground that is white wherever nothing shades it."""
        return ("#version 3.7;\n" + _sky("0.42", 40) + _sun(0.58 * math.hypot(*TOWARDS_SUN), 4) +
                "plane { y, 0.001 pigment { rgb 1 } finish { ambient 0 diffuse 1 } }\n" + self.declarations + "\n")
