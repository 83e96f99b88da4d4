"""The turning dance floor, and the four groups of ornaments that appear on it one after another."""

import numpy as np

from kit import UNLIT, flower_outline, heart_outline, join, lathe, shade, slab, sphere, star_outline, tube

from .details import GOLD, banded, bead, blossom, heading, heart, petal, prop, scallops, star, striped
from .motion import boing, pop_in

RADIUS, DECK, POLE_TOP, PEAK = 0.9, 0.16, 1.85, 2.3
POLES, POLE_RING = 4, 0.82


def _lay(outline, value, lift):
    return slab(outline).paint(value).rotate(x=-90).move(z=DECK + lift)


def _platform():
    profile = [(RADIUS - 0.02, 0.06), (RADIUS, DECK - 0.025), (RADIUS - 0.02, DECK), (RADIUS - 0.07, DECK), (0, DECK)]
    deck = banded(profile, ["deep_rose", "gold", "gold", "cream"], 32)
    deck = deck.paint_faces(lambda c: "blush"
                            if np.hypot(*c[:2]) < 0.7 and np.sin(8 * np.arctan2(c[0], c[1])) > 0 else None)
    inlay = _lay(flower_outline(0.42, 8, 0.22, 5), "teal", 0.004) + _lay(star_outline(0.27), "gold", 0.008)
    hearts = _lay(heart_outline(0.075, 12), "deep_rose", 0.004).move(y=-0.63).around(8, 11.25)
    return deck + inlay + hearts + scallops(RADIUS + 0.003, 0.06, 20, "cream").move(z=DECK - 0.028)


def _posies():
    flowers = join(blossom(0.085, value).two_sided().rotate(x=-25, y=lean).move(x, y, z)
                   for value, lean, x, y, z in (("rose", 0, -0.09, -0.02, 0.09), ("white", 20, 0.09, -0.02, 0.09),
                                                ("lilac", 40, 0, 0.01, 0.19)))
    leaves = join(petal(0.23, 0.1, "leaf", "grass", count=6).rotate(y=lean).move(y=0.04) for lean in (-72, -30, 30, 72))
    return (flowers + leaves).scale(1.2).move(0, -POLE_RING, DECK).around(POLES)


def _poles():
    heights = np.linspace(DECK + 0.1, POLE_TOP, 10)
    shaft = banded([(0.033, z) for z in heights], ["cream", "rose"] * 4 + ["cream"], 5)
    foot = lathe([(0.07, DECK), (0.065, DECK + 0.05), (0.033, DECK + 0.11)], 6).gradient(*GOLD)
    return (shaft + foot + bead(0.05).move(z=POLE_TOP)
            + heart(0.085, count=12).move(z=POLE_TOP + 0.12)).move(y=-POLE_RING).around(POLES, 45)


def _fairy_lights():

    def sag(u):
        return heading(90 * u - 45) * POLE_RING + (0, 0, POLE_TOP - 0.03 - 0.7 * u * (1 - u))

    wire = tube([sag(u) for u in np.linspace(0, 1, 8)], 0.008, 3, caps=False).paint("leaf")
    bulbs = join(sphere(0.055, 6, 4).gradient(value, shade(value, -0.5)).move(sag(u)).move(z=-0.04)
                 for u, value in zip((0.2, 0.4, 0.6, 0.8), ("gold", "deep_rose", "teal", "orange")))
    return (wire + bulbs).around(POLES)


def _canopy():
    eaves = POLE_TOP + 0.2
    rib = tube([(0, -POLE_RING, POLE_TOP), (0, -0.68, POLE_TOP + 0.05), (0, -0.6, eaves)], 0.02, 4).gradient(*GOLD)
    roof = lathe([(0.7, eaves), (0.5, eaves + 0.13), (0.2, eaves + 0.22), (0, PEAK + 0.12)], 16).paint("cream")
    return (rib.around(POLES, 45)
            + (striped(roof, 8, "teal") + scallops(0.7, 0.12, 16, "rose").move(z=eaves)).two_sided())


def build():
    model, top = prop("dance_floor", (RADIUS * 1.35,))
    top.add("Base", lathe([(RADIUS + 0.09, 0), (RADIUS + 0.08, 0.045), (RADIUS + 0.05, 0.06), (0, 0.06)],
                          32).gradient("deep_lilac", "lilac"))
    turning = top.add("Turntable", pivot=(0, 0, DECK))
    deck = turning.add("Deck", _platform())
    turning.add("DancerPoint")
    groups = (turning.add("Posies", _posies()), turning.add("Poles", _poles()),
              turning.add("Lights", _fairy_lights(), pivot=(0, 0, POLE_TOP), material=UNLIT),
              turning.add("Canopy", _canopy(), pivot=(0, 0, POLE_TOP)))
    groups[-1].add("TopStar", star(0.2).move(z=PEAK + 0.25), pivot=(0, 0, PEAK + 0.25))
    for group, yaw, height in zip(groups, (0, 45, 0), (DECK + 0.15, 1.1, POLE_TOP - 0.2)):
        for index in range(POLES):
            group.add(f"{group.name}Sparkle{index + 1}", pivot=heading(yaw + 90 * index) * POLE_RING + (0, 0, height))
    top.add("CelebrationPoint", pivot=(0, 0, PEAK))

    boing(model.clip("Tap", 0.8), deck, 0.08)
    for group in groups:
        pop_in(model.clip(f"Appear{group.name}", 0.7), group)
    return model
