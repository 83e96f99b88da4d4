"""Paper, cloth, wood, metal and water."""

import numpy as np

from dsp import curve, decay, hiss, mix, phase, strike, swell, tone, unit, wander, wave
from magic import chime, chimes, hall
from score import CELESTA, HARP, MARIMBA, MUSIC_BOX, VIBRAPHONE, XYLOPHONE, play

WOOD = ((1, 1), (1.9, 0.6), (3.1, 0.4), (5.3, 0.2))
TIN = ((1, 1), (1.47, 0.8), (2.09, 0.9), (2.56, 0.6), (3.39, 0.5), (4.7, 0.35), (6.1, 0.2))
BELL = ((0.5, 0.35), (1, 1), (1.003, 0.4), (1.2, 0.45), (1.5, 0.25), (2, 0.7), (2.51, 0.2), (3, 0.25), (4.07, 0.12))


def puff(seconds, *hertz, peak=0.3, seed=1):
    return hiss(seconds, *hertz, seed=seed) * swell(seconds, peak)


def crackle(seconds, *hertz, seed=1):
    return unit(hiss(seconds, *hertz, octaves=0.8, seed=seed) * np.abs(wander(seconds, 170, seed)) ** 3)


def drip(hertz, seconds=0.07):
    return tone(np.geomspace(hertz, hertz * 2.1, len(curve(seconds, 0)))) * decay(seconds, seconds / 3)


def drips(seconds, count, low, high, seed=1):
    random = np.random.default_rng(seed)
    return unit(mix(*[(random.uniform(0, seconds), random.uniform(0.3, 1) * drip(random.uniform(low, high), 0.05))
                      for _ in range(count)]))


def creak(seconds, body, *slips_per_second):
    """Wood or rope that sticks and slips: each slip rings the body."""
    turns = phase(curve(seconds, *slips_per_second) * (1 + 0.06 * wander(seconds, 40))) // (2 * np.pi)
    return unit(np.convolve(np.diff(turns, prepend=0) * swell(seconds, 0.5), strike(body, 0.006, WOOD)))


def squeak(seconds, *hertz):
    return tone(curve(seconds, *hertz) * (1 + 0.015 * wander(seconds, 60)), 0.45, 0.25, 0.08) * swell(seconds, 0.4) / 1.5


def woosh():
    return puff(0.45, 400, 1700, 700, peak=0.4)


def smoke_woosh():
    return mix((0, hiss(1.0, 350, 1500, 2600, 1500, octaves=0.9) * decay(1.0, 0.28, 0.06)),
               (0, 0.5 * tone(curve(0.25, 220, 90)) * decay(0.25, 0.07, 0.01)), (0.2, 0.1 * chimes("F6 A6 C7 F7", 0.08)))


def thud():
    return mix((0, tone(curve(0.3, 190, 100, 90, 90), 0.4) * decay(0.3, 0.06)), (0, 0.7 * strike(250, 0.035, WOOD)),
               (0, 0.3 * hiss(0.1, 700) * decay(0.1, 0.02)), (0.15, 0.25 * strike(280, 0.025, WOOD)))


def turning_page():
    return mix((0, 0.7 * crackle(0.3, 2600, 3600) * swell(0.3, 0.3)), (0.1, 0.45 * puff(0.6, 1200, 3400, 1800, peak=0.6)),
               (0.3, 0.5 * crackle(0.4, 3800, 2200, seed=2) * swell(0.4, 0.6)),
               (0.68, 0.7 * hiss(0.16, 900, 500, octaves=1.2) * decay(0.16, 0.035, 0.006)))


def horse_brush():
    def stroke(seed, *hertz):
        return puff(0.42, *hertz, seed=seed) + 0.6 * crackle(0.42, 3600, seed=seed) * swell(0.42)

    return mix((0, stroke(1, 1700, 2900)), (0.43, 0.7 * stroke(2, 2500, 1500)), (0.87, stroke(3, 1800, 3000)),
               (1.3, 0.7 * stroke(4, 2500, 1400)))


def carrot_crunch():
    def bite(seed):
        return mix((0, np.tanh(5 * crackle(0.2, 2200, 1100, seed=seed)) * decay(0.2, 0.1)), (0, 0.4 * strike(210, 0.025, WOOD)))

    return mix((0, bite(1)), (0.26, 0.8 * bite(2)), (0.5, 0.6 * bite(3)))


def dress_swish():
    return mix((0, 0.5 * puff(0.3, 1400, 3600)), (0.14, play(HARP, "A5 C6 F6", 0.05, 0.3)))


def balloon_squeak():
    return mix((0, 0.7 * squeak(0.14, 620, 980)), (0.11, tone(curve(0.3, 330, 520, 523) * (1 + 0.06 * wave(0.3, 19))) * decay(0.3, 0.09)))


def flower_pop():
    return mix((0, drip(420, 0.08)), (0.05, 0.8 * play(MARIMBA, "A5 D6", 0.07, 0.2)))


def rocking_horse():
    return mix((0, 0.8 * creak(0.36, 620, 45, 110)), (0.36, strike(330, 0.03, WOOD)),
               (0.52, 0.7 * creak(0.36, 520, 100, 40)), (0.88, 0.8 * strike(270, 0.03, WOOD)))


def lamp():
    return mix((0, strike(1500, 0.006, WOOD)), (0.07, 0.8 * strike(1100, 0.008, WOOD)), (0.1, 0.7 * play(VIBRAPHONE, "C6", 1, 0.4)))


def music_box():
    """The waltz's first bars."""
    return play(MUSIC_BOX, "A5:1.5 F5:.5 C5 D5:.5 E5:.5 F5:2", 0.3, 0.7)


def chandelier():
    random = np.random.default_rng(7)
    return hall(mix(*[(0.9 * along ** 1.5, (1 - 0.7 * along) * strike(random.uniform(1900, 3800), 0.11, ((1, 1), (2.32, 0.35))))
                      for along in np.linspace(0, 1, 14)]))


def armour():
    plates = ((0, 410, 1), (0.11, 630, 0.6), (0.19, 520, 0.7), (0.34, 770, 0.45), (0.46, 350, 0.9))
    return mix(*[(at, level * strike(hertz, 0.08, TIN)) for at, hertz, level in plates])


def cake():
    """A soft squish and a wobble."""
    wobble = tone(curve(0.6, 240, 400, 440) * (1 + 0.2 * wave(0.6, 11) * decay(0.6, 0.3)), 0.3, 0.1) * decay(0.6, 0.2, 0.01)
    return mix((0, 0.4 * puff(0.12, 600, 1800)), (0.04, wobble))


def banner():
    return mix(*[(0.125 * i, level * hiss(0.2, 1300, 500, octaves=1, seed=i) * decay(0.2, 0.04, 0.02))
                 for i, level in enumerate((0.7, 1, 0.8, 0.9, 0.5, 0.3))])


def bucket():
    return mix((0, strike(310, 0.07, TIN)), (0.16, 0.5 * strike(335, 0.05, TIN)), (0.08, 0.35 * puff(0.5, 600, 1500, 700)),
               (0.15, 0.6 * drips(0.45, 9, 350, 800)))


def weather_vane():
    return mix(*[(at, level * squeak(0.2, hertz, hertz * 1.3, hertz * 1.2))
                 for at, hertz, level in ((0, 1150, 1), (0.22, 900, 0.8), (0.48, 1100, 0.7), (0.8, 860, 0.5))])


def rosette():
    return mix((0, 0.3 * puff(0.3, 1800, 3000) * (1 + wave(0.3, 30))), (0.02, play(XYLOPHONE, "C5 F5 A5:2 F6", 0.07, 0.2)))


def butterfly():
    return mix((0, 0.16 * puff(0.8, 1200, 2200) * (1 + wave(0.8, 15))), (0, play(CELESTA, "C6 D6 C6 D6 F6 G6 F6 A6", 0.067, 0.1)))


def watering_can():
    return mix((0, 0.3 * strike(560, 0.05, TIN)), (0.05, 0.3 * puff(1.1, 3200, 4200)), (0.05, drips(0.95, 70, 800, 2300)))


def swing():
    return mix((0, 0.6 * creak(0.4, 900, 120, 330)), (0.15, 0.5 * puff(0.6, 400, 1100, 500, peak=0.5)),
               (0.75, 0.5 * creak(0.4, 800, 300, 110)), (0.85, 0.35 * puff(0.6, 400, 900, 400, peak=0.5, seed=2)))


def lantern():
    return hall(mix((0, 0.4 * puff(0.25, 350, 900)), (0.04, play(VIBRAPHONE, "F5 C6", 0.12, 0.5)), (0.28, 0.2 * chime("F6"))))


def fish():
    return mix((0, drip(280, 0.12)), (0.06, 0.5 * hiss(0.45, 1400, 3000, octaves=0.9) * decay(0.45, 0.11, 0.015)),
               (0.16, 0.5 * drips(0.4, 8, 600, 1400, 3)), (0.6, 0.8 * drip(380, 0.11)))


def bell():
    return hall(mix((0, strike(698.5, 0.4, BELL)), (0.42, 0.75 * strike(698.5, 0.4, BELL))))
