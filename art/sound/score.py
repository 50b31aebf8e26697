"""Notes for General MIDI instruments, rendered by FluidSynth."""

import struct
import subprocess
from random import Random

import numpy as np

from pipeline import cache

from .synth import RATE, unit

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RELEASE_SECONDS = 3

CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, BELLS, GUITAR, BASS = 8, 9, 11, 12, 14, 24, 32
CELLO, TREMOLO, PIZZICATO, HARP, TIMPANI, STRINGS, SLOW_STRINGS, CHOIR = 42, 44, 45, 46, 47, 48, 49, 52
TRUMPET, TROMBONE, TUBA, HORN, OBOE, BASSOON, CLARINET, FLUTE, KALIMBA, TAIKO = 56, 57, 58, 60, 68, 70, 71, 73, 108, 116
DRUMS = None
SNARE, CYMBAL, TAMBOURINE, LOW_CONGA, SHAKER, TRIANGLE = 38, 49, 54, 64, 70, 81

_DRUM_CHANNEL = 9


def key(name):
    """The MIDI number of a name such as C4, F#5 or Bb3."""
    return "C D EF G A B".index(name[0]) + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def triad(chord, lowest):
    """Root, third and fifth of a chord such as G or F#m, the root within an octave above the key `lowest`."""
    root = lowest + (key(chord.rstrip("m") + "0") - lowest) % 12
    return root, root + (3 if chord.endswith("m") else 4), root + 7


class Score:
    """Times are counted in steps of `step` seconds."""

    def __init__(self, step, steps_per_bar=None):
        self.step = step
        self.steps_per_bar = steps_per_bar
        self._channels = {DRUMS: _DRUM_CHANNEL}
        self._events = []
        self._random = Random(1)

    def seat(self, instrument, volume=100, pan=0, reverb=60):
        """Gives an instrument its place in the ensemble; `pan` runs from -63 to 63."""
        free = (channel for channel in range(16) if channel not in self._channels.values())
        channel = self._channels.setdefault(instrument, next(free))
        self._events.append((0, bytes((0xC0 | channel, instrument or 0))))
        self._events += [
            (0, bytes((0xB0 | channel, *control))) for control in ((7, volume), (10, 64 + pan), (91, reverb))
        ]
        return self

    def note(self, instrument, start, length, pitch, force=80):
        channel = self._channels[instrument]
        begins = round(start * self.step * 1000) + self._random.randint(1, 9)
        self._events.append((begins, bytes((0x90 | channel, pitch, force + self._random.randint(-5, 5)))))
        self._events.append((round((start + length) * self.step * 1000), bytes((0x80 | channel, pitch, 0))))

    def tune(self, instrument, start, text, force=85, octave=0):
        """Plays text such as "G4:2 C5+E5 r:3 |": pitches or a rest, then a length in steps unless it is 1."""
        now = start
        for token in text.split():
            if token == "|":
                if (now - start) % self.steps_per_bar:
                    raise ValueError(f"a bar line falls {now - start} steps into {text}")
                continue
            pitches, _, length = token.partition(":")
            length = float(length or 1)
            for name in pitches.split("+") if pitches != "r" else ():
                self.note(instrument, now, length * 0.97, key(name) + 12 * octave, force + (5 if length > 1 else -3))
            now += length
        return self

    def accompany(self, instrument, start, chords, lowest, figure, force=65):
        """Plays `figure` in each bar. Its notes are (step, length, chord tone): 0 is the root, 3 its octave."""
        for bar, chord in enumerate(chords.split()):
            tones = triad(chord, key(lowest))
            for step, length, tone in figure:
                pitch = tones[tone % 3] + 12 * (tone // 3)
                self.note(
                    instrument, start + bar * self.steps_per_bar + step, length, pitch, force + (0 if step else 8)
                )

    def beat(self, instrument, start, bars, pitch, pattern, force=60):
        """`pattern` divides a bar evenly into strong beats X, weak beats x and rests."""
        spacing = self.steps_per_bar / len(pattern)
        for i, mark in enumerate(pattern * bars):
            if mark != ".":
                self.note(instrument, start + i * spacing, spacing, pitch, force if mark == "X" else force * 2 // 3)

    def render(self):
        """Stereo samples, with the last notes' release."""
        midi = self._midi()
        raw = cache.entry(".f32", midi)
        if not raw.exists():
            source, unfinished = raw.with_suffix(".mid"), raw.with_suffix(".part")
            source.write_bytes(midi)
            settings = (
                "dynamic-sample-loading=1",
                "chorus.active=0",
                "reverb.room-size=0.62",
                "reverb.level=0.6",
                "reverb.width=0.9",
            )
            subprocess.run(
                [
                    "fluidsynth",
                    "-niq",
                    "-r",
                    str(RATE),
                    "-T",
                    "raw",
                    "-O",
                    "float",
                    "-F",
                    unfinished,
                    *(f"-osynth.{setting}" for setting in settings),
                    SOUND_FONT,
                    source,
                ],
                check=True,
            )
            unfinished.rename(raw)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)

    def _midi(self):
        """A file of one track whose tick is a millisecond: 500 to the default quarter note of half a second."""
        track, now = b"", 0
        for time, message in sorted(self._events, key=lambda event: event[0]):
            track += _variable_length(time - now) + message
            now = time
        track += _variable_length(RELEASE_SECONDS * 1000) + b"\xb0\x7b\x00" + b"\x00\xff\x2f\x00"
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def _variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


def phrase(instrument, text, step=0.08, ring=0.4):
    """A few notes as mono samples, faded out `ring` seconds after the last one ends."""
    samples = Score(step).seat(instrument, reverb=25).tune(instrument, 0, text, 95).render().mean(axis=1)
    length = step * sum(float(token.partition(":")[2] or 1) for token in text.split())
    samples = samples[: round((length + ring) * RATE)]
    return unit(samples * np.interp(np.arange(len(samples)) / RATE, (length, length + ring), (1, 0)) ** 2)
