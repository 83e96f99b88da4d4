"""The great hall: a wing left of the gate, with the throne."""

import numpy as np

from kit import (
    arc,
    arch_outline,
    circle_outline,
    heart_outline,
    join,
    lathe,
    loft,
    puffy,
    rounded_box,
    shade,
    slab,
    star_outline,
    surface,
    tube,
)

from . import furniture, layout, masonry, upright
from .masonry import rectangle
from .scene import Scene

HALF_WIDTH, FRONT, BACK, HEIGHT = 3.2, -1.7, 2.4, 3.8
TABLE_HEIGHT = 0.62
CHANDELIER = (0, 0.9, 3.0)


def great_hall():
    scene = Scene("Hall", layout.HALL)
    _exterior(scene)
    _interior(scene)
    scene.shell(_throne().move(0, 1.85, 0.26), _dais().move(y=BACK), _carpet())
    scene.furnish(
        join(
            furniture.curtains(1.75, 2.6, "deep_rose", 0.36).move(z=0.2),
            masonry.scallops(1.85, 7, 0.17, ("gold",)).move(0, -0.16, 2.74),
        ).move(y=BACK - 0.03)
    )
    scene.shell(rectangle(1.6, 2.8, z=1.4).gradient("#F9C3D5", "rose").move(y=BACK - 0.02))
    scene.furnish(tube([CHANDELIER, (*CHANDELIER[:2], HEIGHT)], 0.02, 4, caps=False).paint("gold"))
    _windows_and_door(scene)
    scene.stand(_party_table(), 1.4, 1.2)
    scene.stand(furniture.potted_tree(1.3), -2.8, 0.3, 20, shadow=0.35)
    scene.stand(furniture.potted_tree(1.3), 2.8, 0.3, -20, shadow=0.35)

    eye = scene.view("Hall", (0, 0, 1.1), 12, 5.45)
    _upper_hall(scene)
    _front_above(scene)
    _porch(scene)
    before_step = lambda x, y: y < FRONT - 0.75
    scene.upright(upright.meadow_before(scene, eye, 1.2, 2.8, z=-layout.HALL.origin[2], seed=3, keep=before_step))
    scene.spot("PrincessHall", 0, -0.35)
    scene.spot("QueenStart", -2.25, 1.75, 0, 52)
    scene.spot("QueenEnd", -1.15, 0.95, 0, 15)
    scene.spot("PresentDeploy", -0.7, 0.45, 0.95)
    for index, (x, y) in enumerate(((-1.68, -0.45), (-0.88, -0.75), (0.88, -0.75), (1.68, -0.45))):
        scene.spot(f"Present{index + 1}", x, y, 0, -8 * x)
    scene.spot("Cake", 1.4, 1.2, TABLE_HEIGHT)
    scene.spot("Armour", 2.42, 1.6, 0, -20)
    scene.spot("Chandelier", *CHANDELIER)
    scene.spot("Banner1", -1.32, BACK - 0.12, 2.7)
    scene.spot("Banner2", 1.32, BACK - 0.12, 2.7)
    return scene


def _exterior(scene):
    half, depth = HALF_WIDTH + 0.15, BACK - FRONT + 0.3
    opening = masonry.arch_curve(6.0, 3.25)
    side = join(
        rectangle(depth, HEIGHT + 0.3, z=HEIGHT / 2).gradient(*masonry.WALL),
        masonry.stones(5, 3, 0.3, 3.4),
        masonry.window(0.6, 1.3).move(0.8, 0, 1.4).mirrored(),
    )
    scene.shell(
        masonry.pierced_wall(2 * half, HEIGHT + 0.1, opening).gradient(*masonry.WALL).move(y=FRONT),
        masonry.moulding(opening, 0.19, 5).paint(masonry.TRIM).move(y=FRONT),
        furniture.curtains(5.9, 3.2, "deep_rose", 0.2).move(y=FRONT + 0.2),
        side.rotate(z=90).move(half, (FRONT + BACK) / 2 + 0.15).mirrored(),
        rectangle(2 * half, HEIGHT + 0.3, z=HEIGHT / 2).paint("cream").rotate(z=180).move(y=BACK + 0.3),
        rounded_box(6.3, 0.9, 0.2, 0.06).move(0, FRONT - 0.3, -0.105).paint("blush"),
    )


def hall_roof():
    """In the hall's stage space."""
    middle, tiers = (FRONT + BACK) / 2, []
    sizes = ((3.75, 2.5, 0), (3.05, 1.7, 0.6), (2.5, 0.9, 1.4), (2.1, 0.02, 2.5))
    for (x, y, z), top in zip(sizes, sizes[1:]):
        rings = [
            [(sx * a, sy * b, c) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
            for a, b, c in ((x + 0.06, y + 0.06, z - 0.05), top)
        ]
        tiers.append(loft(rings).crease(30).gradient(shade("teal", -0.15), shade("teal", 0.14)))
    dormer = join(
        slab(arch_outline(0.95, 1.25), 1.4, back=False).paint("cream").move(y=0.7),
        masonry.moulding(arch_outline(1.0, 1.3)[1:-1], 0.1).paint("rose"),
        masonry.window(0.45, 0.72).move(z=0.3),
    )
    return join(
        tiers,
        dormer.move(1.35, -2.0, 0.3).mirrored(),
        masonry.finial(0.2).move(2.05, 0, 2.5).mirrored(),
        masonry.scallops(7.5, 15, 0.24, (masonry.TRIM,), 3).move(0, -2.54, -0.04),
    ).move(0, middle, HEIGHT)


def _interior(scene):
    def wall(width):
        paper = surface(lambda u, v: ((u - 0.5) * width, 0, 0.9 + v * (HEIGHT - 0.9)), 6, 2).gradient(
            "#FFEFC9", "#FFE0B0"
        )
        panels = surface(lambda u, v: ((u - 0.5) * width, 0, v * 0.9), 6, 1).paint("#C9B4F0")
        return paper + panels + tube([(-width / 2, 0, 0.9), (width / 2, 0, 0.9)], 0.04, 4, caps=False).paint("gold")

    depth, tile = BACK - FRONT, 2 * HALF_WIDTH / 11
    floor = surface(lambda u, v: ((2 * u - 1) * HALF_WIDTH, FRONT + v * depth, 0), 11, 7).paint_faces(
        lambda c: ("#FFF6E6", "#BFE6E0")[(int((c[0] + HALF_WIDTH) / tile) + int((c[1] - FRONT) / depth * 7)) % 2]
    )
    ceiling = rectangle(2 * HALF_WIDTH, depth).rotate(x=90).move(0, FRONT + depth / 2, HEIGHT).paint("cream")
    scene.shell(
        floor,
        ceiling,
        wall(2 * HALF_WIDTH).move(y=BACK),
        wall(depth).rotate(z=90).move(-HALF_WIDTH, FRONT + depth / 2).mirrored(),
    )
    column = join(
        lathe([(0.24, 0), (0.24, 0.14), (0.16, 0.24)], 8).paint("gold"),
        lathe([(0.16, 0.24), (0.15, 1.4), (0.13, 2.5)], 8).paint(masonry.TRIM),
        lathe([(0.13, 2.5), (0.18, 2.54), (0.15, 2.6), (0.26, 2.8), (0.2, HEIGHT)], 8).paint("gold"),
    )
    panel = slab(arch_outline(0.34, 0.56, 5)).paint("#DDCFF7").move(0, -0.01, 0.16)
    scene.furnish(
        column.move(HALF_WIDTH - 0.12, BACK - 0.12).mirrored(),
        (panel.move(x, BACK) for x in (-1.6, -1.15, 1.15, 1.6, 2.05, 2.5)),
        join(panel.rotate(z=90).move(-HALF_WIDTH, y) for y in np.arange(-0.9, 2, 0.46)).mirrored(),
        furniture.bunting((-HALF_WIDTH, 1.7, 2.85), (-0.9, BACK - 0.2, 3.0), 0.22, 8, 0.2).mirrored(),
    )


def _upper_hall(scene):
    """What an upright window sees above and below the picture of a wide one: a beamed and painted ceiling, a frieze of
    hearts and crowns round the top of the walls, and a mosaic on the front step."""
    depth = BACK - FRONT
    beam = rounded_box(2 * HALF_WIDTH, 0.16, 0.14, 0.03).move(z=HEIGHT - 0.07)
    beams = join(beam.move(y=y) for y in np.linspace(FRONT + 0.3, BACK - 0.3, 6)).gradient("#E9B86A", "gold")
    star = slab(star_outline(0.12)).rotate(x=90)
    painted = join(
        star.paint(("rose", "teal", "lilac")[(i + j) % 3]).move(x, y, HEIGHT - 0.01)
        for i, x in enumerate(np.linspace(-2.6, 2.6, 8))
        for j, y in enumerate(np.linspace(FRONT + 0.62, BACK - 0.62, 5))
    )
    heart, crown = slab(heart_outline(0.12, 12)).paint("rose"), slab(star_outline(0.13, 0.55, 3)).paint("gold")
    shield = slab(arch_outline(0.3, 0.36, 5)).paint("cream").move(z=-0.18)

    def frieze(width, count):
        motifs = (join(shield, (heart if i % 2 else crown).move(y=-0.005, z=-0.01)) for i in range(count))
        places = np.linspace(-width / 2 + 0.3, width / 2 - 0.3, count)
        rails = (tube([(-width / 2, 0, z), (width / 2, 0, z)], 0.03, 4, caps=False) for z in (3.18, 3.72))
        return join((motif.move(x, -0.02, 3.45) for motif, x in zip(motifs, places)), join(rails).paint("gold"))

    tile = furniture.lying(slab(star_outline(0.09, 0.5, 4)), 0.002)
    mosaic = join(
        tile.paint(("gold", "white", "teal")[i % 3]).move(x, FRONT - 0.3 + y, 0)
        for i, x in enumerate(np.linspace(-2.9, 2.9, 24))
        for y in (-0.22, 0.2)
    )
    scene.upright(
        beams,
        painted,
        frieze(2 * HALF_WIDTH, 9).move(y=BACK - 0.02),
        frieze(depth, 7).rotate(z=90).move(-HALF_WIDTH + 0.02, FRONT + depth / 2).mirrored(),
        mosaic,
    )


def _front_above(scene):
    """What an upright window sees of the hall's front above the opening: hearts and crowns round the arch, and rows
    of scalloped tiles on the roof."""
    opening = masonry.arch_curve(6.0, 3.25)
    along = np.linspace(-2.85, 2.85, 19)
    heart, crown = slab(heart_outline(0.1, 10)).paint("rose"), slab(star_outline(0.11, 0.55, 3)).paint("gold")
    scene.upright(
        scene.beyond_picture(
            (heart if i % 2 else crown).move(x, FRONT - 0.03, z + 0.3)
            for i, (x, z) in enumerate(zip(along, np.interp(along, *opening.T)))
        )
    )
    middle = (FRONT + BACK) / 2
    tile = slab(arc((0.13, 0.14), 180, 360, 5))
    tiles = []
    for (x, y, z), (top_x, top_y, top_z) in (
        ((3.81, 2.56, -0.05), (3.05, 1.7, 0.6)),
        ((3.11, 1.76, 0.55), (2.5, 0.9, 1.4)),
        ((2.56, 0.96, 1.35), (2.1, 0.02, 2.5)),
    ):
        slope = -np.degrees(np.arctan2(y - top_y, top_z - z))
        for row, share in enumerate(np.linspace(0.2, 0.95, 5)):
            half = x + (top_x - x) * share - 0.15
            for i, across in enumerate(np.arange(-half + 0.13 * (row % 2), half, 0.26)):
                spot = (across, middle - y - (top_y - y) * share - 0.015, HEIGHT + z + (top_z - z) * share + 0.012)
                shade_of = ("#3FA39A", "#7CCFC3", "#5BBDB2")[(i + row) % 3]
                tiles.append(tile.paint(shade_of).rotate(x=slope).move(*spot))
    scene.upright(scene.beyond_picture(tiles))


def _porch(scene):
    """What an upright window sees over the opening, in place of the roof beyond it, as over the tower rooms: the
    ceiling of a porch before the hall, beamed and painted as the hall's own, under a roof of tiles with a scalloped
    edge. It lies far above the picture of a wide one."""
    # Under the eaves of the roof, which reach over the front wall a little lower than its top.
    depth, half, low = 2.0, HALF_WIDTH + 0.35, HEIGHT - 0.1
    front, middle = FRONT - depth, FRONT - depth / 2
    ceiling = rectangle(2 * half, depth).rotate(x=90).move(0, middle, low).gradient("#FFF3DC", "#FFE6C4")
    beam = rounded_box(2 * half, 0.07, 0.05, 0.02).move(z=low - 0.025)
    along = np.linspace(front + 0.1, FRONT - 0.1, 4)
    beams = join(beam.move(y=y) for y in along).gradient("#E9B86A", "gold")
    # Between the beams a painted lattice, a star or a dot in each of its cells.
    across, rows = np.arange(-half + 0.15, half, 0.3), np.linspace(front + 0.1, FRONT - 0.1, 10)
    # Outlines in the plane of a decal, laid flat facing down: its up is the hall's depth, towards the viewer.
    lattice = join(
        [slab([(x - 0.012, -front), (x + 0.012, -front), (x + 0.012, -FRONT), (x - 0.012, -FRONT)]) for x in across]
        + [slab([(-half, -y - 0.01), (half, -y - 0.01), (half, -y + 0.01), (-half, -y + 0.01)]) for y in rows]
    ).rotate(x=90).move(z=low - 0.004).paint("#E9B86A")
    star, dot = slab(star_outline(0.07)).rotate(x=90), slab(circle_outline(0.035, 6)).rotate(x=90)
    painted = join(
        (star if (i + j) % 2 else dot).paint(("rose", "teal", "lilac")[(i + 2 * j) % 3]).move(x + 0.15, (a + b) / 2,
                                                                                               low - 0.006)
        for i, x in enumerate(across[:-1])
        for j, (a, b) in enumerate(zip(rows, rows[1:]))
    )
    roof = rounded_box(2 * half + 0.1, depth + 0.1, 0.04, 0.015).move(0, middle - 0.05, low + 0.025)
    edge = masonry.scallops(2 * half + 0.1, 26, 0.16, ("rose", "cream"), 3).move(0, front - 0.1, low + 0.03)
    scene.upright(
        ceiling,
        beams,
        lattice,
        painted,
        roof.gradient(shade("teal", -0.15), shade("teal", 0.14)),
        edge.two_sided(),
    )


def _windows_and_door(scene):
    frame, pane = masonry.room_window(0.8, 1.4)
    for x, y, turn in ((2.3, BACK, 0), (HALF_WIDTH, 1.15, -90), (-HALF_WIDTH, 1.15, 90)):
        scene.furnish(frame.rotate(z=turn).move(x, y, 1.15))
        scene.glow(pane.rotate(z=turn).move(x, y, 1.15))
    doorway = arch_outline(1.0, 2.0, 9)
    scene.furnish(
        join(
            masonry.moulding(doorway, 0.08, 5).paint(masonry.TRIM),
            furniture.curtains(1.0, 1.75, "teal", 0.5).move(y=0.05),
            puffy(star_outline(0.15), 0.1, 1, back=False).paint("gold").move(0, -0.05, 2.2),
        ).move(-2.35, BACK - 0.08)
    )
    scene.glow(slab(doorway).gradient("#FFE9B8", "#F2B98F").move(-2.35, BACK - 0.05))


def _dais():
    def step(radius, z):
        return lathe([(radius, z - 0.13), (radius, z - 0.025), (radius - 0.03, z), (0, z)], 10, start=-90, sweep=180)

    return join(step(1.25, 0.13).paint("cream"), step(1.02, 0.26).paint("rose")).scale(0.9, 1.1, 1)


def _carpet():
    def strip(half, z):
        return surface(lambda u, v: ((2 * u - 1) * half, FRONT + v * 2.95, z), 1, 4)

    return strip(0.62, 0.004).paint("gold") + strip(0.55, 0.008).paint("#EE7FA6")


def _throne():
    back = heart_outline(0.5, 16) * (1, 1.15)
    arm = tube([(0.4, 0.15, 0.62), (0.42, -0.22, 0.62), (0.4, -0.28, 0.4), (0.4, -0.27, 0)], 0.06, 5)
    crown = slab(
        [(-0.14, 0), (0.14, 0), (0.2, 0.24), (0.08, 0.13), (0, 0.3), (-0.08, 0.13), (-0.2, 0.24)], 0.06, back=False
    )
    gilt = join(
        slab(back * 1.15, 0.1, back=False).move(0, 0.24, 1.0),
        rounded_box(0.8, 0.56, 0.3).move(z=0.2),
        arm.mirrored(),
        crown.move(0, 0.22, 1.42),
    )
    velvet = join(
        puffy(back * 0.95, 0.2, back=False).move(0, 0.19, 1.0), rounded_box(0.7, 0.54, 0.16, 0.07).move(0, -0.02, 0.41)
    )
    return gilt.gradient("#EBAE35", "gold", "butter") + velvet.gradient("deep_teal", "teal")


def _party_table():
    cloth = lathe([(0.5, 0.06), (0.46, TABLE_HEIGHT - 0.05), (0.43, TABLE_HEIGHT), (0, TABLE_HEIGHT)], 16)
    frill = masonry.outside(masonry.scallops(2 * np.pi * 0.485, 12, 0.15, ("rose",)).move(z=TABLE_HEIGHT - 0.04), 0.485)
    return cloth.ripple(8, 0.06, top=0).paint("white") + frill
