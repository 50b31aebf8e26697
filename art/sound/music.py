"""The compositions. A step is an eighth note."""

from .score import *
from .synth import RATE

VALE_OPENING = "B4:2 D5 G5:2 D5 | F#5:2 E5 D5:3 | E5:2 G5 B5:2 G5 | A5:2 G5 E5:3 | "
VALE_QUESTION = (
    "G D Em C G C Am D",
    VALE_OPENING + "D5:2 B4 D5 E5 G5 | E5:2 C5 E5:3 | C5 D5 E5 A5:2 G5 | F#5:2 E5 D5:2 r |",
)
VALE_ANSWER = ("G D Em C G Am D G", VALE_OPENING + "D5:2 G5 B5:2 G5 | A5:2 E5 C5:2 E5 | D5 E5 F#5 A5:2 F#5 | G5:5 r |")
VALE_COUNTERPOINT = "G4:3 B4:3 | A4:3 F#4:3 | G4:6 | E4:3 G4:3 | B4:6 | C5:3 A4:3 | F#4:3 C5:3 | B4:5 r |"
VALE_MEADOW = (
    "C D Bm Em C G Am D",
    "E5:3 G5:2 E5 | F#5:3 A5:2 F#5 | D5:2 F#5 B5:2 A5 | G5:2 F#5 E5:3 | "
    "E5 F#5 G5 C6:2 B5 | B5:2 G5 D5:3 | C5:2 E5 A5:2 G5 | F#5:5 r |",
)
VALE_EVENING = (
    "Em C G D Em C F D",
    "B3:3 E4:3 | G4:4 E4:2 | D4:3 G4:2 B4 | A4:5 r | B4:3 G4:3 | E4:3 G4:3 | A4:3 F4:2 A4 | A4:3 F#4:2 r |",
)

RAID_CALL = (
    "Dm Dm Bb C Dm F Gm A",
    "D4:3 A4:3 G4 F4 | E4 F4 D4:4 r A3 | Bb3:3 F4:3 E4 D4 | E4:3 G4:3 C4:2 | "
    "D4:3 A4:3 Bb4 A4 | C5:3 A4:3 F4:2 | G4:2 Bb4:2 A4 G4 F4 G4 | A4:6 r:2 |",
)
RAID_CHARGE = (
    "Bb C F Dm Gm Dm Bb A",
    "D5:4 F5:2 D5:2 | E5:4 G5:2 E5:2 | F5:3 E5 C5:2 A4:2 | D5:6 A4:2 | "
    "Bb4:2 D5:2 G5:3 F5 | F5:2 E5 D5 A4:4 | Bb4:2 D5:2 F5:2 D5:2 | E5:4 C#5:2 A4:2 |",
)
RAID_STALK = (
    "Dm Dm Gm Gm Bb Gm A A",
    "D5 r F5 r A5 G5 F5 E5 | D5:2 A4:2 r:4 | G4 r Bb4 r D5 C5 Bb4 A4 | G4:2 D5:2 r:4 | "
    "F5 r D5 r Bb4 C5 D5 F5 | G5 r D5 r Bb4 C5 D5 G5 | A5:2 E5:2 C#5:2 E5:2 | A4 B4 C#5 D5 E5 F5 G5 A5 |",
)

RIPPLE = [(step, 2, tone) for step, tone in enumerate((0, 2, 3, 4, 3, 2))]
LILT = [(step, 0.9, tone) for step in (2, 5) for tone in (1, 2, 3)]


def held(steps, tones=(0, 2, 4)):
    return [(0, steps, tone) for tone in tones]


def looped(score, steps):
    """What rings on past the end is laid over the beginning, where a listener will then hear it."""
    samples, length = score.render(), round(steps * score.step * RATE)
    loop, release = samples[:length].copy(), samples[length:]
    loop[: len(release)] += release
    return loop


def vale_ensemble(step):
    score = Score(step, 6)
    for seat in (
        (FLUTE, 88, 8),
        (CLARINET, 84, -18),
        (OBOE, 80, 14),
        (HORN, 90, -10),
        (HARP, 96, -30),
        (GUITAR, 84, 30),
        (BASS, 92, 0, 20),
        (SLOW_STRINGS, 66, 0, 90),
        (CELESTA, 122, 16),
        (PIZZICATO, 78, 22),
        (DRUMS, 70),
    ):
        score.seat(*seat)
    return score


def game_music():
    score = vale_ensemble(0.29)
    verses = (
        (VALE_QUESTION, CLARINET, -1, ()),
        (VALE_ANSWER, FLUTE, 0, (PIZZICATO,)),
        (VALE_MEADOW, OBOE, 0, (PIZZICATO, SLOW_STRINGS, DRUMS)),
        (VALE_ANSWER, FLUTE, 0, (PIZZICATO, SLOW_STRINGS, DRUMS, CLARINET)),
        (VALE_EVENING, HORN, 0, (SLOW_STRINGS,)),
        (VALE_QUESTION, CELESTA, 0, (PIZZICATO,)),
        (VALE_MEADOW, FLUTE, 0, (SLOW_STRINGS, DRUMS)),
        (VALE_ANSWER, OBOE, 0, (PIZZICATO, DRUMS, CLARINET)),
    )
    for number, ((chords, melody), soloist, octave, joining) in enumerate(verses):
        start = number * 48
        score.tune(soloist, start, melody, 80, octave)
        score.accompany(HARP if number % 4 in (0, 3) else GUITAR, start, chords, "E3", RIPPLE, 62)
        score.accompany(BASS, start, chords, "C2", ((0, 2.8, 0), (3, 2.5, 2)), 62)
        if PIZZICATO in joining:
            score.accompany(PIZZICATO, start, chords, "G3", LILT, 50)
        if SLOW_STRINGS in joining:
            score.accompany(SLOW_STRINGS, start, chords, "E3", held(6), 56)
        if CLARINET in joining:
            score.tune(CLARINET, start, VALE_COUNTERPOINT, 62)
        if DRUMS in joining:
            score.beat(DRUMS, start, 8, SHAKER, "X.xXxx", 46)
            score.beat(DRUMS, start, 8, LOW_CONGA, "X....x", 52)
            score.note(DRUMS, start, 4, TRIANGLE, 44)
    return looped(score, len(verses) * 48)


def war_band(step):
    score = Score(step, 8)
    for seat in (
        (HORN, 112, -14),
        (TRUMPET, 86, 14),
        (TROMBONE, 80, 24),
        (STRINGS, 90, -26),
        (PIZZICATO, 100, 0),
        (CLARINET, 96, 10),
        (FLUTE, 84, 18),
        (TUBA, 84, 4, 30),
        (TAIKO, 88, 0),
        (TIMPANI, 96, -8),
        (GLOCKENSPIEL, 66, 30),
        (DRUMS, 76),
    ):
        score.seat(*seat)
    return score


def battle_music():
    score = war_band(0.225)
    gallop = [(step, 0.7, tone) for step, tone in enumerate((0, 0, 2, 0, 0, 2, 3, 2))]
    stabs = [(step, 1.2, tone) for step in (0, 3, 6) for tone in (0, 1, 2)]
    verses = (
        (RAID_CALL, {HORN: 0}),
        (RAID_CHARGE, {TRUMPET: 0, HORN: -1}),
        (RAID_STALK, {CLARINET: 0}),
        (RAID_CALL, {HORN: 0, TRUMPET: 1}),
        (RAID_CHARGE, {FLUTE: 1, HORN: -1}),
    )
    for number, ((chords, melody), octaves) in enumerate(verses):
        start, hushed = number * 64, CLARINET in octaves
        for instrument, octave in octaves.items():
            score.tune(instrument, start, melody, 86, octave)
        score.accompany(PIZZICATO if hushed else STRINGS, start, chords, "A2", gallop, 80)
        score.accompany(TUBA, start, chords, "A1", ((0, 2, 0), (3, 2, 0), (6, 1.5, 2)), 56 if hushed else 70)
        score.beat(TAIKO, start, 8, key("D3"), "X..x..X." if hushed else "X..X..Xx", 82)
        score.beat(DRUMS, start, 7, TAMBOURINE if hushed else SNARE, "..xxX...x.xxX.x.", 54)
        score.beat(DRUMS, start + 56, 1, SNARE, "x.xxx.xxXxXxXXXX", 64)
        if not hushed:
            score.note(DRUMS, start, 8, CYMBAL, 56)
            score.accompany(TIMPANI, start, chords, "F2", ((0, 3, 0),), 72)
        if number in (1, 3, 4):
            score.accompany(TROMBONE, start, chords, "C3", stabs, 60)
    return looped(score, len(verses) * 64)


def intro_music():
    """Bars of a second and a half: six of the vale, ten of the gloom, eight of hope."""
    score = vale_ensemble(0.25).seat(TREMOLO, 88, -10).seat(BASSOON, 104, 10).seat(TIMPANI, 100).seat(CHOIR, 76)
    score.tune(FLUTE, 0, VALE_OPENING + "D5:2 B4 D5 E5 G5 | F#5:6 |", 78)
    score.accompany(HARP, 0, "G D Em C G B", "E3", RIPPLE)
    score.accompany(SLOW_STRINGS, 0, "G D Em C G B", "E3", held(6), 54)

    gloom = "Em Em Cm Cm Em F Em Cm Am D"
    score.tune(
        BASSOON,
        36,
        "G3:2 B3 E4:3 | D#4:2 E4 B3:3 | C4:3 Eb4:3 | D4:2 C4 G3:3 | G3:2 B3 E4:3 | F4:4 C4:2 | B3:6 | C4:3 Eb4:3 | E4:6 | F#4:6 |",
        78,
    )
    score.accompany(TREMOLO, 36, gloom, "C3", held(6), 58)
    score.accompany(TIMPANI, 36, gloom, "E2", ((0, 1, 0), (1, 2, 0)), 58)
    score.accompany(CHOIR, 60, "Em F Em Cm Am D", "A3", held(6, (0, 1, 2)), 58)

    chords, melody = VALE_ANSWER
    score.tune(HORN, 96, melody, 76, -1).tune(FLUTE, 96, melody, 80)
    score.accompany(HARP, 96, chords, "E3", RIPPLE, 70)
    score.accompany(SLOW_STRINGS, 96, chords, "E3", held(6), 72)
    score.accompany(BASS, 96, chords, "C2", ((0, 5, 0),))
    return score.render()[: round(153 * score.step * RATE)]


def victory():
    score = war_band(0.12)
    call = "G4 C5 E5 G5:2 E5 A5:2 F5 B5:2 G5 C6:9"
    score.tune(TRUMPET, 0, call, 96).tune(GLOCKENSPIEL, 12, "C6 E6 G6 C7:6")
    score.tune(HORN, 3, "C4+E4+G4:3 C4+F4+A4:3 D4+G4+B4:3 E4+G4+C5:9").tune(TUBA, 3, "C2:3 F2:3 G2:3 C2:9").tune(
        TIMPANI, 9, "G2 G2 G2 C3:6"
    )
    score.note(DRUMS, 12, 8, CYMBAL, 74)
    return score.render()


def defeat():
    score = war_band(0.2)
    score.tune(HORN, 0, "A4:2 G4 F4:2 E4 D4:6").tune(STRINGS, 0, "F3+D4:3 E3+C#4:3 F3+A3:6", 62).tune(
        TUBA, 0, "Bb1:3 A1:3 D2:6", 62
    )
    return score.tune(TIMPANI, 6, "D2:4", 70).render()
