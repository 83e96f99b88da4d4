"""The logo, the loading screen's art and the application icon."""

from colours import CREAM, DEEP_ROSE, GOLD, GRASS, LILAC, PLUM, ROSE, SKY, TEAL, WHITE, darker, lighter
from motifs import castle, castle_island, cloud, crown, smiling_star, twinkle
from svg import (Picture, blur, box, centred, clip, fade, flat, gleam, glow, line, oval, place, polar, scallop, shape,
                 silhouette, sparkle, star)

# Letter, centre, baseline, size and tilt. The i's have no dots: they get stars.
WISHING = (("W", 182, 286, 250, -7), ("ı", 346, 264, 220, -4), ("s", 440, 258, 220, -2), ("h", 566, 256, 220, 1),
           ("ı", 672, 260, 220, 3), ("n", 778, 268, 220, 5), ("g", 916, 280, 220, 8))
DAY = (("D", 396, 500, 250, -5), ("a", 556, 492, 220, 1), ("y", 694, 494, 220, 5))


def _word(letters, paint, fatten):
    return "".join(place(f'<text font-family="Quicksand" font-weight="bold" font-size="{size}" text-anchor="middle" '
                         f'fill="{paint}" stroke="{paint}" stroke-width="{fatten}">{letter}</text>', x, y, turn=turn)
                   for letter, x, y, size, turn in letters)


def _candy_word(letters, colour, top, bottom):
    """Plump letters with a bright upper lip and a shaded lower one."""
    name = f"word{top}"
    wash = flat(box(0, top, 1080, bottom - top, 0), fade(lighter(colour, 0.5), colour))
    return (place(_word(letters, PLUM, 32), 0, 7) + _word(letters, PLUM, 32) + _word(letters, darker(colour, 0.25), 15)
            + place(_word(letters, lighter(colour, 0.8), 9), -1, -3.5)
            + f'<mask id="{name}">{place(_word(letters, WHITE, 7), 0, -1)}</mask><g mask="url(#{name})">{wash}</g>')


def logo():
    trail = "".join(line(f"M{start} {436 + drop}C300 {600 + drop} 720 {620 + drop} 886 {452 + drop * 1.3}", colour, 19)
                    for start, drop, colour in ((171, -15, ROSE), (161, 0, GOLD), (151, 15, LILAC)))
    dots = "".join(centred(shape(star(128, 136, 126, 0.55), GOLD, 24), x, y, 0.33, turn)
                   for x, y, turn in ((340, 86, -12), (682, 84, 14)))
    art = (trail + _candy_word(WISHING, "#F0709F", 80, 350) + _candy_word(DAY, TEAL, 300, 560) + dots
           + centred(crown(), 162, 74, 0.56, -12) + centred(smiling_star(), 896, 446, 0.68, 14))
    puff = scallop(548, 322, 432, 196, 15, 0.6, 6)
    gaps = flat(oval(170, 170, 84, 76) + oval(530, 470, 300, 96), WHITE)
    backing = silhouette(art + flat(puff, WHITE) + gaps, WHITE, 13) + blur(flat(oval(540, 380, 390, 160), "#E9DEFA"), 24)
    stars = "".join(twinkle(*spot) for spot in ((52, 372, 26), (244, 372, 24, LILAC), (1000, 90, 28), (880, 64, 17, ROSE),
                                                (460, 50, 18, SKY), (1030, 420, 17, SKY)))
    return place(blur(place(silhouette(backing, PLUM), 0, 8), 7, 0.35) + backing + art + stars, 0, 14)


def spinner():
    colours = (ROSE, GOLD, TEAL, LILAC)
    return "".join(place(shape(star(0, 0, 34 - index * 2.4, 0.55), colours[index % 4], 4.5),
                         *polar(128, 128, 90, -index * 45), turn=-index * 45) for index in range(8))


def loading_castle():
    return (flat(oval(192, 150, 150), glow(WHITE), 0.8) + cloud(72, 110, 104) + cloud(320, 150, 92)
            + place(castle_island(), 64, 34) + twinkle(290, 66, 14, ink=2.5) + twinkle(110, 50, 10, ROSE, 2.5))


def icon():
    tile = box(8, 8, 240, 240, 54)
    scene = (flat(tile, fade("#7CC6F5", "#FDE3F0")) + cloud(40, 96, 70) + cloud(226, 130, 60)
             + shape(oval(128, 262, 170, 60), GRASS, 4) + centred(castle(), 128, 132, 0.92)
             + centred(smiling_star(), 203, 52, 0.25, 14) + flat(sparkle(52, 46, 13) + sparkle(78, 30, 7), WHITE))
    return Picture(clip(tile, scene) + line(tile, width=5), scale=0.5)


def pictures():
    return {
        "logo": Picture(logo(), 1080, 650),
        "loading_sky": Picture(flat(box(0, 0, 8, 256, 0), fade(SKY, "#FDE3F0")), 8, 256),
        "loading_castle": Picture(loading_castle(), 384, 300, 1.75),
        "loading_spinner": Picture(spinner(), scale=0.75),
        "loading_bar_track": Picture(flat(box(4, 4, 592, 52, 26), CREAM) + line(box(4, 4, 592, 52, 26), width=5), 600, 60),
        "loading_bar_fill": Picture(flat(box(12, 12, 576, 36, 18), fade(lighter(ROSE), DEEP_ROSE))
                                    + gleam("M32 22H568", 5, 0.6), 600, 60),
        "icon": icon(),
    }
