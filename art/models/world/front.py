"""What an upright window sees from the front of the castle above and below the castle: the sky over it and the sea
before the island, by day and at evening. The game shows it only in a window narrower than 16:9.

Everything is placed by where the front of the ring sees it: a bearing to the right of the axis and an elevation above
the horizon (or a depression below it, for the sea), in degrees from the eye. Such a window shows the castle as wide as
it allows, so it sees about 13 degrees to either side (20 where a room beside the castle widens the picture), and
from 9 degrees above the horizon (the top pennant) up to about 22, and from 25 degrees below it (the beach) down to
about 38.
"""

from random import Random

import numpy as np

from kit import (UNLIT, WHITE, Model, Shape, arc, circle_outline, cone, cylinder, ellipsoid, join, lathe, shade, slab,
                 sphere, star_outline, tube)

from . import masonry, upright
from .island import SEA_LEVEL
from .layout import PLAN_TO_MODEL, ring_point

EYE = ring_point(0)
ABOVE_SEA = EYE[2] - SEA_LEVEL
REACH = 22  # degrees to either side, for the widest picture
HIGHER = 15  # degrees above the horizon, from where the sky is higher up
FURTHER = 31  # degrees below the horizon, from where the sea is further out

TIMES = {
    "Day": dict(
        crest="#E9FBFA", cloud=("#D9D3F3", "#FFFFFF"), bird="#7880BC",
        balloons=(("rose", "cream"), ("teal", "butter"), ("lilac", "white")), glow="#FFE7A3",
    ),
    "Evening": dict(
        crest="#C9CFF6", cloud=("#C9A0DD", "#FFC2B0"), bird="#4B4A86",
        balloons=(("deep_rose", "blush"), ("deep_teal", "mint"), ("deep_lilac", "lilac")), glow="#FFD27A",
    ),
}


def build():
    model = Model("front")
    for name, colours in TIMES.items():
        top = model.add(f"Front{name}")
        evening = name == "Evening"
        # Nearer the castle, which every upright window sees, and further from it, which only the narrowest do: each
        # its own pair of draws, so that a wider window culls the second. The things that read only whole, such as a
        # balloon or a boat, are pieces of their own, which the game shows only where the window shows all of them, and
        # so are the clouds, which it shows where it shows at least half of one.
        for group, (parts, pieces, clouds_) in (
            (f"Above{name}", sky(colours, evening)),
            (f"Below{name}", sea(colours, evening)),
        ):
            node = top.add(group)
            for parent, (lit, glowing) in zip((node, node.add("Further")), parts):
                parent.add("Upright", _transform(lit), material=WHITE)
                parent.add("UprightGlow", _transform(glowing), material=UNLIT)
            for holder, shapes in (("Pieces", pieces), ("Clouds", clouds_)):
                if not shapes:
                    continue
                holder = node.add(holder)
                for piece, (lit, glowing) in shapes.items():
                    piece = holder.add(piece)
                    piece.add("Upright", _transform(lit), material=WHITE)
                    piece.add("UprightGlow", _transform(glowing), material=UNLIT)
    model.bake_occlusion([node for node in model.walk() if node.name == "Upright"], reach=0.3, strength=0.4)
    return model


def sky(colours, evening):
    """(lit, unlit) low in the sky and high in it, the pieces and the clouds: {name: (lit, unlit)}."""
    low, high = dict(reach=REACH, heights=(10, HIGHER)), dict(reach=REACH - 4, heights=(HIGHER, 19.5))
    if evening:
        glowing = [upright.stars(EYE, 10, 6, **low), upright.stars(EYE, 16, 8, **high)]
        lanterns = [*upright.each_sky_lantern(EYE, 14, 5, **low), *upright.each_sky_lantern(EYE, 10, 7, **high)]
        pieces = {f"Lantern{index + 1}": ((), lantern) for index, lantern in enumerate(lanterns)}
    else:
        glowing = [(), ()]
        pieces = {"Sun": ((), sun())}
    flying = [*hot_air_balloons(colours, evening, high=False), *hot_air_balloons(colours, evening, high=True)]
    pieces.update((f"Balloon{index + 1}", (balloon, ())) for index, balloon in enumerate(flying))
    kites_ = [*kites(evening, high=False), *kites(evening, high=True)]
    pieces.update((f"Kite{index + 1}", (kite, ())) for index, kite in enumerate(kites_))
    puffs = [*clouds(colours["cloud"], 9, 3, **low), *clouds(colours["cloud"], 8, 4, **high)]
    return (
        (
            ((), join(birds(colours, 6 if evening else 12, 7, **low), glowing[0])),
            ((), join(birds(colours, 4 if evening else 8, 9, **high), glowing[1])),
        ),
        pieces,
        {f"Cloud{index + 1}": ((), cloud) for index, cloud in enumerate(puffs)},
    )


def sea(colours, evening):
    """(lit, unlit) near the beach and further out, the pieces and no clouds: {name: (lit, unlit)}."""
    lamps_ = lamps(colours["glow"]) if evening else {}
    pieces = {
        "Lighthouse": (lighthouse_rock(), lamps_.get("Lighthouse", ())),
        "SailingBoat": (sailing_boat(), lamps_.get("SailingBoat", ())),
        "RowingBoat": (rowing_boat(), lamps_.get("RowingBoat", ())),
        "Ducks": (ducks(), ()),
        "Fish": ((), leaping_fish()),
    }
    pieces.update((f"Buoy{index + 1}", (buoys((spot,)), ())) for index, spot in enumerate(((3, 27.2), (-11, 35))))
    # The sea hides what lies under it, and a piece counts as whole by the box round what it draws.
    pieces = {name: (_above_sea(lit), glowing) for name, (lit, glowing) in pieces.items()}
    return (((), waves(colours, 25.2, FURTHER)), ((), waves(colours, FURTHER, 39))), pieces, {}


def _above_sea(shape):
    shape = join(shape)
    return shape.keep(lambda centre, normal: centre[2] > SEA_LEVEL - 0.02) if len(shape.triangles) else shape


def _transform(*shapes):
    return join(shapes).transform(PLAN_TO_MODEL)


def on_sea(bearing, depression, height=0.0):
    """The point of the sea that the eye sees there."""
    distance = ABOVE_SEA / np.tan(np.radians(depression))
    across = np.radians(bearing)
    return EYE + (distance * np.sin(across), distance * np.cos(across), -ABOVE_SEA + height)


def facing(shape, bearing):
    """Turned to face the eye from that bearing."""
    return shape.rotate(z=-bearing)


# The sky


def sun():
    """A smiling sun high to the left, with its rays."""
    face = join(
        slab(circle_outline(1, 18)).gradient("gold", "butter"),
        slab(star_outline(1.45, 0.78, 14)).paint("#FFD66B").move(y=0.02),
        (slab(circle_outline((0.11, 0.15), 8)).paint("ink").move(x, -0.02, 0.12) for x in (-0.34, 0.34)),
        (slab(circle_outline(0.045, 5)).paint("white").move(x, -0.03, 0.18) for x in (-0.31, 0.37)),
        (slab(circle_outline((0.17, 0.1), 8)).paint("#FFA8A0").move(x, -0.02, -0.16) for x in (-0.55, 0.55)),
        slab([*arc(0.36, 200, 340, 8, (0, -0.08)), *arc(0.27, 330, 210, 7, (0, -0.06))]).paint("deep_rose")
        .move(y=-0.02),
    )
    return upright.place(face.scale(2.4), EYE, -3, 16, 60)


def clouds(colours, count, seed, **spread):
    """Round clouds of five puffs, shaded beneath: one shape to a cloud."""
    random = Random(seed)
    puffs = [(-0.62, 0.28), (-0.3, 0.45), (0.08, 0.55), (0.45, 0.4), (0.72, 0.25)]
    parts = []
    for bearing, height, distance in upright.scatter(EYE, count, seed, (38, 52), **spread):
        shape = join(slab(arc(r, -25, 205, 7, (x, r * 0.3))).move(y=-0.01 * i) for i, (x, r) in enumerate(puffs))
        size = random.uniform(2.0, 3.0)
        shape = shape.gradient(*colours).scale(random.choice((-1, 1)) * size, 1, size * random.uniform(0.8, 0.95))
        parts.append(upright.place(shape, EYE, bearing, height, distance))
    return parts


def hot_air_balloons(colours, evening, high):
    """Striped balloons with baskets, drifting over the sea; at evening their burners glow."""
    spots = ((-7.5, 15.5, 42, 1.0), (6.5, 17.2, 40, 0.85)) if high else ((8, 11.5, 38, 1.3),)
    parts = []
    for (bearing, height, distance, size), (first, second) in zip(spots, colours["balloons"][high:]):
        outline = [(0.95 * np.sin(t) * (1 + 0.25 * np.cos(t)) ** 0.5, 0.25 - np.cos(t)) for t in
                   np.linspace(0, np.pi, 9)]
        gores = []
        for gore in range(6):
            left, right = -1 + gore / 3, -1 + (gore + 1) / 3
            band = [(x * left, z) for x, z in outline] + [(x * right, z) for x, z in outline[::-1]]
            gores.append(slab(band).paint(first if gore % 2 else second).move(y=-0.01 * (gore % 2)))
        basket = slab([(-0.2, -1.35), (0.2, -1.35), (0.24, -1.08), (-0.24, -1.08)]).paint("wood").move(y=-0.02)
        ropes = join(
            tube([(x, 0, -0.78), (x * 0.5, 0, -1.08)], 0.018, 3, caps=False).paint("dark_wood") for x in (-0.42, 0.42)
        )
        flame = slab(circle_outline((0.07, 0.11), 6)).paint("orange").move(0, -0.03, -0.95) if evening else ()
        balloon = join(gores, basket, ropes, flame).scale(size)
        parts.append(upright.place(balloon, EYE, bearing, height, distance))
    return parts


def kites(evening, high):
    """Diamond kites with bows on their long tails, by day."""
    if evening:
        return []
    random = Random(8 + high)
    parts = []
    for index, (bearing, height, distance) in enumerate(((2.5, 15.6, 32),) if high else ((-10, 12.5, 30),)):
        index += high
        colours = (upright.PARTY[index * 2 + 1], upright.PARTY[(index * 2 + 4) % 6])
        diamond = join(
            slab([(0, 0.6), (-0.4, 0.13), (0, 0)]).paint(colours[0]),
            slab([(0, 0.6), (0.4, 0.13), (0, 0)]).paint(colours[1]),
            slab([(0, 0), (-0.4, 0.13), (0, -0.46)]).paint(colours[1]),
            slab([(0, 0), (0.4, 0.13), (0, -0.46)]).paint(colours[0]),
        )
        tail = [(0.16 * np.sin(t * 4), 0, -0.46 - 0.55 * t) for t in np.linspace(0, 3, 12)]
        bows = join(
            slab([(-0.1, 0.06), (0.1, -0.06), (0.1, 0.06), (-0.1, -0.06)]).paint(upright.PARTY[(i + index) % 6])
            .move(*p).move(y=-0.01)
            for i, p in enumerate(tail[2::2])
        )
        kite = join(diamond, tube(tail, 0.012, 3, caps=False).paint("white"), bows)
        parts.append(upright.place(kite.rotate(y=random.uniform(-25, 25)), EYE, bearing, height, distance))
    return parts


def birds(colours, count, seed, **spread):
    """Smaller than a room's, as they are further off."""
    return upright.birds(EYE, count, seed, colours["bird"], (18, 30), **spread)


# The sea


def waves(colours, nearest, furthest):
    """Rows of little crests over the sea, between two depressions."""
    random = Random(int(nearest * 10))
    parts = []
    depression = nearest + random.uniform(0, 0.5)
    while depression < furthest:
        start = -REACH - random.uniform(0, 5)
        width = 0.2 + 0.006 * depression
        while start < REACH:
            length = random.uniform(2.6, 4.2)
            bearings = np.linspace(start, start + length, 4)
            lift = 0.25 * np.sin(np.linspace(0, np.pi, 4))
            near = [on_sea(b, depression - l, 0.02) for b, l in zip(bearings, lift)]
            far = [on_sea(b, depression - l - width, 0.02) for b, l in zip(bearings, lift)]
            crest = join(_quad(near[i], near[i + 1], far[i + 1], far[i]) for i in range(len(near) - 1))
            parts.append(crest.paint(colours["crest"]))
            start += length + random.uniform(2.2, 4.0)
        depression += random.uniform(1.5, 1.9)
    return join(parts)


def _quad(a, b, c, d):
    return Shape([a, b, c, d], [(0, 1, 2), (0, 2, 3)])


def sailing_boat():
    boat = join(
        lathe([(0.6, 0), (0.92, 0.25), (1, 0.5), (0.85, 0.5), (0, 0.3)], 10).scale(1.15, 0.5, 1)
        .paint_faces(lambda c: "teal" if c[2] < 0.42 else "cream"),
        join(
            slab([(0.06, 0.8), (1.0, 0.8), (0.7, 1.6), (0.06, 2.3)]).paint_faces(
                lambda c: "rose" if int(c[2] * 3) % 2 else "white"),
            slab([(-0.85, 0.8), (-0.06, 0.8), (-0.06, 2.0)]).paint("butter"),
        ).two_sided(),
        masonry.flagpole(2.5),
    )
    return facing(boat.rotate(z=18), SAILING[0]).move(*on_sea(*SAILING, -0.12))


def rowing_boat():
    """A little boat with a duck for its sailor."""
    boat = join(
        lathe([(0.5, 0), (0.85, 0.2), (0.95, 0.38), (0.8, 0.38), (0, 0.2)], 8).scale(1.0, 0.45, 1)
        .paint_faces(lambda c: "coral" if c[2] < 0.3 else "butter"),
        tube([(-0.9, -0.5, 0.3), (0.9, 0.5, 0.3)], 0.03, 4).paint("wood"),
        sphere(0.16, 7, 4).paint("white").move(0.2, 0, 0.5),
        sphere(0.1, 6, 3).paint("white").move(0.34, 0, 0.68),
        cone(0.05, 0.09, 4).paint("orange").rotate(y=90).move(0.45, 0, 0.66),
    )
    return facing(boat.rotate(z=-25).scale(1.1), ROWING[0]).move(*on_sea(*ROWING, -0.08))


SAILING = (8, 28.8)
LIGHTHOUSE = (-9, 28.3)
ROWING = (-6, 32.2)


def lighthouse_rock():
    """Rocks to the left with a striped lighthouse on them, and a starfish."""
    rocks = join(
        ellipsoid(1.6, 1.2, 0.8, 7, 3).lumpy(0.12, 0.6, 1).paint("stone"),
        ellipsoid(0.8, 0.7, 0.5, 5, 3).lumpy(0.08, 0.4, 2).paint(shade("stone", -0.15)).move(1.3, -0.5, -0.1),
        slab(star_outline(0.22, 0.45, 5)).paint("coral").rotate(x=-20).move(0.9, -0.82, 0.25),
    )
    tower = lathe([(0.45 - 0.05 * band, 0.52 * band) for band in range(6)], 8).paint_faces(
        lambda c: "red" if int(c[2] / 0.52) % 2 else "white")
    top = join(
        cylinder(0.36, 0.45, 8).paint("butter").move(z=2.6),
        cone(0.5, 0.55, 8).paint("deep_rose").move(z=3.05),
        sphere(0.08, 5, 3).paint("gold").move(z=3.62),
    )
    lighthouse = join(rocks, tower.move(z=0.5), top.move(z=0.5))
    return facing(lighthouse, LIGHTHOUSE[0]).move(*on_sea(*LIGHTHOUSE, -0.3))


def ducks():
    """A duck and her ducklings, swimming in a line."""
    def duck(size):
        return join(
            ellipsoid(0.34, 0.22, 0.2, 6, 3).paint("white").move(z=0.1),
            sphere(0.14, 5, 3).paint("white").move(0.26, 0, 0.34),
            cone(0.07, 0.14, 4).paint("orange").rotate(y=90).move(0.38, 0, 0.34),
        ).scale(size)

    line = join(duck(1.0), duck(0.55).move(-0.7, 0.1), duck(0.5).move(-1.2, 0.25), duck(0.5).move(-1.7, 0.35))
    return facing(line, 9.5).move(*on_sea(9.5, 32.6, -0.04))


def buoys(spots):
    buoy = join(
        sphere(0.28, 6, 4).paint_faces(lambda c: "red" if c[2] > 0 else "white"),
        cylinder(0.04, 0.5, 4).paint("ink").move(z=0.2),
        sphere(0.07, 4, 3).paint("gold").move(z=0.72),
    )
    return join(buoy.move(*on_sea(b, d, 0)) for b, d in spots)


def lamps(glow):
    """The lighthouse's lamp and the boats' lanterns, glowing at evening: {piece: glow}."""
    return {
        "Lighthouse": facing(slab(circle_outline(0.3, 8)).paint(glow), LIGHTHOUSE[0]).move(*on_sea(*LIGHTHOUSE, 2.95)),
        "SailingBoat": facing(slab(circle_outline(0.1, 6)).paint(glow), SAILING[0]).move(*on_sea(*SAILING, 2.3)),
        "RowingBoat": facing(slab(circle_outline(0.08, 6)).paint(glow), ROWING[0]).move(*on_sea(*ROWING, 0.9)),
    }


def leaping_fish():
    """A little fish over its ring of foam."""
    fish = join(
        slab(circle_outline((0.3, 0.14), 8)).paint("orange"),
        slab([(-0.26, 0), (-0.45, 0.14), (-0.45, -0.14)]).paint("coral"),
        slab(circle_outline(0.025, 4)).paint("ink").move(0.18, -0.01, 0.03),
    ).rotate(y=-30)
    splash = join(
        slab(circle_outline(0.07, 5)).paint("white").move(0.35 * np.cos(a), 0, 0.1 + 0.1 * np.sin(a))
        for a in np.radians((20, 70, 110, 160))
    )
    foam = lathe([(0.42, 0), (0.32, 0)], 10).paint("white").move(z=0.02)
    spot = on_sea(1.5, 30.4, 0)
    return facing(join(fish.move(0, 0, 0.55), splash), 2).move(*spot) + foam.move(*spot)
