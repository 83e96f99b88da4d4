"""The main waltz: a short vamp, the theme, a singing middle, the theme in full dress, and a music-box trio."""

from dsp import reverb, wrap
from score import BASS, CELESTA, CLARINET, FLUTE, HARP, MUSIC_BOX, PIZZICATO, STRINGS, Score, bass, voicing

BEAT = 60 / 144
BAND = {FLUTE: (100, 60), CLARINET: (86, 74), CELESTA: (100, 48), MUSIC_BOX: (112, 68), HARP: (96, 40),
        PIZZICATO: (88, 88), STRINGS: (80, 76), BASS: (100, 64)}

VAMP_CHORDS = "G D7 G D7"
VAMP = "B5:1.5 G5:.5 D5 | r:3 | B5:1.5 G5:.5 D5 | r F#5 A5"

THEME_CHORDS = "G Em Am D7 G C A7 D7 G Em Am B7 C G/D D7 G"
THEME = """B5:1.5 G5:.5 D5 | E5:.5 F#5:.5 G5:2 | C6:1.5 A5:.5 E5 | F#5:.5 G5:.5 A5:2 |
           B5 D6:1.5 B5:.5 | C6 G5 E5          | G5:1.5 F#5:.5 E5 | A5:2 r |
           B5:1.5 G5:.5 D5 | E5:.5 F#5:.5 G5:2 | C6:1.5 A5:.5 E5 | F#5:.5 A5:.5 B5:2 |
           C6 E6:1.5 C6:.5 | B5 G5 D5          | E5:.5 F#5:.5 A5 F#5 | G5:2.5 r:.5"""
COUNTER = """D4:3 | G4:2 B4 | A4:2 C5 | A4 F#4 D4 | G4:3 | E4:2 G4 | C#5:2 A4 | F#4 A4 C5 |
             B4:3 | G4:2 B4 | E4:2 C5 | B4:2 D#4 | E4:2 G4 | G4:2 B4 | C5:3 | B4:2.5 r:.5"""

MIDDLE_CHORDS = "Em Em Bm Bm C C G G Am D7 G Em Am A7 D D7"
MIDDLE = """G4:2 B4 | E5:2 D5 | D5:1.5 B4:.5 F#4 | B4:3 | E4:2 G4 | C5:2 B4 | B4:1.5 G4:.5 D4 | G4:3 |
            A4 C5 E5 | F#5:2 D5 | G5:1.5 F#5:.5 D5 | E5:2 B4 | C5 E5 A5 | G5:1.5 E5:.5 C#5 | D5:3 |
            D5:.5 E5:.5 F#5:.5 G5:.5 A5"""
MIDDLE_ECHO = "r:3 | r:3 | r:3 | D6:1.5 B5:.5 F#5 | r:3 | r:3 | r:3 | B5:1.5 G5:.5 D5"

TRIO_CHORDS = "C C G7 G7 G7 G7 C C C C7 F Fm C/G Am Am D7"
TRIO = """E5:.5 G5:.5 C6 C6 | B5:.5 C6:.5 G5:2 | F5:.5 G5:.5 B5 B5 | A5:.5 B5:.5 G5:2 |
          D5:.5 F5:.5 B5 D6 | C6:.5 B5:.5 A5 B5 | C6 G5 E5 | G5:3 |
          E5:.5 G5:.5 C6 C6 | Bb5:.5 C6:.5 E6:2 | F6:1.5 C6:.5 A5 | Ab5:2 C6 |
          E6:1.5 C6:.5 G5 | A5 C6 E6 | C6:1.5 B5:.5 A5 | F#5 A5 C6"""


def _bars(start, chords):
    """Yields each bar's first beat, its chord, and whether the bass should move to the fifth."""
    chords, fifth = chords.split(), False
    for index, chord in enumerate(chords):
        fifth = index > 0 and chord == chords[index - 1] and not fifth
        yield start + 3 * index, chord, fifth


def _oom_pah(score, start, chords, instrument, force):
    for beat, chord, fifth in _bars(start, chords):
        score.note(BASS, beat, bass(chord, fifth), 1.6, force + 16)
        score.note(HARP, beat, bass(chord, fifth) + 12, 2, force)
        score.chord(instrument, beat + 0.97, voicing(chord, 59), 0.7, force, 0.015)
        score.chord(instrument, beat + 2, voicing(chord, 59), 0.7, force - 8, 0.015)


def _ripple(score, start, chords):
    for beat, chord, fifth in _bars(start, chords):
        low, middle, high = voicing(chord, 55)
        score.note(BASS, beat, bass(chord, fifth), 2.6, 72)
        for index, pitch in enumerate((bass(chord) + 12, low, middle, high, low + 12, high)):
            score.note(HARP, beat + index / 2, pitch, 0.95, 62 - 2 * index)


def _cushion(score, start, chords, force):
    for beat, chord, _ in _bars(start, chords):
        score.chord(STRINGS, beat, voicing(chord, 55), 2.96, force)


def arrange():
    """The score, and its length in beats."""
    score = Score(BAND, BEAT, transpose=-2)
    theme, middle, reprise, trio, end = (3 * bar for bar in (4, 20, 36, 52, 68))

    _oom_pah(score, 0, VAMP_CHORDS, HARP, 58)
    score.line(CELESTA, 0, VAMP, 3, 72)

    _oom_pah(score, theme, THEME_CHORDS, HARP, 58)
    score.line(FLUTE, theme, THEME, 3, 70)
    score.line(CELESTA, theme, THEME, 3, 50)

    _ripple(score, middle, MIDDLE_CHORDS)
    _cushion(score, middle, MIDDLE_CHORDS, 52)
    score.line(CLARINET, middle, MIDDLE, 3, 76, hold=0.98)
    score.line(CELESTA, middle, MIDDLE_ECHO, 3, 68)

    _oom_pah(score, reprise, THEME_CHORDS, PIZZICATO, 60)
    _cushion(score, reprise, THEME_CHORDS, 56)
    score.line(FLUTE, reprise, THEME, 3, 72)
    score.line(MUSIC_BOX, reprise, THEME, 3, 52)
    score.line(CLARINET, reprise, COUNTER, 3, 56)

    _oom_pah(score, trio, TRIO_CHORDS, PIZZICATO, 56)
    score.line(MUSIC_BOX, trio, TRIO, 3, 82)
    score.line(CELESTA, trio, TRIO, 3, 66, shift=-12)
    return score, end


def main_loop():
    score, beats = arrange()
    return wrap(reverb(score.render(), 2.0, 0.3), beats * BEAT)
