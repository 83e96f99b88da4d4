"""Drawings that several pictures share. Each fills a 256 px square unless it takes a position."""

from colours import (AMBER, BROWN, CREAM, DEEP_ROSE, GOLD, GRASS, LEAF, LILAC, PLUM, ROSE, SKY, TEAL, TERRACOTTA,
                     WHITE, WOOD, darker, lighter)
from svg import (ball, box, centred, flat, gleam, heart, inked, line, oval, pair, place, polar, rounded, scallop,
                 shape, sparkle, star, tube)

TINTABLE = ball(WHITE, "#F8F8F8", "#C8C8C8")
BALLOON_SHAPES = {"star": star(128, 114, 120, 0.53, 0.32), "heart": heart(128, 100, 92)}
_PETAL = "M0 0L-22 -38C-44 -88 44 -88 22 -38Z"
SINGLE_NOTE = ("M118 40Q118 28 130 30C142 58 192 58 194 104Q194 122 182 134Q172 138 174 126C178 98 154 92 138 86V184"
               "C138 212 112 228 88 228C62 228 52 210 56 194C62 168 94 154 118 162Z")
DOUBLE_NOTE = ("M84 62Q84 52 94 50L206 26Q218 24 218 36V168C218 192 198 204 180 204C160 204 150 192 152 178"
               "C156 158 180 148 198 153V74L104 94V192C104 216 84 228 66 228C46 228 36 216 38 202"
               "C42 182 66 172 84 177Z")


def twinkle(x, y, radius, colour=GOLD, ink=4):
    return inked(sparkle(x, y, radius), lighter(colour, 0.2), ink)


def eye(x, y, size):
    return (flat(oval(x, y, size * 0.78, size), PLUM) + flat(oval(x - size * 0.24, y - size * 0.36, size * 0.34), WHITE)
            + flat(oval(x + size * 0.28, y + size * 0.4, size * 0.15), WHITE))


def smiling_star(colour=GOLD):
    face = pair(eye(106, 130, 11) + flat(oval(90, 152, 12, 8), ROSE, 0.8)) + line("M115 152Q128 168 141 152")
    return shape(star(128, 138, 130, 0.56, 0.28), colour, 7) + gleam("M110 78L122 52") + face


def crown():
    outline = "M56 190L36 88L88 128L128 62L168 128L220 88L200 190Q128 208 56 190Z"
    pearls = "".join(shape(oval(x, y, 15), CREAM, 8) for x, y in ((36, 82), (128, 56), (220, 82)))
    return (shape(outline, GOLD, 9) + pearls + shape(heart(128, 160, 22), DEEP_ROSE, 6)
            + pair(shape(oval(80, 166, 9), TEAL, 5)))


def note(outline, colour, ink=7):
    return shape(outline, colour, ink)


def balloon_details(kind):
    """Everything of a balloon but its colour."""
    top = 175 if kind == "star" else 184
    shine = ("M60 92Q92 88 106 80Q114 66 123 42" if kind == "star" else "M56 76Q58 44 88 40")
    return (line(f"M128 {top + 16}C110 214 148 222 126 246", width=5) + line(BALLOON_SHAPES[kind], width=7)
            + shape(f"M128 {top}L140 {top + 18}Q128 {top + 23} 116 {top + 18}Z", GOLD, 5) + gleam(shine, 9))


def petals(paint):
    return "".join(place(flat(_PETAL, paint), 128, 88, turn=turn) for turn in range(0, 360, 60))


def flower_details():
    """Everything of a potted flower but the colour of its petals, with a gap left where they go."""
    leaf = shape("M126 196C104 198 78 192 68 170C94 160 120 172 126 196Z", LEAF, 5)
    pot = (shape("M96 212H160L153 243Q152 249 145 249H111Q104 249 103 243Z", TERRACOTTA, 5)
           + shape(box(88, 198, 80, 19, 8), lighter(TERRACOTTA, 0.15), 5))
    edges = "".join(place(line(_PETAL, width=5.5) + gleam("M-13 -56Q-11 -65 -2 -66", 5, 0.6), 128, 88, turn=turn)
                    for turn in range(0, 360, 60))
    seeds = "".join(flat(oval(*polar(128, 89, 12, turn), 2.6), AMBER) for turn in range(0, 360, 72))
    return tube("M128 171V200", LEAF, 8, 5) + pair(leaf) + pot + edges + shape(oval(128, 88, 25), GOLD, 5.5) + seeds


def fiddle():
    body = ("M128 92C160 92 172 110 168 130C166 140 156 142 156 154C156 166 170 168 175 180C186 216 164 244 128 244"
            "C92 244 70 216 81 180C86 168 100 166 100 154C100 142 90 140 88 130C84 110 96 92 128 92Z")
    pegs = pair(tube("M112 40H122M112 56H122", GOLD, 6, 4))
    return (pegs + shape(body, AMBER) + shape("M120 34H136L139 160H117Z", BROWN, 5) + shape(oval(128, 24, 14), AMBER, 5)
            + pair(line("M110 168C100 172 112 194 100 200", width=4.5))
            + shape("M116 208H140L133 238H123Z", BROWN, 4)
            + line("M124 48L122 208M132 48L134 208", CREAM, 2.5) + tube("M117 190H139", CREAM, 4, 2.5)
            + gleam("M98 124Q98 108 112 104", 6, 0.6))


def cloud(x, y, width):
    outline = "M-38 14C-58 14 -56 -12 -36 -9C-36 -30 -8 -34 0 -20C12 -32 34 -22 32 -7C54 -12 58 14 38 14Z"
    return place(flat(outline, ball(WHITE, WHITE, "#E9E2FA")), x, y, width / 100)


def _window(x, y, width, height):
    half = width / 2
    return inked(f"M{x - half} {y + height}V{y + half}a{half} {half} 0 0 1 {width} 0V{y + height}Z", SKY, 3)


def _tower(x, top, width, bottom, roof):
    half, peak = width / 2, top - width * 1.15
    cone = (f"M{x - half - 7} {top}Q{x - half * 0.4} {top - width * 0.45} {x} {peak}"
            f"Q{x + half * 0.4} {top - width * 0.45} {x + half + 7} {top}Q{x} {top + 11} {x - half - 7} {top}Z")
    pennant = f"M{x} {peak - 20}q8 -3 12 2t11 2q-5 7 -12 4t-11 2Z"
    return (shape(box(x - half, top - 4, width, bottom - top + 4, 4), CREAM, 4) + inked(pennant, GOLD, 3)
            + line(f"M{x} {peak}v-21", width=3.5) + shape(cone, roof, 4) + _window(x, top + 16, 13, 20))


def castle():
    wall = "M70 222V150h16v10h12v-10h16v10h28v-10h16v10h12v-10h16V222Z"
    gate = shape("M109 222V196a19 19 0 0 1 38 0V222Z", WOOD, 4) + line("M128 178V222", width=3)
    bushes = pair(shape(scallop(40, 214, 15, 10, 7), LEAF, 3.5) + flat(oval(36, 211, 3) + oval(47, 217, 3), ROSE))
    return (_tower(128, 96, 52, 200, ROSE) + shape(wall, CREAM, 4) + pair(_tower(62, 136, 38, 224, TEAL))
            + gate + bushes)


def castle_island():
    path = flat("M111 220H145Q150 236 166 250H94Q110 236 111 220Z", CREAM)
    return shape(oval(128, 222, 120, 28), GRASS, 4, path) + castle()


def open_book():
    page = shape("M128 78Q92 54 44 66V182Q92 170 128 194Z", WHITE, 8)
    cover = shape(rounded([(30, 80), (226, 80), (226, 202), (30, 202)], 0.08), darker(LILAC), 8)
    return cover + pair(page) + shape(star(86, 126, 35), GOLD, 5) + shape(heart(170, 126, 27), DEEP_ROSE, 5)


def padlock(colour):
    keyhole = flat(oval(128, 150, 13), PLUM) + flat("M121 154H135L138 184H118Z", PLUM)
    return (tube("M94 116V94a34 34 0 0 1 68 0V116", WHITE, 16, 8) + shape(box(66, 110, 124, 96, 24), colour, 8)
            + keyhole)


def music():
    return (centred(fiddle(), 112, 132, 1, 24) + centred(note(SINGLE_NOTE, TEAL, 14), 46, 62, 0.38, -10)
            + centred(note(DOUBLE_NOTE, DEEP_ROSE, 13), 204, 166, 0.42, 8))
