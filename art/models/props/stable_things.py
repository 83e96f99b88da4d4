"""The carrot, the brush, the rosette, the bucket and the weather vane."""

from math import atan2, floor, pi

from kit import (Material, arc, circle_outline, disc, flower_outline, heart_outline, join, lathe, puffy, slab, spline,
                 tube)

from .details import GOLD, Skin, bake, banded, bead, decorate, droplet, heart, oval, paddle, patch, prop, star
from .motion import boing, emit, stretch, wave, wobble


def _carrot():
    model, top = prop("carrot")
    root = lathe([(0, -0.22), (0.032, -0.17), (0.06, -0.06), (0.08, 0.04), (0.066, 0.1), (0, 0.115)], 10, smooth=10)
    leaves = join(paddle(length, 0.085, "leaf", "grass").rotate(y=lean, z=turn).move(z=0.09)
                  for length, lean, turn in ((0.18, -34, 20), (0.22, 0, 0), (0.18, 34, -20)))
    body = top.add("Body", root.gradient("#F57C24", "orange", "#FFA94D"), leaves)
    decorate(body, [Skin(root, (0, 0, z)).line([(yaw, 0), (yaw + 55, 0)], 0.004, "#DD6A1E", 4)
                    for z, yaw in ((0.04, -65), (-0.03, 5), (-0.1, -60), (0.02, 130), (-0.07, 190))])
    tap = model.clip("Tap", 0.8).turn(body, lambda t: (0, 18 * wobble(t), 0))
    boing(tap, body)
    return model


def _brush():
    model, top = prop("brush")
    back = lathe([(0, 0), (0.17, 0), (0.185, 0.025), (0.165, 0.055), (0, 0.07)], 16).scale(1, 0.62, 1)
    back = back.gradient("wood", "#E8B681")
    tuft = lathe([(0, -0.1), (0.036, -0.092), (0.022, 0.008)], 6).gradient("cream", "cream", "butter")
    tufts = join(tuft.rotate(x=y * 70, y=-x * 40).move(x, y)
                 for x, y in [*oval(0.14, 0.078, 13), (-0.07, 0), (0, 0), (0.07, 0)])
    strap = lathe([(0.1, -0.045), (0.118, -0.04), (0.118, 0.04), (0.1, 0.045), (0.1, -0.045)], 8, start=90, sweep=180)
    body = top.add("Body", back, tufts, strap.rotate(x=90).scale(1, 1, 0.85).move(z=0.045).gradient("teal", "#7DD8D0"))
    boing(model.clip("Tap", 0.8), body)
    model.clip("Brushing", 0.6).turn(body, lambda t: (0, 14 * wave(t), 0))
    return model


def _rosette():
    model, top = prop("rosette")
    body = top.add("Body")
    frill = puffy(flower_outline(0.15, 12, 0.16, 3), 0.04, rings=1).paint("white")
    inner = patch(flower_outline(0.11, 12, 0.12, 2), "#D2CDD6", 0.015).move(y=-0.014)
    tail = slab([(-0.04, 0), (-0.045, -0.28), (0, -0.24), (0.045, -0.28), (0.04, 0)], 0.012)
    tail = tail.gradient("white", "#C9C4CE")
    body.add("Ribbon", (frill + inner + tail.rotate(y=-16).move(y=0.01).mirrored()).move(y=-0.02),
             material=Material("Rosette", "deep_rose"))
    body.add("Badge", puffy(circle_outline(0.07, 14), 0.04, back=False).paint("cream").move(y=-0.04),
             star(0.055).move(y=-0.06))
    tap = model.clip("Tap", 0.9)
    tap.scale(body, lambda t: (1 + 0.35 * wobble(t, 2), 1, 1 + 0.35 * wobble(t, 2, 0.08)))
    tap.turn(body, lambda t: (0, 22 * wobble(t, 3), 0))
    return model


def _bucket():
    model, top = prop("bucket", (0.3,))
    wall = [(0.155, 0), (0.163, 0.05), (0.17, 0.052), (0.176, 0.09), (0.169, 0.092), (0.193, 0.25), (0.2, 0.252),
            (0.206, 0.29), (0.199, 0.292), (0.205, 0.34), (0.18, 0.345), (0.172, 0.27)]
    wood = "#E3AE78"
    pail = banded(wall, [wood] + (["teal"] * 3 + [wood]) * 2 + ["sand", "wood"], 14)
    pail = pail.paint_faces(lambda c: "wood" if 0.093 < c[2] < 0.25 and _odd_stave(c) else None)
    water = disc(0.178, 14).move(z=0.32).paint("water").spot("white", (0, 0, 0.32), 0.05)
    body = top.add("Body", pail, water, bead(0.026).move(0.208, 0, 0.28).mirrored())
    handle = body.add("Handle", tube([(x, 0, z) for x, z in arc(0.215, 0, 180, 9, (0, 0.28))], 0.013,
                                     4).gradient(*GOLD), pivot=(0, 0, 0.28))
    bake(model, reach=0.05)
    decorate(body, Skin(pail, (0, 0, 0.17)).decal(patch(heart_outline(0.055, 14), "rose", 0.012)))
    drops = droplet(0.03).rotate(y=-30).move(0.08, 0, 0.16).around(5, 18) + droplet(0.035).move(z=0.2)
    splash = top.add("Splash", drops, pivot=(0, 0, 0.18))

    tap = model.clip("Tap", 1.4)
    boing(tap, body, 0.28)
    tap.turn(body, lambda t: (0, 12 * wobble(t, 3, 0.15), 0)).turn(handle, lambda t: (70 * wobble(t, 2), 0, 0))
    emit(tap, splash, (0, 0, 0.2), 0.12, 0.8, 2.2, arch=0.35)
    return model


def _odd_stave(point):
    return floor(atan2(point[0], -point[1]) * 7 / pi) % 2


def _cockerel():
    trunk = puffy(spline([(-0.15, 0.1), (-0.09, 0.01), (0.04, 0), (0.13, 0.12), (0, 0.14)], 14, True), 0.09)
    neck = tube([(-0.07, 0, 0.08), (-0.11, 0, 0.17), (-0.11, 0, 0.25)], [0.06, 0.048, 0.052], 7)
    tail = join(paddle(0.22, 0.075, value, value).bend(260, "z", "x").rotate(y=lean).move(0.08, 0, 0.09)
                for lean, value in ((-12, "teal"), (16, "deep_rose"), (44, "lilac")))
    comb = join(bead(0.026, "red", "coral").move(x, 0, z)
                for x, z in ((-0.14, 0.29), (-0.11, 0.305), (-0.075, 0.29), (-0.16, 0.2)))
    beak = lathe([(0.022, 0), (0, 0.06)], 5).rotate(y=-90).move(-0.15, 0, 0.238).paint("orange")
    eyes = join(Skin(neck, (-0.115, 0, 0.24)).decal(patch(oval(0.011, 0.013, 8), "ink"), yaw) for yaw in (0, 180))
    return (trunk + neck).gradient(*GOLD) + tail + comb + beak + eyes


def _weather_vane():
    model, top = prop("weather_vane")
    post = lathe([(0.08, 0), (0.03, 0.06), (0.016, 0.1), (0.014, 0.42)], 7).paint("deep_teal")
    arm = (tube([(0, 0, 0.17), (0.16, 0, 0.17)], 0.01, 4, caps=False).paint("deep_teal")
           + bead(0.028).move(0.17, 0, 0.17))
    top.add("Post", post, arm.around(4, 25), bead(0.04).move(z=0.17))
    feather = slab([(0, 0), (0.05, 0.05), (0.14, 0.05), (0.1, 0), (0.14, -0.05), (0.05, -0.05)], 0.02).paint("teal")
    arrow = (tube([(-0.24, 0, 0), (0.22, 0, 0)], 0.013, 5).paint("gold") + feather.move(x=0.16)
             + heart(0.06).rotate(y=90).move(x=-0.26))
    vane = top.add("Spinner", pivot=(0, 0, 0.33)).add("Vane", arrow.move(z=0.33), _cockerel().move(z=0.39))
    model.clip("Idle", 6).turn(vane, lambda t: (0, 0, 20 * wave(t) + 5 * wave(t, 3)))
    tap = model.clip("Tap", 2.2).turn(vane, lambda t: (0, 0, 1080 * (1 - (1 - t) ** 2.2)))
    tap.scale(vane, lambda t: stretch(-0.3 * wobble(t, 2, 0, 0.45)))
    return model


def build():
    return [_carrot(), _brush(), _rosette(), _bucket(), _weather_vane()]
