"""People and animals: a buzz and a breath, shaped by the moving resonances of a mouth."""

import numpy as np

from dsp import curve, decay, hiss, mix, phase, shaped_noise, swell, tone, unit, wander, wave

# The first three formants of a child's vowels, in hertz.
VOWELS = {"i": (370, 2950, 3600), "e": (620, 2450, 3400), "a": (1000, 1550, 3200), "o": (700, 1080, 3150),
          "u": (430, 950, 3100), "m": (300, 1300, 2900)}
BANDWIDTHS = (150, 190, 280, 400)


def voice(seconds, pitch, vowels, level, breath=0.08, size=1.0, seed=1):
    """`pitch`, `level` and `breath` are curves; the mouth glides through `vowels`; a larger `size` is a deeper throat."""
    formants = [curve(seconds, *[VOWELS[vowel][i] / size for vowel in vowels]) for i in range(3)]
    formants.append(curve(seconds, 4500 / size))

    def mouth(hertz, at=slice(None)):
        gain = 1 / (1 + (hertz / 6500) ** 6)
        for formant, width in zip(formants, BANDWIDTHS):
            gain = gain * formant[at] ** 2 / np.hypot(formant[at] ** 2 - hertz ** 2, width * hertz)
        return gain

    pitch = pitch * (1 + 0.008 * wander(seconds, 14, seed) + 0.004 * wander(seconds, 90, seed + 1))
    turn = phase(pitch)
    buzz = sum(mouth(pitch * n) * np.sin(turn * n + 0.3 * n * n) / n ** 1.1 for n in range(1, int(7000 / pitch.min())))
    # Evens out the surges where an overtone crosses a formant.
    buzz /= np.convolve(buzz ** 2, np.hanning(2001) / 1000, "same") ** 0.4
    air = shaped_noise(seconds, lambda hertz, at: mouth(hertz, at) * hertz / (hertz + 500), seed)
    air *= 1 + 0.5 * np.sin(turn)
    return unit((unit(buzz) * (1 - breath) + air * breath) * level * (1 + 0.08 * wander(seconds, 25, seed + 2)))


def held(seconds, rise=0.1, fall=0.3):
    return curve(seconds, (0, 0), (rise, 1), (1 - fall, 0.85), (1, 0))


def vibrato(seconds, hertz, depth):
    return 1 + depth * wave(seconds, hertz)


def yawn():
    breath_in = voice(0.5, curve(0.5, 300), "oa", swell(0.5, 0.7), breath=1)
    sigh = voice(1.4, curve(1.4, (0, 380), (0.2, 520), (0.6, 340), (1, 235)), "aaaaoum", held(1.4, 0.15, 0.4),
                 curve(1.4, 0.3, 0.1, 0.15, 0.3))
    return mix((0, 0.22 * breath_in), (0.45, sigh))


def snore():
    flutter = (0.55 + 0.45 * np.sin(phase(curve(1.0, 24, 34)))) ** 2
    breath_in = voice(1.0, curve(1.0, 105, 135), "oo", swell(1.0, 0.65) * flutter, 0.4, 1.3)
    breath_out = (0.2 * tone(curve(1.0, 1250, 1050, 700), 0.05) + 0.14 * hiss(1.0, 2400, 1100)) * swell(1.0, 0.2)
    return mix((0, breath_in), (1.15, breath_out))


def chuckle():
    def hee(index, hertz):
        seconds = 0.24 if index == 4 else 0.135
        return voice(seconds, curve(seconds, hertz, hertz * 1.1, hertz * 0.86), "ei",
                     curve(seconds, (0, 0), (0.25, 0.35), (0.45, 1), (1, 0)),
                     curve(seconds, (0, 1), (0.2, 0.9), (0.4, 0.12), (1, 0.25)), seed=index)

    return mix(*[(index * 0.15, hee(index, hertz) * (1 - 0.1 * index)) for index, hertz in enumerate((560, 610, 560, 505, 460))])


def cheer():
    def child(seed, hertz, seconds):
        pitch = hertz * curve(seconds, (0, 0.78), (0.22, 1.2), (0.6, 1.17), (1, 0.88)) * vibrato(seconds, 5 + seed / 3, 0.012)
        return voice(seconds, pitch, "ieeeeii", held(seconds, 0.14, 0.35), size=0.92 + seed * 0.025, seed=seed)

    return mix((0, child(1, 440, 0.95)), (0.03, 0.7 * child(2, 349, 0.85)), (0.07, 0.55 * child(3, 523, 0.9)),
               (0.05, 0.45 * child(4, 395, 1.0)))


def aww():
    def child(seed, hertz, seconds):
        pitch = hertz * curve(seconds, (0, 1), (0.18, 1.14), (0.75, 0.8), (1, 0.78))
        return voice(seconds, pitch, "aaooo", held(seconds, 0.14, 0.45), 0.12, seed=seed)

    return mix((0, child(1, 390, 0.9)), (0.04, 0.45 * child(2, 326, 0.85)))


def whinny():
    seconds = 1.15
    shake, depth = np.sin(phase(curve(seconds, 14, 12, 8.5))), curve(seconds, 0.1, 0.7, 1, 1)
    pitch = curve(seconds, (0, 620), (0.1, 1120), (0.3, 1020), (0.65, 620), (1, 330)) * (1 + 0.13 * depth * shake)
    level = held(seconds, 0.06, 0.35) * (1 + 0.7 * depth * shake)
    high = voice(seconds, pitch, "ieeaa", level, 0.16, 1.15)
    low = voice(seconds, pitch * 0.37, "eeaoo", level * curve(seconds, 0.2, 0.6, 1), 0.25, 1.45, seed=5)
    snort = hiss(0.35, 900, 450, octaves=0.9) * swell(0.35, 0.15) * (1 + 0.9 * wave(0.35, 32))
    return mix((0, high), (0, 0.5 * low), (1.12, 0.16 * snort))


def meow():
    return voice(0.75, curve(0.75, (0, 540), (0.3, 790), (0.6, 720), (1, 480)), "mieaaou", held(0.75, 0.2, 0.35), 0.04, 0.8)


def coo():
    def phrase(hertz):
        def note(seconds, roll, *bend):
            return tone(hertz * curve(seconds, *bend), 0.18, 0.05) * held(seconds, 0.25, 0.4) * (1 + roll * wave(seconds, 27))

        return mix((0, 0.6 * note(0.16, 0, 0.9, 1)), (0.2, note(0.55, 0.55, 0.95, 1.25, 1.1, 0.95)),
                   (0.82, 0.8 * note(0.3, 0.1, 1, 1.02, 0.88)))

    return mix((0, phrase(430)), (0.85, 0.55 * phrase(505)))


def cluck():
    def bok(hertz):
        return voice(0.09, hertz * curve(0.09, 1, 1.25, 0.8), "uoa", decay(0.09, 0.05, 0.008), 0.15)

    squawk = voice(0.36, curve(0.36, (0, 480), (0.15, 780), (0.8, 720), (1, 560)), "oaae",
                   held(0.36, 0.08, 0.25) * (1 + 0.4 * wave(0.36, 70)), 0.14)
    return mix((0, bok(350)), (0.18, bok(380)), (0.35, bok(345)), (0.56, bok(420)), (0.68, 0.7 * squawk))


def hoot():
    def hoo(seconds):
        sound = tone(curve(seconds, 370, 415, 400, 360), 0.14, 0.03) + 0.08 * hiss(seconds, 800)
        return sound * held(seconds, 0.2, 0.5)

    return mix((0, 0.85 * hoo(0.26)), (0.42, hoo(0.65) * (1 + 0.15 * wave(0.65, 11))))


def chirp():
    def tweet(seconds, *hertz):
        return tone(curve(seconds, *hertz), 0.06) * swell(seconds, 0.4)

    trill = [(0.4 + 0.065 * i, 0.7 * tweet(0.05, 3700 - 80 * i, 2700)) for i in range(5)]
    return mix((0, tweet(0.12, 2200, 3500, 3000)), (0.18, tweet(0.12, 2300, 3700, 3100)), *trill,
               (0.78, tweet(0.18, 2900, 2300, 3600)))


def croak():
    def rasp(seconds, vowels, *hertz):
        pulses = (0.5 + 0.5 * wave(seconds, 48)) ** 3
        return voice(seconds, curve(seconds, *hertz), vowels, held(seconds, 0.15, 0.2) * pulses, 0.05, 1.35)

    return mix((0, rasp(0.2, "oe", 170, 220)), (0.26, rasp(0.14, "ei", 250, 310)))
