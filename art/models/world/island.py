"""The island: lawn, shore, paths, the stream and its bridge, trees and flower beds. Plan space."""

from random import Random

import numpy as np
from mathutils import noise

from kit import circle_outline, join, lathe, loft, mix, slab, sphere, spline, tube

from . import furniture, masonry, plants
from .layout import polar
from .scene import without_underside

RADIUS = 15
COAST_SEGMENTS = 49
SEA_LEVEL = -1.5
LAWN = -0.03  # below every path and floor
BRIDGE_Y = -10.7

# bearing, distance, height, leaves; none may stand in a camera's flight or hide a scene from the front
TREES = [
    (-134, 10.2, 4.4, plants.BLOSSOM),
    (-155, 12.6, 3.6, plants.GREEN),
    (-176, 11.0, 4.2, plants.BLOSSOM),
    (164, 12.6, 3.3, plants.MINT),
    (146, 10.4, 4.7, plants.GREEN),
    (-27, 13.9, 2.0, plants.BLOSSOM),
    (28, 13.8, 2.0, plants.GREEN),
]
CYPRESSES = [(-17, 8.6, 1.9), (17, 8.6, 1.9), (-82, 7.2, 2.6), (80, 7.0, 2.7), (180, 7.2, 3.0), (-135, 7.2, 2.6)]
BUSHES = [
    (-8, 13.4),
    (8, 13.4),
    (-15, 13.7),
    (-38, 13.6),
    (-50, 13.9),
    (-56, 13.5),
    (38, 13.7),
    (51, 13.8),
    (57, 13.4),
    (120, 7.2),
    (-168, 7.2),
    (150, 13.6),
    (178, 13.4),
    (-140, 13.4),
]


def parts():
    """Node name -> shape."""
    named = {
        "Lawn": _lawn() + _paths(),
        "Shore": _shore() + _sailing_boat().rotate(z=20).move(polar(132, 30, SEA_LEVEL)),
        "Bridge": _stream() + _bridge().move(y=BRIDGE_Y),
    }
    for bearing, shape in _planting():
        name = "Plants" + ("SouthEast", "NorthEast", "NorthWest", "SouthWest")[int(bearing % 360 // 90)]
        named[name] = join(named.get(name, ()), without_underside(shape))
    return named


def coast(shape):
    """Makes a round shape follow the island's gentle bays."""
    return shape.deform(
        lambda p: p * (*[1 + 0.014 * np.sin(7 * np.arctan2(p[0], p[1])) * (np.hypot(p[0], p[1]) > 13.6)] * 2, 1)
    )


def _lawn():
    lawn = lathe([(r, LAWN) for r in (RADIUS - 0.4, 12.4, 10.2, 8.2, 6.4, 0)], COAST_SEGMENTS)
    return coast(lawn).paint(lambda p: mix("#86CC6C", "#ABDF7E", 0.5 + noise.noise(p / 3)))


def _shore():
    turf = lathe([(RADIUS - 0.1, -0.55), (RADIUS + 0.05, -0.25), (RADIUS - 0.4, LAWN)], COAST_SEGMENTS).gradient(
        "leaf", "#93D473"
    )
    cliff = lathe([(RADIUS + 0.9, SEA_LEVEL), (RADIUS - 0.1, SEA_LEVEL + 0.3), (RADIUS - 0.25, -0.5)], COAST_SEGMENTS)
    return coast(join(turf, cliff.gradient("#FBE9C0", "#F0CFA0", "#E2B48A")))


def _sailing_boat():
    hull = lathe([(0.6, 0), (0.92, 0.25), (1, 0.5), (0.85, 0.5), (0, 0.3)], 10).scale(1.15, 0.5, 1)
    hull = hull.paint_faces(lambda c: "deep_rose" if c[2] < 0.42 else "cream").deform(
        lambda p: p + (0, 0, p[2] * p[0] ** 2 * 0.4)
    )
    sails = join(
        slab([(0.06, 0.8), (1.0, 0.8), (0.7, 1.6), (0.06, 2.3)]).paint("white"),
        slab([(-0.85, 0.8), (-0.06, 0.8), (-0.06, 2.0)]).paint("butter"),
    )
    return join(hull, sails.two_sided(), masonry.flagpole(2.5))


def _ribbon(points, width, z, count=10):
    """A flat strip along a curve."""
    line = spline([p[:2] for p in points], count)
    along = np.gradient(line, axis=0)
    side = along[:, ::-1] * (1, -1) / np.linalg.norm(along, axis=1, keepdims=True) * width / 2
    return loft([[(*(p - s), z), (*(p + s), z)] for p, s in zip(line, side)], closed=False)


def path_routes():
    """Each path's points on the plan and its width."""
    return [
        ([(0, -14.6), (0.1, -12.5), (0, -7.4)], 1.6),
        ([(0, -8.7), polar(-22, 9.9), polar(-45, 9.4), polar(-68, 10.6), (-10.6, -0.4)], 1.1),
        ([(0, -8.7), polar(22, 10.0), polar(44, 11.0), polar(64, 11.8), (11.35, -1.6), (10.9, 0.4)], 1.1),
        ([polar(bearing, 8.6 + 0.5 * np.sin(bearing / 14)) for bearing in range(132, 232, 11)], 1.0),
    ]


def _paths():
    return join(
        _ribbon(points, width, LAWN + 0.008 + 0.003 * i, 14).paint("sand")
        for i, (points, width) in enumerate(path_routes())
    )


def is_off_paths(point, margin):
    """Whether a point of the plan lies at least `margin` beside every path."""
    for points, width in path_routes():
        line = spline([p[:2] for p in points], 40)
        if np.min(np.linalg.norm(line - np.array(point[:2]), axis=1)) < width / 2 + margin:
            return False
    return True


def _stream():
    spring, mouth = polar(-24, 11.9), polar(20, RADIUS - 0.35)
    course = [spring, (-2.4, -11.0), (0, BRIDGE_Y), (2.6, -11.2), (4.3, -12.5), mouth]
    water = join(_ribbon(course, 1.25, -0.002, 12), lathe([(1.15, -0.001), (0, -0.001)], 10).move(spring))
    bank = join(_ribbon(course, 1.6, -0.008, 12), lathe([(1.35, -0.007), (0, -0.007)], 10).move(spring))
    fall = loft(
        [
            [(x, -RADIUS - out, z) for x in (-0.62, 0, 0.62)]
            for out, z in ((0.75, SEA_LEVEL), (0.55, -0.6), (0.2, -0.05), (-0.6, -0.003))
        ],
        closed=False,
    )
    spray = plants.cluster(
        [(x, -RADIUS - 0.85, SEA_LEVEL + 0.1, r) for x, r in ((-0.55, 0.3), (0, 0.4), (0.55, 0.3))], 6, 4
    )
    return join(
        water.paint("water"), bank.paint("cream"), join(fall.gradient("white", "sky", "water"), spray).rotate(z=20)
    )


def _bridge():
    span = [(y, 0.5 * np.cos(y / 1.45 * np.pi / 2)) for y in np.linspace(-1.45, 1.45, 8)]
    deck = loft([[(-0.85, y, z), (0.85, y, z)] for y, z in span], closed=False)
    deck = deck.paint_faces(lambda c: ("#E9B783", "#DBA26E")[int((c[1] + 1.45) / 2.9 * 7) % 2])
    side = join(
        tube([(0.85, y, z) for y, z in span], 0.11, 4).paint(masonry.TRIM),
        tube([(0.85, y, z + 0.6) for y, z in span], 0.07, 4).paint("rose"),
        (tube([(0.85, y, z), (0.85, y, z + 0.6)], 0.06, 4, caps=False).paint(masonry.TRIM) for y, z in span),
        (sphere(0.14, 6, 3).paint("gold").move(0.85, y, 0.72) for y in (-1.45, 1.45)),
    )
    return deck + side.mirrored()


def _planting():
    """Yields (bearing, shape)."""
    random = Random(7)
    for bearing, distance, height, leaves in TREES:
        yield bearing, plants.tree(height, leaves, 10 if height > 4.3 else 8).rotate(z=random.uniform(-30, 30)).move(
            polar(bearing, distance, LAWN)
        )
    for bearing, distance, height in CYPRESSES:
        yield bearing, plants.cypress(height).move(polar(bearing, distance, LAWN))
    for index, (bearing, distance) in enumerate(BUSHES):
        bush = plants.bush(random.uniform(0.45, 0.7), 6, plants.PETALS[index % 4], seed=index)
        yield bearing, bush.move(polar(bearing, distance, LAWN))
    for index in range(50):
        bearing = random.choice(
            (random.uniform(27, 62), random.uniform(-62, -32), random.uniform(-17, 12), random.uniform(125, 235))
        )
        daisy = furniture.lying(slab(circle_outline(0.13, 5)), LAWN + 0.004).paint(plants.PETALS[index % 3])
        yield bearing, daisy.move(polar(bearing, random.uniform(11.8, 14.2)))
