"""The head that all the people share, modelled about its own centre, and the features drawn on it."""

from dataclasses import dataclass
from functools import cache

import numpy as np

from kit import arc, circle_outline, colour, ellipsoid, join, lathe, loft, mix, shade, spline

RADII = np.array((0.212, 0.192, 0.192))
EYE_X, EYE_Z, MOUTH_Z = 0.086, -0.024, -0.096
LASH, LIP = "#43284C", "#D9507A"
_LAYER = 0.0011  # between stacked features


@dataclass(frozen=True)
class Face:
    iris: str
    brows: str = "#9A6248"
    lashes: int = 2
    eye_size: float = 1
    brow_width: float = 0.0042
    nose: float = 1
    asleep: bool = False  # shut eyes droop instead of smiling, and the open mouth is a yawn


def _skull(segments, rings):
    """Widest at the cheeks, and flatter in the face than a ball."""
    def sculpt(point):
        x, y, z = point
        cheeks = np.exp(-((z + 0.72) / 0.42) ** 2)
        if y < 0:
            y *= 1 + 0.22 * x * x
        return np.array((x * (0.96 + 0.13 * cheeks), y * (0.96 + 0.12 * cheeks), z)) * RADII

    return lathe(arc(1, -90, 90, rings + 1), segments).deform(sculpt)


@cache
def _smooth_skull():
    return _skull(96, 64)


def drawn(shape, layer=0):
    """Lays a flat drawing on the face, over the drawings of lower layers."""
    return shape.stick_on(_smooth_skull(), gap=0.0012 + layer * _LAYER)


def depth_at(z):
    """The y of the middle of the face at a height."""
    return drawn(_oval(0, z, 1e-4, 1e-4, 3)).points[0, 1]


def _oval(x, z, width, height, count=14, rings=(1, 0)):
    outline = circle_outline((width, height), count)
    return loft([[(x + a * size, 0, z + b * size) for a, b in outline] for size in rings])


def _stroke(points, widths, count=7):
    """A brush line from left to right."""
    path, widths = spline(points, count), np.maximum(spline(widths, count), 2e-4)[:, None]
    tangents = np.gradient(path, axis=0)
    up = tangents[:, ::-1] * (-1, 1) / np.linalg.norm(tangents, axis=1, keepdims=True)
    return loft([[(x, 0, z) for x, z in edge] for edge in (path - up * widths, path + up * widths)], closed=False)


def head(face):
    """Skull, ears, nose, brows and smile. Hair must cover the top and the back, which are left out."""
    skull = _skull(28, 16).keep(lambda c, n: c[2] < 0.165 and (c[1] < 0.075 or c[2] < -0.11))
    ear = ellipsoid(0.032, 0.034, 0.016, 10, 4).rotate(x=90, z=12).move(0.21, -0.04, -0.056)
    nose = ellipsoid(0.017, 0.014, 0.0125, 8, 5).scale(face.nose).move(0, depth_at(-0.064) + 0.002, -0.064)
    brow = _stroke([(0.058, 0.058), (0.078, 0.064), (0.1, 0.061), (0.12, 0.049)],
                   np.array((0.6, 1, 0.9, 0.3)) * face.brow_width)
    smile = _stroke([(-0.039, MOUTH_Z + 0.002), (-0.022, MOUTH_Z - 0.013), (0, MOUTH_Z - 0.018),
                     (0.022, MOUTH_Z - 0.013), (0.039, MOUTH_Z + 0.002)], (0.002, 0.0045, 0.0058, 0.0045, 0.002), 9)
    return join(skull.paint("skin"), ear.mirrored().paint(mix("skin", "rose", 0.15)),
                nose.paint(mix("skin", "coral", 0.32)), drawn(brow.mirrored()).paint(face.brows),
                drawn(smile).paint(LIP))


def cheeks():
    """For a blended material."""
    centre = np.array((0.124, 0, -0.099))
    patch = _oval(centre[0], centre[2], 0.046, 0.034, 10, (1, 0.5, 0))
    patch = patch.paint(lambda p: colour("#FF7F95", 0.62 * np.clip(
        1.45 * (1 - np.hypot((p - centre)[0] / 0.046, (p - centre)[2] / 0.034)), 0, 1)))
    return drawn(patch.mirrored(), 0.6)


def _placed_eye(shape, face):
    return shape.scale(face.eye_size).move(EYE_X, 0, EYE_Z)


def _lashes(roots, count):
    return join(_stroke([root, np.add(root, (0.6 * dx, 0.3 * dz)), np.add(root, (dx, dz))], (0.004, 0.003, 0), 3)
                for root, (dx, dz) in roots[:count])


def open_eyes(face):
    def iris_colour(point):
        lower = np.clip(-point[2] / 0.034, 0, 1)
        return mix(shade(face.iris, 0.45), shade(face.iris, -0.25), lower) if point[2] < 0.02 else LASH

    white = _oval(0.001, 0, 0.041, 0.046, 16).gradient("white", "white", "#E6DCF0")
    rim = _oval(-0.002, 0, 0.036, 0.0445, 16).paint(LASH)
    iris = _oval(-0.002, 0, 0.033, 0.0415, 16).paint(iris_colour)
    pupil = _oval(-0.002, 0.004, 0.021, 0.026, 12).paint("#2E1A38")
    lid = _stroke(arc((0.042, 0.045), 172, 2, 7, (0.002, 0)), (0.001, 0.0045, 0.006, 0.0062, 0.002), 11)
    lid += _lashes([((0.039, 0.016), (0.022, 0.011)), ((0.031, 0.03), (0.019, 0.016))], face.lashes)
    layers = [_placed_eye(part, face).mirrored() for part in (white, rim, iris, pupil, lid.paint(LASH))]
    # Both eyes catch the light from the same side.
    glints = join(_oval(-0.011, 0.017, 0.0115, 0.0125, 10),
                  _oval(0.012, -0.017, 0.0052, 0.0052, 6)).scale(face.eye_size)
    layers.append(join(glints.move(side * (EYE_X - 0.003), 0, EYE_Z) for side in (-1, 1)))
    return join(drawn(layer, index) for index, layer in enumerate(layers))


def shut_eyes(face):
    curve = -0.8 if face.asleep else 1
    line = _stroke([(x, z * curve - 0.004) for x, z in arc((0.042, 0.034), 160, 20, 5, (0, -0.018))],
                   (0.002, 0.0055, 0.0062, 0.0055, 0.003), 9)
    roots = ([((0.033, -0.005), (0.017, -0.009)), ((0.02, -0.013), (0.011, -0.016))] if face.asleep else
             [((0.035, -0.005), (0.02, 0.006)), ((0.026, 0.004), (0.017, 0.013))])
    return drawn(_placed_eye(line + _lashes(roots, face.lashes), face).mirrored(), 1).paint(LASH)


def open_mouth(face):
    """Covers the smile."""
    lower = arc((0.044, 0.05), 180, 360, 11, (0, MOUTH_Z + 0.006))
    outline = np.concatenate([lower, [(0.02, MOUTH_Z + 0.001), (0, MOUTH_Z), (-0.02, MOUTH_Z + 0.001)]])
    if face.asleep:
        outline = circle_outline((0.045, 0.036), 14) + (0, MOUTH_Z - 0.013)
    cavity = loft([[(x, 0, z) for x, z in outline], [(0, 0, MOUTH_Z - 0.02)] * len(outline)])
    return join(drawn(cavity, 3).paint("#B0345C"),
                drawn(_oval(0, MOUTH_Z - 0.029, 0.024, 0.0125, 10), 4.5).paint("#FF8FA0"))
