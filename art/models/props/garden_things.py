"""The balloon, the flower pot, the butterfly, the watering can and the swing."""

import numpy as np

from kit import (UNLIT, Material, arc, capsule, circle_outline, ellipsoid, join, lathe, loft, puffy, rounded_box,
                 sphere, spline, tube)

from .details import (GOLD, PALE, Skin, bake, banded, bead, blossom, decorate, droplet, oval, patch, petal, prop,
                      ribbon_bow, soft_star_outline)
from .motion import boing, flap, hold, hump, span, spin, stretch, wave, wobble

BALLOON_KNOT = 1.25


def _balloon():
    model, top = prop("balloon", (0.16,))
    top.add("Weight", lathe([(0.05, 0), (0.085, 0.04), (0.06, 0.1), (0.02, 0.125), (0.045, 0.16), (0, 0.15)],
                            8).gradient(*GOLD))
    curl = [(0.025 * wave(t, 2.5) * hump(t), 0, 0.15 + t * (BALLOON_KNOT - 0.15)) for t in np.linspace(0, 1, 16)]
    sway = top.add("Sway", tube(curl, 0.009, 3, caps=False).paint("white"),
                   ribbon_bow(0.075, "cream", 4).move(z=BALLOON_KNOT - 0.16), pivot=(0, 0, 0.15))
    floating = sway.add("Float", pivot=(0, 0, BALLOON_KNOT))
    rubber = Material("Balloon", "#FFA6CB")
    neck = lathe([(0, -0.02), (0.03, -0.02), (0.012, 0.01), (0.03, 0.06)], 6).paint(PALE[0]).move(z=BALLOON_KNOT)
    for name, outline, lift, glint in (("Star", soft_star_outline(0.32, 0.6, 40), 0.22, (-0.07, 0.08)),
                                       ("Heart", _round_heart(0.28), 0.275, (-0.15, 0.11))):
        skin = _inflated(outline, 0.28).move(z=BALLOON_KNOT + lift).gradient("#DDD8E0", "white", "white")
        shape = floating.add(name, skin, neck, material=rubber)
        shine = (patch(oval(0.024, 0.05, 10), "white", 0.006).rotate(y=35)
                 + patch(circle_outline(0.014, 8), "white").move(-0.035, 0, -0.07))
        shape.add(f"{name}Shine", shine.move(glint[0], 0, BALLOON_KNOT + lift + glint[1]).stick_on(skin, gap=0.005),
                  material=UNLIT)

    model.clip("Idle", 4).turn(floating, lambda t: (0, 4 * wave(t), 8 * wave(t, 1, 0.5)))
    tap = model.clip("Tap", 0.9).turn(floating, lambda t: (0, 10 * wobble(t, 2), 0))
    boing(tap, floating, 0.3)
    return model


def _inflated(outline, thickness):
    """Like puffy(), but the outline's corners melt away towards the middle, as in stretched rubber."""
    reach = np.linalg.norm(outline, axis=1, keepdims=True)
    circle = outline / reach * reach.mean() * 0.95
    return loft([[(x, -height * thickness / 2, z) for x, z in (circle + (outline - circle) * size ** 1.5) * size]
                 for size, height in arc(1, -90, 90, 7)])


def _round_heart(radius):
    half = [(0.13, -0.8), (0.6, -0.38), (0.97, 0.15), (0.9, 0.62), (0.52, 0.82), (0.16, 0.68)]
    return spline([(0, -0.88), *half, (0, 0.56), *[(-x, z) for x, z in half[::-1]]], 42, closed=True) * radius


def _flower_pot():
    model, top = prop("flower_pot", (0.28,))
    wall = [(0.12, 0), (0.135, 0.015), (0.175, 0.21), (0.2, 0.215), (0.208, 0.275), (0.195, 0.29), (0.17, 0.285),
            (0.165, 0.25), (0, 0.265)]
    pot = top.add("Pot", banded(wall, ["terracotta"] * 2 + ["#EC9468"] * 5 + ["dark_wood"], 14))
    leaf = petal(0.27, 0.15, "leaf", "grass", count=12).bend(130, "z", "x").rotate(y=35, z=-12).move(z=0.31)
    stem = pot.add("Stem", tube([(0, 0, 0.25), (0.015, 0.01, 0.45), (0, 0.02, 0.72)], 0.02, 5, 5).paint("leaf"),
                   leaf.mirrored(), pivot=(0, 0, 0.26))

    def face_up(shape):
        return shape.rotate(x=-10).move(0, -0.02, 0.74)

    bloom = stem.add("Bloom", face_up(ellipsoid(0.085, 0.085, 0.05, 12, 5).rotate(x=90).gradient(*GOLD).move(y=-0.025)),
                     pivot=(0, -0.02, 0.74), rotation=(-10, 0, 0))
    blade = puffy(oval(0.076, 0.098, 12), 0.05).move(z=0.142).gradient("#C4BEC8", "white", "white").rotate(x=10)
    petals = bloom.add("Petals", face_up(join(blade.move(y=0.008 * (i % 2)).rotate(y=60 * i) for i in range(6))),
                       material=Material("Petals", "#F777B0"))
    bake(model, reach=0.08, nodes=[pot, stem])

    model.clip("Idle", 4).turn(stem, lambda t: (0, 3 * wave(t), 0)).turn(bloom, lambda t: (0, 5 * wave(t, 2), 0))
    tap = model.clip("Tap", 1).turn(stem, lambda t: (0, 10 * wobble(t), 0))
    tap.turn(petals, lambda t: (0, spin(t, 0, 0.9), 0))
    boing(tap, pot, 0.18)
    tap.scale(bloom, lambda t: 1 - 0.35 * wobble(t, 2))
    return model


def _butterfly():
    model, top = prop("butterfly")
    skull = sphere(0.062, 10, 7).move(0, -0.02, 0.11).paint("butter")
    feeler = tube([(0.02, -0.02, 0.16), (0.035, -0.02, 0.22), (0.07, -0.02, 0.25)], 0.005, 3).paint("ink")
    trunk = capsule((0, -0.01, -0.12), (0, -0.01, 0.03), 0.02, 0.038, 7, 2).gradient("deep_lilac", "lilac")
    body = top.add("Body", skull, trunk,
                   (feeler + bead(0.016, "deep_rose", "rose").move(0.07, -0.02, 0.25)).mirrored())
    face = Skin(skull, (0, -0.02, 0.11))
    decorate(body, face.eyes(27, 8, 0.017), face.smile(18, -22, 10, 0.003))
    upper, lower = (puffy(oval(*radii, 14), 0.02, rings=1).rotate(y=lean).move(x, y, z)
                    for radii, lean, x, y,
                    z in (((0.1, 0.145), 50, 0.15, 0.01, 0.09), ((0.072, 0.105), 135, 0.1, 0.018, -0.09)))
    dots = join(puffy(circle_outline(radius, 10), 0.042).paint(value).move(x, 0.013, z)
                for radius, value, x, z in ((0.052, "cream", 0.19, 0.12), (0.026, "gold", 0.11, 0.06),
                                            (0.036, "cream", 0.125, -0.115)))
    wing = upper.gradient("deep_rose", "rose", axis="x") + lower.gradient("orange", "gold", axis="x") + dots
    wings = [body.add(name, wing.scale(x, 1, 1)) for name, x in (("WingLeft", 1), ("WingRight", -1))]

    idle = model.clip("Idle", 3).move(body, lambda t: (0.04 * wave(t), 0, 0.035 * wave(t, 2)))
    idle.turn(body, lambda t: (0, 8 * wave(t), 0))
    flap(idle, wings, lambda t: 25 - 25 * wave(t, 5, 0.25), axis=2)
    tap = model.clip("Tap", 2)
    tap.move(body, lambda t: (0.3 * wave(spin(t) / 360), 0, 0.55 * hump(spin(t) / 360)))
    tap.turn(body, lambda t: (0, -spin(t), 0))
    tap.scale(body, lambda t: stretch(-0.3 * wobble(t, 2, 0, 0.4)))
    flap(tap, wings, lambda t: 32 - 32 * wave(t, 8, 0.25), axis=2)
    return model


def _watering_can():
    model, top = prop("watering_can", (0.34, 0.24))
    drum = banded([(0.15, 0), (0.17, 0.015), (0.168, 0.05), (0.145, 0.27), (0.125, 0.31), (0.085, 0.325), (0.08, 0.34),
                   (0.065, 0.335), (0, 0.3)], ["gold"] * 2 + ["teal"] * 3 + ["gold"] * 2 + ["deep_teal"], 14)
    spout = tube([(-0.12, 0, 0.08), (-0.24, 0, 0.17), (-0.32, 0, 0.31)], [0.045, 0.03, 0.022], 7, 5).paint("teal")
    holes = patch(circle_outline(0.008, 5), "dark_wood").rotate(x=-90).move(0.038, 0, 0.075).around(6)
    sprinkler = (lathe([(0.022, 0), (0.07, 0.05), (0.068, 0.068), (0, 0.078)], 10).gradient(*GOLD) + holes)
    sprinkler = sprinkler.aim((-0.7, -0.25, 0.7))
    handle = tube([(x, 0, z) for x, z in arc((0.13, 0.12), -85, 115, 9, (0.16, 0.2))], 0.02, 5)
    handle = handle.gradient("deep_rose", "rose")
    body = top.add("Body", drum, spout, sprinkler.move(-0.315, 0, 0.3), handle)
    bake(model, reach=0.06)
    decorate(body, Skin(drum, (0, 0, 0.16)).decal(blossom(0.075, "white"), gap=0.005))
    drops = top.add("Drops", [droplet(0.02).move(x, y, z)
                              for x, y, z in ((0, 0, 0.2), (-0.04, 0.03, 0.16), (0.035, -0.03, 0.15),
                                              (-0.07, -0.02, 0.1), (0, 0, 0.1), (0.06, 0.02, 0.08))], pivot=(0, 0, 0.2))

    tap = model.clip("Tap", 2)
    tap.move(body, lambda t: (0, 0, 0.42 * hold(t, 0.06, 0.84, 0.18)))
    tap.turn(body, lambda t: (0, hold(t, 0.1, 0.82, 0.18) * (-50 + 5 * wave(t, 7)), 0))
    tap.scale(body, lambda t: stretch(-0.22 * (hump(t, 0, 0.14) + wobble(t, 1.5, 0.8))))
    pours = (0.3, 0.5)
    tap.move(drops, lambda t: (-0.5, 0, 0.18 - 0.26 * sum(span(t, p, p + 0.15) * (t < p + 0.17) for p in pours))
             if 0.04 < t < 0.94 else 0)
    tap.scale(drops, lambda t: 1 if t in (0, 1) else 0.001 + 1.3 * sum(hold(t, p - 0.02, p + 0.17, 0.04)
                                                                       for p in pours))
    return model


def _teddy():
    fur, pad = "#DDA56E", "cream"
    skull = ellipsoid(0.125, 0.11, 0.11, 10, 7).move(z=0.32).paint(fur)
    snout = (ellipsoid(0.05, 0.04, 0.038, 8, 4).move(0, -0.095, 0.29).paint(pad)
             + ellipsoid(0.018, 0.012, 0.013, 6, 3).move(0, -0.133, 0.303).paint("ink"))
    ear = ellipsoid(0.048, 0.025, 0.048, 8, 4).paint(fur).spot("rose", (0, -0.03, 0), 0.04).move(0.095, 0, 0.41)
    leg = capsule((0.06, -0.03, 0.045), (0.1, -0.15, 0.045), 0.048, segments=6, rings=2)
    leg = leg.gradient(pad, fur, fur, axis="y")
    arm = capsule((0.08, 0, 0.19), (0.2, -0.01, 0.2), 0.036, segments=6, rings=2).paint(fur)
    tummy = ellipsoid(0.11, 0.1, 0.125, 9, 6).move(z=0.12).paint(fur).spot(pad, (0, -0.11, 0.11), 0.1)
    return skull + snout + (ear + leg + arm).mirrored() + tummy + Skin(skull, (0, 0, 0.32)).eyes(28, 12, 0.019, "wood")


def _swing():
    drop = 1.4
    model, top = prop("swing")
    rope = tube([(0.3, 0, 0), (0.3, 0, -drop)], 0.015, 5).paint("sand")
    flowers = join((blossom(0.06, value).move(y=-0.02)
                    + petal(0.12, 0.06, "leaf", "grass", count=6).rotate(y=lean)).move(0.3, 0, -drop + z)
                   for value, lean, z in (("rose", 60, 0.3), ("white", -50, 0.65), ("lilac", 50, 1)))
    seat = rounded_box(0.74, 0.28, 0.06, 0.025, 2).move(z=-drop).gradient("deep_rose", "rose")
    ropes = top.add("Ropes", (rope + flowers).mirrored(), seat)
    teddy = ropes.add("Teddy", _teddy().scale(1.15).move(z=0.02 - drop), pivot=(0, 0, 0.03 - drop))
    model.clip("Idle", 3).turn(ropes, lambda t: (2.5 * wave(t), 0, 0))
    tap = model.clip("Tap", 3.2).turn(ropes, lambda t: (-32 * wobble(t, 2.5), 0, 8 * wobble(t, 2)))
    tap.turn(teddy, lambda t: (14 * wobble(t, 2.5, 0.05), 0, 0)).scale(teddy, lambda t: stretch(-0.25 * wobble(t, 5)))
    return model


def build():
    return [_balloon(), _flower_pot(), _butterfly(), _watering_can(), _swing()]
