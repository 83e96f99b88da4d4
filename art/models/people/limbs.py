"""Hands and shoes."""

from kit import ellipsoid, lathe


def hand(size):
    """A mitten pointing down, with its thumb to the front."""
    thumb = ellipsoid(0.36, 0.36, 0.62, 6, 3).rotate(x=-50).move(0, -0.85, 0.1)
    return (ellipsoid(0.8, 1, 1.15, 8, 5) + thumb).scale(size)


def shoe(width, length):
    """Round-toed, under an ankle at the origin."""
    last = lathe([(0, 0), (0.9, 0), (1, 0.022), (0.8, 0.052), (0, 0.07)], 10)
    return last.scale(width, length, 1).move(y=-length * 0.32)
