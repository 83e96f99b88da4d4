#!/usr/bin/python3
"""Renders content/sounds and prints each file's measurements. With names as arguments, only those sounds."""

import subprocess
import sys
from functools import partial
from pathlib import Path

import numpy as np

import fiddle
import magic
import things
import voices
import waltz
from dsp import RATE, loudness, mix, reverb, trim, unit

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sounds"

# Loudness in LUFS: of the whole of a loop, and of the loudest moment of an effect.
MOMENT = 0.25
EFFECT_LOUDNESS = -15
SOFTER_BY = {"ui_click": 4, "snore": 6, "woosh": 5, "horse_brush": 4, "turning_page": 3, "tap_bird": 3, "tap_banner": 2,
             "tap_weather_vane": 3, "tap_chandelier": 2, "twinkle_intro": 9, "twinkle_outro": 10}
CEILING = 10 ** (-2 / 20)  # leaves the encoder room to overshoot


def yay_presents():
    return mix((0, voices.cheer()), (0.05, 0.35 * unit(magic.short_flourish())))


LOOPS = {
    "main_loop": (waltz.main_loop, -24),
    "fiddle_1": (partial(fiddle.perform, fiddle.JIG), -23),
    "fiddle_2": (partial(fiddle.perform, fiddle.POLKA), -23),
    "fiddle_3": (partial(fiddle.perform, fiddle.SERENADE), -23),
    "twinkle_main_loop": (magic.twinkle_main_loop, -27),
}
EFFECTS = {make.__name__: make for make in (
    magic.ui_click, magic.magic_sparkle, magic.unlock_flourish, magic.magic_object, magic.magic_explosion,
    magic.short_flourish, magic.dream_transition, magic.twinkle_intro, magic.twinkle_outro, magic.ornament,
    magic.fanfare, voices.yawn, voices.snore, voices.chuckle, voices.aww, yay_presents, things.woosh,
    things.smoke_woosh, things.thud, things.turning_page, things.horse_brush, things.carrot_crunch, things.dress_swish,
    things.balloon_squeak, things.flower_pop)}
EFFECTS |= {"cooing_birds": voices.coo, "horse_whinny": voices.whinny, "frog_croak": voices.croak,
            "tap_cat": voices.meow, "tap_hen": voices.cluck, "tap_bird": voices.chirp, "tap_owl": voices.hoot}
EFFECTS |= {f"tap_{make.__name__}": make for make in (
    things.rocking_horse, things.lamp, things.music_box, things.chandelier, things.armour, things.cake, things.banner,
    things.bucket, things.weather_vane, things.rosette, things.butterfly, things.watering_can, things.swing,
    things.lantern, things.fish, things.bell)}
# The game times the twinkle by this clip's length, so it gets no tail.
EXACT = {"twinkle_intro"}


def at_loudness(sound, target, window=None):
    gain = 10 ** ((target - loudness(sound, window)) / 20)
    return sound * min(gain, CEILING / np.abs(sound).max())


def render(name):
    if name in LOOPS:
        make, target = LOOPS[name]
        return at_loudness(make(), target)
    sound = EFFECTS[name]()
    if name not in EXACT:
        sound = trim(reverb(sound))
    return at_loudness(sound, EFFECT_LOUDNESS - SOFTER_BY.get(name, 0), MOMENT)


def encode(sound, path):
    """Writes the file and returns what a decoder makes of it."""
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--quality=4",
                    "--serial=1", "--output", path, "-"], input=(sound * 32767).round().astype("<i2").tobytes(), check=True)
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(sound.shape) / 32768


def report(name, sound):
    """Prints the measurements, and stops the build at a sound that would clip or click."""
    peak = 20 * np.log10(np.abs(sound).max())
    looped = name in LOOPS
    jump = np.abs(sound[0] - sound[-1] if looped else sound[[0, -1]]).max()
    allowed = 0.01 + looped * np.abs(np.diff(sound[-200:], axis=0)).max()
    print(f"{name:20} {len(sound) / RATE:6.2f} s {loudness(sound, None if looped else MOMENT):6.1f} LUFS"
          f"  peak {peak:5.1f} dB  step at the ends {jump:.4f}")
    if peak > -1 or jump > allowed:
        sys.exit(f"{name} clips or clicks")


def main(wanted):
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in wanted or [*EFFECTS, *LOOPS]:
        report(name, encode(render(name), OUTPUT / f"{name}.ogg"))


if __name__ == "__main__":
    main(sys.argv[1:])
