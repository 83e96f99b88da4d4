"""The doves, the bluebird, the hen and the owl."""

import numpy as np

from kit import arc, cone, ellipsoid, join, lathe, mix, sphere, torus, tube

from .details import GOLD, Skin, add_eyes, bake, decorate, heart, paddle, petal, prop
from .motion import blink, breathe, emit, flap, hold, hop, hump, spin, wave, wobble


def _beak(length, girth, at, value="orange"):
    return cone(girth, length, 6).scale(1.15, 0.85, 1).gradient(value, "gold").rotate(x=98).move(at)


def _fan(length, width, values, angles):
    return join(paddle(length * (1 - abs(angle) / 250), width, *values).rotate(y=angle) for angle in angles)


def _wing(length, values, shoulder, sweep=50):
    """The left wing: three feathers, folded down and back."""
    feathers = _fan(length, length * 0.5, values, (-20, 0, 20))
    return feathers.rotate(y=180 - sweep).rotate(z=90).rotate(y=-14, z=-6).move(shoulder)


def _add_wings(body, wing, shoulder, prefix=""):
    return [body.add(f"{prefix}Wing{side}", wing.scale(x, 1, 1), pivot=np.multiply(shoulder, (x, 1, 1)))
            for side, x in (("Left", 1), ("Right", -1))]


def _feet(size, apart, height):
    toes = join(tube([(0, 0, size * 0.2), (0, -size, size * 0.15)], size * 0.2, 4).rotate(z=a) for a in (-35, 0, 35))
    return (toes
            + tube([(0, 0, 0), (0, 0, height)], size * 0.2, 4, caps=False)).paint("orange").move(x=apart).mirrored()


def _bluebird():
    model, top = prop("bird", (0.18,))
    trunk = lathe([(0, 0.04), (0.1, 0.07), (0.145, 0.15), (0.125, 0.225), (0.112, 0.29), (0.075, 0.355), (0, 0.38)], 12,
                  smooth=11).pull((0, 0.15, 0.14), 0.16, (0, 0.07, 0.02))
    trunk = trunk.paint("#58AEF0").spot("butter", (0, -0.14, 0.14), 0.17)
    tail = _fan(0.2, 0.09, ("#3F86DB", "sky"), (-24, 0, 24)).rotate(x=-52).move(0, 0.15, 0.15)
    face = Skin(trunk, (0, 0, 0.27))
    tuft = _fan(0.08, 0.035, ("#58AEF0", "sky"), (-30, 0, 30)).move(z=0.365)
    body = top.add("Body", trunk, tail, tuft, _beak(0.07, 0.028, (0, -0.105, 0.262)), _feet(0.05, 0.05, 0.08))
    shoulder = (0.125, -0.03, 0.215)
    wings = _add_wings(body, _wing(0.18, ("#3F86DB", "sky"), shoulder), shoulder)
    bake(model, reach=0.04)
    decorate(body, face.eyes(31, 15, 0.03), face.cheeks(52, -8, 0.022))

    idle = model.clip("Idle", 4)
    breathe(idle, body, 4)
    idle.turn(body, [(0, (0, 0, 0)), (0.15, (0, 0, 0)), (0.21, (0, 9, 25)), (0.42, (0, 9, 25)), (0.48, (0, -9, -22)),
                     (0.7, (0, -9, -22)), (0.76, (22, 0, 0)), (0.82, (0, 0, 0)), (1, (0, 0, 0))])
    flap(idle, wings, lambda t: 35 * hump(t, 0.86, 0.93) + 35 * hump(t, 0.93, 1))
    tap = model.clip("Tap", 1.6)
    hop(tap, body, 0.45, 0.1, 0.75)
    tap.turn(body, lambda t: (0, 0, spin(t, 0.15, 0.7)))
    flap(tap, wings, lambda t: hold(t, 0.05, 0.8) * (70 + 45 * wave(t, 8)))
    flap(model.clip("Fly", 0.4), wings, lambda t: 70 + 45 * wave(t, 2))
    return model


def _doves():
    model, top = prop("doves", (0.46, 0.24))
    trunk = ellipsoid(0.11, 0.155, 0.11, 10, 7).move(0, 0.02, 0.15).pull((0, -0.05, 0.25), 0.14, (0, -0.01, 0.06))
    skull = sphere(0.085, 12, 7).move(0, -0.055, 0.32)
    tail = _fan(0.23, 0.085, ("white", "#EFE8FF"), (-44, -22, 0, 22, 44)).rotate(x=-42).move(0, 0.12, 0.16)
    shape = trunk.spot("blush", (0, -0.14, 0.16), 0.09) + skull + tail + _feet(0.045, 0.045, 0.07)
    shape += _beak(0.05, 0.018, (0, -0.135, 0.308), "coral")
    face = Skin(skull, (0, -0.055, 0.32))
    wing = _wing(0.21, ("white", "#EFE8FF"), (0.105, -0.05, 0.2), 76)
    pair = []
    for name, x, ribbon in (("DoveLeft", 1, "teal"), ("DoveRight", -1, "rose")):

        def place(part):
            return part.rotate(z=-52).move(x=0.21).scale(x, 1, 1)

        collar = torus(0.066, 0.014, 10, 3).rotate(x=12).move(0, -0.05, 0.258).paint(ribbon)
        dove = top.add(name, place(shape + collar + wing.scale(-1, 1, 1)), pivot=(0.21 * x, 0, 0))
        outer = dove.add(f"{name}Wing", place(wing), pivot=(0.235 * x, -0.11, 0.2), rotation=(0, 0, -52 * x))
        pair.append((dove, outer, x, place(face.eyes(40, 12, 0.023) + face.cheeks(62, -18, 0.016))))
    love = top.add("Heart", heart(0.04, count=22).move(0.21, 0, 0.16), pivot=(0.21, 0, 0.16))
    bake(model, reach=0.05, nodes=[dove for dove, *_ in pair])

    idle, tap = model.clip("Idle", 4), model.clip("Tap", 2)
    for dove, outer, x, features in pair:
        decorate(dove, features)
        breathe(idle, dove, 3, 0.03 * x)
        idle.turn(dove, lambda t: (7 * hump(t, 0.3 + 0.2 * x, 0.45 + 0.2 * x), -4 * x * hump(t), 9 * wave(t) * x))
        hop(tap, dove, 0.16, 0.08, 0.35)
        tap.turn(dove, lambda t: np.multiply((0, -7 * x, -30 * x), hold(t, 0.3, 0.95)))
        tap.turn(outer, lambda t: np.multiply((30, -75 * x, 0), hold(t, 0, 0.6) * (1 + 0.5 * wave(t, 8))))
    emit(tap, love, (-0.21, 0, 0.48), 0.35, 0.9, 3.5)
    return model


def _hen():
    model, top = prop("hen", (0.3,))
    plumage = ("#FFE6BC", "#FFFAEE")
    trunk = ellipsoid(0.21, 0.25, 0.19, 12, 8).move(0, 0.03, 0.26).pull((0, 0.27, 0.32), 0.22, (0, 0.04, 0.09))
    tail = _fan(0.25, 0.12, ("butter", "orange"), (-30, 0, 30)).rotate(z=90).rotate(x=-28).move(0, 0.22, 0.34)
    body = top.add("Body", trunk.gradient(*plumage, "white"), tail, _feet(0.08, 0.08, 0.12))
    skull = lathe([(0.1, 0.33), (0.128, 0.42), (0.13, 0.5), (0.11, 0.57), (0.06, 0.615), (0, 0.625)], 12).move(y=-0.08)
    comb = join(paddle(length, 0.075, "red", "coral", thickness=0.8).rotate(y=angle)
                for length, angle in ((0.13, -42), (0.15, 0), (0.13, 42))).rotate(z=90).move(0, -0.08, 0.58)
    wattle = ellipsoid(0.02, 0.02, 0.036, 6, 4).paint("red").move(0.015, -0.225, 0.428).mirrored()
    scarf = torus(0.128, 0.028, 12, 4).rotate(x=16).move(0, -0.075, 0.395).gradient("deep_teal", "teal")
    head = body.add("Head", skull.paint("#FFFAEE"), comb, wattle, scarf, _beak(0.085, 0.038, (0, -0.2, 0.48)),
                    pivot=(0, -0.05, 0.32))
    shoulder = (0.195, -0.07, 0.33)
    wings = _add_wings(body, _wing(0.24, ("cream", "#F7AE5C"), shoulder, 58), shoulder)
    egg = top.add("Egg", ellipsoid(0.065, 0.065, 0.085, 8, 6).taper(0.8, 1.1).gradient(*GOLD).move(z=0.22),
                  pivot=(0, 0, 0.22))
    bake(model, reach=0.08, nodes=[body, head, *wings])
    face = Skin(skull, (0, -0.08, 0.5))
    decorate(head, face.eyes(33, 15, 0.034, "orange"), face.cheeks(54, -12, 0.024))

    idle = model.clip("Idle", 4)
    idle.turn(head, lambda t: (30 * (hump(t, 0.6, 0.72) + hump(t, 0.72, 0.84)), 0, 28 * wobble(t, 1.5, 0, 0.6)))
    idle.turn(body, lambda t: (20 * hold(t, 0.55, 0.9, 0.08), 0, 0))
    breathe(idle, body, 3)
    tap = model.clip("Tap", 2)
    hop(tap, body, 0.42, 0.12, 0.68)
    flap(tap, wings, lambda t: hold(t, 0.08, 0.75, 0.1) * (65 + 40 * wave(t, 10)))
    tap.turn(head, lambda t: (22 * hump(t, 0.25, 0.65), 0, 25 * wobble(t, 2, 0.65)))
    tap.move(egg, [(0, (0, 0, 0)), (0.15, (0, 0, 0)), (0.26, (0, 0, -0.135)), (0.6, (0, 0, -0.135)), (0.7, (0, 0, 0)),
                   (1, (0, 0, 0))])
    tap.turn(egg, lambda t: (0, 25 * wobble(t, 2, 0.26, 0.7), 0))
    return model


def _owl():
    model, top = prop("owl", (0.24,))
    coat = "#A684D9"
    trunk = ellipsoid(0.19, 0.17, 0.2, 12, 7).move(z=0.21).paint(coat).spot("cream", (0, -0.17, 0.19), 0.21)
    body = top.add("Body", trunk, _feet(0.06, 0.07, 0.05).move(y=-0.07))
    skull = ellipsoid(0.21, 0.17, 0.16, 14, 8).move(z=0.43).gradient(coat, "lilac")
    tufts = petal(0.15, 0.1, coat, "deep_lilac", thickness=0.6).rotate(y=48).move(0.1, 0, 0.51).mirrored()
    head = body.add("Head", skull, tufts, _beak(0.075, 0.03, (0, 0, 0)).rotate(x=42).move(0, -0.165, 0.405),
                    pivot=(0, 0, 0.34))
    shoulder = (0.165, 0, 0.32)
    wings = _add_wings(body, _wing(0.24, ("deep_lilac", coat), shoulder, 12), shoulder)
    bake(model, reach=0.1)
    face, breast = Skin(skull, (0, 0, 0.43)), Skin(trunk, (0, 0, 0.2))
    spectacles = face.decal(lathe([(0.088, 0), (0.05, 0.004), (0, 0.004)], 14).rotate(x=90).paint("cream"), 28, 3,
                            0.007).mirrored()
    decorate(head, spectacles)
    eyes = add_eyes(head, Skin(skull + spectacles, face.centre).eyes(28, 3, 0.052, "orange"))
    down = tube([(x, 0, z) for x, z in arc(0.02, 180, 360, 4)], 0.005, 3, caps=False).paint(mix(coat, "cream", 0.2))
    decorate(body, [breast.decal(down, *at) for at in ((-19, 4), (0, 2), (19, 4), (-10, -14), (10, -14))])

    idle = model.clip("Idle", 5)
    breathe(idle, body)
    blink(idle, eyes, 0.3, 0.38, 0.85)
    idle.turn(head, lambda t: (0, 16 * hold(t, 0.1, 0.5, 0.08), -35 * hold(t, 0.55, 0.95, 0.08)))
    tap = model.clip("Tap", 1.8)
    hop(tap, body, 0.16, 0.1, 0.4)
    flap(tap, wings, lambda t: hold(t, 0, 0.55) * (70 + 30 * wave(t, 7)))
    tap.turn(head, lambda t: (0, 14 * wobble(t, 1.5, 0.75), spin(t, 0.35, 0.8)))
    blink(tap, eyes, 0.88)
    return model


def build():
    return [_bluebird(), _doves(), _hen(), _owl()]
