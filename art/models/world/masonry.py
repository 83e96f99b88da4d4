"""Walls, windows, roofs and towers."""

from random import Random

import numpy as np

from kit import (
    Shape,
    arc,
    arch_outline,
    circle_outline,
    join,
    lathe,
    leaf_outline,
    loft,
    mix,
    rounded_box,
    shade,
    slab,
    sphere,
    surface,
    tube,
)

WALL = ("#FFE0C4", "#FFF1D6", "#FFF6E0")  # from the foot up
STONE = "#F1D3BE"
TRIM = "#FFFDF6"
DARK_PANE = ("#7FC4EE", "#6F7FD0")
DAYLIGHT = ("#FFF6D6", "#CDEDFB", "#8FD0F7")


def rectangle(width, height, x=0, z=0):
    """A decal, centred on (x, z)."""
    return slab(np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * (width / 2, height / 2) + (x, z))


def outside(shape, radius, bearing=0):
    """Wraps a front-facing shape round the outside of a tower."""
    x, y, z = shape.points.T
    angle = x / radius + np.radians(bearing)
    return Shape(
        np.stack([(radius - y) * np.sin(angle), (y - radius) * np.cos(angle), z], axis=1),
        shape.triangles,
        shape.colours,
    )


def inside(shape, radius, angle=0):
    """Wraps a front-facing shape on a round room's wall, `angle` to the right of the far side."""
    return outside(shape, -radius, -angle)


def arch_curve(width, height, count=13):
    """A broad, round-shouldered opening, from its left foot to its right."""
    circle = arc(1, 180, 0, count)
    return np.sign(circle) * np.round(np.abs(circle), 9) ** (0.5, 0.55) * (width / 2, height)


def pierced_wall(width, height, opening, side_columns=1):
    """A flat wall with an arch_curve() cut out of its foot."""
    left = [(x, 0) for x in np.linspace(-width / 2, opening[0][0], side_columns + 1)[:-1]]
    foot = [*left, *opening, *[(-x, 0) for x, _ in left[::-1]]]
    return loft([[(x, 0, z + (height - z) * v) for x, z in foot] for v in (0, 0.5, 1)], closed=False)


def moulding(outline, radius, sides=4):
    """A round bead along a flat outline."""
    return tube([(x, 0, z) for x, z in outline], radius, sides, caps=False)


def window(width, height, frame=TRIM, pane=DARK_PANE):
    """A cheap arched window for seeing from afar."""
    border = width * 0.17
    return join(
        slab(arch_outline(width + 2 * border, height + 2 * border, 6)).paint(frame).move(0, -0.03, -border),
        slab(arch_outline(width, height, 6)).gradient(*pane).move(y=-0.045),
        join(rectangle(width * 0.09, height * 0.97, z=height * 0.48), rectangle(width, width * 0.09, z=height * 0.55))
        .paint(frame)
        .move(y=-0.06),
    )


def room_window(width, height, frame=TRIM):
    """(frame with sill, pane with a view of hills) for seeing from close by."""
    outline = arch_outline(width, height, 9)
    bars = join(rectangle(0.035, height, z=height / 2), rectangle(width, 0.035, z=height - width / 2)).move(y=-0.09)
    woodwork = join(moulding(outline, 0.06).move(y=-0.07), bars, rounded_box(width + 0.3, 0.34, 0.08).move(y=-0.12))
    hill = slab(arc((width / 2, height * 0.2), 0, 180, 7)).gradient("#8FD38A", "#C5ECA0").move(y=-0.06)
    cloud = join(slab(arc(r * width, 0, 180, 6, (x * width, height * 0.42))) for x, r in ((-0.26, 0.1), (-0.1, 0.15)))
    return woodwork.paint(frame), join(slab(outline).gradient(*DAYLIGHT).move(y=-0.05), hill, cloud.move(y=-0.06))


def stones(count, width, low, high, seed=0, size=0.24):
    """A scatter of stones showing through the plaster."""
    random = Random(seed)
    stone = slab(np.array([(-1, 0), (-0.8, -0.45), (0.8, -0.45), (1, 0), (0.8, 0.45), (-0.8, 0.45)]) * size)
    return join(
        stone.paint(mix(STONE, "blush", random.random() * 0.6)).move(
            ((i + 0.5) / count - 0.5) * width, -0.02, low + (i * 0.618 + random.random() * 0.2) % 1 * (high - low)
        )
        for i in range(count)
    )


def ivy(width, height, count, seed=0, size=0.15):
    """A climbing rose that narrows as it rises."""
    random = Random(seed)
    leaves = []
    for i in range(count):
        rise = (i / count) ** 1.3
        x = random.uniform(-0.5, 0.5) * width * (1.1 - rise) + np.sin(rise * 6 + seed) * width * 0.2
        if i % 5 == 4:
            leaf = slab(circle_outline(size * 0.6, 7)).paint(random.choice(("rose", "blush"))).move(y=-0.05)
        else:
            leaf = slab(leaf_outline(size * 2.2, size * 1.6, 6)).move(z=-size).gradient("leaf", "grass")
        leaves.append(
            leaf.rotate(y=random.uniform(130, 230)).move(x, -0.04 - 0.04 * random.random(), rise * height + size)
        )
    return join(leaves)


def scallops(width, count, drop, colours, steps=4):
    """A hanging row of half rounds, as on an awning."""
    half = width / count / 2
    scallop = slab(arc((half, drop), 180, 360, steps + 1))
    return join(scallop.paint(colours[i % len(colours)]).move(x=(2 * i + 1) * half - width / 2) for i in range(count))


def finial(size):
    return lathe(np.array([(0.45, -0.5), (0.3, 0.2), (0.9, 0.9), (0.25, 1.6), (0, 3.2)]) * size, 5).paint("gold")


def cone_roof(radius, height, colour, segments=12, tiers=3):
    """A flared witch's-hat roof in overlapping tiers, with a gold tip."""

    def reach(t):
        return radius * (0.62 * (1 - t) + 0.38 * (1 - t) ** 3.2)

    parts = [lathe([(radius * 0.7, -0.02), (radius, 0)], segments).paint(shade(colour, 0.35))]
    levels = np.linspace(0, 1, tiers + 1) ** 1.25
    for low, high in zip(levels, levels[1:]):
        lip = radius * 0.045 * (low > 0)
        tier = lathe([(reach(low) + lip, low * height - lip), (reach(high), high * height)], segments)
        parts.append(tier.gradient(shade(colour, -0.12 - 0.1 * low), shade(colour, 0.14)))
    return join(parts, finial(0.1 + radius * 0.06).move(z=height * 0.97))


def pennant(length, colour):
    """Flies to the right of the origin."""

    def cloth(u, v):
        return u * length, np.sin(u * 7) * length * 0.08, ((v - 0.5) * 0.45 * (1 - u) + 0.06 * np.sin(u * 7)) * length

    return surface(cloth, 5, 1).gradient(colour, shade(colour, -0.2), axis="x").two_sided()


def flagpole(height):
    return tube([(0, 0, 0), (0, 0, height)], 0.035, 3, caps=False).paint("gold")


def tower_body(radius, height, windows, corbelled=False, segments=10):
    """A shaft that swells into a lookout storey. `windows` lists (bearing, height) on the shaft."""
    head, neck = radius * 1.2, height - radius * 1.55
    foot = [(0, -radius * 1.7), (radius * 0.6, -radius * 0.9)] if corbelled else [(radius * 1.15, 0)]
    shaft = lathe([*foot, (radius, 0 if corbelled else 0.9), (radius, neck - radius * 0.35)], segments).gradient(*WALL)
    collar = lathe([(radius, neck - radius * 0.35), (head * 1.06, neck), (head, neck + radius * 0.18)], segments)
    lookout = lathe([(head, neck + radius * 0.18), (head, height)], segments).gradient(WALL[2], WALL[0])
    pane = window(radius * 0.42, radius * 0.75, "rose")
    return join(
        shaft,
        collar.paint("rose"),
        lookout,
        outside(pane.move(z=neck + radius * 0.45), head).around(3),
        (outside(window(radius * 0.48, radius * 0.95).move(z=z), radius, bearing) for bearing, z in windows),
    )


def merlons(count, width, colour=TRIM):
    """A row of round-topped battlements."""
    size = width / count * 0.62
    merlon = slab(arch_outline(size, size * 1.05, 4), 0.26).keep(lambda _, normal: normal[2] > -0.9).paint(colour)
    return join(merlon.move(x=(i + 0.5) / count * width - width / 2) for i in range(count))


def balustrade(width, count, height=0.6, sides=4):
    """Straight; wrap it with outside() or inside()."""
    baluster = lathe(np.array([(0.07, 0), (0.13, 0.3), (0.05, 0.7), (0.08, 1)]) * height, sides)
    places = np.linspace(-width / 2, width / 2, count)
    rail = tube([(x, 0, height) for x in np.linspace(-width / 2, width / 2, count // 2 + 1)], 0.07, 4)
    knobs = sphere(0.11, 6, 4).move(width / 2, 0, height + 0.12).mirrored().paint("gold")
    return join(baluster.move(x=x) for x in places).paint(TRIM) + rail.paint("blush") + knobs
