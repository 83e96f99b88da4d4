"""What an upright window sees of the outdoor scenes above and below the picture of a wide one: what flies in the sky,
and the meadow before the scene.

Each piece in the sky is placed by where its scene's view sees it: a bearing to the right of the view's axis, a height
in degrees above the horizon and a distance, all from the view's eye (which Scene.view returns), in the stage space of
the scene.
"""

from random import Random

import numpy as np

from kit import arc, circle_outline, ellipsoid, flower_outline, join, slab, star_outline, tube

from . import furniture, island, plants
from .furniture import PARTY

LOWEST = 9  # degrees above the horizon: a wide window's picture ends a little below
HIGHEST = 56


def place(shape, eye, bearing, height, distance):
    """Turned to face the eye."""
    across, up = np.radians(bearing), np.radians(height)
    flat = distance * np.cos(up)
    spot = eye + (flat * np.sin(across), flat * np.cos(across), distance * np.sin(up))
    return shape.rotate(z=-bearing).move(*spot)


def scatter(eye, count, seed, distances, reach=27, heights=(LOWEST, HIGHEST)):
    """(bearing, height, distance) for each of `count` pieces, spread over the sky with a little jitter, and closer
    together low down, where the sky is seen in any upright window."""
    random = Random(seed)
    columns = max(1, round(np.sqrt(count * 2 * reach / (heights[1] - heights[0]))))
    rows = -(-count // columns)
    for index in range(count):
        column, row = index % columns, index // columns
        bearing = -reach + (column + random.uniform(0.15, 0.85)) * 2 * reach / columns
        height = heights[0] + ((row + random.uniform(0.15, 0.85)) / rows) ** 1.4 * (heights[1] - heights[0])
        yield bearing, height, random.uniform(*distances)


def balloons(eye, count, seed):
    """A party's balloons, let go and drifting up, one shape to a balloon."""
    random = Random(seed)
    parts = []
    for index, spot in enumerate(scatter(eye, count, seed, (7, 16))):
        colour = PARTY[index % len(PARTY)]
        sway = random.uniform(-0.08, 0.08)
        balloon = join(
            ellipsoid(0.2, 0.2, 0.25, 8, 6).gradient(colour, "white").move(z=0.25),
            slab(circle_outline(0.035, 5)).paint(colour).move(0, -0.01, -0.01),
            tube([(0, 0, 0), (sway, 0, -0.25), (-sway, 0, -0.5)], 0.008, 3, caps=False).paint("white"),
        )
        parts.append(place(balloon, eye, *spot))
    return parts


def birds(eye, count, seed, colour="#6A6FA8", distances=(9, 20), beyond=1, **spread):
    """Little birds, wings up or down; `spread` as for scatter. Each is `beyond` times as far and as big, which looks
    the same from the eye, so that a room's birds fly behind the castle instead of over its walls."""
    random = Random(seed)
    parts = []
    for bearing, height, distance in scatter(eye, count, seed + 1, distances, **spread):
        lift = random.choice((0.09, -0.04))
        wing = [(0, 0), (0.16, lift + 0.05), (0.3, lift), (0.16, lift + 0.015), (0.02, -0.03)]
        bird = join(slab(wing), slab([(-x, z) for x, z in wing])).paint(colour)
        parts.append(place(bird.rotate(y=random.uniform(-15, 15)).scale(beyond), eye, bearing, height, distance * beyond))
    return join(parts)


# How much further than drawn a room's birds fly: the castle stands at most 30 m from a room's eye, the sky 140 m.
BEHIND_THE_CASTLE = 4.5


def clouds(eye, count, seed, colours=("#E3DCF5", "#FFFFFF")):
    """Small round clouds, nearer than the sky's own, one shape to a cloud."""
    random = Random(seed)
    puffs = [(-0.5, 0.3), (-0.15, 0.45), (0.25, 0.38), (0.55, 0.25)]
    outline = join(slab(arc(r, -20, 200, 9, (x, r * 0.3))).move(y=-0.01 * i) for i, (x, r) in enumerate(puffs))
    cloud = outline.gradient(*colours)
    return [place(cloud.scale(random.uniform(1.4, 2.4)), eye, *spot) for spot in scatter(eye, count, seed + 2, (24, 34))]


def kites(eye, seed):
    """Two diamond kites with bows on their tails, one shape to a kite."""
    random = Random(seed)
    parts = []
    for index, spot in enumerate(((-14, 30, 13), (17, 24, 15))):
        colours = (PARTY[index * 2], PARTY[index * 2 + 3])
        diamond = join(
            slab([(0, 0.45), (-0.3, 0.1), (0, 0)]).paint(colours[0]),
            slab([(0, 0.45), (0.3, 0.1), (0, 0)]).paint(colours[1]),
            slab([(0, 0), (-0.3, 0.1), (0, -0.35)]).paint(colours[1]),
            slab([(0, 0), (0.3, 0.1), (0, -0.35)]).paint(colours[0]),
        )
        tail = [(0.12 * np.sin(t * 5), 0, -0.35 - 0.4 * t) for t in np.linspace(0, 2, 9)]
        bows = join(
            slab([(-0.07, 0.04), (0.07, -0.04), (0.07, 0.04), (-0.07, -0.04)]).paint(PARTY[(i + index) % 6]).move(*p)
            for i, p in enumerate(tail[2::2])
        )
        kite = join(diamond, tube(tail, 0.008, 3, caps=False).paint("white"), bows)
        parts.append(place(kite.rotate(y=random.uniform(-20, 20)), eye, *spot))
    return parts


def each_sky_lantern(eye, count, seed, **spread):
    """Paper lanterns rising into the evening, each with its glow, one shape to a lantern. Unlit."""
    random = Random(seed)
    parts = []
    for spot in scatter(eye, count, seed, (8, 18), **spread):
        glow = random.choice(("#FFD27A", "#FFC2A0", "#FFE7A3"))
        lantern = join(
            slab([(x, z) for x, z in ((-0.11, 0), (0.11, 0), (0.16, 0.18), (0.13, 0.3), (-0.13, 0.3), (-0.16, 0.18))])
            .gradient("#FFF3C8", glow),
            slab(circle_outline(0.05, 6)).paint("#FFF8E0").move(0, -0.01, 0.07),
        )
        parts.append(place(lantern, eye, *spot))
    return parts


def stars(eye, count, seed, colour="#FFF6C9", **spread):
    """Twinkles of the evening sky between the sky's own stars. Unlit."""
    random = Random(seed)
    star = slab(star_outline(1, 0.4, 4)).paint(colour)
    return join(
        place(star.scale(random.uniform(0.12, 0.3)), eye, *spot)
        for spot in scatter(eye, count, seed + 3, (30, 40), **spread)
    )


def ground_places(scene, eye, near, far, reach=32, spacing=0.27, seed=0, keep=lambda x, y: True):
    """Places on the ground between two distances from the eye, on a jittered grid, where `keep` allows."""
    random = Random(seed)
    places = []
    for y in np.arange(eye[1] + near, eye[1] + far, spacing):
        for x in np.arange(-far, far, spacing):
            x, y_ = x + random.uniform(-0.4, 0.4) * spacing, y + random.uniform(-0.4, 0.4) * spacing
            distance, bearing = np.hypot(x - eye[0], y_ - eye[1]), np.degrees(np.arctan2(x - eye[0], y_ - eye[1]))
            if near <= distance <= far and abs(bearing) <= reach and keep(x, y_):
                places.append((x, y_))
    return places


def meadow_before(scene, eye, near, far, z=0, seed=0, keep=lambda x, y: True):
    """Flowers and grass on the lawn between two distances from the eye, where `keep` allows and off the paths, and
    pebbles on the paths."""
    def beside_paths(x, y, margin):
        return island.is_off_paths(scene.stage.point((x, y, 0)), margin)

    on_lawn = ground_places(scene, eye, near, far, seed=seed, keep=lambda x, y: keep(x, y) and beside_paths(x, y, 0.2))
    on_path = ground_places(
        scene, eye, near, far, spacing=0.3, seed=seed + 1, keep=lambda x, y: keep(x, y) and not beside_paths(x, y, -0.2)
    )
    # The clover reaches on up to the wide picture.
    in_clover = ground_places(
        scene,
        eye,
        near,
        far + 1,
        reach=60,
        spacing=0.16,
        seed=seed + 2,
        keep=lambda x, y: keep(x, y) and scene.in_reach((x, y, z)) and beside_paths(x, y, 0.06),
    )
    return join(
        plants.meadow(on_lawn, seed).move(z=z),
        scene.beyond_picture(piece.move(z=z) for piece in clover(in_clover, seed)),
        pebbles(on_path, seed, z=0.005).move(z=z),
    )


def clover(places, seed):
    """Daisies and clover leaves in the grass, lying low, one piece for each place."""
    random = Random(seed)
    daisy = furniture.lying(slab(flower_outline(0.045, 5, 0.45, 2)), 0.006).paint("white") + furniture.lying(
        slab(circle_outline(0.016, 5)), 0.008
    ).paint("butter")
    leaf = furniture.lying(slab(circle_outline(0.022, 5)), 0.005)
    trefoil = join(leaf.move(0.02 * np.sin(a), 0.02 * np.cos(a)) for a in np.radians((0, 120, 240)))
    greens = ("#7CC46A", "#A5DB84", "#5DAE5A")
    return [
        (daisy if random.random() < 0.4 else trefoil.paint(random.choice(greens)))
        .scale(random.uniform(0.8, 1.3))
        .rotate(z=random.uniform(0, 120))
        .move(x, y)
        for x, y in places
    ]


def pebbles(places, seed, z=0.004, colours=("#EBC9A0", "#F5DDB8", "#D9B48A")):
    """Flat stones, each a little different."""
    random = Random(seed)
    return join(
        furniture.lying(slab(circle_outline((random.uniform(0.06, 0.11), random.uniform(0.05, 0.08)), 6)), z)
        .paint(random.choice(colours))
        .rotate(z=random.uniform(0, 180))
        .move(x, y)
        for x, y in places
    )
