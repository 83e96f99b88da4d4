"""What floats over the story: thought bubbles, phase dots, the shine and the tutorial's finger."""

from colours import CREAM, DEEP_ROSE, GOLD, LILAC, PLUM, ROSE, SKIN, WHITE, lighter
from motifs import twinkle
from svg import (Picture, ball, blur, box, fade, flat, gleam, heart, inked, line, mirror, oval, place, polar,
                 rounded, scallop, shape, silhouette, star, tube)

FINGERTIP = (104, 44)


def thought_bubble():
    puffs = (scallop(218, 156, 136, 122, 10, 0.62, 14), oval(82, 316, 25, 22), oval(36, 356, 14, 13))
    paper = ball(WHITE, WHITE, "#EFE4FA")
    return (blur(place("".join(flat(puff, PLUM) for puff in puffs), 0, 5), 3, 0.3)
            + "".join(inked(puff, paper) for puff in puffs))


def shine():
    """A ring of light with a clear middle, so that the button under it stays readable."""
    rays = "".join(flat(rounded([polar(128, 128, 80, turn - 8), polar(128, 128, 112 if turn % 60 else 128, turn),
                                 polar(128, 128, 80, turn + 8)], 0.15), lighter(GOLD, 0.3))
                   for turn in range(0, 360, 30))
    stars = "".join(twinkle(*polar(128, 128, 90, turn), size, WHITE, 2.5) for turn, size in ((45, 26), (165, 17), (285, 21)))
    return blur(line(oval(128, 128, 88), GOLD, 26), 8, 0.9) + rays + blur(line(oval(128, 128, 81), WHITE, 8), 2) + stars


def hand():
    outline = ("M86 140V56C86 30 122 30 122 56V104C126 88 152 90 153 112C160 98 182 102 183 124C192 112 211 118 211 138"
               "V166C211 192 198 204 192 220H104C92 200 66 184 48 152C38 132 62 118 76 134L86 148Z")
    return (shape(outline, lighter(SKIN, 0.35)) + line("M122 104V132M153 112V136M183 124V142", width=5)
            + flat(box(95, 45, 18, 21, 8), lighter(ROSE, 0.4)) + shape(box(94, 210, 108, 30, 13), ROSE)
            + flat(heart(148, 225, 9), WHITE))


def finger(pressed):
    """Both poses keep the fingertip in the same place."""
    body = place(hand(), *FINGERTIP, 0.84 if pressed else 0.94, -14 if pressed else -8, FINGERTIP)
    drop = 3 if pressed else 9
    ripple = tube(oval(*FINGERTIP, 35), lighter(GOLD, 0.2), 7, 2.5) + flat(oval(*FINGERTIP, 30), WHITE, 0.6)
    return ((ripple if pressed else "") + blur(place(silhouette(body, PLUM), drop, drop), 4, 0.35)
            + silhouette(body, WHITE, 4) + body)


def swipe_arrows():
    return "".join(tube(f"M{x} {64 - size}l{size * 0.9} {size}l{-size * 0.9} {size}", colour, 20, 5)
                   for x, size, colour in ((26, 26, WHITE), (100, 34, lighter(GOLD, 0.55)), (184, 42, GOLD)))


def pictures():
    current = (inked(oval(48, 48, 42), fade(WHITE, CREAM), 5) + shape(heart(48, 50, 29), DEEP_ROSE, 4)
               + gleam("M28 42Q29 33 36 32", 4))
    return {
        "thought_bubble": Picture(thought_bubble(), 384, 384),
        "thought_bubble_reverse": Picture(mirror(thought_bubble(), 192), 384, 384),
        "phase_dot_ahead": Picture(inked(oval(48, 48, 21), fade(WHITE, lighter(LILAC)), 5), 96, 96),
        "phase_dot_done": Picture(shape(star(48, 51, 41, 0.55), GOLD, 5) + gleam("M42 36L47 26", 4), 96, 96),
        "phase_dot_current": Picture(current, 96, 96),
        "shine": Picture(shine()),
        "finger_up": Picture(finger(False)),
        "finger_pressed": Picture(finger(True)),
        "swipe_arrows_right": Picture(swipe_arrows(), 256, 128),
        "swipe_arrows_left": Picture(mirror(swipe_arrows()), 256, 128),
    }
