"""Trees, bushes, flowers and grass."""

from random import Random

import numpy as np

from kit import Shape, circle_outline, flower_outline, join, lathe, slab, sphere, tube

GREEN = ("#3F9C63", "#6FC46F", "#B4E57F")
BLOSSOM = ("#E477A2", "#F8A9C6", "#FFE0EA")
MINT = ("#37A08F", "#6FCBAA", "#BDEFC8")
PETALS = ("rose", "white", "butter", "lilac", "coral")


def cluster(balls, segments=8, rings=5):
    """Overlapping (x, y, z, radius) balls, without the faces that they hide in one another."""
    parts = []
    for index, (*centre, radius) in enumerate(balls):
        ball = sphere(radius, segments, rings).rotate(z=index * 23).move(centre)
        buried = np.zeros(len(ball.triangles), dtype=bool)
        for *other, reach in balls[:index] + balls[index + 1 :]:
            buried |= (np.linalg.norm(ball.points - other, axis=1) < reach * 0.95)[ball.triangles].all(axis=1)
        parts.append(Shape(ball.points, ball.triangles[~buried]))
    return join(parts)


def crown(radius, colours=GREEN, segments=8):
    balls = [(0, 0, 0.2, 0.85), (-0.58, -0.15, -0.22, 0.6), (0.6, -0.1, -0.15, 0.62)]
    return cluster(balls, segments, segments * 5 // 8).scale(radius).gradient(*colours)


def tree(height, colours=GREEN, segments=8):
    trunk = lathe(np.array([(0.1, 0), (0.055, 0.1), (0.045, 0.5)]) * height, 5).gradient("wood", "dark_wood")
    return trunk + crown(height * 0.36, colours, segments).move(z=height * 0.63)


def cypress(height, colours=MINT, segments=7):
    return lathe(np.array([(0.1, 0), (0.2, 0.16), (0.19, 0.42), (0.1, 0.78), (0, 1)]) * height, segments).gradient(
        *colours
    )


def blossom(radius, colour):
    """A five-petalled decal."""
    return slab(flower_outline(radius, 5, 0.5, 3)).paint(colour) + slab(circle_outline(radius * 0.32, 5)).paint(
        "gold"
    ).move(y=-radius * 0.1)


def bush(radius, flowers=0, petal="rose", colours=GREEN, near=False, seed=0):
    """A dome dotted with flowers; `near` ones get the detail to stand in a close view."""
    profile = (
        [(0.85, 0), (1, 0.4), (0.85, 0.85), (0.5, 1.15), (0, 1.25)]
        if near
        else [(0.9, 0), (1, 0.5), (0.62, 1.05), (0, 1.25)]
    )
    parts = [lathe(np.array(profile) * radius, 10 if near else 7).gradient(*colours)]
    bloom = blossom(0.085, petal) if near else slab(circle_outline(radius * 0.2, 5)).paint(petal)
    for i in range(flowers):
        bearing = ((i * 0.618 + seed * 0.3) % 1 - 0.5) * (170 if near else 360)
        parts.append(bloom.move(y=-radius * 0.97).rotate(x=-8 - 52 * i / flowers, z=bearing).move(z=radius * 0.33))
    return join(parts)


def flower(height, petal):
    stem = tube([(0, 0, 0), (0, 0, height)], 0.012, 3, caps=False).paint("leaf")
    return stem + tuft(height * 0.7) + blossom(0.075, petal).rotate(x=-25).move(0, -0.025, height)


def tuft(height):
    blade = slab([(-0.022, 0), (0.022, 0), (0, height)]).gradient("leaf", "grass")
    return join(blade.rotate(y=lean).move(lean * 0.0006, lean * 0.0001) for lean in (-30, 0, 28))


def meadow(places, seed=0):
    """A flower and a tuft of grass at each (x, y)."""
    random = Random(seed)
    return join(
        join(
            flower(random.uniform(0.14, 0.26), PETALS[i % len(PETALS)]).rotate(y=random.uniform(-12, 12)),
            tuft(0.13).move(random.choice((-0.2, 0.22)), random.uniform(-0.15, 0.15)),
        ).move(x, y)
        for i, (x, y) in enumerate(places)
    )
