"""A ginger kitten sitting on a cushion."""

from kit import capsule, ellipsoid, heart_outline, join, lathe, puffy, spline, torus, tube

from .details import Skin, add_eyes, bake, bead, decorate, oval, patch, prop
from .motion import blink, breathe, hold, hop, hump, squint, wave, wobble

FUR, STRIPE, BIB = "#FFB765", "#E8853C", "#FFF8EA"
SKULL = (0, -0.03, 0.46)


def _trunk():
    torso = lathe([(0, 0.06), (0.14, 0.08), (0.155, 0.17), (0.115, 0.29), (0.07, 0.37)], 10, smooth=7).move(y=0.02)
    haunch = ellipsoid(0.07, 0.1, 0.085, 8, 5).move(0.115, 0.03, 0.14).paint(FUR)
    foreleg = capsule((0.055, -0.115, 0.1), (0.06, -0.065, 0.26), 0.042, 0.036, 7, 2).gradient(BIB, BIB, FUR, FUR)
    hind_paw = ellipsoid(0.04, 0.055, 0.03, 7, 4).move(0.145, -0.06, 0.09).paint(BIB)
    collar = (torus(0.088, 0.017, 10, 4).paint("teal").rotate(x=14).move(0, -0.005, 0.325)
              + bead(0.026).move(0, -0.115, 0.285))
    return torso.paint(FUR).spot(BIB, (0, -0.13, 0.22), 0.13) + (haunch + foreleg + hind_paw).mirrored() + collar


def _ears():
    outline = spline([(-0.065, 0), (0.065, 0), (0.04, 0.09), (0, 0.145), (-0.04, 0.09)], 10, closed=True)
    outer = puffy(outline, 0.07, rings=1).paint(FUR)
    inner = patch(outline * 0.58 + (0, 0.035), "rose", 0.006).stick_on(outer)
    return (outer + inner).rotate(y=26).move(0.1, -0.03, 0.55).mirrored()


def _features(face):
    smile = face.line([(0, -12), (2, -19), (8, -22), (14, -17)], 0.004, count=5)
    whiskers = join(tube([face.point(44, pitch), face.point(60, pitch) + (0.075, -0.035, lift)], [0.004, 0.002], 3)
                    for pitch, lift in ((-12, 0.015), (-19, -0.01))).paint("white")
    stripes = join(face.decal(patch(oval(0.011, length, 6), STRIPE, 0.005), yaw, 46)
                   for yaw, length in ((-17, 0.028), (0, 0.04), (17, 0.028)))
    nose = face.decal(patch(heart_outline(0.018, 10), "deep_rose", 0.012), 0, -9)
    return (smile + whiskers).mirrored() + stripes + nose + face.cheeks(42, -22, 0.024)


def build():
    model, top = prop("cat", (0.36,))
    cushion = lathe([(0, 0), (0.22, 0.005), (0.28, 0.045), (0.22, 0.085), (0, 0.06)], 18)
    top.add("Cushion", cushion.gradient("deep_lilac", "lilac"))
    body = top.add("Body", _trunk(), pivot=(0, 0, 0.06))
    skull = ellipsoid(0.19, 0.15, 0.15, 16, 10).taper(0.86, 1.12).move(SKULL).paint(FUR)
    skull = skull.spot(BIB, (0, -0.17, 0.39), 0.13)
    head = body.add("Head", skull, _ears(), pivot=(0, 0, 0.34))
    curl = tube([(0.03, 0.14, 0.12), (0.2, 0.16, 0.14), (0.27, 0.12, 0.26), (0.25, 0.1, 0.36), (0.3, 0.08, 0.42)],
                [0.03, 0.04, 0.042, 0.034], 6, smooth=9)
    tail = body.add("Tail", curl.gradient(FUR, STRIPE, FUR, STRIPE, FUR, BIB, BIB), pivot=(0.03, 0.14, 0.12))
    bake(model, reach=0.1)
    face = Skin(skull, SKULL)
    decorate(head, _features(face))
    eyes = add_eyes(head, face.eyes(29, 6, 0.04, "leaf"))

    idle = model.clip("Idle", 5)
    breathe(idle, body)
    blink(idle, eyes, 0.3, 0.8)
    idle.turn(head, lambda t: (0, 9 * wave(t), 10 * wave(t, 2)))
    idle.turn(tail, lambda t: (0, 12 * wave(t, 3), 10 * wave(t, 2)))
    tap = model.clip("Tap", 1.6)
    hop(tap, body, 0.28, 0.14, 0.5, 0.26)
    squint(tap, eyes, 0.5, 0.95)
    tap.turn(head, lambda t: (-18 * hump(t, 0.1, 0.5), 16 * wave(t, 3) * hold(t, 0.5), 0))
    tap.turn(tail, lambda t: (0, 35 * wobble(t, 4), 0))
    return model
