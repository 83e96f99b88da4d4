"""Bells and harp: the sounds of wishes coming true. They keep to F major's five-note scale, to agree with the waltz."""

import numpy as np

from dsp import curve, decay, fade, hiss, mix, reverb, samples, strike, swell, tone, wrap
from score import CELESTA, HARP, MARIMBA, MUSIC_BOX, STRINGS, TRUMPET, VIBRAPHONE, key, play

GLASS = ((1, 1), (2.76, 0.18), (5.4, 0.04))
TWINKLE_LOOP_SECONDS = 2.4


def hall(sound):
    return reverb(sound, 1.2, 0.25)


def chime(name, fall=0.13):
    return strike(440 * 2 ** ((key(name) - 69) / 12), fall, GLASS)


def chimes(names, step, fall=0.13):
    return mix(*[(index * step, chime(name, fall)) for index, name in enumerate(names.split())])


def glitter(seconds, count, seed=1):
    """A shower of small bells that thins out."""
    random = np.random.default_rng(seed)
    return mix(*[(seconds * along ** 1.4, (1 - 0.8 * along) * chime(random.choice("F6 A6 C7 D7 F7 G7".split()), 0.07))
                 for along in np.linspace(0, 1, count)]) / 2


def ui_click():
    return mix((0, tone(curve(0.09, 520, 880, 880)) * decay(0.09, 0.025)), (0, 0.5 * play(MARIMBA, "F5", 0.1, 0.1)))


def magic_sparkle():
    return hall(mix((0, play(CELESTA, "F5 A5 C6 F6 A6 C7", 0.05)), (0.15, 0.35 * glitter(0.6, 10))))


def unlock_flourish():
    return hall(mix((0, 0.7 * play(HARP, "F4 A4 C5 F5 A5 C6", 0.045, 0.8)), (0.3, play(CELESTA, "C6 C6 F6:2 A6", 0.11, 0.7)),
                    (0.74, 0.6 * play(HARP, "F4 C5 A5 F6", 0.015, 0.9)), (0.74, 0.3 * glitter(0.7, 9, 2))))


def magic_object():
    return hall(mix((0, play(HARP, "C4 D4 F4 G4 A4 C5 D5 F5 G5 A5 C6 D6", 0.04, 0.6)),
                    (0.5, 0.7 * play(MUSIC_BOX, "F6 C6 A6", 0.12, 0.7)), (0.5, 0.35 * glitter(0.9, 14, 3))))


def magic_explosion():
    poof = hiss(0.5, 1400, 400, 250, octaves=1) * decay(0.5, 0.1, 0.008) + tone(curve(0.5, 260, 110, 90, 90)) * decay(0.5, 0.06)
    return hall(mix((0, 0.6 * poof), (0.02, 0.8 * play(CELESTA, "F5 C6 F6 A6", 0.015)), (0.08, 0.5 * glitter(0.8, 16, 4))))


def short_flourish():
    return hall(mix((0, play(HARP, "C5 F5 A5 C6", 0.06)), (0.26, 0.8 * play(CELESTA, "A5 C6 F6", 0.012))))


def dream_transition():
    """The one sound on the whole-tone scale, so that it floats."""
    run = "F4 G4 A4 B4 C#5 D#5 F5 G5 A5 B5 C#6 B5 A5 G5 F5 D#5 F5 G5 A5 B5 C#6 D#6 F6"
    return reverb(mix((0, play(HARP, run, 0.065, 0.5)), (0, 0.25 * play(STRINGS, "F4 A4 F5", 0.1, 1.4, 60)),
                      (1.45, 0.5 * play(VIBRAPHONE, "F5 A5 C6", 0.06, 0.7))), 1.8, 0.4)


def twinkle_intro():
    """Still ringing at its end: the loop or the outro takes over 0.05 s before that."""
    return fade(chimes("C6 F6 A6 C7", 0.07, 0.1)[:samples(0.34)], fall=0.06)


def twinkle_main_loop():
    names = "F7 C7 A6 D7 G6 C7 F7 D7 A6 F6 C7 G7 D7 A6 C7 G6 F7 A6 D7 C7 F6 G6 D7 A6".split()
    random, step = np.random.default_rng(5), TWINKLE_LOOP_SECONDS / len(names)
    bells = [(index * step + random.uniform(0.01, 0.04), random.uniform(0.5, 1) * chime(name, 0.1))
             for index, name in enumerate(names)]
    return wrap(hall(mix(*bells)), TWINKLE_LOOP_SECONDS)


def twinkle_outro():
    return hall(chimes("D7 C7 A6 F6", 0.075, 0.1))


def ornament():
    return hall(mix((0, play(CELESTA, "C6 F6", 0.08, 0.3)), (0, 0.12 * hiss(0.25, 2000, 5000) * swell(0.25))))


def fanfare():
    return hall(mix((0, play(TRUMPET, "C5 A4:.5 C5:.5 F5 D5 G5:.5 E5:.5 F5:3", 0.2, None, 70)),
                    (0, 0.7 * play(TRUMPET, "A4 F4:.5 A4:.5 A4 Bb4 C5:.5 C5:.5 A4:3", 0.2, None, 70))))
