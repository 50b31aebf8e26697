"""The actors at close range: icons, the tutorial's portraits, the hero's picture and the intro's figures."""

from functools import partial

import numpy as np
from PIL import Image

from actors import filming, folk
from actors.cast import BUILDER, GLOOMFIENDS, HERO, UNITS, WALK
from actors.motion import BLOW, Moment
from pipeline.atlas import INTERFACE_PIXELS_PER_UNIT, WORLD_PIXELS_PER_UNIT, Atlas
from pipeline.povray import render
from pipeline.sheet import contact_sheet
from pipeline.sprite import Sprite

FACING_RIGHT, FACING_LEFT = 158, 222
AT_REST = Moment(cycle=1.3)  # with the wings raised
# The share of an upright figure's height that its icon shows: it gives up its legs, so that its face stays large.
ICON_SHARES = {"mudclad": 0.84, "scout": 0.76, "cateran": 0.8, "pandarian": 0.74, "grenadier": 0.74,
               "warhammer": 0.72, "sylvia": 0.62, "campaignBoss": 0.72}


def build():
    contact_sheet("actor-pictures", _icons() | _portraits() | _hero() | _woodcutter() | _monsters(), width=2000)


def _close_up(shots, pixels_per_unit, elevation=10):
    return render(shots, filming.studio(pixels_per_unit / WORLD_PIXELS_PER_UNIT, elevation, fill=0.34))


def _framed(sprite, width, height, pivot):
    left, top = (round(origin - offset) for origin, offset in zip(sprite.origin, pivot))
    return Sprite(sprite.image.crop((left, top, left + width, top + height)), pivot)


def _save(name, sprites, palette=True):
    atlas = Atlas(name, INTERFACE_PIXELS_PER_UNIT, palette)
    for key, sprite in sprites.items():
        atlas.add(key, sprite)
    return atlas.save()


def _icon(sprite, share):
    image = sprite.outlined().trimmed().image
    if share:
        image = image.crop((0, 0, image.width, round(share * image.height)))
        fading = np.clip(np.linspace(10, 0, image.height), 0, 1)[:, None]
        image.putalpha(Image.fromarray((np.asarray(image.getchannel("A")) * fading).astype(np.uint8)))
    return Sprite(image).icon(margin=3)


def _icons():
    sheet = {}
    for name, actors in (("units", UNITS), ("heroes", [HERO]), ("gloomfiends", GLOOMFIENDS)):
        shots = {actor.id: filming.shoot(actor.draw, AT_REST, 146) for actor in actors}
        icons = {key: _icon(sprite, ICON_SHARES.get(key)) for key, sprite in _close_up(shots, 190, 14).items()}
        _save(f"icons/{name}", icons, palette=False)
        sheet |= icons
    return sheet


def _portraits():
    busts = {}
    for actor, scale, pivot in ((BUILDER, 380, (215, 665)), (HERO, 330, (215, 745))):
        sprite = _close_up({actor.id: filming.shoot(actor.draw, AT_REST, FACING_RIGHT)}, scale)[actor.id]
        busts[actor.id] = Sprite(_framed(sprite.outlined(), 512, 512, pivot).image)
    _save("portraits", busts, palette=False)
    return {f"portrait of {key}": bust for key, bust in busts.items()}


def _hero():
    sprite = _close_up({HERO.id: filming.shoot(HERO.draw, Moment(wind=0.2), 168)}, 330)[HERO.id]
    figure = Sprite(_framed(sprite.outlined(), 640, 800, (300, 765)).image)
    _save("figures", {HERO.id: figure}, palette=False)
    return {"figure": figure}


def _woodcutter():
    draw = partial(folk.builder, tool=folk.axe)
    clips = {"Idle": ([Moment()], [0]), "Walk": (WALK.moments, WALK.frames()), "Chop": (BLOW, (5, 0, 0, 1, 2, 2, 3, 4))}
    shots = {f"{state.lower()}_{index}": filming.shoot(draw, moment, 115)
             for state, (moments, _) in clips.items() for index, moment in enumerate(moments)}
    atlas = Atlas("intro/builder", INTERFACE_PIXELS_PER_UNIT)
    for name, sprite in _close_up(shots, 160).items():
        atlas.add(name, _framed(sprite, 400, 400, (175, 380)))
    for state, (_, order) in clips.items():
        atlas.state("body", state, [f"{state.lower()}_{index}" for index in order], fps=10)
    atlas.save()
    return {name: atlas.sprites[name] for name in ("walk_2", "chop_0", "chop_2")}


def _monsters():
    atlas = Atlas("intro/monsters", INTERFACE_PIXELS_PER_UNIT)
    scales = {"funguls": 230, "drebbler": 230, "prowler": 200, "boss": 165, "campaignBoss": 130}
    for actor in GLOOMFIENDS:
        rest, stoop, rear = actor.id, f"{actor.id}_stoop", f"{actor.id}_rear"
        moments = {rest: Moment(), stoop: Moment(breath=0.6), rear: Moment(wind=0.8)}
        shots = {name: filming.shoot(actor.draw, moment, FACING_LEFT) for name, moment in moments.items()}
        for name, sprite in _close_up(shots, scales[actor.id]).items():
            atlas.add(name, _framed(sprite, 448, 448, (224, 420)))
        atlas.state(actor.id, "Idle", [rest, stoop], fps=2)
        atlas.state(actor.id, "Attack", [stoop, rest, rear, rear, rear, rest], fps=6)
    atlas.save()
    return {f"intro {actor.id}": atlas.sprites[f"{actor.id}_rear"] for actor in GLOOMFIENDS}
