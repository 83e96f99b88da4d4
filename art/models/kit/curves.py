"""Paths, profiles and flat outlines, as arrays of points. Outlines run anticlockwise."""

import numpy as np


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def spline(points, count, closed=False):
    """`count` points on a smooth curve through `points`, which may have any number of dimensions."""
    points = np.array(points, dtype=float)
    if closed:
        padded = np.concatenate([points[-1:], points, points[:2]])
    else:
        padded = np.concatenate([2 * points[:1] - points[1:2], points, 2 * points[-1:] - points[-2:-1]])
    spans = len(padded) - 3
    along = np.linspace(0, spans, count, endpoint=not closed)
    index = np.minimum(along.astype(int), spans - 1)
    t = (along - index).reshape(-1, *[1] * (points.ndim - 1))
    a, b, c, d = (padded[index + i] for i in range(4))
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def arc(radius, start, end, count, centre=(0, 0)):
    """Points of a circle, or of an ellipse if `radius` is a pair, between two angles in degrees."""
    angles = np.radians(np.linspace(start, end, count))
    return np.stack([np.cos(angles), np.sin(angles)], axis=1) * radius + centre


def circle_outline(radius, count=16):
    return arc(radius, 90, 450, count + 1)[:-1]


def star_outline(radius, inner=0.5, points=5):
    return circle_outline(radius, points * 2) * np.tile([1, inner], points)[:, None]


def flower_outline(radius, petals=5, depth=0.35, per_petal=4):
    count = petals * per_petal
    swell = np.abs(np.cos(np.arange(count) * np.pi / per_petal)) ** 0.7
    return circle_outline(radius, count) * (1 - depth + depth * swell)[:, None]


def heart_outline(radius, count=20):
    t = -np.linspace(0, 2 * np.pi, count, endpoint=False)
    x = 16 * np.sin(t) * np.abs(np.sin(t)) ** 1.2
    y = 13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t) + 2
    return np.stack([x, y], axis=1) * radius / 16


def leaf_outline(length, width, count=10):
    """A leaf with its stalk end at the origin, pointing up."""
    t = np.linspace(0, 2 * np.pi, count, endpoint=False)
    along = (1 - np.cos(t)) / 2
    return np.stack([np.sin(t) * width * 0.62 * (1 - 0.5 * along), along * length], axis=1)


def arch_outline(width, height, count=7):
    """A round-topped door or window standing on the origin."""
    half = width / 2
    return np.concatenate([[(half, 0)], arc(half, 0, 180, count, (0, height - half)), [(-half, 0)]])
