"""Cues, voices and music."""

from sound import cues, music
from sound.master import write_cue, write_music


def build():
    for name, samples in (cues.cues() | {"BattleWin": music.victory(), "BattleFail": music.defeat()}).items():
        write_cue(name, samples)
    write_music("GameMusic", music.game_music())
    write_music("BattleMusic", music.battle_music())
    write_music("IntroMusic", music.intro_music())
