"""Signal helpers. A sound is a float array at RATE: one column of samples, or two for stereo."""

import numpy as np

RATE = 44100
FRAME = 1024


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """A smooth line through evenly spaced values, or through (fraction of the length, value) pairs."""
    if not isinstance(values[0], tuple):
        values = list(zip(np.linspace(0, 1, len(values)), values))
    places, levels = zip(*values)
    index = np.interp(np.linspace(0, 1, samples(seconds)), places, range(len(places)))
    eased = np.floor(index) + (1 - np.cos(np.pi * (index % 1))) / 2
    return np.interp(eased, range(len(levels)), levels)


def swell(seconds, peak=0.3):
    return curve(seconds, (0, 0), (peak, 1), (1, 0))


def decay(seconds, fall, attack=0.002):
    """A quick rise, then an exponential fall with the time constant `fall`, closed to zero."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-t / fall) * curve(seconds, (0, 1), (0.8, 1), (1, 0))


def wander(seconds, per_second, seed=1):
    """A smooth random line between -1 and 1."""
    return curve(seconds, *np.random.default_rng(seed).uniform(-1, 1, int(seconds * per_second) + 2))


def wave(seconds, hertz):
    return np.sin(2 * np.pi * hertz * clock(seconds))


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(pitch, *overtones):
    """A sine that follows a curve of hertz, with overtones at the given levels."""
    turn = phase(pitch)
    return sum(level * np.sin(turn * (i + 1)) for i, level in enumerate((1,) + overtones))


def unit(sound):
    return sound / np.abs(sound).max()


def shaped_noise(seconds, response, seed=1):
    """Noise through a moving filter: response(hertz, sample) gives the gains at that sample."""
    count, random = samples(seconds), np.random.default_rng(seed)
    source, result = random.standard_normal(count + 2 * FRAME), np.zeros(count + 2 * FRAME)
    window, hertz = np.hanning(FRAME), np.maximum(np.fft.rfftfreq(FRAME, 1 / RATE), 1)
    for start in range(0, count + FRAME, FRAME // 4):
        gains = response(hertz, np.clip(start - FRAME // 2, 0, count - 1))
        result[start:start + FRAME] += window * np.fft.irfft(np.fft.rfft(source[start:start + FRAME] * window) * gains)
    result = result[FRAME:FRAME + count]
    return result / (3 * result.std())


def hiss(seconds, *centres, octaves=0.6, seed=1):
    """A band of noise whose centre glides through the given hertz."""
    centre = curve(seconds, *centres)
    return shaped_noise(seconds, lambda hertz, at: np.exp(-0.5 * (np.log2(hertz / centre[at]) / octaves) ** 2), seed)


def strike(hertz, fall, modes):
    """A struck body: `modes` are (frequency ratio, level), and the higher ones die sooner."""
    seconds = fall * 6
    return unit(sum(level * wave(seconds, hertz * ratio) * decay(seconds, fall / max(ratio, 1) ** 0.7)
                    for ratio, level in modes if hertz * ratio < 15000))


def mix(*parts):
    """Sums (start in seconds, sound) pairs."""
    length = max(samples(start) + len(sound) for start, sound in parts)
    result = np.zeros((length,) + parts[0][1].shape[1:])
    for start, sound in parts:
        result[samples(start):samples(start) + len(sound)] += sound
    return result


def fade(sound, rise=0.003, fall=0.03):
    at = np.arange(len(sound))
    gain = np.minimum(at / samples(rise), 1) * np.minimum(at[::-1] / samples(fall), 1)
    return (sound.T * np.sin(gain * np.pi / 2) ** 2).T


def _room(seconds, seed):
    """An impulse response whose highs die first."""
    bands = ((300, 1, 0.5), (1000, 0.85, 0.9), (3500, 0.5, 0.7))
    tail = sum(level * hiss(seconds, centre, octaves=0.9, seed=seed + centre) * decay(seconds, seconds * life / 6.9, 0.025)
               for centre, life, level in bands)
    return tail / np.sqrt(np.sum(tail ** 2))


def reverb(sound, seconds=0.6, wet=0.1, seed=1):
    if sound.ndim == 2:
        return np.stack([reverb(side, seconds, wet, seed + i) for i, side in enumerate(sound.T)], axis=1)
    length = len(sound) + samples(seconds)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(_room(seconds, seed), size))[:length]
    return mix((0, sound), (0, wet * tail))


def wrap(sound, seconds):
    """Makes a loop: whatever rings past its end is laid over its start."""
    count = samples(seconds)
    return mix(*[(0, sound[start:start + count]) for start in range(0, len(sound), count)])


def trim(sound, floor_db=-48):
    """Drops the silence before a sound and the inaudible end of its tail."""
    audible = np.flatnonzero(np.abs(unit(sound)) > 10 ** (floor_db / 20))
    sound = sound[max(audible[0] - samples(0.003), 0):audible[-1]]
    return fade(sound, fall=len(sound) / RATE * 0.15)


def loudness(sound, window=None):
    """Roughly LUFS, with mono heard on both sides: of the whole sound, or of its loudest `window` seconds."""
    sides = np.pad(np.atleast_2d(sound.T), ((0, 0), (0, RATE)))
    size = 1 << sides.shape[1].bit_length()
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    ear = squared / (squared + 38 ** 2) * np.sqrt((1 + 2.51 * (squared / 1682 ** 2) ** 2) / (1 + (squared / 1682 ** 2) ** 2))
    energy = np.cumsum(2 * np.mean(np.fft.irfft(np.fft.rfft(sides, size) * ear) ** 2, axis=0))
    span = samples(window) if window else len(sound)
    return 10 * np.log10(np.max(energy[span:] - energy[:-span]) / span) - 0.691
