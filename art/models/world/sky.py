"""Sky and sea by day and at evening. All of it is unlit."""

from random import Random

import numpy as np

from kit import UNLIT, Model, arc, circle_outline, join, lathe, loft, shade, slab, star_outline

from .island import COAST_SEGMENTS, RADIUS, SEA_LEVEL, coast
from .layout import PLAN_TO_MODEL

DOME = 140
ELEVATIONS = (0, 3, 8, 15, 35, 90)
DAY = dict(
    sky=("#FFF4E4", "#FDEBEA", "#CDEBFA", "#94D3F7", "#78BFF2", "#6FB4F0"),
    sea=("#8DE3E6", "#63C9E6", "#8BD6F0", "#E6F3F2"),
    cloud=("#E3DCF5", "#FFFFFF", "#FFFFFF"),
)
EVENING = dict(
    sky=("#FFD9A0", "#FBAFA8", "#C78FD0", "#8571C6", "#544C9E", "#3F3C85"),
    sea=("#8FA8DE", "#6F7FCB", "#A48BD0", "#F7C2AC"),
    cloud=("#FFC2B0", "#E7A9D2", "#C9A0DD"),
)


def build():
    model = Model("sky")
    drift = model.clip("Drift", 24)
    for name, colours, extras in (("Day", DAY, _rainbow()), ("Evening", EVENING, _night_lights())):
        top = model.add(f"Sky{name}")
        top.add(f"Dome{name}", join(_dome(colours), extras).transform(PLAN_TO_MODEL), material=UNLIT)
        clouds = top.add(f"Clouds{name}")
        for index, bank in enumerate(_cloud_banks(colours["cloud"])):
            clouds.add(f"Clouds{name}{index + 1}", bank.transform(PLAN_TO_MODEL), material=UNLIT)
        drift.turn(clouds, lambda t: (0, 0, 1.2 * np.sin(2 * np.pi * t)))
    return model


def _dome(colours):
    def bands(profile, values):
        return join(
            lathe(profile[i : i + 2], 20).paint(
                lambda p: values[i + (np.hypot(np.hypot(p[0], p[1]) - profile[i][0], p[2] - profile[i][1]) > 0.01)]
            )
            for i in range(len(profile) - 1)
        ).flip()

    sky = [(DOME * np.cos(e), SEA_LEVEL + DOME * np.sin(e)) for e in np.radians(ELEVATIONS)]
    sea = [(r, SEA_LEVEL) for r in (RADIUS - 1, RADIUS + 9, 65, DOME)]
    random = Random(2)
    ripple = slab(circle_outline((1, 0.12), 6)).rotate(x=-90).paint(shade(colours["sea"][0], -0.3))
    ripples = (
        ripple.scale(random.uniform(0.7, 1.6)).move(0, -random.uniform(18, 36), SEA_LEVEL + 0.04).rotate(z=i * 137.5)
        for i in range(40)
    )
    foam = lathe([(RADIUS + 1.3, SEA_LEVEL + 0.03), (RADIUS + 0.7, SEA_LEVEL + 0.03)], COAST_SEGMENTS)
    return join(
        bands(sky, colours["sky"]),
        bands(sea, colours["sea"]),
        ripples,
        coast(foam).paint(shade(colours["sea"][0], -0.75)),
    )


def _cloud_banks(colours):
    """Six groups round the horizon, so that most are culled."""
    random = Random(11)
    puffs = [(-1.5, 0.5), (-0.75, 0.85), (0.2, 1.1), (1.1, 0.75), (1.75, 0.45)]
    outline = join(slab(arc(r, -20, 200, 11, (x, r * 0.34))).move(y=-0.02 * i) for i, (x, r) in enumerate(puffs))
    cloud = outline.gradient(*colours)
    for bank in range(6):
        yield join(
            cloud.scale(random.choice((-1, 1)) * size * 1.15, 1, size)
            .rotate(z=180)
            .move(0, -distance, height + random.uniform(-2, 2))
            .rotate(z=bank * 60 + offset)
            for offset, distance, height, size in ((27, 105, 22, 4.4), (42, 115, 9, 3.6), (14, 118, 2, 2.6))
        )


def _rainbow():
    """Behind the castle, as seen from the front."""
    stripes = ("#FFB3C1", "#FFD2A6", "#FFF2B0", "#C4EFC0", "#B3E0FA", "#D3C2F5")
    return join(
        loft(
            [
                [(x, 124, z + SEA_LEVEL - 26) for x, z in arc(radius, 156, 24, 21)]
                for radius in (62 - 1.7 * (i + 1), 62 - 1.7 * i)
            ],
            closed=False,
        )
        .paint(stripe)
        .tint(DAY["sky"][0], lambda p: 1 - p[2] / 16)
        for i, stripe in enumerate(stripes)
    )


def _night_lights():
    random = Random(4)
    star = slab(star_outline(1, 0.4, 4)).paint("#FFF6C9")
    crescent = (
        slab([*arc(1, 60, 300, 11), *arc(0.87, 270, 90, 9, (0.5, 0))[1:-1]]).paint("#FFF3C4").scale(3.2).rotate(y=-25)
    )

    def hang(shape, bearing, elevation):
        return shape.rotate(z=180).move(y=-DOME * 0.93).rotate(x=-elevation, z=bearing)

    return join(
        hang(crescent, 186, 3.4),
        (hang(star.scale(random.uniform(0.5, 1.0)), i * 137.5, random.uniform(3.5, 18)) for i in range(70)),
    )
