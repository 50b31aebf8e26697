"""Ways to paint an outline. Each returns a self-contained piece of SVG, so pieces are joined with `+`."""

from hashlib import sha1

from .colours import INK, WHITE, dark, light
from .shapes import oval, twinkle


def _define(tag, attributes, body):
    """Names a definition after its content, so that repeating it does no harm."""
    name = "d" + sha1((tag + attributes + body).encode()).hexdigest()[:10]
    return f'<{tag} id="{name}" {attributes}>{body}</{tag}>', f"url(#{name})"


def _stops(stops):
    """A stop is a colour, or (offset, colour), or (offset, colour, opacity)."""
    text = ""
    for i, stop in enumerate(stops):
        offset, colour, opacity = (i / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        text += f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    return text


def fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" opacity="{opacity}"/>'


def line(outline, colour=INK, width=2, opacity=1):
    return (
        f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def graded(outline, *stops, across=False):
    definition, url = _define("linearGradient", f'x2="{int(across)}" y2="{int(not across)}"', _stops(stops))
    return definition + fill(outline, url)


def radial(outline, *stops):
    definition, url = _define("radialGradient", "", _stops(stops))
    return definition + fill(outline, url)


def glow(x, y, radius, colour, opacity=1, squash=1):
    stops = ((0, colour, opacity), (0.35, colour, opacity * 0.6), (0.7, colour, opacity * 0.16), (1, colour, 0))
    return radial(oval(x, y, radius, radius * squash), *stops)


def clip(outline, body):
    definition, url = _define("clipPath", "", f'<path d="{outline}"/>')
    return f'{definition}<g clip-path="{url}">{body}</g>'


def cut(body, holes):
    """`body` less whatever `holes` paints in black."""
    area = 'x="-200" y="-200" width="2200" height="1200"'
    definition, url = _define("mask", f'maskUnits="userSpaceOnUse" {area}', f'<rect {area} fill="#fff"/>{holes}')
    return f'{definition}<g mask="{url}">{body}</g>'


def place(body, x=0, y=0, scale=1, turn=0, about=(0, 0), flip=False, squash=1):
    """Puts the point `about` of `body` at (x, y)."""
    return (
        f'<g transform="translate({x} {y}) rotate({turn}) scale({-scale if flip else scale} {scale * squash}) '
        f'translate({-about[0]} {-about[1]})">{body}</g>'
    )


def put(motif, x=32, y=32, scale=1, turn=0, flip=False):
    """Places a motif drawn in a box of 64 by its centre."""
    return place(motif, x, y, scale, turn, (32, 32), flip)


def faded(body, opacity):
    return f'<g opacity="{opacity}">{body}</g>'


def _filtered(body, steps):
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    definition, url = _define("filter", region, steps)
    return f'{definition}<g filter="{url}">{body}</g>'


def blurred(body, deviation):
    return _filtered(body, f'<feGaussianBlur stdDeviation="{deviation}"/>')


def sticker(body, weight=1.0, colour=INK):
    """Binds the parts of a picture with one contour, heavier underneath."""
    return _filtered(
        body,
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{weight * 0.8}"/>'
        '<feComponentTransfer result="edge"><feFuncA type="linear" slope="7" intercept="-0.5"/></feComponentTransfer>'
        f'<feOffset dy="{weight}" result="under"/>'
        '<feMerge result="contour"><feMergeNode in="under"/><feMergeNode in="edge"/></feMerge>'
        f'<feFlood flood-color="{colour}"/><feComposite in2="contour" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
    )


def solid(outline, colour, depth=2.5, edge=1.1, detail=""):
    """A rounded body lit from the upper left; `detail` is painted on it and kept within it."""

    def shifted(amount, body):
        return place(body, amount * 0.55, amount)

    face = shifted(depth * 1.55, graded(outline, light(colour, 0.16), dark(colour, 0.05)))
    lit = shifted(-depth, clip(outline, fill(outline, light(colour, 0.6)) + face))
    rim = shifted(depth * 0.55, fill(outline, dark(colour, 0.26)))
    contour = line(outline, dark(colour, 0.74), edge * 2) if edge else ""
    return contour + clip(outline, fill(outline, light(colour, 0.45)) + rim + lit + detail)


def rod(outline, colour, width, edge=1.1):
    """A rounded bar that follows an open outline."""
    return (
        line(outline, dark(colour, 0.74), width + 2 * edge)
        + line(outline, dark(colour, 0.22), width)
        + place(line(outline, colour, width * 0.7), -width * 0.06, -width * 0.12)
        + place(line(outline, light(colour, 0.55), width * 0.2), -width * 0.12, -width * 0.24)
    )


def sparkles(*points, colour=WHITE):
    return "".join(fill(twinkle(*point), colour) for point in points)
