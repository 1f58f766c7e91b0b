"""Oscillators, filters, rooms and meters.

A signal is an array of samples: one column for mono, two for stereo. Times are seconds, pitches hertz and
levels decibels. A "curve" is a number, or a list of (time, value) corners.
"""

import numpy as np
from scipy import ndimage, signal

RATE = 44100
_chance = np.random.RandomState()


def seed(name):
    """Makes all chance that follows depend on the name alone, so that a sound renders the same every time."""
    _chance.seed(list(name.encode()))


def between(low, high):
    return _chance.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(length):
    return np.arange(samples(length))[:, None] / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return 20 * np.log10(np.abs(sound).max())


def normal(sound):
    return sound / np.abs(sound).max()


def curve(length, corners):
    times, values = ([0], [corners]) if np.isscalar(corners) else zip(*corners)
    return np.interp(clock(length), times, values)


# Sources


def noise(length):
    return _chance.standard_normal((samples(length), 1))


def wander(length, rate):
    """Drifts between -1 and 1, changing course `rate` times a second."""
    return curve(length, [(time, between(-1, 1)) for time in np.arange(0, length + 1 / rate, 1 / rate)])


def cycles(pitches):
    """The phase, in turns, of an oscillator that follows a pitch for each sample."""
    return np.cumsum(pitches, axis=0) / RATE


def sine(length, pitch):
    return np.sin(2 * np.pi * cycles(curve(length, pitch)))


def crackle(length, rate):
    """Sparse ticks of uneven size, about `rate` a second."""
    return noise(length) * (_chance.random_sample((samples(length), 1)) < rate / RATE)


# Shaping


def decay(sound, fall, attack=0.0005):
    """Rises in `attack`, then loses 60 dB in each `fall`."""
    time = clock(len(sound) / RATE)
    return sound * np.minimum(time / attack, 1) * gain(-60 * time / fall)


def shape(sound, corners):
    return sound * curve(len(sound) / RATE, corners)


def fade(sound, fade_in, fade_out):
    length = (len(sound) - 1) / RATE
    return shape(sound, [(0, 0), (fade_in, 1), (length - fade_out, 1), (length, 0)])


def drive(sound, amount):
    """Saturates: 1 warms, 4 crunches."""
    return np.tanh(normal(sound) * amount)


def _butterworth(sound, kind, edges):
    return signal.sosfilt(signal.butter(2, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, edge):
    return _butterworth(sound, "lowpass", edge)


def highpass(sound, edge):
    return _butterworth(sound, "highpass", edge)


def bandpass(sound, low, high):
    return _butterworth(sound, "bandpass", [low, high])


def resonate(sound, pitch, sharpness, lowpassed=False):
    """A state-variable filter on a mono signal, whose pitch is a curve; `sharpness` is its Q."""
    steps = np.tan(np.pi * curve(len(sound) / RATE, pitch)[:, 0] / RATE)
    band_state = low_state = 0.0
    result = []
    for sample, step in zip(sound[:, 0].tolist(), steps.tolist()):
        band = (band_state + step * (sample - low_state)) / (1 + step * (step + 1 / sharpness))
        low = low_state + step * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        result.append(low if lowpassed else band / sharpness)
    return np.array(result)[:, None]


def pan(sound, position):
    """From -1, left, to 1, right, at constant power."""
    angle = (position + 1) * np.pi / 4
    return sound * np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)])


# Mixing


def add(parts):
    """Sums (start, signal) pairs."""
    length = max(samples(start) + len(sound) for start, sound in parts)
    total = np.zeros((length, max(sound.shape[1] for _, sound in parts)))
    for start, sound in parts:
        total[samples(start):samples(start) + len(sound)] += sound
    return total


def layers(*parts):
    """Sums (start, peak level, signal) triples."""
    return add([(start, normal(sound) * gain(level)) for start, level, sound in parts])


def room(sound, fall, level):
    """Adds a stereo reverberation that dies away in `fall`, its treble sooner."""
    def wall():
        body = decay(bandpass(noise(fall), 180, 2200), fall, attack=0.012)
        air = decay(bandpass(noise(fall), 2200, 8000), fall / 2, attack=0.008)
        response = body + air / 2
        return response / np.linalg.norm(response)

    echo = signal.fftconvolve(sound.mean(axis=1, keepdims=True), np.hstack([wall(), wall()]), axes=0)
    return add([(0, sound), (0.012, echo * gain(level))])


def wrap(sound, length):
    """Lays whatever rings on past `length` over the beginning, as it is heard when the sound loops."""
    size = samples(length)
    return add([(0, sound[start:start + size]) for start in range(0, len(sound), size)] +
               [(0, np.zeros((size, 1)))])


def limit_loop(sound, ceiling):
    """Ducks smoothly round each peak above the ceiling, across the join as well."""
    reach = samples(0.02)
    needed = gain(ceiling) / np.maximum(np.abs(sound).max(axis=1), gain(ceiling))
    held = ndimage.minimum_filter1d(needed, 2 * reach, mode="wrap")
    return sound * ndimage.uniform_filter1d(held, reach, mode="wrap")[:, None]


# Meters


def _weighted_power(sound, window):
    """The running power as the ear weighs it, after ITU-R BS.1770."""
    shelved = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], sound, axis=0)
    weighted = signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], shelved, axis=0)
    return ndimage.uniform_filter1d((weighted ** 2).sum(axis=1), samples(window), mode="constant")


def loudness(sound):
    """LUFS over the passages in which a stereo signal sounds."""
    power = _weighted_power(sound, 0.4)
    return 10 * np.log10(power[power > power.mean() / 10].mean()) - 0.691


def impact(sound):
    """LUFS of the loudest tenth of a second of a stereo signal."""
    return 10 * np.log10(_weighted_power(sound, 0.1).max()) - 0.691
