"""Curves and ready-made moves for the props' clips. Time runs from 0 to 1 over a clip."""

from math import pi, sin, tau

from kit import smoothstep


def wave(t, cycles=1, phase=0):
    return sin(tau * (t * cycles + phase))


def span(t, start, end):
    return min(max((t - start) / (end - start), 0), 1)


def hump(t, start=0, end=1):
    """Eases from 0 up to 1 and back."""
    return sin(pi * span(t, start, end)) ** 2


def leap(t, start, end):
    """The height of something thrown, peaking at 1."""
    u = span(t, start, end)
    return 4 * u * (1 - u)


def hold(t, start=0, end=1, ramp=0.15):
    """Eases up to 1, stays there and eases back."""
    return smoothstep(start, start + ramp, t) * (1 - smoothstep(end - ramp, end, t))


def wobble(t, cycles=3, start=0, end=1):
    """A swing that dies away."""
    u = span(t, start, end)
    return wave(u, cycles) * (1 - u) ** 1.3


def spin(t, start=0, end=1, turns=1):
    """Degrees of whole turns, eased."""
    return 360 * turns * smoothstep(start, end, t)


def stretch(amount):
    """A scale that keeps volume; a negative amount squashes."""
    across = (1 + amount) ** -0.5
    return across, across, 1 + amount


def boing(clip, node, amount=0.22, cycles=2.5):
    clip.scale(node, lambda t: stretch(-amount * wobble(t, cycles)))


def hop(clip, node, height, start=0.14, end=0.6, amount=0.22):
    """Crouches, springs up at `start`, lands at `end` and settles."""

    def pose(t):
        rising = hump(t, start * 0.8, (start + end) / 2 + 0.08)
        return stretch(amount * (0.8 * rising - hump(t, 0, start * 1.3) - 1.2 * wobble(t, 1.5, end - 0.02)))

    clip.move(node, lambda t: (0, 0, height * leap(t, start, end))).scale(node, pose)


def breathe(clip, node, cycles=2, amount=0.025):
    clip.scale(node, lambda t: stretch(amount * wave(t, cycles)))


def blink(clip, eyes, *times):
    half = 0.13 / clip.seconds
    clip.scale(eyes, lambda t: (1, 1, 1 - 0.9 * sum(hump(t, at - half, at + half) for at in times)))


def squint(clip, eyes, start=0.05, end=0.8):
    clip.scale(eyes, lambda t: (1, 1, 1 - 0.8 * hold(t, start, end, 0.1)))


def flap(clip, wings, degrees, axis=1):
    """Turns a (left, right) pair against each other about Y, or another axis, by degrees(t)."""
    for wing, side in zip(wings, (-1, 1)):
        clip.turn(wing, lambda t: [side * degrees(t) * (i == axis) for i in range(3)])


def emit(clip, node, offset, start, end, size=1, arch=0):
    """Sends out a piece that rests hidden inside the model, then returns it while it is too small to see."""

    def place(t):
        gone = span(t, start, end) * (t < end + 0.06)
        x, y, z = (gone * (2 - gone) * part for part in offset)
        return x, y, z + arch * leap(t, start, end)

    clip.move(node, place)
    clip.scale(node, [(0, 1), (start, 1), ((start + end) / 2, size), (end - 0.1, size), (end, 0.01), (0.97, 0.01),
                      (1, 1)])


def pop_in(clip, node):
    """Grows from nothing and overshoots."""
    clip.scale(node, [(0, 0.01), (0.35, (0.95, 0.95, 1.25)), (0.6, (1.1, 1.1, 0.88)), (0.8, stretch(0.05)), (1, 1)])
