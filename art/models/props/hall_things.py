"""The chandelier, the suit of armour, the cake and the banner."""

from kit import (UNLIT, Material, capsule, cylinder, ellipsoid, heart_outline, join, lathe, slab, sphere, spline,
                 surface, torus, tube)

from .details import GOLD, PALE, Skin, bake, banded, bead, decorate, heart, oval, patch, prop, scallops
from .motion import boing, hold, hop, hump, leap, spin, stretch, wave, wobble

STEEL = ("#B4C2E6", "#E0E8F8", "#FAFCFF")


def _flame(height):
    drop = lathe([(0, 0), (0.3, 0.2), (0.24, 0.5), (0, 1)], 6).scale(height)
    return drop.gradient("orange", "gold", "#FFF6C0")


def _chandelier():
    model, top = prop("chandelier")
    swing = top.add("Swing")
    spinner = swing.add("Spinner")
    stem = lathe([(0, -0.8), (0.05, -0.76), (0.11, -0.68), (0.04, -0.6), (0.03, -0.52), (0.065, -0.44), (0.02, -0.36),
                  (0.014, -0.06), (0.07, -0.03), (0.08, 0), (0, 0)], 8).gradient("#E8A52F", "butter", "gold", "gold")
    arm = tube([(0, -0.06, -0.66), (0, -0.2, -0.76), (0, -0.36, -0.73), (0, -0.4, -0.62)], 0.02, 4, 6, False)
    cup = lathe([(0.015, -0.64), (0.07, -0.59), (0, -0.595)], 7).move(y=-0.4)
    candle = lathe([(0.032, -0.6), (0.032, -0.47), (0, -0.46)], 6).paint("cream").move(y=-0.4)
    gem = lathe([(0, -0.14), (0.042, -0.09), (0, 0)], 5).crease(10)
    gems = join(gem.gradient(value, "white").move(0, -0.29, -0.77).around(3, start)
                for value, start in (("deep_rose", 30), ("teal", 90)))
    frame = spinner.add("Frame", stem, ((arm + cup).gradient(*GOLD) + candle).around(6, 30), gems,
                        heart(0.075).move(z=-0.87))
    bake(model, None, 0.08)
    flames = frame.add("Flames", _flame(0.12).move(0, -0.4, -0.46).around(6, 30), pivot=(0, 0, -0.46), material=UNLIT)

    idle = model.clip("Idle", 3).turn(swing, lambda t: (0, 1.2 * wave(t), 0))
    idle.scale(flames, lambda t: (1, 1, 1 + 0.12 * wave(t, 5)))
    tap = model.clip("Tap", 2.4)
    tap.turn(swing, lambda t: (0, 20 * wobble(t, 2.5), 0)).turn(frame, lambda t: (0, 0, spin(t, 0, 0.9)))
    tap.scale(frame, lambda t: stretch(0.14 * wobble(t, 2, 0, 0.5)))
    tap.scale(flames, lambda t: (1, 1, 1 + 0.8 * hump(t, 0, 0.6)))
    return model


def _armour():
    model, top = prop("armour", (0.42,))
    plinth = cylinder(0.3, 0.09, 12).gradient("deep_lilac", "lilac")
    leg = (capsule((0.09, 0, 0.18), (0.085, 0, 0.42), 0.062, 0.07, 7, 2)
           + ellipsoid(0.072, 0.115, 0.055, 8, 4).move(0.1, -0.04, 0.135))
    trunk = lathe([(0, 0.4), (0.2, 0.38), (0.15, 0.49), (0.195, 0.62), (0.17, 0.74), (0.06, 0.8)], 12).scale(1, 0.85, 1)
    pauldron = ellipsoid(0.095, 0.09, 0.075, 8, 4).move(0.2, 0, 0.73).gradient(*GOLD)
    arm = (capsule((0.22, 0, 0.7), (0.28, -0.03, 0.53), 0.05, segments=6, rings=2)
           + sphere(0.062, 7, 4).move(0.29, -0.04, 0.48)).gradient(*STEEL)
    outline = spline([(0, -0.19), (0.12, -0.07), (0.14, 0.12), (0, 0.15), (-0.14, 0.12), (-0.12, -0.07)], 12,
                     closed=True)
    shield = slab(outline, 0.03, 0.008).paint("gold") + patch(outline * 0.82, "teal", 0.015).move(y=-0.017)
    shield += patch(heart_outline(0.065, 14), "cream", 0.015).move(y=-0.03)
    belt = torus(0.155, 0.022, 12, 4).scale(1, 0.85, 1).move(z=0.49).paint("deep_rose")
    body = top.add("Body", plinth, (leg.gradient(*STEEL) + pauldron).mirrored(), trunk.gradient(*STEEL), belt, arm,
                   shield.rotate(z=18).move(0.24, -0.16, 0.5))
    waving = body.add("Arm", arm.scale(-1, 1, 1), pivot=(-0.21, 0, 0.72))
    dome = lathe([(0, 0.77), (0.2, 0.77), (0.17, 0.82), (0.195, 0.9), (0.195, 1), (0.15, 1.1), (0.07, 1.16), (0, 1.2)],
                 14)
    dome = dome.gradient(*STEEL)
    visor = lathe([(0.195, 0.81), (0.22, 0.85), (0.225, 0.93), (0.195, 0.935)], 8, start=-95, sweep=190)
    visor = visor.pull((0, -0.22, 0.9), 0.16, (0, -0.06, -0.01)).gradient(*STEEL[1:])
    brow = lathe([(0.185, 1.04), (0.21, 1.04), (0.165, 1.085)], 14).gradient(*GOLD)
    plume = tube([(0, 0, 1.14), (0.01, 0.02, 1.27), (0.1, 0.08, 1.34), (0.22, 0.12, 1.25)], [0.025, 0.065, 0.07, 0.015],
                 6, 7)
    helmet = body.add("Helmet", dome, visor, brow, plume.gradient("deep_rose", "rose"),
                      bead(0.04).move(0.21, 0, 0.92).mirrored(), pivot=(0, 0, 0.8))
    bake(model, reach=0.1)
    opening = lathe([(0.203, 0.92), (0.203, 1), (0.19, 1.045)], 6, start=-64, sweep=128).paint("#7A68AE")
    grille = Skin(visor, (0, 0, 0.88))
    decorate(helmet, opening, Skin(opening, (0, 0, 0.985)).eyes(20, 0, 0.036, "teal", white=True),
             [grille.decal(patch(oval(0.008, 0.028, 6), "#7A68AE"), yaw) for yaw in (-38, -23, -8, 8, 23, 38)])

    tap = model.clip("Tap", 2)
    tap.scale(body, lambda t: stretch(-0.16 * wobble(t, 2, 0, 0.45) - 0.08 * wobble(t, 2, 0.55)))
    tap.move(helmet, lambda t: (0, 0, 0.3 * leap(t, 0.12, 0.55)))
    tap.turn(helmet, lambda t: (0, 14 * wobble(t, 2, 0.55), spin(t, 0.1, 0.55)))
    tap.turn(waving, lambda t: (0, hold(t, 0.1) * (105 + 22 * wave(t, 5)), 0))
    return model


def _tier(radius, height, sponge, icing):
    profile = [(radius, 0), (radius, height - 0.03), (radius + 0.004, height - 0.012), (radius - 0.025, height),
               (0, height)]
    return (banded(profile, [sponge] + [icing] * 3, 16)
            + scallops(radius + 0.008, 0.05, 10, icing).move(z=height - 0.025))


def _cake():
    model, top = prop("cake", (0.36,))
    stand = top.add("Stand", lathe([(0.14, 0), (0.05, 0.04), (0.06, 0.07), (0.33, 0.1), (0.33, 0.115), (0, 0.11)],
                                   16).gradient("teal", "mint"))
    berry = lathe([(0.018, 0), (0.032, 0.02), (0.02, 0.05), (0, 0.065)], 6).gradient("red", "coral")
    lower = stand.add("LowerTier", _tier(0.27, 0.19, "rose", "#FFFBF0").move(z=0.11),
                      berry.move(0, -0.225, 0.3).around(8, 22), pivot=(0, 0, 0.11))
    candle = banded([(0.016, z) for z in (0, 0.03, 0.06, 0.09, 0.12)] + [(0, 0.125)], ["teal", "white"] * 2
                    + ["white"], 5)
    upper = lower.add("UpperTier", _tier(0.17, 0.17, "butter", "deep_rose").move(z=0.3),
                      candle.move(0, -0.09, 0.47).around(3, 60), pivot=(0, 0, 0.3))
    flames = upper.add("Flames", _flame(0.085).move(0, -0.09, 0.595).around(3, 60), pivot=(0, 0, 0.595), material=UNLIT)

    model.clip("Idle", 2).scale(flames, lambda t: (1, 1, 1 + 0.14 * wave(t, 4)))
    tap = model.clip("Tap", 1.5)
    boing(tap, lower, 0.28, 3)
    hop(tap, upper, 0.22)
    tap.turn(upper, lambda t: (0, 9 * wobble(t, 2, 0.55), spin(t, 0.12, 0.62)))
    tap.scale(flames, lambda t: (1, 1, 1 + hump(t, 0.5)))
    return model


def _banner():

    def billow(shape):
        return shape.deform(lambda p: p + (0, 0.02 * wave(p[0], 2.5, 0.25) * (p[2] + 0.16), 0))

    def cloth(u, v):
        return 0.56 * (u - 0.5), 0, -0.16 - (1 - v) * (1.0 - 0.42 * abs(u - 0.5))

    model, top = prop("banner")
    rod = (tube([(-0.33, 0, -0.16), (0.33, 0, -0.16)], 0.02, 6).paint("wood")
           + bead(0.04).move(0.35, 0, -0.16).mirrored())
    cord = tube([(0, 0, 0), (0.28, 0, -0.15)], 0.008, 4).mirrored().paint("gold") + bead(0.025)
    hanger = top.add("Hanger", rod, cord)
    sheet = billow(surface(cloth, 10, 4)).gradient(*PALE).tint("#B8B0C0", lambda p: p[1] * 18 + 0.15)
    flag = hanger.add("Cloth", sheet.two_sided(), pivot=(0, 0, -0.16), material=Material("BannerCloth", "deep_rose"))
    hem = [cloth(1, 1), *(cloth(u / 10, 0) for u in range(10, -1, -1)), cloth(0, 1)]
    tassel = lathe([(0, -0.12), (0.04, -0.11), (0.018, -0.04), (0.026, -0.02), (0, 0.01)], 6).gradient(*GOLD)
    tassel = tassel.move(cloth(0.5, 0))
    flag.add("Trim", billow(tube(hem, 0.016, 4).paint("gold") + tassel))
    points = [(-0.12, -0.07), (0.12, -0.07), (0.16, 0.08), (0.07, 0.02), (0, 0.12), (-0.07, 0.02), (-0.16, 0.08)]
    pearls = join(bead(0.022, "cream", "white").move(x, 0, z) for x, z in points[2::2])
    emblem = flag.add("Emblem", (slab(points, 0.03, 0.008).gradient(*GOLD) + pearls).move(0, -0.04, -0.45),
                      heart(0.12, "cream", 18).scale(1, 0.4, 1).move(0, -0.045, -0.72), pivot=(0, -0.04, -0.6))

    model.clip("Idle", 4).turn(flag, lambda t: (-1.5 * hump(t), 0, 2 * wave(t)))
    tap = model.clip("Tap", 1.8)
    tap.turn(hanger, lambda t: (0, 12 * wobble(t, 3), 0)).turn(flag, lambda t: (-22 * hump(t, 0, 0.6), 0, 0))
    tap.scale(flag, lambda t: (1 + 0.1 * wobble(t), 1, 1 - 0.25 * wobble(t)))
    tap.scale(emblem, lambda t: 1 + 0.4 * hump(t, 0.15, 0.65))
    return model


def build():
    return [_chandelier(), _armour(), _cake(), _banner()]
