"""The canopy bed. Its head is at the back, so that the sleeper's face is towards the camera."""

import numpy as np

from kit import (Model, arc, heart_outline, join, lathe, loft, puffy, rounded_box, slab, smoothstep, surface, torus,
                 tube)

from . import finery

HALF_WIDTH, HALF_DEPTH, POST_HEIGHT = 0.58, 0.82, 1.86
SLEEPING = np.array((0, 0.14, 0))  # on the floor under her hips
OUT_OF_BED = np.array((1.05, -0.25, 0))
WOOD = "cream"


def _frame():
    post = lathe([(0.03, 0), (0.06, 0.08), (0.04, 0.16), (0.058, 0.2), (0.058, 0.56), (0.03, 0.62), (0.045, 0.72),
                  (0.027, 0.95), (0.024, POST_HEIGHT)], 8).paint(WOOD)
    post += torus(0.04, 0.02, 8, 4).move(z=0.61).paint("gold")

    def board(y, shoulder, rise, inlay):
        top = [(x, shoulder + rise * np.cos(x / HALF_WIDTH * np.pi / 2) ** 2)
               for x in np.linspace(1, -1, 13) * HALF_WIDTH]
        return join(slab([(HALF_WIDTH, 0.18), *top, (-HALF_WIDTH, 0.18)], 0.05).paint(inlay),
                    tube([(x, 0, z) for x, z in top], 0.036, 6, caps=False).paint("gold")).move(y=y)

    heart = puffy(heart_outline(0.1, 16), 0.06, back=False).paint("deep_rose")
    return join([post.move(HALF_WIDTH, y, 0).mirrored() for y in (-HALF_DEPTH, HALF_DEPTH)],
                rounded_box(2 * HALF_WIDTH, 2 * HALF_DEPTH, 0.14, 0.03).move(z=0.25).paint(WOOD),
                board(HALF_DEPTH, 1.0, 0.42, "teal"), board(-HALF_DEPTH, 0.42, 0.12, WOOD),
                heart.move(0, -HALF_DEPTH - 0.026, 0.36), heart.scale(0.7).move(0, HALF_DEPTH - 0.026, 1.3))


def _quilt_point(u, v):
    """It hangs over both sides, and swells where she lies."""
    x = np.interp(u, (0, 0.1, 0.2, 0.8, 0.9, 1), (-0.62, -0.6, -0.48, 0.48, 0.6, 0.62))
    z = np.interp(abs(u - 0.5), (0.3, 0.4, 0.5), (0.53, 0.47, 0.26))
    y = -0.79 + v * 1.02
    return x, y, z + 0.135 * np.exp(-(x / 0.33) ** 2) * smoothstep(-0.85, -0.45, y)


def _bedding():
    squares = (("rose", "blush"), ("blush", "cream"))
    patches = []
    for column in range(10):
        for row in range(6):
            patch = surface(lambda u, v: _quilt_point((column + u) / 10, (row + v) / 6), 2 if 2 < column < 7 else 1, 1)
            patches.append(patch.paint(squares[row % 2][column % 2]))
    fold = tube([_quilt_point(u, 0.98) for u in np.linspace(0, 1, 21)], 0.03, 6).scale(1, 2, 1).move(y=-0.23)
    square = [(np.sign(c) * abs(c) ** 0.5 * 0.44, np.sign(s) * abs(s) ** 0.5 * 0.3) for c, s in arc(1, 0, 342, 20)]
    pillow = puffy(square, 0.24, 3).paint("white").rotate(x=-28).move(0, 0.7, 0.76)
    return join(rounded_box(1.1, 1.58, 0.2, 0.07, 2).move(z=0.39).paint("white"), join(patches).weld(), fold, pillow)


def _canopy():
    def ring(size, z, roundness):
        return [(np.sign(c) * abs(c) ** roundness * (HALF_WIDTH + 0.09) * size,
                 np.sign(s) * abs(s) ** roundness * (HALF_DEPTH + 0.09) * size, POST_HEIGHT + z)
                for c, s in np.round(arc(1, 0, 345, 24), 6)]

    rim = np.array(ring(1, 0, 0.25))
    roof = loft([rim, ring(0.82, 0.1, 0.35), ring(0.45, 0.17, 0.6), ring(0.15, 0.25, 1), ring(0, 0.33, 1)])
    roof = roof.gradient("rose", "blush")
    flap = puffy(arc((0.135, 0.16), 180, 360, 8), 0.05, 1).move(z=POST_HEIGHT)
    valance = [flap.move(x, -HALF_DEPTH - 0.075, 0).paint("blush" if i % 2 else "deep_rose")
               for i, x in enumerate(np.linspace(-0.5, 0.5, 5))]
    valance += [flap.rotate(z=90).move(HALF_WIDTH + 0.075, y, 0).paint("blush" if i % 2 else "deep_rose").mirrored()
                for i, y in enumerate(np.linspace(-0.73, 0.73, 7))]
    return join(roof, loft([ring(0, -0.01, 1), rim]).paint("blush"), valance,
                tube([*rim, rim[0]], 0.028, 5, caps=False).paint("gold"),
                finery.crown(0.075, 0.13).move(z=POST_HEIGHT + 0.28))


def _curtain(y, width):
    """Gathered to the post on the +X side."""
    def point(u, v):
        spread = np.interp(v, (0, 0.25, 0.375, 0.5, 0.75, 1), (0.5, 0.42, 0.22, 0.45, 0.82, 1))
        x = HALF_WIDTH + 0.06 - (1 - u) * width * spread
        return x, y + 0.022 * np.cos(u * 6 * np.pi), 0.5 + v * (POST_HEIGHT - 0.5)

    cloth = surface(point, 6, 8).gradient("blush", "white", "blush").two_sided()
    return cloth + finery.bow(0.085, "deep_rose", 9).move(HALF_WIDTH + 0.025, y - 0.04, 1.01)


def build():
    model = Model("bed")
    top = model.add("Bed")
    top.add_shadow(0.95, 1.2)
    bows = finery.bow(0.1, "deep_rose").move(HALF_WIDTH, -HALF_DEPTH - 0.055, 0.74).mirrored()
    top.add("Bedstead", _frame(), _bedding(), _canopy(), _curtain(HALF_DEPTH - 0.09, 0.5).mirrored(),
            bows).normal_bias = (0, 0, 0.3)
    top.add("SleepingPoint", pivot=SLEEPING)
    top.add("OutOfBedPoint", pivot=OUT_OF_BED)
    top.add("SnorePoint", pivot=(0.25, 0.35, 1.1))
    top.add("WakeEffectPoint", pivot=(0, 0.1, 0.9))
    model.bake_occlusion(reach=0.22, strength=0.5)
    return model
