"""The short sounds. Those with a pitch keep to G major's pentatonic scale, which the home music never clashes with."""

from .score import *
from .synth import *


def coins(count, seconds):
    return scatter(lambda pitch: metal(pitch, 0.2), 2100, 3300, count, seconds, 0.5)


def rubble(count, seconds):
    return mix(scatter(stone, 300, 1100, count, seconds), (scatter(wood, 160, 420, count // 2, seconds), 0.7))


def ratchet(count, pitch, gap=0.04):
    return series([metal(pitch * (1 + i * 0.03), 0.04) for i in range(count)], gap)


def hammering(*pitches):
    return series([mix(wood(pitch), (metal(pitch * 5, 0.1), 0.3)) for pitch in pitches], 0.15)


def current(seconds, pitch):
    return swelled(fluttering(tone(seconds, pitch, 0.6), 30, 0.5), 0.3)


def rustle(seconds):
    return swelled(fluttering(noise(seconds, 3200, 2), (22, 13)), 0.25)


def twang(pitch):
    return struck(tone(0.25, (pitch * 1.25, pitch, pitch, pitch), 0.65))


def swing(seconds, pitch, impact):
    return mix((whoosh(seconds, (pitch, pitch * 3, pitch * 1.5), 0.7), 0.55), (impact, 1, seconds * 0.75))


def interface():
    return {
        "UIClick": mix(bubble(520, 0.07), (wood(1175, 0.05), 0.5)),
        "Tap": mix(wood(784, 0.08), (bubble(390, 0.06), 0.6)),
        "UIPanelOpen": mix((whoosh(0.16, (700, 2400), 0.6), 0.45), (phrase(MARIMBA, "D5 G5", 0.06, 0.2), 1, 0.04)),
        "SpeachBubble": series([bubble(390, 0.1), bubble(590, 0.12)], 0.07),
        "ErrorSound": mix(phrase(MARIMBA, "Eb4 A3:2", 0.12, 0.15), (phrase(BASSOON, "Eb3 A2:1.5", 0.12, 0.1), 0.6)),
        "UnitReady": mix(phrase(TRUMPET, "D5 G5:2.5", 0.09, 0.25), (phrase(GLOCKENSPIEL, "r G6", 0.09), 0.4)),
        "GoldCollect": mix(coins(9, 0.3), (phrase(GLOCKENSPIEL, "D6 G6", 0.07), 0.7)),
        "PowerCollect": mix((current(0.28, (294, 1175)), 0.5), (phrase(VIBRAPHONE, "G5 B5 E6", 0.055), 1, 0.04)),
        "WoodCollect": mix(scatter(wood, 300, 620, 6, 0.25, 0.6), (phrase(MARIMBA, "E4 A4 D5", 0.07), 0.8)),
        "BuildingPlace": mix(thump(105), (wood(230), 0.7), (rubble(4, 0.15), 0.25, 0.05)),
        "BuildStart": mix(hammering(330, 350, 392), (phrase(PIZZICATO, "G4+D5:2"), 0.7, 0.42)),
        "ConstructionStart": mix(
            (series([swelled(fluttering(noise(0.17, pitch, 1.5), 85)) for pitch in (1500, 1100, 1600)], 0.16), 0.7),
            (hammering(350, 370), 1, 0.52),
        ),
        "UpgradeStart": mix(
            (hammering(370, 392), 0.8),
            (phrase(HARP, "G4 B4 D5 G5 B5:2", 0.06), 1, 0.22),
            (phrase(CELESTA, "G6:2"), 0.5, 0.5),
        ),
    }


def selections():
    """Each building answers a tap with the same soft pop, then with a sound of its trade."""
    trades = {
        "ArmyCamp": mix(
            series([mix(struck(noise(0.12, 2400, 3)), (thump(170, 0.1), 0.6))] * 3, 0.08), (thump(110), 1, 0.26)
        ),
        "Barracks": mix(phrase(TRUMPET, "G4 G4 D5:2", 0.08, 0.2), (metal(1480, 0.2), 0.25)),
        "Battery": mix(current(0.35, (196, 392, 392)), (phrase(VIBRAPHONE, "r D6"), 0.7)),
        "Blaster": mix(ratchet(3, 700), (metal(247, 0.3), 1, 0.13)),
        "Camp": mix(phrase(GUITAR, "G3 D4 G4 B4:4", 0.035), (crackle(0.4, 7), 0.3)),
        "CommandCenter": mix(phrase(HORN, "D4+G3 G4+B3:3", 0.11, 0.3), (phrase(BELLS, "r G5:3", 0.11), 0.35)),
        "Factory": mix(
            series([metal(pitch, 0.14) for pitch in (330, 220, 330)], 0.1), (whoosh(0.3, 4200, 0.15), 0.4, 0.25)
        ),
        "GloomLab": mix(scatter(bubble, 130, 330, 7, 0.35, 0.7), (phrase(VIBRAPHONE, "E4 Bb4:2", 0.12), 0.6)),
        "GloomMill": mix(swelled(fluttering(tone(0.42, (150, 260, 220), 0.8), 42)), (wood(280), 1, 0.34)),
        "Javelineer": mix((creak(0.16, (50, 110)), 0.6), (twang(196), 1, 0.14)),
        "Mine": mix(series([mix(metal(1320, 0.16), stone(600))] * 2, 0.15), (coins(3, 0.1), 0.5, 0.24)),
        "Monument": mix(phrase(BELLS, "G4:3", 0.15, 0.6), (phrase(CHOIR, "G4+D5:3", 0.15), 0.4)),
        "Nuke": mix(metal(131, 0.5), (series([swelled(tone(0.08, 880, 0.2))] * 2, 0.13), 0.35, 0.1)),
        "Portal": mix(phrase(CELESTA, "E5 A5 B5 E6", 0.06), (whoosh(0.55, (400, 1800, 700)), 0.5)),
        "PowerPlant": mix(current(0.42, (98, 147, 147)), (crackle(0.3, 9), 0.5)),
        "RustGuard": mix((creak(0.2, (150, 260)), 0.6), (metal(392, 0.22), 1, 0.17)),
        "SpellLab": mix(scatter(bubble, 380, 800, 6, 0.3, 0.7), (phrase(CELESTA, "r B5 D6 A6", 0.07), 0.7)),
        "Vault": mix(ratchet(2, 900, 0.06), (thump(130, 0.15), 0.8, 0.12), (coins(5, 0.18), 0.7, 0.16)),
        "Wall": series([mix(stone(330), (thump(140, 0.1), 0.6)), stone(440)], 0.08),
        "Warforge": series([metal(988, 0.5), metal(988, 0.5)], 0.17, 0.6),
        "Warehouse": mix((creak(0.22, (35, 70)), 0.6), (series([wood(196, 0.18), wood(247, 0.18)], 0.09), 1, 0.18)),
        "WorkerCabin": mix(series([wood(294)] * 2, 0.1), (phrase(FLUTE, "D6 G6:1.5", 0.09, 0.15), 0.4, 0.2)),
    }
    sounds = {f"{building}Select": trade for building, trade in trades.items()}
    sounds["ObstacleSelectTree"] = mix(rustle(0.38), (wood(220), 0.6))
    sounds["ObstacleSelectRock"] = scatter(stone, 380, 900, 5, 0.2)
    return {name: mix((bubble(294), 0.5), (sound, 1, 0.02)) for name, sound in sounds.items()}


def defences():
    return {
        "BlasterFire": mix(blast(0.35, 110), (struck(tone(0.14, (900, 200), 0.3)), 0.4)),
        "BlasterHit": mix(thump(150, 0.16), (struck(noise(0.16, (2200, 800), 2)), 0.8)),
        "JavelineerFire": mix(twang(165), (whoosh(0.22, (3000, 1200), 0.2), 0.6)),
        "JavelineerHit": mix(wood(270), (struck(fluttering(tone(0.22, 190, 0.5), 32)), 0.45, 0.02)),
        "NukeFire": mix(
            thump(75, 0.4), (struck(noise(0.2, 420, 1)), 0.8), (swelled(tone(0.55, (600, 1400)), 0.3), 0.1, 0.08)
        ),
        "NukeHit": mix(blast(1.2, 58), (rubble(8, 0.6), 0.2, 0.15)),
        "RustGuardOpen": mix(
            (ratchet(6, 520, 0.035), 0.7), (metal(294, 0.3), 1, 0.22), (whoosh(0.25, 3800, 0.2), 0.3, 0.22)
        ),
        "RustGuardHit": mix(metal(440, 0.25), blast(0.3, 130)),
        "BuildingDestroy": mix(blast(0.9, 72), (rubble(20, 0.8), 0.6, 0.08)),
    }


def troops():
    def drop(pitch, cry):
        return mix(thump(pitch, 0.18), (cry, 0.6, 0.05))

    return {
        "MudcladDrop": drop(85, mix(voice(0.3, (105, 130, 95), "muo", 1.15, 0.3), (squelch(0.2, 200), 0.7))),
        "MudcladAttack": swing(0.14, 350, mix(thump(90), (squelch(0.16, 240), 0.6))),
        "ScoutDrop": drop(150, voice(0.18, (220, 300, 290), "aei")),
        "ScoutAttack": mix(twang(294), (whoosh(0.15, (4000, 1800), 0.2), 0.6)),
        "TinyDrop": drop(210, series([voice(0.09, (430, 520), "ia", 0.75), voice(0.13, (560, 680), "ui", 0.75)], 0.09)),
        "TinyAttack": swing(0.07, 1000, mix(wood(620, 0.07), (metal(1760, 0.12), 0.5))),
        "UnitDeath": mix(
            voice(0.26, (330, 300, 170), "aou", 0.9),
            (whoosh(0.3, (1600, 500), 0.2), 0.5, 0.1),
            (bubble(260), 0.6, 0.22),
        ),
        "SylvaDrop": drop(
            120, mix(phrase(HARP, "E4 G4 B4 E5 B5:2", 0.05), phrase(HORN, "B3 E4+B4:4", 0.1), (rustle(0.5), 0.3))
        ),
        "SylvaAttack": swing(0.1, 900, mix(twang(247), (phrase(CELESTA, "E6", 0.08, 0.2), 0.6))),
        "SylvaDeath": mix(
            (voice(0.55, (440, 470, 360, 260), "aaou", 0.85), 0.7), (phrase(HARP, "B5 G5 E5 B4 E4:3", 0.1), 1, 0.15)
        ),
    }


def gloomfiends():
    def emerging(cry):
        return mix((whoosh(0.3, (200, 800), 0.6), 0.5), (cry, 1, 0.1))

    return {
        "FungulsDrop": emerging(
            series([voice(0.11, (pitch, pitch * 1.3), "mua", 0.9, 0.4) for pitch in (230, 280)], 0.11)
        ),
        "FungulsAttack": mix(voice(0.18, (260, 340, 220), "ia", 0.9, 0.6), (whoosh(0.15, (700, 1800)), 0.5)),
        "FungulsAttackHit": mix(squelch(0.18, 330), (thump(160, 0.12), 0.8)),
        "FungulsDeath": mix(
            voice(0.3, (380, 300, 140), "iau", 0.9, 0.5),
            (bubble(200, 0.12), 1, 0.24),
            (whoosh(0.35, (2400, 900), 0.1), 0.5, 0.26),
        ),
        "DrebblerDrop": emerging(
            mix(fluttering(voice(0.4, (140, 190, 150), "uoe", 1.1, 0.4), 15), (scatter(bubble, 160, 360, 5, 0.3), 0.6))
        ),
        "DrebblerFire": mix(
            (voice(0.12, (150, 210), "ua", 1.1, 0.7), 0.6),
            (whoosh(0.4, (500, 1700, 600), 0.25), 1, 0.06),
            (crackle(0.3, 6), 0.3, 0.1),
        ),
        "DrebblerFireballHit": mix(blast(0.4, 120), (crackle(0.4, 12), 0.4), (whoosh(0.4, 4500, 0.1), 0.25)),
        "DrebblerDeath": mix(
            fluttering(voice(0.55, (220, 170, 75), "eou", 1.1, 0.5), (18, 9)), (squelch(0.3, 180), 0.7, 0.35)
        ),
        "ProwlerDrop": emerging(voice(0.55, (75, 110, 80), "uoa", 1.3, 1)),
        "ProwlerAttack": mix(voice(0.28, (110, 165, 100), "ea", 1.2, 1), (whoosh(0.16, (900, 2600)), 0.5, 0.08)),
        "ProwlerAttackHit": mix(series([struck(noise(0.1, (3200, 1300), 1.5))] * 3, 0.035), (thump(120, 0.15), 0.8)),
        "ProwlerDeath": mix(voice(0.7, (170, 210, 120, 60), "aaou", 1.25, 0.8), (thump(80), 0.9, 0.55)),
    }


def mumble(pitch, size, syllables):
    """Friendly nonsense. A syllable is its vowels, its length in seconds and its pitch in semitones at start and end."""
    layers, now = [], 0
    for vowels, seconds, *semitones in syllables:
        layers.append((voice(seconds, [pitch * 2 ** (semitone / 12) for semitone in semitones], vowels, size), 1, now))
        now += seconds * (1.3 if seconds > 0.18 else 0.92)
    return mix(*layers)


def voices():
    return {
        "BoyMumble": mumble(
            138,
            1,
            (
                ("moa", 0.14, 0, 3),
                ("mu", 0.11, 4, 2),
                ("mee", 0.21, 5, 1),
                ("ma", 0.11, 1, 2),
                ("ui", 0.12, 4, 5),
                ("ma", 0.11, 2, 1),
                ("moom", 0.26, 2, -3),
            ),
        ),
        "GirlMumble": mumble(
            262,
            0.84,
            (
                ("mi", 0.11, 2, 4),
                ("mea", 0.2, 6, 2),
                ("mu", 0.1, 1, 2),
                ("ia", 0.12, 4, 3),
                ("me", 0.1, 2, 0),
                ("mo", 0.11, 0, 1),
                ("maei", 0.25, 1, 6),
            ),
        ),
    }


def intro():
    return {
        "IntroWind": mix(
            *(
                (swelled(noise(4, centres, 0.7), 0.45), 1, start)
                for centres, start in (((300, 620, 380), 0), ((480, 900, 420), 1.8))
            )
        ),
        "IntroGrowl": mix(
            voice(1.5, (55, 78, 70, 48), "uoau", 1.5, 1), (voice(1, (95, 130, 80), "oau", 1.2, 1), 0.5, 0.7)
        ),
        "IntroFire": mix((swelled(fluttering(noise(5, 380, 3), 7, 0.3), 0.15), 0.7), crackle(4.5, 110, 0.5)),
        "IntroChop": swing(0.12, 500, mix(wood(240, 0.18), (thump(130, 0.12), 0.6), (crackle(0.1, 4), 0.4))),
        "IntroTreeFall": mix(
            (creak(0.9, (18, 40, 90)), 0.5),
            (crackle(0.5, 12), 0.4, 0.4),
            (rustle(0.9), 0.4, 0.7),
            (blast(0.8, 55), 1, 1.1),
        ),
    }


def cues():
    dry = interface() | selections() | defences() | troops() | gloomfiends() | voices() | intro()
    return {name: in_room(samples) for name, samples in dry.items()}
