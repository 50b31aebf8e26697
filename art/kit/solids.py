"""Solids that write themselves in POV-Ray's scene language. Angles are in degrees."""
import math


def vector(values):
    return "<" + ",".join(f"{value:.4g}" for value in values) + ">"


class Solid:
    """Immutable. `a + b` is a union and `a - b` a difference; a part keeps its own paint inside a painted whole."""

    def __init__(self, kind, body="", parts=(), modifiers="", texture=""):
        self._kind, self._body, self._parts, self._modifiers, self._texture = kind, body, parts, modifiers, texture

    def __str__(self):
        return self.source()

    def source(self, painted=True):
        parts = "".join(part.source(painted) for part in self._parts)
        return f"{self._kind}{{{self._body}{parts} {self._texture if painted else ''}{self._modifiers}}}\n"

    def __add__(self, other):
        return group(self, other)

    def __sub__(self, other):
        return Solid("difference", parts=(self, other))

    def __and__(self, other):
        return Solid("intersection", parts=(self, other))

    def modified(self, modifier):
        return Solid(self._kind, self._body, self._parts, f"{self._modifiers} {modifier}", self._texture)

    def paint(self, texture):
        return Solid("object", parts=(self,), texture=texture)

    def at(self, x=0, y=0, z=0):
        return self.modified("translate" + vector((x, y, z)))

    def turn(self, degrees):
        """About the vertical, from +z towards +x."""
        return self.rotate(y=degrees)

    def rotate(self, x=0, y=0, z=0):
        return self.modified("rotate" + vector((x, y, z)))

    def scale(self, x, y=None, z=None):
        return self.modified("scale" + vector((x, x if y is None else y, x if z is None else z)))

    def unseen(self):
        """Still casts its shadow."""
        return self.modified("no_image")

    def around(self, count, start=0):
        return group(self.turn(start + 360 * index / count) for index in range(count))


def _flatten(items):
    for item in items:
        if isinstance(item, Solid):
            yield item
        elif item:
            yield from _flatten(item)


def group(*items):
    """A union of solids and of sequences of them. Skips what is false, so that `level > 2 and part` reads well."""
    parts = tuple(_flatten(items)) or (ball(0.001, "").at(y=-1),)
    return Solid("union" if len(parts) > 1 else "object", parts=parts)


def ball(radius, texture):
    return Solid("sphere", f"0,{radius:.4g}", texture=texture)


def box(width, height, depth, texture):
    """Stands on the origin, like most solids here."""
    return Solid("box", vector((-width / 2, 0, -depth / 2)) + "," + vector((width / 2, height, depth / 2)), texture=texture)


def block(width, height, depth, texture, bevel=0.035):
    """A box whose chamfered edges catch the light."""
    bevel = min(bevel, 0.3 * min(width, height, depth))

    def ring(inset, y):
        x, z = width / 2 - inset, depth / 2 - inset
        corners = ((x, z - bevel), (x - bevel, z), (bevel - x, z), (-x, z - bevel))
        return [(sign * a, y, sign * b) for sign in (1, -1) for a, b in corners]

    return loft([ring(bevel * 0.7, 0), ring(0, bevel), ring(0, height - bevel), ring(bevel * 0.7, height)], texture)


def loft(rings, texture):
    """A faceted skin over convex rings of as many points each. Having no inside, it cannot be cut or cut with."""
    count = len(rings[0])
    faces = []
    for row in range(len(rings) - 1):
        for index in range(count):
            a, b = row * count + index, row * count + (index + 1) % count
            faces += [(a, b, b + count), (a, b + count, a + count)]
    for first in (0, (len(rings) - 1) * count):
        faces += [(first, first + index, first + index + 1) for index in range(1, count - 1)]
    points = [point for ring in rings for point in ring]
    return Solid("mesh2", f"vertex_vectors{{{len(points)},{','.join(map(vector, points))}}}"
                          f"face_indices{{{len(faces)},{','.join(map(vector, faces))}}}", texture=texture)


def polar(radius, degrees, y=0):
    return radius * math.sin(math.radians(degrees)), y, radius * math.cos(math.radians(degrees))


def faceted(sides, profile, texture):
    """A profile of (radius, y) swept around a polygon whose flat sides face the axes."""
    return loft([[polar(max(radius, 0.001), 360 * (side + 0.5) / sides, y) for side in range(sides)]
                 for radius, y in profile], texture)


def extrude(outline, depth, texture):
    """A convex outline of (x, y), given a thickness along z."""
    return loft([[(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2)], texture)


def rod(start, end, radius, texture, end_radius=None):
    tip = radius if end_radius is None else end_radius
    return Solid("cone", f"{vector(start)},{radius:.4g},{vector(end)},{tip:.4g}", texture=texture)


def drum(radius, height, texture, top_radius=None):
    return rod((0, 0, 0), (0, height, 0), radius, texture, top_radius)


def hoop(radius, thickness, texture):
    return Solid("torus", f"{radius:.4g},{thickness:.4g}", texture=texture)


def puck(radius, height, texture, bevel=0.04):
    """A drum with a rounded upper edge."""
    return group(drum(radius, height - bevel, ""), drum(radius - bevel, height, ""),
                 hoop(radius - bevel, bevel, "").at(y=height - bevel)).paint(texture)


def dome(radius, texture):
    return ball(radius, texture).modified("clipped_by{plane{-y,0}}")


def tube(points, radius, texture, end_radius=None):
    """Rods through the points with round joints, tapering evenly."""
    tip = radius if end_radius is None else end_radius
    radii = [radius + (tip - radius) * index / (len(points) - 1) for index in range(len(points))]
    return group((rod(a, b, first, "", second) for a, b, first, second in zip(points, points[1:], radii, radii[1:])),
                 (ball(size, "").at(*point) for point, size in zip(points, radii))).paint(texture)


def curve(*controls, steps=8):
    """Points along a Bezier curve."""
    def at(share, points):
        blended = [tuple(a + (b - a) * share for a, b in zip(*pair)) for pair in zip(points, points[1:])]
        return at(share, blended) if len(blended) > 1 else blended[0]
    return [at(step / steps, controls) for step in range(steps + 1)]


def blob(balls, texture):
    """Balls of (x, y, z, radius) that melt into each other."""
    return Solid("blob", "threshold 0.4 " + "".join(f"sphere{{{vector(at)},{radius * 1.6:.4g},1}}" for *at, radius in balls),
                 texture=texture)


def spread(count, length):
    """The middles of `count` equal parts of a length that is centred on zero."""
    return [length * ((index + 0.5) / count - 0.5) for index in range(count)]
