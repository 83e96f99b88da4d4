"""The fiddler's three dances. Each has two strains, and each strain is played twice."""

from typing import NamedTuple

from dsp import reverb, wrap
from score import ACCORDION, BASS, FIDDLE, FLUTE, GUITAR, HARP, MARIMBA, PIZZICATO, Score, bass, voicing


class Dance(NamedTuple):
    beat_seconds: float
    bar_beats: int
    bass_beats: tuple
    chord_beats: tuple
    backing: int  # plays the chords
    partner: int  # joins the fiddle on each repeat
    partner_shift: int
    strains: tuple  # (chords, melody)


JIG = Dance(0.19, 6, (0, 3), (2, 5), GUITAR, FLUTE, 0, (
    ("D G D A D G A7 D",
     """D5:2 A4 F#4 A4 D5 | B4:2 D5 G5:2 E5 | F#5:2 D5 A4 D5 F#5 | E5 C#5 A4 E5:3 |
        D5:2 A4 F#4 A4 D5 | B4 D5 G5 B5:2 G5 | A5 G5 E5 C#5:2 E5 | D5:3 D5:2 r"""),
    ("Bm G D A Bm G A7 D",
     """F#5:2 B5 F#5:2 D5 | G5:2 B5 G5:2 D5 | F#5 G5 A5 F#5 E5 D5 | C#5 D5 E5 A4:3 |
        F#5:2 B5 F#5:2 D5 | G5 A5 B5 D5:2 G5 | E5 F#5 G5 A4 B4 C#5 | D5:3 D4:2 r""")))

POLKA = Dance(0.27, 4, (0, 2), (1, 3), ACCORDION, MARIMBA, 0, (
    ("A A E7 E7 E7 E7 A A",
     """E5:.5 F#5:.5 E5 C#5 C#5 | A4 C#5 E5:2 | D5:.5 E5:.5 D5 B4 B4 | G#4 B4 D5:2 |
        B4:.5 C#5:.5 D5 G#5 G#5 | F#5 E5 D5 B4 | C#5 E5 A5 E5 | A4 A4 A4 r"""),
    ("D D A A Bm E7 A A",
     """F#5:1.5 A5:.5 F#5 D5 | A4 D5 F#5:2 | E5:1.5 A5:.5 E5 C#5 | A4 C#5 E5:2 |
        D5:.5 C#5:.5 B4 F#5 D5 | E5:.5 F#5:.5 G#5 B5 G#5 | A5 E5 C#5 E5 | A5 r A4 r""")))

SERENADE = Dance(0.5, 3, (0,), (1, 1.5, 2), HARP, PIZZICATO, -12, (
    ("C Em F C Dm G7 C C",
     """G4:.75 C5:.25 E5:1.5 D5:.5 | B4:.75 E5:.25 G5:2 | A5:.75 G5:.25 F5 C5 | E5:.5 D5:.5 C5 G4 |
        A4:.75 D5:.25 F5:1.5 E5:.5 | D5:.5 G5:.5 F5 B4 | C5:.75 E5:.25 G5 E5 | C5:2.5 r:.5"""),
    ("Am E7 Am C7 F C/G G7 C",
     """E5 A5:1.5 E5:.5 | G#5:.75 E5:.25 B4:2 | C5:.5 E5:.5 A5 C6 | Bb5:.75 A5:.25 G5:2 |
        A5:.75 C6:.25 A5 F5 | G5:.75 E5:.25 C5 E5 | D5:.5 F5:.5 B4 D5 | C5:2.5 r:.5""")))


def _accompany(score, dance, start, chords):
    for bar, chord in enumerate(chords):
        first = start + bar * dance.bar_beats
        for index, beat in enumerate(dance.bass_beats):
            length = 0.7 * dance.bar_beats / len(dance.bass_beats)
            score.note(BASS, first + beat, bass(chord, index == 1), length, 84 - 8 * index)
        for beat in dance.chord_beats:
            score.chord(dance.backing, first + beat, voicing(chord, 55), 0.16 / dance.beat_seconds, 66, 0.03)


def arrange(dance):
    """The score, and its length in beats."""
    band = {FIDDLE: (108, 60), BASS: (90, 64), dance.backing: (90, 40), dance.partner: (80, 88)}
    score, start = Score(band, dance.beat_seconds), 0
    for chords, melody in dance.strains:
        for repeat in (False, True):
            _accompany(score, dance, start, chords.split())
            score.line(FIDDLE, start, melody, dance.bar_beats, 78, hold=0.92)
            if repeat:
                score.line(dance.partner, start, melody, dance.bar_beats, 62, dance.partner_shift)
            start += len(chords.split()) * dance.bar_beats
    return score, start


def perform(dance):
    score, beats = arrange(dance)
    return wrap(reverb(score.render(), 1.3, 0.22), beats * dance.beat_seconds)
