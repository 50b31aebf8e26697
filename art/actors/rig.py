"""Rounded solids hung on nested joints.

A model stands on the origin and faces +z, with its right hand toward +x. Positive pitch bows it
forward, positive yaw turns it to its right, positive roll leans it to its right.
"""

from dataclasses import dataclass

import numpy as np

SIDES = (1, -1)


@dataclass(frozen=True)
class Paint:
    colour: str
    finish: str = "matte"


def metal(colour):
    return Paint(colour, "metal")


def gloss(colour):
    return Paint(colour, "gloss")


def glow(colour):
    return Paint(colour, "glow")


@dataclass
class Solid:
    shape: str
    matrix: np.ndarray
    paint: Paint
    spheres: list  # (centre, radius) pairs that enclose the shape


def _vector(values):
    return "<" + ",".join(f"{value:.4f}" for value in values) + ">"


def _rotation(degrees, start, toward):
    matrix = np.identity(4)
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    matrix[start, start] = matrix[toward, toward] = cos
    matrix[toward, start], matrix[start, toward] = sin, -sin
    return matrix


class Joint:
    """A frame of reference. Joints made from one root share its solids and its marks."""

    def __init__(self, matrix=None, solids=None, marks=None):
        self.matrix = np.identity(4) if matrix is None else matrix
        self.solids = [] if solids is None else solids
        self.marks = {} if marks is None else marks

    def at(self, place=(0, 0, 0), pitch=0, yaw=0, roll=0, scale=1):
        local = np.diag([*np.broadcast_to(scale, 3), 1.0])
        for degrees, start, toward in ((roll, 1, 0), (pitch, 1, 2), (yaw, 2, 0)):
            if degrees:
                local = _rotation(degrees, start, toward) @ local
        local[:3, 3] = place
        return Joint(self.matrix @ local, self.solids, self.marks)

    def mirrored(self):
        """This joint and its mirror image, for whatever comes in pairs."""
        return [self.at(scale=(side, 1, 1)) for side in SIDES]

    def around(self, count, start=0):
        return [self.at(yaw=start + 360 * i / count) for i in range(count)]

    def world(self, place=(0, 0, 0)):
        return (self.matrix @ (*place, 1))[:3]

    def local(self, world_place):
        return np.linalg.solve(self.matrix, (*world_place, 1))[:3]

    def mark(self, name, place=(0, 0, 0)):
        self.marks[name] = self.world(place)

    def ball(self, centre, radii, paint, **turn):
        self.at(centre, scale=radii, **turn)._add("sphere{0,1", paint, [((0, 0, 0), 1)])

    def box(self, centre, half, paint, rounding=0.35, **turn):
        shape = f"superellipsoid{{<{rounding},{rounding}>"
        self.at(centre, scale=half, **turn)._add(shape, paint, [((0, 0, 0), 1.6)])

    def cone(self, start, end, start_radius, end_radius, paint):
        shape = f"cone{{{_vector(start)},{start_radius:.4f},{_vector(end)},{end_radius:.4f}"
        self._add(shape, paint, [(start, start_radius), (end, end_radius)])

    def rod(self, start, end, radius, paint):
        self.cone(start, end, radius, radius, paint)

    def spike(self, start, end, radius, paint):
        self.limb([start, end], radius, radius * 0.1, paint)

    def ring(self, centre, radius, thickness, paint, **turn):
        self.at(centre, **turn)._add(f"torus{{{radius},{thickness}", paint, [((0, 0, 0), radius + thickness)])

    def limb(self, path, start_radius, end_radius, paint):
        """A tapering tube with round ends and bends."""
        radii = np.linspace(start_radius, end_radius, len(path))
        for place, radius in zip(path, radii):
            self.ball(place, radius, paint)
        for i in range(len(path) - 1):
            self.cone(path[i], path[i + 1], radii[i], radii[i + 1], paint)

    def curve(self, start, bend, end, start_radius, end_radius, paint):
        start, bend, end = (np.array(place, float) for place in (start, bend, end))
        path = [(1 - t) ** 2 * start + 2 * t * (1 - t) * bend + t * t * end for t in np.linspace(0, 1, 9)]
        self.limb(path, start_radius, end_radius, paint)

    def dome(self, centre, radii, paint, **turn):
        shape = "intersection{sphere{0,1}plane{-y,0}bounded_by{sphere{0,1}}"
        self.at(centre, scale=radii, **turn)._add(shape, paint, [((0, 0, 0), 1)])

    def crystal(self, base, length, radius, paint, **turn):
        facets = "".join(
            f"plane{{<{x},{y},{z}>,{distance}}}"
            for x, z in ((1, 0), (-1, 0), (0, 1), (0, -1))
            for y, distance in ((2.5, 0.93), (-0.6, 0.55))
        )
        shape = f"intersection{{{facets}plane{{-y,0}}bounded_by{{box{{<-1,0,-1>,1.01}}}}"
        joint = self.at(base, **turn).at(yaw=35, scale=(radius, length, radius))
        joint._add(shape, paint, [((0, 0.5, 0), 1.1)])

    def _add(self, shape, paint, spheres):
        self.solids.append(Solid(shape, self.matrix, Paint(paint) if isinstance(paint, str) else paint, spheres))


def on_sphere(yaw, rise, radius=1.0):
    """The point of a sphere that lies `yaw` degrees right of its front and `rise` degrees up."""
    yaw, rise = np.radians(yaw), np.radians(rise)
    return radius * np.array((np.sin(yaw) * np.cos(rise), np.sin(rise), np.cos(yaw) * np.cos(rise)))
