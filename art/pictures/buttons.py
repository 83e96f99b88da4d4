"""Round picture buttons and the stretchable panels behind them."""

from colours import (BLUE, CORAL, CREAM, DEEP_ROSE, GOLD, LEAF, ORANGE, PLUM, ROSE, TEAL, VIOLET, WHITE, darker,
                     lighter)
from motifs import open_book, padlock
from svg import (Picture, blur, box, centred, fade, flat, gleam, heart, inked, line, mirror, oval, polar, rounded,
                 shape, tube)

GLYPH = fade(WHITE, CREAM)
ARROW = rounded([(62, 104), (124, 104), (124, 62), (204, 128), (124, 194), (124, 152), (62, 152)], 0.16)


def button(colour, glyph):
    shadow = blur(flat(oval(128, 133, 114), PLUM), 3, 0.35)
    rim = inked(oval(128, 125, 115), fade(WHITE, "#F6DFB9"), 7)
    face = flat(oval(128, 125, 100), darker(colour, 0.3)) + flat(oval(128, 121, 98, 96), fade(lighter(colour, 0.3), colour))
    return shadow + rim + face + gleam("M48 96A86 86 0 0 1 92 45", 9, 0.6) + centred(glyph, 128, 123)


def cog():
    teeth = [polar(128, 128, radius, tooth * 45 + offset)
             for tooth in range(8) for radius, offset in ((53, -14), (73, -10), (73, 10), (53, 14))]
    return inked(rounded(teeth, 0.3), GLYPH, 7) + inked(oval(128, 128, 22), VIOLET, 7)


def home():
    return (inked(box(82, 112, 92, 76, 8), GLYPH, 7) + shape(rounded([(50, 128), (128, 52), (206, 128)], 0.12), DEEP_ROSE, 7)
            + shape("M112 188V160a16 16 0 0 1 32 0V188Z", TEAL, 6))


def speaker():
    return inked(rounded([(58, 102), (88, 102), (134, 62), (134, 194), (88, 154), (58, 154)], 0.18), GLYPH, 7)


def cross(x, reach, width):
    return tube(f"M{x - reach} {128 - reach}l{2 * reach} {2 * reach}m0 {-2 * reach}l{-2 * reach} {2 * reach}", WHITE, width)


def credits():
    return inked(heart(128, 132, 70), GLYPH, 7) + flat(heart(128, 131, 34), DEEP_ROSE)


def panel():
    return (blur(flat(box(12, 18, 232, 228, 52), PLUM), 3, 0.35) + inked(box(10, 8, 236, 232, 54), ROSE, 5)
            + line(box(17, 15, 222, 218, 47), lighter(ROSE, 0.5), 3) + inked(box(26, 24, 204, 200, 38), CREAM, 3)
            + line(box(36, 34, 184, 180, 29), GOLD, 3))


def pictures():
    faces = {
        "button_next": (LEAF, inked(ARROW, GLYPH, 7)),
        "button_back": (ORANGE, mirror(inked(ARROW, GLYPH, 7))),
        "button_settings": (VIOLET, cog()),
        "button_stickerbook": (ROSE, centred(open_book(), scale=0.78)),
        "button_home": (GOLD, home()),
        "button_credits": (ROSE, credits()),
        "button_privacy": (BLUE, centred(padlock(GOLD), scale=0.85)),
        "button_yes": (LEAF, tube("M80 132L114 166L178 92", WHITE, 24)),
        "button_no": (CORAL, cross(128, 40, 24)),
        "SoundOnIcon": (TEAL, speaker() + tube("M156 108Q168 128 156 148M178 86Q206 128 178 170", WHITE, 9, 5)),
        "SoundOffIcon": ("#A9A0BA", speaker() + cross(177, 18, 10)),
    }
    result = {name: Picture(button(*face), scale=0.75) for name, face in faces.items()}
    play = inked(rounded([(90, 56), (208, 128), (90, 200)], 0.16), GLYPH, 7)
    return result | {
        "button_play": Picture(button(LEAF, play), scale=1.25),
        "panel": Picture(panel()),
        "panel_plain": Picture(inked(box(4, 4, 88, 88, 32), CREAM, 4), 96, 96),
        "panel_white": Picture(flat(box(2, 2, 92, 92, 34), WHITE), 96, 96),
        "white": Picture(flat(box(0, 0, 8, 8, 0), WHITE), 8, 8),
    }
