"""The interface kit. Whatever lies between a sprite's borders must not vary along the way that it stretches."""

from .colours import *
from .paint import *
from .picture import Picture
from .shapes import *

BUTTON_COLOURS = {"green": GREEN, "orange": ORANGE, "teal": TEAL, "red": RED, "grey": "#9A958C"}
DISABLED = "#B9B2A4"


def inset(width, height, margin, radius, drop=0):
    return box(margin, margin + drop, width - 2 * margin, height - 2 * margin - drop, radius)


def rivet(x, y, radius):
    return solid(oval(x, y, radius), GOLD, radius * 0.4, 0.7)


def timber_frame(size, thickness, radius):
    return (
        fill(inset(size, size, 0, radius), INK)
        + fill(inset(size, size, 2, radius - 2), "#5C381F")
        + fill(box(2, 2, size - 4, size - 7, radius - 2), "#C48F56")
        + fill(box(3, 4, size - 6, size - 9, radius - 3), "#94602F")
        + line(inset(size, size, thickness * 0.56, radius - 6), "#7C4D27", 1, 0.8)
    )


def sunken(width, height, margin, radius, floor, wall):
    return fill(inset(width, height, margin, radius), wall) + fill(inset(width, height, margin, radius, 3), floor)


def panel():
    bracket = "M2 35V19Q2 2 19 2H35L39 9.5L35 17H23Q17 17 17 23V35L9.5 39z"
    corner = solid(bracket, TEAL, 1.6, 1) + rivet(11.5, 11.5, 3.2) + rivet(30, 9.5, 1.8) + rivet(9.5, 30, 1.8)
    page = inset(128, 128, 15.5, 7)
    body = timber_frame(128, 15, 20) + fill(inset(128, 128, 14, 8), "#4A2C17") + fill(page, "#F7EACB")
    body += clip(page, blurred(line(inset(128, 128, 14, 8, 2), "#C99A55", 9, 0.6), 4))
    for x, y, flip, squash in ((0, 0, False, 1), (128, 0, True, 1), (0, 128, False, -1), (128, 128, True, -1)):
        body += place(corner, x, y, flip=flip, squash=squash)
    return Picture(128, 128, body, 44)


def sheet(width, height, radius, face, edge, lip, border, weight=1.5):
    """A raised plate: a contour, a lip underneath and a bright line along the top."""
    inner = (width - 2 * weight, height - 2 * weight - 3)
    top, bottom = face if isinstance(face, tuple) else (face, face)
    body = (
        fill(inset(width, height, 0, radius), edge)
        + fill(inset(width, height, weight, radius - weight), lip)
        + fill(box(weight, weight, *inner, radius - weight), light(top, 0.65))
        + graded(box(weight + 1, weight + 2, inner[0] - 2, inner[1] - 2, radius - weight - 1), top, bottom)
    )
    return Picture(width, height, body, border)


def card(top, bottom, edge):
    return sheet(96, 96, 14, (top, bottom), edge, dark(bottom, 0.22), (18, 18, 18, 20), 2)


def row(face, edge):
    return sheet(64, 48, 11, face, edge, mix(face, edge, 0.45), (14, 14, 14, 16))


def cap(x, y, width, height, radius, colour, pressed):
    """The part of a button that moves: its face above a lip, which pressing hides."""
    sink = 3 if pressed else 0
    colour = dark(colour, 0.12) if pressed else colour
    face = height - 6
    gloss = box(x + 3.5, y + sink + 3.5, width - 7, face * 0.46, radius - 3.5)
    return (
        fill(box(x, y + sink, width, height - sink, radius), dark(colour, 0.42))
        + graded(box(x, y + sink, width, face, radius), light(colour, 0.7), colour, dark(colour, 0.1))
        + graded(
            box(x + 1.5, y + sink + 2, width - 3, face - 3.5, radius - 1.5),
            light(colour, 0.16),
            colour,
            dark(colour, 0.1),
        )
        + graded(gloss, (0, WHITE, 0.26), (1, WHITE, 0.05))
        + line(f"M{x + 5.5} {y + sink + radius}q1 {6.5 - radius} {radius - 5.5} {5.5 - radius}", WHITE, 2, 0.7)
    )


def button(colour, pressed=False):
    sink = 3 if pressed else 0
    body = fill(box(1, 6, 94, 58, 15), BLACK, 0.22) + fill(box(0, sink, 96, 62 - sink, 14), dark(colour, 0.76))
    return Picture(96, 64, body + cap(2, 2, 92, 58, 12, colour, pressed), (18, 18, 18, 22))


def hud_square(colour, pressed=False):
    body = fill(box(1, 8, 94, 88, 21), BLACK, 0.28) + fill(box(0, 0, 96, 93, 20), INK)
    body += graded(box(2, 2, 92, 89, 18), "#D9A566", (0.08, "#A66E38"), (0.92, "#8A5730"), "#5C381F")
    body += fill(box(6, 6, 84, 80, 14), "#4A2C17") + cap(7.5, 7.5, 81, 77, 12.5, colour, pressed)
    return Picture(96, 96, body, (24, 24, 24, 28))


def dome(x, y, radius, colour, pressed):
    colour, sink = (dark(colour, 0.14), 2) if pressed else (colour, 0)
    face = oval(x, y - 2 + sink, radius, radius - 2)
    return (
        fill(oval(x, y, radius), dark(colour, 0.42))
        + graded(face, light(colour, 0.7), colour, dark(colour, 0.1))
        + graded(oval(x, y - 1.6 + sink, radius - 1.5, radius - 3.8), light(colour, 0.2), dark(colour, 0.08))
        + graded(oval(x, y - radius * 0.44 + sink, radius * 0.68, radius * 0.42), (0, WHITE, 0.36), (1, WHITE, 0.02))
    )


def round_button(size, rim, colour, pressed):
    x, y, radius = size / 2, size / 2 - 1, size / 2 - 1
    return (
        fill(oval(x, y + 2, radius), BLACK, 0.28)
        + fill(oval(x, y, radius), INK)
        + graded(oval(x, y, radius - 2), light(rim, 0.4), rim, dark(rim, 0.35))
        + fill(oval(x, y, radius - 5.5), "#4A2C17")
        + dome(x, y, radius - 6.8, colour, pressed)
    )


def close(pressed):
    cross = "M20.5 18.5l15 15M35.5 18.5l-15 15"
    mark = place(line(cross, dark(RED, 0.62), 9), 0, 0.8) + line(cross, WHITE, 5.6)
    return Picture(56, 56, round_button(56, CREAM, RED, pressed) + place(mark, 0, 2 if pressed else 0))


def ribbon(colour):
    tail = solid(poly(3, 17, 44, 17, 44, 61, 3, 61, 15, 39, rounding=1.5), dark(colour, 0.22), 2, 1.6)
    tail += solid(poly(26, 50, 44, 50, 44, 61), dark(colour, 0.6), 0, 1)
    band = box(26, 2, 148, 50, 6)
    trim = fill(box(26, 6, 148, 2), GOLD) + fill(box(26, 45, 148, 2), GOLD) + fill(box(26, 2, 148, 1.5), WHITE, 0.45)
    ends = graded(
        box(26, 2, 148, 50), (0, BLACK, 0.25), (0.12, BLACK, 0), (0.88, BLACK, 0), (1, BLACK, 0.25), across=True
    )
    body = tail + place(tail, 200, flip=True) + line(band, dark(colour, 0.76), 3.6)
    body += graded(band, light(colour, 0.18), colour, dark(colour, 0.2)) + clip(band, trim + ends)
    return Picture(200, 64, body, (60, 0, 60, 0))


def tab(top, bottom, drop):
    body = fill(box(0, drop, 64, 80, 14), "#4A2C17") + fill(box(2, drop + 2, 60, 80, 12), light(top, 0.6))
    return Picture(64, 52, body + graded(box(3, drop + 4, 58, 70, 11), top, (0.66, bottom)), (18, 18, 18, 6))


def field(width, height, edge, weight=1.5):
    return fill(inset(width, height, 0, 11), edge) + sunken(width, height, weight, 11 - weight, "#FFFCF2", "#E4D5B4")


def trough(width, height, radius, weight):
    body = fill(inset(width, height, 0, radius), "#24160A")
    return body + graded(inset(width, height, weight, radius - weight), "#33231A", "#5A4331")


def tintable_fill(width, height, radius):
    return graded(
        inset(width, height, 0, radius), WHITE, (0.42, "#F6F6F6"), (0.5, "#DEDEDE"), (0.85, "#D2D2D2"), "#A8A8A8"
    )


def speech(outline):
    return line(outline, "#4A2C17", 5) + fill(outline, "#FFFBEF")


def bubble_tail():
    return fill("M2 0H30V5Q22 11 13 22Q12 10 2 5z", "#FFFBEF") + line(
        "M2 5.7Q12 10 12.5 22Q22 11 30 5.7", "#4A2C17", 2.5
    )


def bubble_pin():
    outline = "M22 3H50Q69 3 69 22V48Q69 67 50 67H47L36 80L25 67H22Q3 67 3 48V22Q3 3 22 3z"
    return Picture(72, 84, solid(outline, "#FFF6DE", 3, 2.2))


def spinner(frame):
    body = ""
    for age in range(12):
        x, y = polar(32, 32, 23, (frame - age) * 30)
        body += faded(solid(oval(x, y, 5.6 - age * 0.3), mix(GOLD, ORANGE, age / 11), 1, 0.9), 1 - age / 14)
    return Picture(64, 64, body)


def surfaces():
    plate = "#20160F"
    return {
        "panel": panel(),
        "panel_plain": sheet(64, 64, 16, "#F7EACB", "#4A2C17", SAND, 20, 2.5),
        "panel_dark": Picture(
            48, 48, fill(inset(48, 48, 0, 14), plate, 0.74) + line(inset(48, 48, 2.2, 12), CREAM, 1.2, 0.28), 16
        ),
        "panel_timber": Picture(64, 64, timber_frame(64, 9, 16) + sunken(64, 64, 8.5, 8, "#573822", "#35200F"), 20),
        "ribbon": ribbon(TEAL),
        "ribbon_orange": ribbon(ORANGE),
        "header": sheet(64, 56, 13, (light(TEAL, 0.1), dark(TEAL, 0.14)), dark(TEAL, 0.74), dark(TEAL, 0.42), 18, 2),
        "well": Picture(
            48, 48, fill(inset(48, 48, 0, 13), "#FFF9E8") + sunken(48, 46.5, 0, 13, "#E5D0A3", "#C6A872"), 16
        ),
        "well_dark": Picture(48, 48, sunken(48, 48, 0, 13, "#5F412A", "#3B2513"), 16),
        "card": card("#FFFAEA", "#F2DFB4", "#7A5430"),
        "card_selected": card("#FFF6C4", "#FFD873", "#C25A14"),
        "card_disabled": card("#D9D4C9", "#BBB4A6", "#6E675C"),
        "card_teal": card("#86DADB", "#2C9CAB", "#12414C"),
        "card_violet": card("#C6A3EE", "#7F4FC0", "#331A57"),
        "card_gold": card("#FFE58A", "#F2A531", "#6B3A0C"),
        "selection": Picture(
            64, 64, blurred(line(inset(64, 64, 6, 15), GOLD, 6), 1.6) + line(inset(64, 64, 6, 15), "#FFF7C9", 3.4), 22
        ),
        "row": row("#FFF9E8", "#B8975F"),
        "row_alt": row("#F3E4C0", "#B8975F"),
        "row_highlight": row("#D3F1E8", "#2A8F96"),
        "pill": Picture(
            64, 32, fill(inset(64, 32, 0, 15), plate, 0.76) + line(inset(64, 32, 2, 13), CREAM, 1.3, 0.45), 15
        ),
        "tab_on": tab("#FFF9E6", "#F7EACB", 0),
        "tab_off": tab("#CFA66B", "#A87A45", 4),
        "bubble": Picture(72, 72, speech(inset(72, 72, 2.5, 20)), 24),
        "bubble_tail": Picture(32, 24, bubble_tail()),
        "bubble_tail_left": Picture(24, 32, place(bubble_tail(), 24, 0, turn=90)),
        "bubble_pin": bubble_pin(),
        "divider": Picture(
            32, 4, fill(box(0, 1.5, 32, 2.5, 1), "#FFFBEF") + fill(box(0, 0, 32, 2, 1), "#C6A872"), (4, 0, 4, 0)
        ),
    }


def buttons():
    pictures = {"button_disabled": button(DISABLED), "hud_square_disabled": hud_square(DISABLED)}
    for suffix, pressed in (("", False), ("_pressed", True)):
        for name, colour in BUTTON_COLOURS.items():
            pictures[f"button_{name}{suffix}"] = button(colour, pressed)
        for name, colour in (("", "#F6E4B8"), ("_orange", ORANGE), ("_teal", TEAL)):
            pictures[f"hud_square{name}{suffix}"] = hud_square(colour, pressed)
        pictures[f"hud_round{suffix}"] = Picture(80, 80, round_button(80, "#A66E38", "#F6E4B8", pressed))
        pictures[f"close{suffix}"] = close(pressed)
    return pictures


def controls():
    tick_box = place(field(36, 36, "#7A5430", 2), 4, 5)
    hues = ("#FF0000", "#FF00FF", "#0000FF", "#00FFFF", "#00FF00", "#FFFF00", "#FF0000")
    return {
        "input": Picture(64, 48, field(64, 48, "#9A7748"), 14),
        "input_focused": Picture(64, 48, field(64, 48, TEAL, 2.5), 14),
        "checkbox_off": Picture(44, 44, tick_box),
        "checkbox_on": Picture(44, 44, tick_box + rod("M12 22l8 9L38 8", GREEN, 7, 1.5)),
        "slider_track": Picture(48, 20, trough(48, 20, 10, 1.5), (10, 9, 10, 9)),
        "slider_fill": Picture(
            48,
            20,
            fill(inset(48, 20, 0, 10), "#24160A")
            + graded(inset(48, 20, 2, 8), light(TEAL, 0.55), TEAL, dark(TEAL, 0.2)),
            (10, 9, 10, 9),
        ),
        "slider_knob": Picture(40, 40, round_button(40, CREAM, ORANGE, False)),
        "scroll_thumb": Picture(
            10, 32, fill(inset(10, 32, 0, 5), TIMBER) + fill(inset(10, 32, 1.2, 4), OAK), (4, 5, 4, 5)
        ),
        "bar_frame": Picture(48, 24, trough(48, 24, 8, 2), 8),
        "bar_fill": Picture(42, 18, tintable_fill(42, 18, 5), 5),
        "bar_small_frame": Picture(24, 10, trough(24, 10, 4, 1.2), 4),
        "bar_small_fill": Picture(21, 7, tintable_fill(21, 7, 2.5), 3),
        "badge": Picture(
            32,
            32,
            fill(oval(16, 16, 16), INK)
            + fill(oval(16, 16, 14.7), WHITE)
            + graded(oval(16, 16, 12.7), "#FF6F55", "#CF2E27"),
            15,
        ),
        "picker_hue": Picture(16, 128, graded(box(0, 0, 16, 128), *hues)),
        "picker_saturation": Picture(64, 64, graded(box(0, 0, 64, 64), (0, WHITE, 1), (1, WHITE, 0), across=True)),
        "picker_value": Picture(64, 64, graded(box(0, 0, 64, 64), (0, BLACK, 0), (1, BLACK, 1))),
        "picker_handle": Picture(28, 28, line(oval(14, 14, 10.5), INK, 6) + line(oval(14, 14, 10.5), WHITE, 3.4)),
        **{f"spinner_{frame}": spinner(frame) for frame in range(12)},
    }


def plain_shapes():
    return {
        "white": Picture(4, 4, fill(box(0, 0, 4, 4), WHITE)),
        "rounded": Picture(32, 32, fill(inset(32, 32, 0, 11), WHITE), 12),
        "circle": Picture(64, 64, fill(oval(32, 32, 31.5), WHITE)),
        "ring": Picture(64, 64, line(oval(32, 32, 29), WHITE, 5)),
        "fade": Picture(4, 64, graded(box(0, 0, 4, 64), (0, WHITE, 0), (1, WHITE, 1))),
        "shadow": Picture(96, 96, blurred(fill(inset(96, 96, 19, 14), BLACK, 0.6), 7), 44),
        "glow": Picture(96, 96, glow(48, 48, 48, WHITE)),
    }


def kit():
    return surfaces() | buttons() | controls() | plain_shapes()
