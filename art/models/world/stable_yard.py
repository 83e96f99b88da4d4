"""The stable yard, right of the gate."""

from random import Random

import numpy as np

from kit import (
    arc,
    arch_outline,
    circle_outline,
    heart_outline,
    join,
    lathe,
    mix,
    rounded_box,
    shade,
    slab,
    surface,
    tube,
)

from . import furniture, layout, masonry, plants, upright
from .masonry import rectangle
from .scene import Scene

HALF_WIDTH, POSTS, BACK, EAVES = 2.75, 1.35, 2.35, 2.5
BALE_HEIGHT, STOOL_HEIGHT, BED_HEIGHT = 0.42, 0.26, 0.2
YARD = (3.4, 2.9, 0.3)  # the sand's half width and depth, and how far back its middle lies


def stable_yard():
    scene = Scene("Stable", layout.STABLE)
    _building(scene)
    _ground(scene)
    scene.stand(_bale().scale(0.85, 0.9, 0.7), -1.85, -0.55, 15)
    scene.stand(_bale() + _bale().rotate(z=15).move(0.05, 0, BALE_HEIGHT), -3.2, 1.1, 30, layer="Shell")
    scene.stand(_haystack(), 3.25, 0.9, layer="Shell")
    scene.stand(_carrot_bed(), 0, -0.85)
    for side in (-1, 1):
        scene.stand(_stool(), 1.12 * side, -0.9)
    scene.furnish(
        tube([(2.35, 0.85, 0), (2.35, 0.85, 1.4)], [0.06, 0.04], 6).paint(masonry.TRIM),
        plants.meadow([(-3.0, -0.3), (-2.6, -0.85), (-3.5, 0.2), (2.7, -0.6), (3.2, -0.15), (2.45, -1.0)]),
        plants.bush(0.5, 6, near=True).move(-4.2, 0.75),
        plants.bush(0.5, 6, "white", near=True).move(4.2, 0.55),
    )

    eye = scene.view("Stable", (0, 0, 1.08), 12, 5.7)
    scene.upright(upright.birds(eye, 24, 9, beyond=upright.BEHIND_THE_CASTLE), glow=True)
    scene.upright_pieces("Cloud", upright.clouds(eye, 12, 10), eye, glow=True, half=True)
    off_yard = lambda x, y: (x / (YARD[0] + 0.2)) ** 2 + ((y - YARD[2]) / (YARD[1] + 0.2)) ** 2 > 1
    scene.upright(upright.meadow_before(scene, eye, 1.2, 3.2, seed=11, keep=off_yard))
    on_yard = lambda x, y: not off_yard(x, y)
    scene.upright(upright.pebbles(upright.ground_places(scene, eye, 1.2, 3.8, spacing=0.32, seed=12, keep=on_yard), 12))
    random = Random(13)
    straw = furniture.lying(rectangle(0.2, 0.018), 0.009)
    strewn = upright.ground_places(scene, eye, 1.2, 3.8, spacing=0.15, seed=13, keep=on_yard)
    scene.upright(
        scene.beyond_picture(
            straw.paint(random.choice(("straw", "#E5B94E", "butter", "#D9A24A"))).rotate(z=random.uniform(-80, 80)).move(x, y)
            for x, y in strewn
        )
    )
    scene.spot("PrincessStable", 0, 0.55)
    scene.spot("HorseA", -1.35, 0.5, 0, 58)
    scene.spot("HorseB", 1.35, 0.5, 0, -58)
    for index, x in enumerate((-0.54, -0.18, 0.18, 0.54)):
        scene.spot(f"Carrot{index + 1}", x, -0.85, BED_HEIGHT + 0.13)
    for horse, side in (("A", -1), ("B", 1)):
        scene.spot(f"Brush{horse}", 1.12 * side, -0.9, STOOL_HEIGHT)
        for index in range(2):
            scene.spot(f"Rosette{horse}{index + 1}", (1.15 + 0.6 * index) * side, POSTS - 0.12, 2.2)
    scene.spot("Hen", -1.85, -0.55, BALE_HEIGHT * 0.7, 30)
    scene.spot("Bucket", 1.75, 0.05)
    scene.spot("WeatherVane", 2.35, 0.85, 1.4)
    return scene


def _boards(width, height, count, colour):
    pitch = width / count
    return join(
        surface(lambda u, v: ((i + u) * pitch - width / 2, 0, v * height), 1, 2).paint(
            shade(colour, (0, 0.07, -0.06)[i % 3])
        )
        for i in range(count)
    )


def _building(scene):
    post = rounded_box(0.16, 0.16, EAVES).move(z=EAVES / 2)
    side = _boards(BACK - POSTS, EAVES + 0.3, 3, "#EDBE88")
    side = join(side, side.rotate(z=180).move(y=0.05)).rotate(z=90).move(-HALF_WIDTH, (POSTS + BACK) / 2)
    scene.shell(
        _boards(2 * HALF_WIDTH, EAVES + 0.9, 16, "#EDBE88").move(y=BACK),
        side.mirrored(),
        _roof(),
        join(
            post.move(HALF_WIDTH, POSTS).mirrored(),
            post.move(0.62, POSTS).mirrored(),
            rounded_box(2 * HALF_WIDTH + 0.3, 0.14, 0.24).move(0, POSTS, 2.22),
        ).paint(masonry.TRIM),
    )

    brace = masonry.moulding(arc(0.42, 90, 180, 5, (0.42, 1.72)), 0.05).paint(masonry.TRIM)
    frame, pane = masonry.room_window(0.6, 0.72)
    horseshoe = masonry.moulding(arc((0.12, 0.14), 125, 415, 9), 0.032).paint("gold")
    door = join(
        slab(arch_outline(0.95, 1.9)).paint(shade("teal", 0.05)),
        masonry.moulding(arch_outline(0.95, 1.9), 0.05).paint(masonry.TRIM),
        (rectangle(0.015, 1.7, x, 0.85).paint("deep_teal").move(y=-0.005) for x in (-0.24, 0, 0.24)),
        slab(heart_outline(0.14, 14)).paint("cream").move(0, -0.01, 1.52),
    )
    scene.shell(door.move(y=BACK - 0.02))
    scene.furnish(
        join(
            brace.move(0.66, POSTS),
            brace.scale(-1, 1, 1).move(HALF_WIDTH - 0.04, POSTS),
            frame.move(1.7, BACK, 1.2),
            _fence(5, "teal").scale(1.05, 1, 1.15).move(1.68, POSTS + 0.15),
        ).mirrored(),
        horseshoe.move(0, POSTS - 0.1, 2.2),
    )
    scene.glow(pane.move(1.7, BACK, 1.2).mirrored())


def _roof():
    width, stripes, colours = 2 * HALF_WIDTH + 0.7, 13, ("rose", "#FFF6EA")

    def slope(u, v):
        return (u - 0.5) * width, POSTS - 0.4 + v * 1.6, EAVES + 0.05 + np.sin(v * np.pi / 2) * 0.95

    awning = surface(slope, stripes, 3).paint_faces(lambda c: colours[int((c[0] / width + 0.5) * stripes) % 2])
    gable = slab(
        [(-y, z) for _, y, z in (slope(0, v) for v in np.linspace(0, 1, 4))] + [(-BACK - 0.2, EAVES)]
    ).two_sided()
    return join(
        awning,
        surface(slope, 1, 3).flip().paint("blush"),
        masonry.scallops(width, stripes, 0.17, colours, 5).move(0, POSTS - 0.4, EAVES + 0.05),
        gable.rotate(z=-90).move(x=-HALF_WIDTH).mirrored().paint("#EDBE88"),
    )


def _ground(scene):
    yard = lathe([(1, 0), (0.7, 0), (0.35, 0), (0, 0)], 26).scale(*YARD[:2], 1).move(0, YARD[2], 0.002)
    scene.shell(yard.paint("sand"))
    random = Random(3)
    for _ in range(26):
        cobble = slab(circle_outline((random.uniform(0.12, 0.2), random.uniform(0.1, 0.14)), 7))
        scene.furnish(
            furniture.lying(cobble, 0.004 + random.random() * 0.003)
            .paint(mix("#EBC9A0", "cream", random.random()))
            .move(random.uniform(-2.2, 2.2), random.uniform(-1.3, 0.6))
        )
    for _ in range(70):
        straw = furniture.lying(rectangle(0.24, 0.02), 0.009).paint(random.choice(("straw", "#E5B94E", "butter")))
        scene.furnish(
            straw.rotate(z=random.uniform(-60, 60)).move(random.uniform(-2.6, 2.6), random.triangular(-0.4, 2, 1.2))
        )


def _bale():
    hay = rounded_box(0.75, 0.5, BALE_HEIGHT, 0.09).move(z=BALE_HEIGHT / 2).gradient("#E5B94E", "straw", "butter")
    twine = tube(
        [(0.18, -0.25, 0), (0.18, -0.25, 0.34), (0.18, -0.16, BALE_HEIGHT), (0.18, 0.2, BALE_HEIGHT)],
        0.016,
        3,
        caps=False,
    )
    return hay + twine.mirrored().paint("terracotta")


def _haystack():
    tiers = (
        lathe([(r, z), (r * 0.85, z + 0.3), (r * 0.45 * (z < 0.6), z + 0.52)], 12)
        .ripple(6, 0.07, top=0)
        .gradient("#E5B94E", "butter")
        for r, z in ((0.65, 0), (0.55, 0.33), (0.38, 0.66))
    )
    return join(tiers)


def _stool():
    return lathe([(0.25, 0), (0.21, 0.06), (0.21, STOOL_HEIGHT - 0.02), (0.19, STOOL_HEIGHT)], 10).gradient(
        "dark_wood", "wood"
    ) + lathe([(0.19, STOOL_HEIGHT), (0, STOOL_HEIGHT)], 10).paint(
        lambda p: "#F3D2A2" if np.hypot(p[0], p[1]) > 0.1 else "wood"
    )


def _carrot_bed():
    hearts = join(slab(heart_outline(0.045, 10)).move(x, -0.183, 0.1) for x in (-0.36, 0, 0.36))
    return join(
        rounded_box(1.5, 0.36, BED_HEIGHT, 0.04).move(z=BED_HEIGHT / 2).gradient("deep_teal", "teal"),
        hearts,
        furniture.lying(rectangle(1.38, 0.24), BED_HEIGHT + 0.003).paint("#7D5238"),
    )


def _fence(pickets, colour):
    pitch = 0.38
    picket = slab(arch_outline(0.2, 0.8, 5), 0.05, back=False)
    rails = join(rectangle(pickets * pitch, 0.09, z=z) for z in (0.22, 0.55)).move(y=0.03)
    return join(picket.move(x=(i - (pickets - 1) / 2) * pitch) for i in range(pickets)).paint(colour) + rails.paint(
        shade(colour, 0.15)
    )
