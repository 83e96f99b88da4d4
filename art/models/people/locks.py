"""What hair is made of. Everything is grey, for tinting, and modelled about the centre of the head."""

import numpy as np

from kit import colour, join, loft, spline
from kit.shape import unit

from .face import RADII

BASE, SHEEN = 0.7, 1.0


def scalp(azimuth, elevation, lift=0.02):
    """A point `lift` above the skull. Azimuth 0 is the face and 90 is +X."""
    a, e = np.radians((azimuth, elevation))
    return np.array((np.sin(a) * np.cos(e), -np.cos(a) * np.cos(e), np.sin(e))) * (RADII + lift)


def grey(level):
    """Warmer as it darkens, or fair hair would turn olive."""
    return (level ** 0.75, level ** 1.1, level ** 1.15)


def glossy(shape, height=0.15):
    """Paints the band of light that lies round shiny hair."""
    return shape.paint(lambda p: grey(BASE + (SHEEN - BASE) * np.exp(-((p[2] - height) / 0.035) ** 2)))


def cap(hairline=((0, 42), (45, 32), (72, 8), (92, -2), (112, -38), (180, -52)), top=0.03, columns=22):
    """Hair lying close to the skull, down to a hairline of (azimuth, elevation) points.

    `top` is its thickness on top of the head.
    """
    azimuths = np.linspace(-180, 180, columns, endpoint=False)
    edge = np.interp(np.abs(azimuths), *zip(*hairline))
    rows = ((-0.02, -0.012), (0.03, 0.018), (0.22, 0.022), (0.42, 0.024), (0.62, 0.026), (0.82, top * 0.9), (1, top))
    return glossy(loft([[scalp(a, e + (90 - e) * share, height) for a, e in zip(azimuths, edge)]
                        for share, height in rows]))


def lock(path, widths, plump=0.5, count=9, wrap=0.26):
    """A flattened strand that turns its broad side away from the head and bends round it."""
    path, widths = spline(path, count), np.maximum(spline(widths, count), 0.001)
    rings = []
    for point, tangent, width in zip(path, unit(np.gradient(path, axis=0)), widths):
        across = unit(np.cross(point * (1, 1, 1 if point[2] > 0 else 0), tangent))
        outward = np.cross(tangent, across)
        rings.append([point + across * a * width + outward * (b * width * plump - (a * width) ** 2 / (2 * wrap))
                      for a, b in ((1, 0), (0.55, 0.8), (0, 1), (-0.55, 0.8), (-1, 0), (0, -0.7))])
    return glossy(loft(rings, caps=True))


def combed(angles, widths, count=9):
    """A lock through scalp() points."""
    return lock([scalp(*point) for point in spline(angles, count)], widths, 0.42, count)


def swept_fringe(detail=9):
    """Parted over one eye."""
    return join(
        combed([(30, 66, 0.012), (2, 49, 0.03), (-34, 31, 0.03), (-66, 12, 0.024), (-82, -14, 0.016)],
               (0.02, 0.056, 0.062, 0.042, 0.004), detail + 3),
        combed([(32, 56, 0.004), (17, 42, 0.012), (-2, 31, 0.012), (-24, 25, 0.006)], (0.014, 0.034, 0.028, 0.003), 6),
        combed([(40, 74, 0.014), (-20, 68, 0.034), (-62, 44, 0.038), (-86, 12, 0.028)],
               (0.02, 0.06, 0.062, 0.02), detail),
        combed([(24, 64, 0.012), (44, 45, 0.03), (64, 20, 0.028), (80, -12, 0.016)],
               (0.018, 0.054, 0.048, 0.004), detail))


def parted_fringe(detail=9):
    """Two curtains from a middle parting."""
    return join(
        combed([(-4, 58, 0.008), (20, 42, 0.028), (50, 25, 0.028), (74, 4, 0.017), (90, -10, 0.01)],
               (0.022, 0.052, 0.054, 0.038, 0.008), detail + 3),
        combed([(-10, 76, 0.012), (44, 62, 0.032), (78, 36, 0.034), (102, 6, 0.02)],
               (0.024, 0.062, 0.06, 0.014), detail)
    ).mirrored()


def full_fringe():
    """Round-ended locks down to the brows."""
    def strand(azimuth, end):
        return combed([(azimuth * 0.8, 80, 0.03), (azimuth * 0.95, 56, 0.032), (azimuth, end + 10, 0.026),
                       (azimuth * 0.96, end, 0.008)], (0.014, 0.046, 0.054, 0.016), 8)

    return strand(0, 22) + (strand(28, 22) + strand(55, 12) + strand(78, -10)).mirrored()


def dyed(shape, value):
    """Grey hair in a fixed colour."""
    return shape.with_colours(shape.colours * colour(value))
