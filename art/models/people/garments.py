"""The princess's clothes, mapped onto the dress texture so that one material changes them all."""

import numpy as np

from kit import Shape, capsule, ellipsoid, join, lathe, sphere, torus

from . import cuts, finery, limbs

DEPTH = 0.86  # the chest is flatter than it is wide
HIP_X = 0.066


def swatch(name, *shapes):
    """Gives shapes one of the dress's plain colours."""
    return join(shapes).with_uvs(cuts.swatch_uv(name))


def turned(panel, segments):
    """A panel's shape, with its pattern centred on the front and again on the back."""
    points, corners = [], []
    angles = (np.arange(segments) / segments - 0.25) * 2 * np.pi
    for radius, z in panel.profile:
        points += [(radius * np.sin(a), -radius * np.cos(a), z) for a in angles]
    half, downs = segments // 2, np.array(panel.distances) / panel.length
    for row in range(len(panel.profile) - 1):
        for column in range(segments):
            quad = [((row + r) * segments + (column + c) % segments,
                     *panel.uv((column % half + c) / half, downs[row + r]))
                    for r, c in ((0, 0), (1, 0), (1, 1), (0, 1))]
            corners += [quad[:3], [quad[0], *quad[2:]]]
    corners = np.array(corners)
    return Shape(points, corners[..., 0]).with_uvs(corners[..., 1:])


def _full_skirt(panel, frill):
    radius, z = panel.profile[-1]
    cloth = turned(panel, 40).ripple(10, 0.028)
    return cloth + swatch("trim", finery.lace(radius, frill, 20).move(z=z), lathe([(0, z), (radius * 0.98, z)], 20))


def ballgown():
    return _full_skirt(cuts.BALLGOWN, 0.06)


def skirt():
    return _full_skirt(cuts.SKIRT, 0.05)


def peplum():
    """Covers the top of the trousers, and hides inside either skirt."""
    frill = lathe([(0.168, 0.478), (0.13, 0.535), (0.075, 0.57)], 14)
    return (swatch("peplum", frill) + swatch("trim", finery.lace(0.17, 0.034, 12, 20).move(z=0.481))).scale(1, 0.78, 1)


def bodice():
    flap = ellipsoid(0.046, 0.014, 0.034, 8, 4).rotate(x=-32, y=-18, z=22).move(0.038, -0.078, 0.752)
    collar = flap.mirrored() + lathe([(0.086, 0.757), (0.07, 0.779), (0.03, 0.794)], 10)
    chest = join(turned(cuts.BODICE, 16), swatch("trim", collar),
                 swatch("sash", torus(0.083, 0.016, 16, 4).scale(1, 1, 1.35).move(z=0.582))).scale(1, DEPTH, 1)
    return join(chest, swatch("gem", sphere(0.019, 8, 4).scale(1, 0.6, 1).move(0, -0.086, 0.584)),
                swatch("sash", finery.bow(0.1).rotate(x=-25, z=180).move(0, 0.112, 0.605)))


def neck():
    return swatch("skin", lathe([(0.04, 0.77), (0.036, 0.83)], 8))


def sleeve():
    """Hanging from a shoulder at the origin."""
    return join(swatch("sleeve", ellipsoid(0.056, 0.056, 0.054, 12, 5).ripple(6, 0.05).move(z=-0.022)),
                swatch("trim", lathe([(0.024, -0.086), (0.042, -0.08), (0.034, -0.06)], 10)))


def upper_arm(length):
    return sleeve() + swatch("arm", lathe([(0.0275, -length), (0.029, -0.06)], 8))


def forearm(length):
    arm = capsule((0, 0, 0), (0, 0, 0.03 - length), 0.0275, 0.024, 8, 2)
    return swatch("arm", arm) + swatch("hand", limbs.hand(0.037).move(z=-length))


def trouser_leg():
    return turned(cuts.LEG, 12).move(x=HIP_X)


def leg():
    """The left one."""
    return trouser_leg() + join(swatch("shoe", limbs.shoe(0.044, 0.072)),
                                swatch("gem", sphere(0.015, 6, 3).move(0, -0.062, 0.056))).rotate(z=8).move(x=HIP_X)
