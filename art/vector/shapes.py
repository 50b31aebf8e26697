"""Outlines as SVG path data. All wind clockwise, so adding two strings unites them."""

from math import cos, hypot, radians, sin


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return x + radius * sin(radians(degrees)), y - radius * cos(radians(degrees))


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    arc = f"a{r} {r} 0 0 1"
    return (
        f"M{x + r} {y}h{width - 2 * r}{arc} {r} {r}v{height - 2 * r}{arc} {-r} {r}"
        f"h{2 * r - width}{arc} {-r} {-r}v{2 * r - height}{arc} {r} {-r}z"
    )


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:.2f} {y:.2f}a{rx:.2f} {ry:.2f} 0 1 1 {2 * rx:.2f} 0a{rx:.2f} {ry:.2f} 0 1 1 {-2 * rx:.2f} 0z"


def hole(x, y, radius):
    """A circle that winds the other way, and so cuts through the outline that it is added to."""
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0z"


def polygon(points, rounding=0):
    def towards(point, other):
        share = min(0.5, rounding / hypot(other[0] - point[0], other[1] - point[1]))
        return f"{point[0] + (other[0] - point[0]) * share:.2f} {point[1] + (other[1] - point[1]) * share:.2f}"

    corners = (
        f"{towards(point, points[i - 1])}Q{point[0]:.2f} {point[1]:.2f} {towards(point, points[(i + 1) % len(points)])}"
        for i, point in enumerate(points)
    )
    return "M" + "L".join(corners) + "z"


def poly(*coordinates, rounding=0):
    return polygon(list(zip(coordinates[::2], coordinates[1::2])), rounding)


def star(x, y, outer, inner, tips=5, rounding=0):
    points = [polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)]
    return polygon(points, rounding)


def gear(x, y, outer, inner, teeth=8):
    step = 360 / teeth
    flank = ((inner, -0.3), (outer, -0.19), (outer, 0.19), (inner, 0.3))
    return polygon([polar(x, y, r, (i + turn) * step) for i in range(teeth) for r, turn in flank], outer / 16)


def twinkle(x, y, r):
    k = r * 0.14
    return (
        f"M{x} {y - r}Q{x + k} {y - k} {x + r} {y}Q{x + k} {y + k} {x} {y + r}"
        f"Q{x - k} {y + k} {x - r} {y}Q{x - k} {y - k} {x} {y - r}z"
    )


def plus(x, y, reach, half, rounding=0):
    arm = [(-half, -half), (-half, -reach), (half, -reach)]
    points = []
    for _ in range(4):
        points += [(x + dx, y + dy) for dx, dy in arm]
        arm = [(-dy, dx) for dx, dy in arm]
    return polygon(points, rounding)


def puffs(*circles):
    return "".join(oval(*circle) for circle in circles)


# Motifs that several pictures share, each filling a box of 64.
SHIELD = "M32 5Q44 12 55 12Q57 46 32 60Q7 46 9 12Q20 12 32 5z"
HEART = "M32 57C12 43 5 33 5 23C5 8 25 4 32 19C39 4 59 8 59 23C59 33 52 43 32 57z"
BOLT = poly(27, 4, 47, 4, 37, 24, 52, 24, 21, 61, 28, 36, 13, 36, rounding=1.5)
FLAME = "M31 3C43 11 45 20 43 27Q48 25 49 19C60 36 55 60 32 60C10 60 6 40 17 24Q18 30 22 32C20 20 33 16 31 3z"
CROWN = poly(5, 17, 20, 29, 32, 8, 44, 29, 59, 17, 53, 53, 11, 53, rounding=2)
LEAF = "M10 54C2 24 24 8 57 7C58 38 42 60 10 54z"
TOWER = poly(
    13,
    7,
    22,
    7,
    22,
    14,
    28,
    14,
    28,
    7,
    36,
    7,
    36,
    14,
    42,
    14,
    42,
    7,
    51,
    7,
    51,
    23,
    45,
    28,
    49,
    58,
    15,
    58,
    19,
    28,
    13,
    23,
    rounding=1,
)
PINE = poly(
    32,
    3,
    46,
    21,
    40,
    21,
    52,
    37,
    45,
    37,
    57,
    52,
    36,
    52,
    36,
    61,
    28,
    61,
    28,
    52,
    7,
    52,
    19,
    37,
    12,
    37,
    24,
    21,
    18,
    21,
    rounding=1.5,
)
SKULL = "M32 6C48 6 56 16 56 29Q56 40 46 44V53Q46 57 42 57H22Q18 57 18 53V44Q8 40 8 29C8 16 16 6 32 6z"
