"""Who the actors are, and which clips each of them plays."""

from dataclasses import dataclass

from . import fliers, folk, gloomfiends, machines, troops
from .motion import BLOW, BREATHS, Moment, strides


@dataclass(frozen=True)
class Clip:
    name: str
    moments: list
    fps: float
    order: tuple = None  # of the moments; each once by default

    def frames(self):
        return self.order or range(len(self.moments))


IDLE = Clip("idle", BREATHS, 5, (0, 0, 1, 2, 2, 1))
WALK = Clip("move", strides(8), 13)
TRUDGE = Clip("move", strides(6), 7)
SCURRY = Clip("move", strides(6), 11)
ATTACK = Clip("attack", BLOW, 12, (0, 1, 2, 2, 3, 4, 4, 4, 4, 5, 0))
AIR_ATTACK = Clip("attack", BLOW, 9)
JUMP = Clip("jump", [Moment(jump=0.7)], 1)
# Large actors make do with fewer pictures, to spare texture memory.
HEAVY_IDLE = Clip("idle", BREATHS[:2], 2)
HEAVY_ATTACK = Clip("attack", [BLOW[i] for i in (0, 1, 2, 4)], 9, (0, 1, 2, 2, 2, 3, 3, 3, 3, 3, 0))


def _unit(move=WALK, idle=IDLE, attack=ATTACK):
    return {"Unit_Idle_": idle, "Unit_Move_": move, "Unit_Attack_": attack}


_HEAVY = _unit(TRUDGE, HEAVY_IDLE, HEAVY_ATTACK)
_JUMPS = {"Unit_Jump_": JUMP}
_FLIER = _unit(SCURRY, SCURRY, AIR_ATTACK)
_VILLAGER = {"Character_Idle_": IDLE, "Character_Move_": Clip("move", WALK.moments, 10)}
_HERO = {"Hero_Idle_": IDLE, "Hero_Move_": WALK, "Hero_Attack_": ATTACK}
# The builder's animator runs at twice the speed.
_BUILDER = {
    "": Clip("idle", BREATHS, 3, IDLE.order),
    "Builder_Move_": Clip("move", WALK.moments, 7),
    "Builder_Construction_": Clip("work", BLOW, 6, (5, 0, 0, 1, 2, 2, 3, 4)),
}


@dataclass(frozen=True)
class Actor:
    id: str
    draw: callable
    states: dict  # state prefix to clip, the idle one first
    size: float = 1.0
    shadow: float = 0.42  # its radius, in the model's own measure


UNITS = [
    Actor("mudclad", troops.mudclad, _unit(), 0.92, 0.46),
    Actor("scout", troops.scout, _unit(), 0.92),
    Actor("tiny", troops.tiny, _HEAVY, 1.0, 0.75),
    Actor("wingshot", fliers.wingshot, _FLIER, 0.95),
    Actor("cateran", troops.cateran, _unit(), 0.9),
    Actor("pandarian", troops.pandarian, _unit(TRUDGE), 0.96, 0.56),
    Actor("megadrone", machines.megadrone, _unit(SCURRY), 1.05, 0.75),
    Actor("grenadier", troops.grenadier, _unit(), 0.92),
    Actor("warhammer", troops.warhammer, _unit(), 0.92),
    Actor("frontaran", fliers.frontaran, _FLIER, 1.0, 0.6),
    Actor("gunship", machines.gunship, _HEAVY, 0.98, 0.8),
    Actor("turtletank", fliers.turtletank, _FLIER, 1.0, 0.62),
]
HERO = Actor("sylvia", folk.sylvia, _HERO, 1.0, 0.48)
GLOOMFIENDS = [
    Actor("funguls", gloomfiends.funguls, _unit() | _JUMPS, 0.95, 0.48),
    Actor("drebbler", gloomfiends.drebbler, _unit(TRUDGE) | _JUMPS, 1.0, 0.58),
    Actor("prowler", gloomfiends.prowler, _unit(SCURRY) | _JUMPS, 1.0, 0.6),
    Actor("boss", gloomfiends.boss, _HEAVY | _JUMPS, 1.0, 0.8),
    Actor("campaignBoss", gloomfiends.campaign_boss, _HEAVY | _JUMPS, 0.96, 0.8),
]
BUILDER = Actor("builder", folk.builder, _BUILDER, 0.92)
VILLAGERS = [Actor("villager_1", folk.gardener, _VILLAGER, 0.85), Actor("villager_2", folk.elder, _VILLAGER, 0.85)]
EVERYONE = [*UNITS, HERO, *GLOOMFIENDS, BUILDER, *VILLAGERS]
