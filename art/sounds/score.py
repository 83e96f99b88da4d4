"""Written music, played by the General MIDI sound font.

A line of music is notes such as "F#5:1.5" (name, octave, beats; one beat when left out), "r" for a rest,
and "|" between bars.
"""

import os
import random
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from dsp import RATE, fade, samples, unit

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")

CELESTA, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 10, 11, 12, 13
ACCORDION, GUITAR, BASS, PIZZICATO, HARP, STRINGS = 21, 24, 32, 45, 46, 48
TRUMPET, CLARINET, FLUTE, FIDDLE = 56, 71, 73, 110

_STEPS = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10)}
_TICKS_PER_SECOND = 1920
# Offsets to sound font generators. The fiddle's samples swell for longer than a jig's note lasts, and lie a little
# flat: start them later (0), round off that start (34) and tune them up (52).
_TWEAKS = {FIDDLE: {0: 8000, 34: 2300, 52: 9}}


def _split(name):
    """The pitch class that a note or chord name begins with, and the rest of the name."""
    shift = {"#": 1, "b": -1}.get(name[1:2], 0)
    return _STEPS[name[0]] + shift, name[2 if shift else 1:]


def key(name):
    step, octave = _split(name)
    return step + 12 * (int(octave) + 1)


def read(text, bar_beats=None):
    """Yields (beat, key, beats), and checks that every bar is full."""
    beat = 0
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            name, _, beats = word.partition(":")
            beats = float(beats or 1)
            if name != "r":
                yield beat, key(name), beats
            beat += beats
        if bar_beats and abs(beat - number * bar_beats) > 1e-6:
            raise ValueError(f"bar {number} is not {bar_beats} beats long: {bar.strip()}")


def voicing(chord, lowest):
    """The chord's three keys in close position, from `lowest` up."""
    root, kind = _split(chord.partition("/")[0])
    return sorted(lowest + (root + step - lowest) % 12 for step in _CHORDS[kind])


def bass(chord, fifth=False, lowest=40):
    """The chord's bass key, or the fifth that alternates with it."""
    name, _, under = chord.partition("/")
    step = _split(under)[0] if under else _split(name)[0] + 7 * fifth
    return lowest + (step - lowest) % 12


class Score:
    """Collects notes for a band, given as {instrument: (volume, pan)} in MIDI's 0 to 127."""

    def __init__(self, band, beat_seconds, transpose=0):
        self._band, self._beat_seconds, self._transpose = band, beat_seconds, transpose
        self._events = []
        self._touch = random.Random(1)

    def note(self, instrument, beat, pitch, beats, force):
        channel, pitch = list(self._band).index(instrument), pitch + self._transpose
        start = beat * self._beat_seconds + self._touch.uniform(0, 0.008)
        force += self._touch.randint(-3, 3)
        self._events += [(start, mido.Message("note_on", channel=channel, note=pitch, velocity=force)),
                         (start + beats * self._beat_seconds, mido.Message("note_off", channel=channel, note=pitch))]

    def chord(self, instrument, beat, pitches, beats, force, strum=0):
        for index, pitch in enumerate(pitches):
            self.note(instrument, beat + index * strum, pitch, beats, force)

    def line(self, instrument, start, text, bar_beats, force, shift=0, hold=0.95):
        """Plays a melody, leaning on the first beat of each bar and swelling over every four bars."""
        for beat, pitch, beats in read(text, bar_beats):
            lean = 6 * (beat % bar_beats == 0) + round(7 * np.sin(np.pi * (beat / bar_beats % 4) / 4))
            self.note(instrument, start + beat, pitch + shift, beats * hold, force + lean)

    def _midi(self):
        track = mido.MidiTrack()
        for channel, (instrument, (volume, pan)) in enumerate(self._band.items()):
            controls = [(7, volume), (10, pan)]
            for generator, offset in _TWEAKS.get(instrument, {}).items():
                coarse, fine = divmod(8192 + offset, 128)
                controls += [(99, 120), (98, generator), (38, fine), (6, coarse)]
            track.append(mido.Message("program_change", channel=channel, program=instrument))
            track += [mido.Message("control_change", channel=channel, control=c, value=v) for c, v in controls]
        now = 0
        for seconds, message in sorted(self._events, key=lambda event: event[0]):
            tick = round(seconds * _TICKS_PER_SECOND)
            track.append(message.copy(time=tick - now))
            now = tick
        track.append(mido.MetaMessage("end_of_track", time=2 * _TICKS_PER_SECOND))
        return mido.MidiFile(ticks_per_beat=_TICKS_PER_SECOND // 2, tracks=[track])

    def render(self):
        """Dry stereo."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            self._midi().save(midi)
            subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw,
                            "-o", "synth.dynamic-sample-loading=1", SOUND_FONT, midi], check=True, capture_output=True)
            return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def play(instrument, text, step, ring=0.5, force=80):
    """A mono phrase for an effect, `step` seconds to the beat. Each note sounds for `ring` seconds, or as written."""
    score = Score({instrument: (100, 64)}, step)
    for beat, pitch, beats in read(text):
        score.note(instrument, beat, pitch, ring / step if ring else beats * 0.9, force)
    # A harp would ring on for seconds, so the phrase is damped.
    end = beat * step + (ring or beats * step) + 0.7
    return fade(unit(score.render().mean(axis=1))[:samples(end)], fall=0.7)
