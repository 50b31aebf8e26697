"""Brings every sound to its loudness and writes it."""

import subprocess

import numpy as np

from pipeline.paths import SOUNDS

from .synth import RATE, filtered

# In decibels below full scale, weighted as the ear is: a cue's loudest moment, and the whole of a piece of music.
CUE_LOUDNESS = -20
MUSIC_LOUDNESS = -25
MOMENT_SECONDS = 0.15
CEILING = 0.8
SILENCE = 0.002


def loudness(samples, seconds=None):
    """Of the loudest stretch of that length, or of the whole."""
    mono = samples.mean(axis=1) if samples.ndim == 2 else samples
    heard = filtered(
        np.pad(mono, RATE // 4), lambda f: f**2 / (f**2 + 70**2) * (1 + 0.58 * f**2 / (f**2 + 1500**2))
    )
    energy = np.cumsum(heard**2)
    window = round(seconds * RATE) if seconds else len(mono)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def write_cue(name, samples):
    level = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    audible = np.flatnonzero(level > SILENCE * level.max())
    samples = samples[audible[0] : audible[-1] + 1]
    fade_out = np.minimum(1, np.arange(len(samples))[::-1] / (0.01 * RATE))
    _write(name, (samples.T * fade_out).T, CUE_LOUDNESS - loudness(samples, MOMENT_SECONDS))


def write_music(name, samples):
    _write(name, samples, MUSIC_LOUDNESS - loudness(samples))


def _write(name, samples, decibels):
    limited = CEILING * np.tanh(samples * 10 ** (decibels / 20) / CEILING)
    SOUNDS.mkdir(parents=True, exist_ok=True)
    # A fixed serial number keeps an unchanged sound's file unchanged.
    subprocess.run(
        [
            "oggenc",
            "--quiet",
            "--raw",
            f"--raw-chan={samples.ndim}",
            f"--raw-rate={RATE}",
            "--quality=3",
            "--serial=1",
            "--output",
            SOUNDS / f"{name}.ogg",
            "-",
        ],
        input=(limited * 32767).astype("<i2").tobytes(),
        check=True,
    )
