"""The castle round its rooms: keep, towers, curtain wall and gatehouse. Plan space."""

import numpy as np

from kit import arch_outline, circle_outline, heart_outline, join, lathe, puffy, slab

from . import furniture, layout, masonry, tower_rooms
from .great_hall import hall_roof
from .layout import polar
from .masonry import outside

KEEP_RADIUS = tower_rooms.RADIUS + 0.2
KEEP_TOP = layout.BEDROOM.origin[2] + tower_rooms.HEIGHT
KEEP_ROOF = 4.7
WALL_RADIUS, WALL_HEIGHT = 6.1, 3.4
GATE_Y = -7.5

# bearing, distance, foot, radius, height, roof colour
TOWERS = {
    "TowerWest": (-100, 5.7, 0, 1.25, 9.6, "teal"),
    "TowerEast": (104, 5.9, 0, 1.2, 8.4, "teal"),
    "TowerNorthWest": (-152, 6.0, 0, 1.05, 6.0, "rose"),
    "TowerNorthEast": (158, 5.8, 0, 1.15, 7.0, "lilac"),
    "TurretWest": (-52, 3.9, 9.2, 0.75, 3.9, "lilac"),
    "TurretEast": (128, 3.9, 10.2, 0.7, 3.3, "rose"),
}
GRAND_TOWERS = ("TowerWest", "TowerEast")  # these have a pennant and a climbing rose


def parts():
    """Node name -> shape, split so that a close view leaves most of them outside its frustum."""
    named = {
        "KeepWalls": _keep_walls(),
        "KeepRoof": _keep_roof(),
        "Gatehouse": _gatehouse(),
        "HallRoof": hall_roof().transform(layout.HALL.matrix),
        "WallEast": _curtain_wall(-12, 104, 1),
        "WallNorth": _curtain_wall(104, 208, 2),
        "WallWest": _curtain_wall(208, 280, 3),
    }
    for seed, (name, (bearing, distance, foot, radius, height, colour)) in enumerate(TOWERS.items()):
        tower = _tower(radius, height, colour, foot > 0, name in GRAND_TOWERS, seed)
        facing = bearing * 0.35 if abs(bearing) < 130 else bearing  # those seen from the front turn towards it
        named[name] = tower.rotate(z=facing).move(polar(bearing, distance, foot))
    return named


def pennants():
    """(top of the pole, cloth) for each pennant that waves."""
    tops = [((0, 0, KEEP_TOP + KEEP_ROOF + 1.35), 1.7, "gold")]
    for name in GRAND_TOWERS:
        bearing, distance, _, radius, height, _ = TOWERS[name]
        tops.append((polar(bearing, distance, height + _roof_height(radius) + 0.85), 1.3, "deep_rose"))
    return [(top, masonry.pennant(length, colour).move(top)) for top, length, colour in tops]


def _roof_height(radius):
    return radius * 3.1


def _tower(radius, height, colour, corbelled, grand, seed):
    side = 1 if seed % 2 else -1
    storeys = enumerate(np.arange(1.7, height - 3.2, 2.1))
    windows = [(0, 0.5)] if corbelled else [(side * (-28, 30)[i % 2], z) for i, z in storeys]
    tower = join(
        masonry.tower_body(radius, height, windows, corbelled),
        masonry.cone_roof(radius * 1.55, _roof_height(radius), colour).move(z=height),
    )
    if corbelled:
        return tower
    tower += outside(masonry.stones(9, radius * 6, 1.1, height - 2.6, seed, 0.2), radius)
    if not grand:
        return tower
    return join(
        tower,
        outside(masonry.ivy(1.0, 3.0, 34, seed).move(side * 0.55, -0.12), radius),
        masonry.flagpole(1.2).move(z=height + _roof_height(radius)),
    )


def _keep_walls():
    lower, upper = layout.DRESSING.origin[2], layout.BEDROOM.origin[2]
    band = lathe([(KEEP_RADIUS, -0.3), (KEEP_RADIUS + 0.14, -0.15), (KEEP_RADIUS, 0)], 20).paint("rose")
    window = masonry.window(0.7, 1.4, "rose")
    return join(
        lathe([(KEEP_RADIUS, WALL_HEIGHT - 0.2), (KEEP_RADIUS, lower)], 20).paint(masonry.WALL[0]),
        band.move(z=lower - 0.01),
        band.move(z=upper - 0.01),
        (outside(window.move(z=lower + 1.4), KEEP_RADIUS, bearing) for bearing in (-22, 140, 185, 230)),
        (outside(window.move(z=upper + 1.2), KEEP_RADIUS, bearing) for bearing in (104, 165, 210, 255)),
        outside(masonry.stones(16, 12, lower + 0.3, lower + 1.2), KEEP_RADIUS, 230),
        outside(masonry.stones(12, 12, upper + 2.9, upper + 3.3), KEEP_RADIUS, 210),
    )


def _keep_roof():
    radius = KEEP_RADIUS + 0.7
    dormer = join(
        slab(arch_outline(0.95, 1.3), 1.2, back=False).paint("cream").move(y=0.6),
        masonry.moulding(arch_outline(1.0, 1.35)[1:-1], 0.1).paint("teal"),
        masonry.window(0.46, 0.75).move(z=0.32),
    )
    return join(
        masonry.cone_roof(radius, KEEP_ROOF, "rose", 20, 5),
        outside(masonry.scallops(2 * np.pi * radius, 32, 0.32, (masonry.TRIM,), 3), radius - 0.05),
        dormer.move(0, -2.75, 0.65).around(3),
        masonry.flagpole(1.8).move(z=KEEP_ROOF),
    ).move(z=KEEP_TOP)


def _curtain_wall(start, end, seed):
    sweep = dict(segments=round((end - start) / 13), start=start, sweep=end - start)
    length, middle = np.radians(end - start) * WALL_RADIUS, (start + end) / 2
    r, h = WALL_RADIUS, WALL_HEIGHT
    trim = join(
        masonry.merlons(round(length / 0.95), length).move(0, 0.02, h),
        masonry.stones(14, length, 0.5, 2.7, seed),
        masonry.window(0.55, 1.05, "rose").move(length * 0.25, 0, 1.4),
        masonry.window(0.55, 1.05, "rose").move(-length * 0.2, 0, 1.4),
    )
    return join(
        lathe([(r + 0.12, 0), (r, 0.6), (r, h - 0.9), (r, h - 0.4)], **sweep).gradient(*masonry.WALL),
        lathe([(r, h - 0.4), (r + 0.16, h - 0.2), (r + 0.14, h)], **sweep).paint("rose"),
        lathe([(r + 0.14, h), (KEEP_RADIUS - 0.1, h)], **sweep).paint("#F3DFD0"),
        outside(trim, r, middle),
    )


def _gatehouse():
    turret = join(
        masonry.tower_body(0.62, 4.5, [(0, 1.7)], segments=8), masonry.cone_roof(0.98, 2.1, "rose", 10).move(z=4.5)
    )
    gable = [
        (1.4, 0),
        (1.4, 3.7),
        (0.75, 3.85),
        (0.4, 4.4),
        (0, 4.6),
        (-0.4, 4.4),
        (-0.75, 3.85),
        (-1.4, 3.7),
        (-1.4, 0),
    ]
    doorway = arch_outline(1.6, 2.4, 9)
    doors = join(
        slab(doorway).gradient("deep_teal", "teal"),
        (masonry.rectangle(0.035, 2.2, x, 1.1).paint("#2B7F86").move(y=-0.01) for x in (-0.4, 0, 0.4)),
        slab(circle_outline(0.09, 6)).paint("gold").move(0.18, -0.02, 1.05).mirrored(),
    )
    front = join(
        doors.move(y=-0.02),
        masonry.moulding(doorway, 0.15).paint("rose"),
        masonry.moulding(gable[1:-1], 0.12).paint("teal"),
        puffy(heart_outline(0.42, 14), 0.3, back=False).paint("deep_rose").move(0, -0.02, 3.62),
        furniture.bunting((-1.2, -0.25, 3.15), (1.2, -0.25, 3.15), 0.25, 7, 0.3),
    )
    return join(
        slab(gable, 1.3).gradient(*masonry.WALL).move(y=0.65),
        front,
        turret.move(x=1.6).mirrored(),
        masonry.ivy(0.7, 2.4, 18, 4, 0.13).deform(lambda p: p + (0, -0.66 + p[0] ** 2 * 0.9, 0)).move(x=-1.65),
    ).move(y=GATE_Y)
