"""Building blocks of synthesised sound. Each returns mono samples that peak at about 1."""

import numpy as np

RATE = 44100


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def contour(seconds, values):
    """A number held, or a sequence of numbers passed through at even intervals."""
    values = np.atleast_1d(values)
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(np.exp(contour(seconds, np.log(pitch)))) / RATE


def unit(samples):
    return samples / np.abs(samples).max()


def struck(samples, attack=0.002):
    """Starts at once and has died away by its end."""
    t = np.arange(len(samples)) / RATE
    return unit(samples * np.minimum(1, t / attack) * np.exp(-4.5 * t / t[-1]) * (1 - t / t[-1]))


def swelled(samples, peak=0.4):
    """Rises until the share `peak` of its length, then falls."""
    return unit(samples * np.sin(np.interp(np.linspace(0, 1, len(samples)), (0, peak, 1), (0, np.pi / 2, np.pi))) ** 2)


def fluttering(samples, rate, depth=0.7):
    return samples * (1 - depth * (0.5 + 0.5 * np.sin(phase(len(samples) / RATE, rate))))


def filtered(samples, response):
    """`response` gives the gain at each frequency."""
    frequencies = np.fft.rfftfreq(len(samples), 1 / RATE) + 1e-6
    return np.fft.irfft(np.fft.rfft(samples) * response(frequencies), len(samples))


def mix(*layers):
    """A layer is samples, or (samples, gain), or (samples, gain, start in seconds)."""
    placed = [(*layer, 0)[:3] if isinstance(layer, tuple) else (layer, 1, 0) for layer in layers]
    total = np.zeros(max(round(start * RATE) + len(samples) for samples, _, start in placed))
    for samples, gain, start in placed:
        first = round(start * RATE)
        total[first : first + len(samples)] += gain * samples
    return unit(total)


def series(sounds, gap, fade=1.0):
    return mix(*((sound, fade**i, i * gap) for i, sound in enumerate(sounds)))


def tone(seconds, pitch, brightness=0.0):
    """A sine, with overtones that each are `brightness` times the one before."""
    angle = phase(seconds, pitch)
    return unit(sum(brightness**k * np.sin((k + 1) * angle) for k in range(12)))


def noise(seconds, centre, octaves=1.0):
    """A band of noise whose centre may glide."""
    white = np.random.default_rng(round(seconds * 1000 + np.sum(centre))).standard_normal(len(times(seconds)))
    band = filtered(white, lambda f: np.exp(-0.5 * (np.log2(f / np.max(centre)) / (octaves / 2)) ** 2))
    positions = phase(seconds, np.divide(centre, np.max(centre))) * RATE / (2 * np.pi)
    return unit(np.interp(positions, np.arange(len(band)), band))


def _ringing(seconds, pitch, modes):
    return mix(
        *(
            (struck(tone(seconds * life, pitch * ratio), 0.001), gain)
            for ratio, gain, life in modes
            if pitch * ratio < 16000
        ),
        (struck(noise(0.012, min(pitch * 4, 6000), 2), 0.0005), 0.4)
    )


def wood(pitch, seconds=0.12):
    return _ringing(seconds, pitch, ((1, 1, 1), (1.58, 0.5, 0.6), (2.57, 0.4, 0.45), (4.2, 0.2, 0.25)))


def metal(pitch, seconds=0.45):
    return _ringing(
        seconds,
        pitch,
        ((1, 1, 1), (1.007, 0.4, 0.9), (2.32, 0.6, 0.7), (2.76, 0.45, 0.6), (4.25, 0.25, 0.4), (5.4, 0.15, 0.25)),
    )


def stone(pitch):
    return mix((wood(pitch, 0.05), 0.7), struck(noise(0.09, pitch * 2, 2)))


def thump(pitch, seconds=0.22):
    """Has enough overtones to be heard on a small speaker."""
    return mix(
        struck(tone(seconds, (pitch * 2.2, pitch, pitch * 0.8, pitch * 0.7), 0.35)),
        (struck(noise(seconds / 2, pitch * 5, 2)), 0.6),
    )


def bubble(pitch, seconds=0.08):
    return struck(tone(seconds, (pitch, pitch * 2.4), 0.1), 0.004)


def whoosh(seconds, centre, peak=0.4):
    return swelled(noise(seconds, centre, 1.3), peak)


def scatter(grain, low, high, count, seconds, fade=0.25):
    """Grains at random pitches and moments, which thin out to the gain `fade`."""
    random = np.random.default_rng(count + low)
    starts = np.sort(random.uniform(0, 1, count)) ** 1.3
    return mix(
        *(
            (grain(random.uniform(low, high)), random.uniform(0.5, 1) * fade**start, (start - starts[0]) * seconds)
            for start in starts
        )
    )


def blast(seconds, pitch):
    roar = struck(noise(seconds, (pitch * 16, pitch * 5, pitch * 3), 3), 0.004)
    return np.tanh(1.6 * mix(roar, (thump(pitch, seconds * 0.6), 0.8)))


def crackle(seconds, count, fade=0.3):
    return scatter(lambda pitch: struck(noise(0.014, pitch, 2), 0.0005), 1200, 4500, count, seconds, fade)


def squelch(seconds, pitch):
    return mix(
        struck(fluttering(noise(seconds, (pitch * 5, pitch * 2), 1.5), 38), 0.01),
        (scatter(bubble, pitch, pitch * 2, 4, seconds * 0.6), 0.5),
    )


def creak(seconds, rate):
    """Wood under strain: a train of slips, each ringing the same body."""
    slips = np.diff(np.floor(phase(seconds, rate) / (2 * np.pi)), prepend=0)
    return swelled(np.convolve(slips, wood(520, 0.03)), 0.6)


VOWELS = {
    "a": (780, 1250, 2600),
    "e": (480, 1950, 2650),
    "i": (310, 2250, 3000),
    "o": (470, 830, 2550),
    "u": (330, 760, 2400),
    "m": (250, 1000, 2200),
}


def voice(seconds, pitch, vowels, size=1.0, rasp=0.0):
    """A throat that glides through `vowels`; a larger `size` lowers its resonances, and `rasp` makes it growl."""
    angle = phase(seconds, pitch)
    angle += rasp * 0.5 * noise(seconds, 45, 2) + 0.12 * np.sin(phase(seconds, 6))
    fundamental = np.exp(contour(seconds, np.log(pitch)))
    formants = [contour(seconds, [VOWELS[vowel][i] / size for vowel in vowels]) for i in range(3)]
    sung = 0
    for k in range(1, int(4500 / np.min(pitch))):
        resonance = sum(
            gain / (1 + ((k * fundamental - formant) / width) ** 2)
            for formant, gain, width in zip(formants, (1, 0.55, 0.22), (100, 130, 190))
        )
        sung = sung + (resonance + 0.25 / k**2) / k**0.4 * np.sin(k * angle)
    edges = np.interp(times(seconds), (0, 0.02, seconds * 0.55, seconds), (0, 1, 0.85, 0))
    return unit(fluttering(sung, (34, 24), rasp * 0.75) * edges)


def in_room(samples, seconds=0.35, amount=0.12):
    echoes = struck(noise(seconds, 1400, 4), 0.012)
    length = len(samples) + len(echoes)
    wet = np.fft.irfft(np.fft.rfft(samples, length) * np.fft.rfft(echoes / np.linalg.norm(echoes), length), length)
    return mix(samples, (wet, amount))
