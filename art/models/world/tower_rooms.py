"""The two round rooms of the keep: the bedroom, and the dressing room below it."""

from itertools import takewhile

import numpy as np

from kit import (
    arch_outline,
    circle_outline,
    ellipsoid,
    flower_outline,
    heart_outline,
    join,
    lathe,
    loft,
    mix,
    puffy,
    rounded_box,
    shade,
    slab,
    star_outline,
    tube,
)

from . import furniture, layout, masonry
from .masonry import inside, outside
from .scene import Scene

RADIUS = 3.05  # inside
HEIGHT = 3.75
OPENING = 54  # degrees to either side of the front


def bedroom():
    scene = Scene("Bedroom", layout.BEDROOM)
    scene.view("Bedroom", distance=5.2)
    _round_room(scene, ("#FBCFDC", "#FDE0E6"), "#FFF4DE", "deep_rose")
    _wallpaper(scene, slab(heart_outline(0.06, 10)).paint("#F6A9C2"))
    for angle in (-38, 38):
        _dressed_window(scene, angle, "teal")
    scene.furnish(furniture.round_rug(1.75, 1.35, ("white", "#C3ACEE", "white", "#D2C0F3"), 18).move(y=0.1))
    heart = slab(heart_outline(0.13, 14)).paint("deep_rose")
    star = slab(star_outline(0.15)).paint("gold")
    scene.furnish(
        inside(furniture.picture(0.27, "cream", heart).move(z=1.85), RADIUS, -68),
        inside(furniture.picture(0.27, "sky", star).move(z=1.85), RADIUS, 68),
        inside(furniture.bunting((-1.1, -0.1, 2.8), (1.1, -0.1, 2.8), 0.25, 8, 0.2), RADIUS),
    )

    _upper_storey(scene, ("white", "gold", "deep_rose"), "rose", True, slab(heart_outline(0.06, 8)).paint("#F6A9C2"))
    scene.stand(furniture.round_table(0.33, 0.58, "cream"), -1.5, 0.9)
    scene.stand(furniture.chest_of_drawers(0.85, 0.72, "teal"), 1.75, 1.35, -30)
    scene.stand(_bookcase(), -2.8, 0.65, 72)
    scene.stand(_toy_blocks(), 2.45, -0.3, -20, shadow=0.35)
    scene.stand(furniture.potted_tree(1.35, "rose"), 2.65, 0.3, -20, shadow=0.35)

    scene.spot("Bed", 0, 0.45)
    scene.spot("Lamp", -1.5, 0.9, 0.58)
    scene.spot("MusicBox", 1.75, 1.35, 0.72, -20)
    scene.spot("Cat", -1.3, -0.55, 0, 20)
    scene.spot("RockingHorse", 1.45, -0.65, 0, -65)
    scene.spot("Doves", -1.74, 2.22, 1.29, 20)
    return scene


def dressing_room():
    scene = Scene("Dressing", layout.DRESSING)
    scene.view("Dressing", (0.1, 0, 1.0), 11, 5.1)
    _round_room(scene, ("#C4EBE0", "#DDF5EC"), "#FFF4DE", "lilac")
    _wallpaper(scene, slab(star_outline(0.06, 0.45, 4)).paint("white"))
    for angle in (-42, 42):
        _dressed_window(scene, angle, "rose")
    scene.furnish(furniture.round_rug(1.5, 1.1, ("white", "#F7B3CA", "white", "#F9C3D5"), 18).move(y=-0.1))
    frame, glass = _mirror()
    scene.furnish(
        frame.move(y=2.7),
        join(
            furniture.curtains(2.1, 2.75, "lilac", 0.3),
            furniture.swag(1.06, 0.4, "lilac").move(0.52, 0, 2.8).mirrored(),
        ).move(y=2.75),
    )
    scene.glow(glass.move(y=2.7))
    _upper_storey(scene, ("white", "lilac", "rose"), "teal", False, slab(star_outline(0.06, 0.45, 4)).paint("white"))
    scene.stand(_hat_boxes(), -1.75, 0.3, shadow=0.5)
    scene.stand(_folding_screen(), -2.3, 1.15, 58, shadow=0.6)
    scene.stand(
        furniture.round_table(0.3, 0.6, "cream") + furniture.vase_of_flowers("teal").move(z=0.6), 2.7, 0.3, -20
    )

    scene.spot("PrincessDressing", 0, -0.1)
    scene.spot("DressRack", 0, -0.1)
    scene.spot("WigCabinet", 1.75, 0.5, 0, -18)
    return scene


def _round_room(scene, paper, panelling, drapes):
    """The storey's outer wall with its opening and balcony, and the bare room behind it."""
    outer = RADIUS + 0.2
    opening = masonry.arch_curve(2 * np.radians(OPENING) * outer, 3.15)
    wall = masonry.pierced_wall(2 * np.pi * outer, HEIGHT + 0.25, opening, 7)
    balcony = dict(segments=8, start=-OPENING - 4, sweep=2 * OPENING + 8)
    scene.shell(
        outside(wall, outer).weld().gradient(*masonry.WALL),
        outside(masonry.moulding(opening, 0.2, 5).move(y=0.08).paint(masonry.TRIM), outer),
        outside(furniture.curtains(opening[-1][0] * 2, 3.1, drapes, 0.24).move(y=0.32), outer),
        lathe([(outer, -0.55), (outer + 0.5, -0.14), (outer + 0.5, 0)], **balcony).paint("rose"),
        lathe([(outer + 0.5, 0), (RADIUS - 0.1, -0.004)], **balcony).paint("cream"),
        outside(masonry.balustrade(opening[-1][0] * 2.25, 12, 0.5, 3), outer + 0.38),
    )

    far_side = dict(start=OPENING, sweep=360 - 2 * OPENING)
    stripe = far_side["sweep"] / 30
    stripes = lathe([(RADIUS, 0.85), (RADIUS, 2.0), (RADIUS, HEIGHT)], 30, **far_side).paint_faces(
        lambda c: paper[int((np.degrees(np.arctan2(c[0], -c[1])) % 360 - OPENING) / stripe) % 2]
    )
    scene.shell(
        stripes.flip(),
        lathe([(RADIUS, 0), (RADIUS, 0.85)], 15, **far_side).paint(panelling).flip(),
        lathe([(0, HEIGHT), (outer, HEIGHT)], 12).paint(paper[1]),
        _floorboards(),
    )
    for z, size, colour in ((0.85, 0.04, "gold"), (0.04, 0.09, shade(paper[0], 0.2))):
        scene.furnish(lathe([(RADIUS, z + size), (RADIUS - 0.07, z), (RADIUS, z - size)], 20, **far_side).paint(colour))
    panel = slab(arch_outline(0.36, 0.52, 6)).paint(mix(paper[0], panelling, 0.35)).move(0, -0.05, 0.2)
    scene.furnish(inside(panel, RADIUS, angle) for angle in np.linspace(-90, 90, 17))


def _upper_storey(scene, motifs, accent, has_eaves, paper_motif):
    """What an upright window sees above and below the room, outside the picture of a wide one: a painted ceiling hung
    with bunting and the wallpaper up to it, outside a frieze over the opening and a garland round it, and the grain and
    seams of the nearer floorboards."""
    scene.upright(_painted_ceiling(motifs, accent))
    for a, b in np.radians(((90, -90), (120, -30), (-120, 30))):
        ends = [(2.9 * np.sin(angle), 2.9 * np.cos(angle), 3.6) for angle in (a, b)]
        scene.upright(furniture.bunting(*ends, 0.22, 8, 0.18))
    stripe = (360 - 2 * OPENING) / 30
    scene.upright(
        scene.beyond_picture(
            inside(paper_motif.move(0, -0.015, z), RADIUS, (column + 0.25 + 0.5 * (row % 2)) * stripe)
            for column in range(-15, 15)
            for row, z in enumerate(np.arange(2.45, 3.6, 0.29))
        )
    )

    outer = RADIUS + 0.2
    medallion = join(
        slab(circle_outline(0.16, 8)).paint("gold").move(y=-0.01),
        slab(circle_outline(0.13, 8)).paint("cream").move(y=-0.015),
        slab(heart_outline(0.07, 10)).paint(accent).move(0, -0.02, -0.005),
    )
    opening = masonry.arch_curve(2 * np.radians(OPENING) * outer, 3.15, 41)
    centre = slab(circle_outline(0.04, 5)).paint("butter").move(y=-0.005)
    along = np.linspace(-2.7, 2.7, 23)
    garland = (
        (slab(flower_outline(0.1, 5, per_petal=2)).paint(motifs[i % len(motifs)]) + centre).move(x, -0.125, z)
        for i, (x, z) in enumerate(zip(along, np.interp(along, *opening.T)))
    )
    # Between the medallions little stars, and over and under them a row of dots.
    star, dot = slab(star_outline(0.08)), slab(circle_outline(0.035, 5))
    between = np.linspace(-2.97, 2.97, 10)
    scene.upright(
        outside(join(medallion.move(x, 0, 3.55) for x in np.linspace(-3.3, 3.3, 11)), outer + 0.01),
        outside(join(garland), outer),
        outside(join(star.paint(motifs[i % len(motifs)]).move(x, -0.01, 3.55) for i, x in enumerate(between)), outer),
        scene.beyond_picture(
            outside(dot.paint((accent, "gold")[i % 2]).move(x, -0.02, z), outer)
            for row, z in enumerate((3.29, 3.83))
            for i, x in enumerate(np.linspace(-3.3, 3.3, 21) + 0.165 * row)
            if z > np.interp(x, *opening.T) + 0.1
        ),
    )
    # The floorboards nearer the viewer: their seams and grain, each drawn from the front up to the wide picture.
    def line(x, width, start, end):
        outline = [(x - width / 2, start), (x + width / 2, start), (x + width / 2, end), (x - width / 2, end)]
        return furniture.lying(slab(outline), 0.003)

    edges = np.linspace(-RADIUS, RADIUS, 16)
    lines, nails = [], []
    for left, right in zip(edges, edges[1:]):
        for share, width, colour in ((0, 0.02, "#C08A55"), (0.3, 0.01, "#D9A870"), (0.64, 0.012, "#D5A36B")):
            x = left + (right - left) * share
            start = -np.sqrt(max(RADIUS**2 - x**2, 0))
            ends = list(
                takewhile(lambda end: scene.beyond_picture([line(x, width, start, end)]), np.arange(start + 0.2, 0, 0.05))
            )
            if ends and (share or left > edges[0]):
                lines.append(line(x, width, start, ends[-1]).paint(colour))
        nail = furniture.lying(slab(circle_outline(0.018, 5)), 0.004)
        nails += [nail.move(left + 0.04, y) for y in (-1.6, -2.2, -2.8) if y > -np.sqrt(max(RADIUS**2 - left**2, 0)) + 0.1]
    scene.upright(join(lines), join(scene.beyond_picture(nails)).paint("#C08A55"))
    if has_eaves:
        eaves = lathe([(outer + 0.03, HEIGHT - 0.03), (outer + 0.72, HEIGHT - 0.03)], 40, start=-80, sweep=160)
        stripes = eaves.paint_faces(lambda c: (accent, "white")[int(np.degrees(np.arctan2(c[0], -c[1])) // 4.0) % 2])
        scene.upright(stripes.two_sided())


def _painted_ceiling(motifs, accent):
    """Rings of stars and hearts between gold ribs and rings, round a rosette."""
    ceiling = HEIGHT - 0.005
    star, heart = slab(star_outline(0.14)), slab(heart_outline(0.12, 10))
    painted = []
    for ring, (radius, count) in enumerate(((0.8, 6), (1.45, 11), (2.1, 15), (2.75, 19))):
        for i in range(count):
            angle = 2 * np.pi * (i + 0.5 * (ring % 2)) / count
            motif = (star if (i + ring) % 2 else heart).paint(motifs[(i + ring) % len(motifs)])
            spot = (radius * np.sin(angle), radius * np.cos(angle), ceiling)
            painted.append(motif.rotate(y=np.degrees(angle)).rotate(x=90).move(*spot))
    # Flat gold bands: ribs, half of them from the first ring out, and rings.
    ribs = (
        slab([(-0.03, 0.4 if i % 2 == 0 else 1.12), (0.03, 0.4 if i % 2 == 0 else 1.12), (0.03, 3.0), (-0.03, 3.0)])
        .rotate(x=90)
        .rotate(z=-15 * i)
        .move(z=ceiling - 0.008)
        for i in range(24)
    )
    rings = (lathe([(r - 0.025, ceiling - 0.008), (r + 0.025, ceiling - 0.008)], 24) for r in (1.12, 1.78, 2.42))
    rim = [(RADIUS * np.sin(a), RADIUS * np.cos(a), ceiling - 0.03) for a in np.radians(np.arange(0, 361, 30))]
    return join(
        painted,
        join(ribs, rings, tube(rim, 0.05, 3, smooth=25, caps=False)).paint("gold"),
        slab(flower_outline(0.42, 8)).paint(accent).rotate(x=90).move(z=ceiling - 0.01),
        slab(star_outline(0.2)).paint("gold").rotate(x=90).move(z=ceiling - 0.02),
    )


def _floorboards():
    edges = np.linspace(-RADIUS, RADIUS, 16)
    reach = np.sqrt(np.maximum((RADIUS + 0.1) ** 2 - edges**2, 0))
    tones = ("#EDC08C", "#E6B47E", "#F1C998")
    return join(
        loft([[(edges[j], reach[j] * v, 0) for j in (i, i + 1)] for v in (-1, -0.3, 0.3, 0.75, 1)], closed=False).paint(
            tones[i % 3]
        )
        for i in range(15)
    )


def _wallpaper(scene, motif):
    stripe = (360 - 2 * OPENING) / 30
    scene.furnish(
        inside(motif.move(0, -0.015, z + 0.27 * (column % 2)), RADIUS, (2 * column + 0.5) * stripe)
        for column in range(-6, 6)
        for z in (1.15, 1.7, 2.25)
    )


def _dressed_window(scene, angle, colour):
    frame, pane = masonry.room_window(0.85, 1.3)
    drapes = join(
        furniture.curtains(1.45, 1.75, colour, 0.3).move(0, -0.05, 0.95),
        furniture.swag(0.75, 0.26, colour).move(0.37, -0.06, 2.74).mirrored(),
    )
    scene.furnish(inside(frame.move(z=1.25) + drapes, RADIUS, angle))
    scene.glow(inside(pane.move(z=1.25), RADIUS, angle))


def _bookcase():
    outline = arch_outline(0.8, 1.35, 7)
    parts = [
        slab(outline).paint(shade("lilac", 0.15)).move(y=0.1),
        tube([(x, 0, z) for x, z in outline], 0.045, 4, caps=False).scale(1, 4, 1).paint("cream"),
    ]
    for shelf, z in enumerate((0.1, 0.5, 0.9)):
        parts.append(rounded_box(0.8, 0.32, 0.05).move(z=z).paint("cream"))
        for i in range(5 - shelf):
            height = 0.22 + 0.035 * ((i * 2 + shelf) % 3)
            book = slab([(-0.05, 0), (0.05, 0), (0.05, height), (-0.05, height)], 0.2, back=False)
            parts.append(
                book.paint(furniture.PARTY[(i + shelf * 2) % 6]).move(-0.26 + 0.115 * (i + shelf * 0.6), 0, z + 0.02)
            )
    return join(parts)


def _toy_blocks():
    def block(colour):
        return rounded_box(0.2, 0.2, 0.2, 0.03).paint(colour) + slab(star_outline(0.065)).move(y=-0.103)

    return join(
        block("sky").move(-0.12, 0, 0.1),
        block("butter").rotate(z=20).move(0.12, 0, 0.1),
        block("rose").rotate(z=-12).move(z=0.3),
    )


def _mirror():
    oval = circle_outline((0.55, 0.9), 20) + (0, 1.35)
    frame = join(
        masonry.moulding([*oval, oval[0]], 0.06, 5),
        puffy(heart_outline(0.14, 14), 0.14, back=False).move(0, -0.05, 2.3),
    ).paint("gold")
    glints = join(masonry.rectangle(width, 0.7, x).rotate(y=35) for x, width in ((-0.12, 0.1), (0.03, 0.04)))
    return frame, slab(oval).gradient("#E6D9F7", "#CFEBFA", "#B5E0F8") + glints.paint("#F2FAFF").move(
        -0.05, -0.01, 1.65
    )


def _hat_boxes():
    parts, z = [], 0
    for radius, height, colour in ((0.34, 0.3, "lilac"), (0.27, 0.24, "butter"), (0.2, 0.2, "rose")):
        parts += [
            lathe([(radius, 0), (radius, height)], 12).paint(colour).move(z=z),
            lathe([(radius + 0.02, -0.07), (radius + 0.02, -0.01), (radius, 0.005), (0, 0.005)], 12)
            .paint(shade(colour, 0.2))
            .move(z=z + height),
        ]
        z += height
    bow = ellipsoid(0.08, 0.04, 0.05, 6, 4).rotate(y=-25).move(0.07, 0, z + 0.05).mirrored()
    return join(parts, bow.paint("teal"))


def _folding_screen():
    leaf = join(
        slab(arch_outline(0.46, 1.5), 0.05, back=False).paint("cream"),
        slab(arch_outline(0.34, 1.2)).gradient("rose", "blush").move(0, -0.03, 0.22),
        slab(heart_outline(0.08, 12)).move(0, -0.035, 1.15),
    )
    return join(leaf.rotate(z=turn).move(x=x) for x, turn in ((-0.43, 20), (0, -20), (0.43, 20)))
