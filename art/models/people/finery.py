"""Crowns, lace, bows and gems."""

import numpy as np

from kit import arc, ellipsoid, join, loft, puffy, shade, sphere, spline


def lace(radius, depth, count, flare=28):
    """A ring of scallops hanging from the plane of the origin."""
    scallop = puffy(arc((radius * 3.8 / count, depth), 170, 370, 7), depth / 2, 1, back=False)
    return scallop.rotate(x=-flare).move(y=depth / 5 - radius).around(count)


def gem(radius, value):
    """A cabochon that faces the front, with its glint painted on."""
    stone = ellipsoid(radius, radius * 1.15, radius * 0.6, 8, 4).rotate(x=90).paint(value)
    return stone.spot("white", np.array((-0.4, -0.45, 0.5)) * radius, radius * 0.55)


def crown(radius, height, points=5, jewel="deep_rose"):
    """Stands on the origin, with a pearl on each point and a jewel in front."""
    angles = np.arange(points * 4) * np.pi / (points * 2)
    crest = height * np.tile((1, 0.68, 0.52, 0.68), points)

    def ring(size, z):
        z = np.broadcast_to(z, angles.shape)
        flared = radius * size + 0.32 * z * z / height
        return np.stack([flared * np.sin(angles), -flared * np.cos(angles), z], axis=1)

    band = loft([ring(1.07, -0.035), ring(1.09, height * 0.16), ring(1, height * 0.22), ring(1, crest), ring(0.82, 0)])
    pearl = sphere(height * 0.13, 6, 4).move(0, -radius - 0.32 * height, height * 1.05)
    return join(band.crease(70).gradient("#F0A82E", "#FFD84D", "#FFEE9C"), pearl.around(points),
                gem(height * 0.19, jewel).move(0, -radius - 0.08 * height, height * 0.46))


def bow(size, value="white", detail=12):
    """Faces the front; `size` is half its width."""
    outline = spline([(0.02, 0), (0.5, -0.36), (0.9, -0.33), (1, 0.05), (0.9, 0.45), (0.5, 0.44)], detail, True)
    half = puffy(outline, 0.5, 2 if detail > 9 else 1).paint(value)
    half = half.spot(shade(value, 0.45), np.array((0.2, -0.15, 0)), 0.35)
    return (half.mirrored() + ellipsoid(0.22, 0.28, 0.25, 6, 4 if detail > 9 else 3).paint(value)).scale(size)
