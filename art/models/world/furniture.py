"""Furniture and soft furnishings that several scenes share."""

import numpy as np

from kit import (
    arc,
    circle_outline,
    heart_outline,
    join,
    lathe,
    loft,
    puffy,
    rounded_box,
    shade,
    slab,
    sphere,
    surface,
    torus,
    tube,
)

from .plants import blossom, crown

PARTY = ("rose", "butter", "teal", "lilac", "coral", "sky")


def lying(decal, z):
    """Lays a front-facing decal on the floor."""
    return decal.rotate(x=-90).move(z=z)


def round_rug(x, y, colours, scallops=18):
    """Bands and hearts inside a scalloped edge. Rugs stay below the blob shadows."""
    petal = lying(slab(arc((np.pi / scallops, 0.11), 180, 360, 5)), 0.005).move(y=-0.96).paint(colours[0])
    radii = (1, 0.88, 0.83, 0)
    bands = (
        lathe([(outer, 0.008), (inner, 0.008)], scallops * 3 // 2).paint(colours[1 + i % (len(colours) - 1)])
        for i, (outer, inner) in enumerate(zip(radii, radii[1:]))
    )
    heart = lying(slab(heart_outline(0.085, 10)), 0.0105).move(y=-0.67).paint(colours[0])
    return join(petal.around(scallops), bands, heart.around(8, 22.5)).scale(x, y, 1)


def curtain(width, height, colour, tie=0.35):
    """Hangs from (0..width, height) and is tied back towards x = 0."""

    def cloth(u, v):
        spread = np.interp(v, (0, tie, tie + 0.2, 0.8, 1), (0.5, 0.3, 0.66, 0.93, 1))
        return u * width * spread, -0.07 - 0.05 * np.cos(u * 6 * np.pi), v * height

    rows = (0, tie, tie + 0.2, 0.8, 1)
    drape = loft([[cloth(u, v) for u in np.linspace(0, 1, 7)] for v in rows], closed=False)
    drape = drape.paint(lambda p: shade(colour, 0.22 if p[1] > -0.07 else -0.1))
    band = tube([(-0.02, -0.08, 0), (width * 0.15, -0.15, -0.01), (width * 0.33, -0.08, 0.03)], 0.03, 4, caps=False)
    return drape + band.paint("gold").move(z=tie * height)


def curtains(width, height, colour, panel=0.4):
    return curtain(width * panel, height, colour).move(x=-width / 2).mirrored()


def swag(width, drop, colour):
    """A loop of cloth hanging from the origin's height."""

    def cloth(u, v):
        sag = 0.25 + 0.75 * np.sin(u * np.pi)
        return (u - 0.5) * width, -0.14 - 0.08 * np.sin(v * np.pi) * sag, (v - 1) * drop * sag

    return surface(cloth, 6, 2).gradient(shade(colour, 0.15), shade(colour, -0.15))


def hanging_line(start, end, sag, count):
    t = np.linspace(0, 1, count)[:, None]
    return np.array(start) * (1 - t) + np.array(end) * t - t * (1 - t) * (0, 0, 4 * sag)


def bunting(start, end, sag, count, size=0.24, colours=PARTY):
    line = hanging_line(start, end, sag, count + 1)
    flags = (
        loft([[(a + b) / 2 - (0, 0.02, size)] * 2, [a + (b - a) * 0.08, b - (b - a) * 0.08]], closed=False)
        .paint(colours[i % len(colours)])
        .two_sided()
        for i, (a, b) in enumerate(zip(line, line[1:]))
    )
    return join(tube(hanging_line(start, end, sag, 7), 0.012, 3, caps=False), flags)


def round_table(radius, height, colour):
    stem = lathe(
        [(radius * 0.65, 0), (radius * 0.55, 0.05), (0.05, 0.13), (0.085, height * 0.5), (0.04, height - 0.07)], 8
    )
    top = lathe(
        [(0, height - 0.07), (radius, height - 0.06), (radius, height - 0.015), (radius - 0.03, height), (0, height)],
        12,
    )
    return stem.paint(shade(colour, 0.1)) + top.paint(colour)


def pouffe(radius, height, colour):
    profile = np.array([(0.85, 0), (1, 0.2), (1, 0.7), (0.85, 0.97), (0, 1)]) * (radius, height)
    return join(
        lathe(profile, 16).gradient(shade(colour, 0.25), shade(colour, -0.15)),
        torus(radius * 0.98, 0.02, 16, 3).move(z=height * 0.74).paint("white"),
    )


def chest_of_drawers(width, height, colour, drawers=2):
    parts = [
        rounded_box(width, 0.5, height - 0.1, 0.05).move(z=height / 2 + 0.03).paint(colour),
        rounded_box(width + 0.1, 0.58, 0.06).move(z=height - 0.03).paint("cream"),
        lathe([(0.03, 0), (0.06, 0.1)], 5).move(width / 2 - 0.1, -0.17).mirrored().paint("gold"),
    ]
    pitch = (height - 0.22) / drawers
    for z in 0.13 + pitch * (np.arange(drawers) + 0.5):
        parts += [
            rounded_box(width - 0.16, 0.06, pitch - 0.05, 0.025).move(0, -0.25, z).paint(shade(colour, -0.4)),
            puffy(heart_outline(0.05, 10), 0.06, 1, back=False).move(0, -0.285, z).paint("gold"),
        ]
    return join(parts)


def picture(radius, ground, motif):
    """An oval gold frame round a flat motif."""
    oval = circle_outline((radius * 0.85, radius), 12)
    frame = tube([(x, -0.06, z) for x, z in [*oval, oval[0]]], 0.03, 4, caps=False).paint("gold")
    return frame + slab(oval).paint(ground).move(y=-0.06) + motif.move(y=-0.07)


def vase_of_flowers(colour):
    vase = lathe([(0.06, 0), (0.11, 0.1), (0.05, 0.22), (0.07, 0.26)], 8).paint(colour)
    blooms = (
        blossom(0.075, petal).move(x, -0.15, z)
        for x, z, petal in ((-0.1, 0.36, "rose"), (0.1, 0.37, "white"), (0, 0.47, "lilac"))
    )
    return join(vase, crown(0.15, segments=6).move(z=0.37), blooms)


def potted_tree(height, pot="teal"):
    tub = lathe([(0.15, 0), (0.23, 0.28), (0.26, 0.3), (0.25, 0.36), (0, 0.33)], 8).paint(pot)
    stem = tube([(0, 0, 0.3), (0, 0, height - 0.4)], 0.03, 4, caps=False).paint("dark_wood")
    ball = sphere(0.33, 10, 6).gradient("#3F9C63", "#A9E07F")
    roses = (
        blossom(0.07, "rose").move(y=-0.335).rotate(x=x, z=z) for x, z in ((5, -35), (-35, 0), (10, 25), (-25, 55))
    )
    return join(tub, stem, join(ball, roses).move(z=height - 0.33))
