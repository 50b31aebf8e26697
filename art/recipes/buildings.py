"""One atlas for each kind of building, with all its levels but the grand ones."""
from dataclasses import replace

from PIL import Image

from kit.solids import ball, polar
from pipeline.atlas import Atlas
from pipeline.povray import Shot, render
from pipeline.sheet import contact_sheet
from pipeline.sprite import Sprite
from world import civic, defences
from world.kinds import KINDS, SHEETS
from world.stage import STUDIO, reach_of, render_layers

FACINGS = range(0, 360, 45)
RESTING_FACING = 90
LOOP_FPS = 9
NOTHING = Sprite(Image.new("RGBA", (4, 4)))
# The middle of each piece of wall, as a distance from its post, and its length.
WALL_SPANS = {"": (0.5, 0.52), "_end": (0.37, 0.26)}


def build():
    for sheet, kinds in SHEETS.items():
        build_sheet(sheet, kinds)
    _build_ruin()


def build_sheet(sheet, kinds):
    looks = {(kind, level): kind.model(level) for kind in kinds for level in kind.levels}
    bodies = render({key: _body_shot(key[0], look) for key, look in looks.items()}, STUDIO)
    heads = render_layers({(kind, level, key): layer
                           for (kind, level), look in looks.items() for key, layer in _head_layers(kind, look).items()})
    shown = {}
    for kind in kinds:
        atlases = {name: Atlas(name) for name in map(kind.atlas, kind.levels)}
        for level in kind.levels:
            atlas, body = atlases[kind.atlas(level)], bodies[kind, level]
            frames = {
                key: atlas.add(f"head_{level}_{key}", sprite)
                for (*owner, key), sprite in heads.items() if owner == [kind, level]
            }
            for number in (1, 0) if level == 1 else (level, ):
                _add_states(atlas, number, f"level_{level}", looks[kind, level], frames)
            head = frames.get(RESTING_FACING) or next(reversed(frames.values()), None)
            whole = shown[f"{kind.name} {level}"] = atlas.sprites[head].over(body) if head else body
            atlas.add(f"level_{level}", _with_top(body, whole))
        if kind.model is defences.wall:
            _add_wall_pieces(atlas, kind)
        if kind.model is civic.portal:
            glow = Shot(civic.portal_progress(), reach_of(kind.width), looks[kind, 1].height, shadow=False)
            atlas.add("progress", render_layers({"glow": (glow, looks[kind, 1].cover)})["glow"])
        for atlas in atlases.values():
            atlas.save()
    contact_sheet(sheet, shown)


def _body_shot(kind, look):
    # A turret's own shadow would have to turn with it, so a ball casts one for all facings.
    model = look.body + ball(0.4, "").at(y=look.muzzle[1] * 0.9 + 0.1).unseen() if look.turret else look.body
    return Shot(model, reach_of(kind.width), look.height, points=look.points)


def _with_top(body, whole):
    return replace(body, points=body.points | {"top": (0, -whole.origin[1])})


def _head_layers(kind, look):

    def shot(model, **points):
        return Shot(model, reach_of(kind.width), look.height, shadow=False, points=points)

    if look.turret:
        _, height, forward = look.muzzle
        return {
            angle: (shot(look.turret.turn(-angle), muzzle=polar(forward, -angle, height)), None)
            for angle in FACINGS
        }
    return {index: (shot(frame), look.cover) for index, frame in enumerate(look.loop or look.blend or ()) if frame}


def _add_states(atlas, level, body, look, frames):
    state = f"Level_{level}"
    atlas.state("body", state, [body])
    if look.turret:
        atlas.state("head", state, [frames[RESTING_FACING]])
        for angle, frame in frames.items():
            atlas.state("body", f"{level}_{angle}", [body])
            atlas.state("head", f"{level}_{angle}", [frame])
    elif look.loop:
        atlas.state("head", state, frames.values(), fps=LOOP_FPS)
    elif look.blend:
        steps = [frames.get(index) or atlas.add("empty", NOTHING) for index in range(len(look.blend))]
        atlas.state("head", state, steps, parameter="Blend")


def _add_wall_pieces(atlas, kind):
    shots = {}
    for level in kind.levels:
        for suffix, (middle, length) in WALL_SPANS.items():
            span = defences.wall_span(level, length)
            shots[f"left{suffix}", level] = Shot(span.at(x=middle), 1, 1)
            shots[f"back{suffix}", level] = Shot(span.turn(90).at(z=middle), 1, 1)
    for (piece, level), sprite in render(shots, STUDIO).items():
        atlas.state(piece, f"Level_{level}", [atlas.add(f"{piece}_{level}", sprite)])
        atlas.state(piece, "Level_0", [f"{piece}_1"])
    atlas.controllers["center"] = atlas.controllers["body"]


def _build_ruin():
    kind, look = next(kind for kind in KINDS if kind.model is civic.commandcenter), civic.commandcenter_ruin()
    atlas = Atlas("buildings/commandcenter_ruin")
    ruin = render({"ruin": _body_shot(kind, look)}, STUDIO)["ruin"]
    atlas.add("ruin", _with_top(ruin, ruin))
    for level in (*kind.levels, 0):
        atlas.state("body", f"Level_{level}", ["ruin"])
    atlas.save()
