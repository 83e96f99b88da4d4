"""The party garden, on the island's right shore."""

import numpy as np

from kit import arc, circle_outline, join, lathe, slab, sphere, tube

from . import furniture, layout, masonry, plants, upright
from .scene import Scene

FOUNTAIN = (-0.15, 2.9)
SWING_HOOK = (1.95, 1.7, 2.1)


def party_garden():
    scene = Scene("Garden", layout.GARDEN)
    basin, jets = _fountain()
    scene.stand(basin, *FOUNTAIN, layer="Shell")
    scene.glow(jets.move(*FOUNTAIN))
    tree, blossom = _swing_tree()
    scene.stand(tree, 2.75, 1.8, shadow=0.9, layer="Shell")
    scene.furnish(blossom.move(2.75, 1.8))
    _hedge(scene)
    _bunting(scene)
    scene.furnish(furniture.round_rug(1.0, 0.8, ("white", "rose", "white", "blush"), 16).move(y=-0.15))
    stone = furniture.lying(slab(circle_outline((0.26, 0.18), 9)), 0.005).paint("#FBEBCB")
    scene.furnish(
        (stone.move(x, y) for x, y in ((0.1, 1.0), (-0.12, 1.48))),
        plants.meadow(
            [
                (-2.5, -0.5),
                (-2.0, -1.0),
                (-3.2, -0.2),
                (-1.1, -1.1),
                (2.6, -0.6),
                (3.2, 0.1),
                (2.3, 0.6),
                (-1.2, 1.3),
                (0.85, 1.9),
                (-2.2, 1.2),
                (3.7, 0.9),
                (1.5, 2.9),
                (-3.9, 0.5),
            ],
            2,
        ),
    )
    scene.stand(_tea_table(), -3.35, 1.1)

    eye = scene.view("Garden", (0, 0, 1.12), 11, 5.8)
    scene.upright_pieces("SkyBalloon", upright.balloons(eye, 72, 1), eye, together=3, reach=10)
    scene.upright_pieces("Kite", upright.kites(eye, 3), eye)
    scene.upright(upright.birds(eye, 100, 2, beyond=upright.BEHIND_THE_CASTLE), glow=True)
    scene.upright_pieces("Cloud", upright.clouds(eye, 56, 4), eye, together=6, reach=14, glow=True, half=True)
    scene.upright(upright.meadow_before(scene, eye, 1.2, 3.4, seed=5))
    scene.spot("PrincessGarden", 0, -0.2)
    for index in range(3):
        scene.spot(f"Balloon{index + 1}", -1.98 + 0.66 * index, 0.05 - 0.1 * (index % 2))
        # A row that steps back as it goes right, so that the last pot stays above the next button on a 4:3 screen.
        scene.spot(f"FlowerPot{index + 1}", 0.75 + 0.46 * index, -0.55 + 0.25 * index)
    scene.spot("Swing", *SWING_HOOK)
    scene.spot("Bird", 0.85, 1.7, 2.25, 20)
    scene.spot("WateringCan", -1.35, -0.95)
    scene.spot("Butterfly", 2.05, 0, 1.65)
    scene.spot("FountainSpray", *FOUNTAIN, 1.85)
    return scene


def _fountain():
    stone = join(
        lathe([(1.0, 0), (0.95, 0.24), (1.05, 0.34), (0.97, 0.42), (0.86, 0.32)], 14).gradient("#E3CDEB", "white"),
        lathe([(0.26, 0.3), (0.11, 0.6), (0.14, 0.85), (0.5, 1.0), (0.58, 1.16), (0.5, 1.13)], 10).gradient(
            "#E3CDEB", "white"
        ),
        lathe([(0.1, 1.1), (0.06, 1.35), (0.24, 1.46), (0.28, 1.56), (0, 1.53)], 8).gradient("#E3CDEB", "white"),
    )
    water = join(lathe([(0.88, 0.33), (0, 0.33)], 14), lathe([(0.52, 1.135), (0, 1.135)], 10)).paint("water")

    def jet(start, reach, rise, fall):
        path = [(0, -start - reach * t, rise * 4 * t * (1 - t) - fall * t * t) for t in np.linspace(0, 1, 6)]
        return tube(path, [0.018, 0.03, 0.022], 3, caps=False).gradient("#8FDBF5", "#EAFAFF")

    jets = jet(0.55, 0.22, 0.08, 0.82).move(z=1.15).around(7) + jet(0, 0.44, 0.42, 0.5).move(z=1.62).around(5, 36)
    return join(stone, water, sphere(0.08, 6, 4).paint("gold").move(z=1.6)), jets


def _swing_tree():
    height = SWING_HOOK[2]
    trunk = tube(
        [(0, 0, -0.05), (0.03, 0, 0.4), (-0.05, 0, 1.4), (0.05, 0, 2.7)], [0.36, 0.2, 0.17, 0.14], 7, 6, caps=False
    )
    branch = tube(
        [(0, 0, height - 0.45), (-0.5, -0.08, height), (-1.2, -0.1, height + 0.04), (-2.15, -0.1, height + 0.12)],
        [0.12, 0.075, 0.05],
        5,
        6,
    )
    leaves = plants.cluster(
        [(0.1, 0.2, 3.4, 1.1), (-0.9, 0.1, 2.95, 0.62), (0.95, -0.1, 2.8, 0.68), (0, -0.5, 2.75, 0.52)], 12, 7
    )
    flowers = (
        plants.blossom(0.1, "white").move(x, 0, z).stick_on(leaves, gap=0.07)
        for x, z in (
            (-1.15, 2.85),
            (-0.75, 2.65),
            (-0.15, 2.6),
            (0.2, 2.85),
            (0.85, 2.55),
            (1.2, 2.85),
            (-0.5, 3.5),
            (0.5, 3.7),
        )
    )
    tree = join(trunk, branch).gradient("wood", "dark_wood") + leaves.gradient("#F48FB5", *plants.BLOSSOM[1:])
    return tree, join(flowers)


def _hedge(scene):
    for index, (x, y) in enumerate(arc((3.7, 3.0), 172, 22, 9, (-0.5, 1.9))):
        size, petal = (0.62, 0.5)[index % 2], plants.PETALS[index % 4]
        scene.furnish(
            plants.bush(size, 5, petal, (plants.GREEN, plants.MINT)[index % 2], near=True, seed=index).move(x, y)
        )
    scene.furnish(plants.cypress(2.3, segments=10).move(x, y) for x, y in ((-2.0, 5.4), (1.2, 5.6)))


def _bunting(scene):
    pole = join(
        tube([(0, 0, 0), (0, 0, 2.85)], 0.045, 5, caps=False).paint(masonry.TRIM),
        sphere(0.09, 6, 4).paint("gold").move(z=2.9),
    )
    scene.shell(pole.move(-2.5, 2.2), furniture.bunting((-2.5, 2.2, 2.8), (2.0, 2.1, 3.4), 0.42, 13, 0.28))
    scene.furnish(furniture.bunting((-4.6, 3.0, 3.1), (-2.5, 2.2, 2.8), 0.25, 7, 0.28))


def _tea_table():
    cup = lathe([(0.03, 0), (0.06, 0.04), (0.065, 0.09), (0, 0.07)], 6).paint("rose")
    pot = join(
        sphere(0.12, 8, 5),
        tube([(0.09, 0, -0.02), (0.17, 0, 0.02), (0.21, 0, 0.09)], [0.035, 0.018], 4),
        masonry.moulding(arc(0.07, 70, 290, 5, (-0.13, 0)), 0.015, 3),
        sphere(0.03, 5, 3).move(z=0.13),
    ).paint("teal")
    return join(furniture.round_table(0.45, 0.6, "white"), pot.move(z=0.71), cup.move(0.27, -0.15, 0.6).mirrored())
