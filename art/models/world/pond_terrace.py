"""The pond terrace, on the island's left shore."""

from random import Random

import numpy as np

from kit import arc, capsule, circle_outline, ellipsoid, join, lathe, mix, slab, sphere, tube

from . import furniture, layout, masonry, plants, upright
from .scene import Scene

POND, POND_RADII, WATER_LEVEL = (-1.5, -0.85), (1.1, 0.66), 0.03
TERRACE, TERRACE_RADIUS = (0.15, 0.5), 3.2
LAMP_POSTS, LAMP_HEIGHT = ((-2.0, 2.4), (2.3, 2.4)), 2.6


def pond_terrace():
    scene = Scene("Pond", layout.POND)
    _terrace(scene)
    _pond(scene)
    _lights(scene)
    scene.stand(_owl_tree(), -3.25, 1.2, shadow=0.7, layer="Shell")
    scene.stand(furniture.pouffe(0.27, 0.25, "lilac"), 0.55, -1.15)
    scene.stand(furniture.potted_tree(1.25, "lilac"), 3.0, 0.3, shadow=0.35)
    scene.furnish(
        plants.bush(size, 5, petal, plants.MINT, near=True).move(x, y)
        for x, y, size, petal in (
            (-3.3, 0.3, 0.4, "white"),
            (3.7, 1.6, 0.6, "rose"),
            (3.1, 3.2, 0.65, "lilac"),
            (-2.7, 3.2, 0.5, "rose"),
        )
    )
    scene.furnish(plants.meadow([(-2.9, -1.1), (-3.2, -0.6), (3.5, -0.4), (3.1, -1.0)], 4))

    eye = scene.view("Pond", (0, 0, 1.08), 13, 6.2)
    scene.upright_pieces("SkyLantern", upright.each_sky_lantern(eye, 50, 5), eye, together=3, reach=8, glow=True)
    scene.upright(
        upright.stars(eye, 600, 6), upright.birds(eye, 5, 7, "#4B4A8C", beyond=upright.BEHIND_THE_CASTLE), glow=True
    )
    scene.upright_pieces("Cloud", upright.clouds(eye, 20, 8, ("#E7A9D2", "#FFC2B0")), eye, together=4, reach=12, glow=True, half=True)
    off_terrace = lambda x, y: np.hypot(x - TERRACE[0], y - TERRACE[1]) > TERRACE_RADIUS + 0.25
    scene.upright(upright.meadow_before(scene, eye, 1.2, 3.3, seed=9, keep=off_terrace))
    # On the same bearing as the first view: any difference in ring progress makes the swing much longer.
    scene.view("Dance", (0.1, 0.1, 0.98), 17, 6.38)
    scene.spot("PrincessPond", -0.45, 0.1)
    scene.spot("LilyPad", -1.0, -0.95, WATER_LEVEL, 15)
    scene.spot("Prince", -1.4, 0.55, 0, 20)
    scene.spot("Fish", -1.8, -0.85, WATER_LEVEL)
    scene.spot("DanceFloor", 0.75, 1.3)
    scene.spot("Fiddler", 1.7, -0.3, 0, -20)
    scene.spot("Fiddle", 0.55, -1.15, 0.46)
    scene.spot("Owl", -2.35, 1.1, 1.55, 15)
    scene.spot("Bell", LAMP_POSTS[1][0] + 0.45, LAMP_POSTS[1][1], 2.3)
    for index, point in enumerate(_lantern_line(9)[[1, 3]]):
        scene.spot(f"Lantern{index + 1}", *point)
    return scene


def _terrace(scene):
    tones = ("#F3E2E6", "#E6D3EA", "#FAECE2")
    radii = np.linspace(TERRACE_RADIUS, 0, 6)
    for ring, (outer, inner) in enumerate(zip(radii, radii[1:])):
        band = lathe([(outer, 0.003), (inner, 0.003)], 18).paint_faces(
            lambda c: tones[(int(np.degrees(np.arctan2(c[0], -c[1])) % 360 / 20) + ring) % 3]
        )
        scene.shell(band.move(*TERRACE))
    kerb = lathe([(TERRACE_RADIUS + 0.14, -0.03), (TERRACE_RADIUS + 0.06, 0.03), (TERRACE_RADIUS - 0.1, 0.005)], 36)
    scene.furnish(kerb.paint("#D9C4EC").move(*TERRACE))
    rail = masonry.balustrade(6.8, 15, 0.62, 4)
    scene.shell(masonry.inside(rail, TERRACE_RADIUS - 0.12).move(*TERRACE))


def _pond(scene):
    water = lathe([(1, 0), (0.7, 0), (0, 0)], 14).paint(lambda p: mix("#8FDDF2", "#4FA9DC", np.hypot(p[0], p[1]) ** 2))
    scene.shell(water.scale(*POND_RADII, 1).move(*POND, WATER_LEVEL))
    random = Random(5)
    for index, (x, y) in enumerate(circle_outline(POND_RADII, 20)):
        pebble = lathe([(1, 0), (0.85, 0.6), (0, 1)], 7).scale(
            random.uniform(0.17, 0.22), 0.14, random.uniform(0.09, 0.14)
        )
        heading = np.degrees(np.arctan2(x * POND_RADII[1] ** 2, -y * POND_RADII[0] ** 2))
        scene.furnish(
            pebble.paint(mix("#C9BBDA", "#F3E7EE", random.random())).rotate(z=heading).move(x + POND[0], y + POND[1])
        )
    pad = furniture.lying(slab([(0, 0), *arc(0.13, -70, 250, 9)]), WATER_LEVEL + 0.008).paint("leaf")
    lily = (
        slab([(0, 0), (0.04, 0.06), (0, 0.13), (-0.04, 0.06)])
        .gradient("white", "rose")
        .two_sided()
        .rotate(x=45)
        .around(7)
    )
    scene.furnish(
        pad.move(-1.75, -0.45),
        lily.move(-1.75, -0.45, WATER_LEVEL + 0.01),
        _reeds().move(-2.6, -0.35),
        _reeds().scale(-0.8, 1, 0.8).move(-2.3, -0.1),
    )


def _reeds():
    stems = (
        join(
            tube([(0, 0, 0), (0, 0, height + 0.2)], 0.012, 3, caps=False).paint("leaf"),
            capsule((0, 0, height), (0, 0, height + 0.13), 0.032, segments=5, rings=1).paint("dark_wood"),
        ).rotate(y=lean)
        for lean, height in ((-12, 0.5), (2, 0.68), (14, 0.42))
    )
    return join(stems, plants.tuft(0.3).scale(1.8).move(y=-0.03))


def _lantern_line(count):
    return furniture.hanging_line((*LAMP_POSTS[0], LAMP_HEIGHT + 0.1), (*LAMP_POSTS[1], LAMP_HEIGHT + 0.1), 0.2, count)


def _lights(scene):
    post = join(
        lathe([(0.14, 0), (0.11, 0.2), (0.05, 0.35), (0.04, LAMP_HEIGHT + 0.1)], 6).paint("deep_teal"),
        sphere(0.08, 6, 4).paint("gold").move(z=LAMP_HEIGHT + 0.16),
    )
    bracket = masonry.moulding([(0, 1.85), (0.14, 2.1), (0.32, 2.17), (0.45, 2.1)], 0.025).paint("deep_teal")
    scene.shell((post.move(*place) for place in LAMP_POSTS), tube(_lantern_line(9), 0.012, 3, caps=False).paint("ink"))
    scene.furnish(bracket.move(*LAMP_POSTS[1], 0.2))
    bulb = ellipsoid(0.04, 0.04, 0.05, 5, 3)
    for place, far_end in zip(LAMP_POSTS, ((-3.3, 1.2, 2.4), (4.5, 0.1, 3.0))):
        line = furniture.hanging_line((*place, LAMP_HEIGHT + 0.1), far_end, 0.3, 6 if far_end[0] < 0 else 10)
        scene.furnish(tube(line, 0.008, 3, caps=False).paint("ink"))
        scene.glow(
            bulb.paint(("#FFF2B0", "#FFD1E0")[i % 2]).move(point - (0, 0, 0.05)) for i, point in enumerate(line[1:-1])
        )


def _owl_tree():
    trunk = tube(
        [(0, 0, -0.05), (0.04, 0, 0.4), (-0.06, 0, 1.4), (0, 0, 2.6)], [0.32, 0.18, 0.15, 0.12], 7, 6, caps=False
    )
    perch = tube([(0, 0, 1.2), (0.4, -0.08, 1.46), (0.9, -0.1, 1.5), (1.25, -0.1, 1.58)], [0.09, 0.055, 0.035], 5, 5)
    return join(trunk, perch).gradient("wood", "dark_wood") + plants.crown(1.15, plants.MINT, 10).move(-0.1, 0.1, 3.05)
