"""The two ponies. They share their build and clips, and differ in colours and markings."""

from dataclasses import dataclass

import numpy as np

from kit import ellipsoid, join, lathe, leaf_outline, mix, puffy, shade, spline, surface, torus, tube

from .details import Skin, add_eyes, bake, banded, bead, decorate, oval, patch, prop
from .motion import blink, breathe, flap, hold, hop, hump, squint, stretch, wave, wobble

BARREL, SKULL = np.array((0, 0.1, 0.62)), np.array((0, -0.34, 1.15))
NOSE_AXIS = np.array((0, -0.89, -0.456))
MUZZLE = SKULL + NOSE_AXIS * 0.32


@dataclass
class Coat:
    name: str
    hide: str
    muzzle: str
    mane: tuple
    hoof: str
    tack: str
    iris: str


COATS = (Coat("horse_blue", "#96CFF5", "#F1F4FF", ("white", "#E6DFFA"), "deep_lilac", "deep_rose", "#4C8FE0"),
         Coat("horse_pink", "#F9AECB", "#FFEDE8", ("#FFDC6B", "#F7B93C"), "#C8588B", "deep_teal", "#35B0A8"))


def _along_nose(shape):
    return shape.rotate(x=117).move(SKULL)


def _head(coat):
    profile = [(0, -0.225), (0.1, -0.2), (0.18, -0.135), (0.228, -0.04), (0.228, 0.05), (0.195, 0.14), (0.162, 0.215),
               (0.158, 0.26), (0.156, 0.32), (0.136, 0.385), (0.085, 0.435), (0, 0.452)]
    return _along_nose(banded(profile, [coat.hide] * 7 + [coat.muzzle] * 4, 16).scale(1, 0.95, 1))


def _halter(coat, skin):
    band = _along_nose(torus(0.162, 0.014, 16, 4).scale(1, 0.95, 1.6).move(z=0.245))
    strap = skin.line([(36, -31), (62, -33), (95, -22), (122, 4), (140, 35)], 0.014, coat.tack)
    return band.paint(coat.tack) + (strap + bead(0.028).move(skin.point(36, -31))).mirrored()


def _lock(path, radius, value, count=7):
    """A fat curl of hair that comes to a point."""
    lock = tube(path, np.array([0.55, 0.95, 1, 0.68, 0.1]) * radius, 7, smooth=count)
    return lock.gradient(shade(value, 0.1), value)


def _forelock(coat):
    paths = ([(0, -0.24, 1.36), (0.0, -0.36, 1.42), (0.03, -0.48, 1.38), (0.08, -0.54, 1.29)],
             [(-0.02, -0.28, 1.36), (-0.06, -0.39, 1.39), (-0.07, -0.48, 1.35), (-0.05, -0.55, 1.28)])
    return join(_lock(path, radius, value) for path, radius, value in zip(paths, (0.08, 0.06), coat.mane))


def _mane(coat):
    """A crest along the neck, with curls falling down both sides of it."""
    crest = spline([(0, -0.27, 1.38), (0, -0.11, 1.29), (0, -0.05, 1.08), (0, 0.02, 0.88)], 7)
    curls = []
    for index, (root, reach) in enumerate(zip(crest[2:5], (0.17, 0.16, 0.18))):
        path = (root
                + np.array([(0, 0.01, 0.04), (reach * 0.6, 0.02, -0.01), (reach, -0.02, -0.12),
                            (reach + 0.03, -0.1, -0.2)]))
        curls.append(_lock(path, 0.075, coat.mane[index % 2], 6).mirrored())
    return tube(crest, [0.07, 0.1, 0.095, 0.085, 0.04], 7).paint(coat.mane[0]) + join(curls)


def _tail(coat):
    path = np.array([(0, 0.47, 0.74), (0, 0.63, 0.83), (0, 0.76, 0.66), (0, 0.74, 0.4), (0, 0.87, 0.24)])
    side = path + np.outer([0, 0.4, 1, 1, 1.5], (0.07, -0.05, 0.03))
    return _lock(path, 0.115, coat.mane[0], 10) + _lock(side, 0.07, coat.mane[1], 8).mirrored()


def _ear(coat):
    outer = puffy(leaf_outline(0.22, 0.125, 10), 0.08).paint(coat.hide)
    inner = patch(leaf_outline(0.13, 0.06, 8), "rose", 0.012).move(z=0.06).stick_on(outer)
    return (outer + inner).rotate(x=-6, y=19, z=38).move(0.12, -0.28, 1.3)


def _thigh(coat, girth):
    return lathe([(0, 0.22), (0.06, 0.245), (0.084, 0.3), (girth * 0.85, 0.42), (girth, 0.54), (girth * 0.7, 0.64),
                  (0, 0.68)], 10).paint(coat.hide)


def _shin(coat):
    profile = [(0, 0), (0.105, 0), (0.108, 0.02), (0.094, 0.085), (0.105, 0.095), (0.08, 0.19), (0.078, 0.32),
               (0, 0.38)]
    return banded(profile, [coat.hoof] * 3 + [coat.muzzle] * 2 + [coat.hide] * 2, 10)


def _blanket(coat):

    def cloth(width, drop, value, lift):

        def point(u, v):
            angle = np.radians(drop * (2 * u - 1))
            y = 0.13 + width * (2 * v - 1) * (1 - 0.3 * (2 * u - 1) ** 6)
            return np.array((np.sin(angle) * (0.272 + lift), y, BARREL[2] + np.cos(angle) * (0.255 + lift)))

        return surface(point, 12, 2).paint(value)

    return cloth(0.16, 96, "gold", 0.008) + cloth(0.135, 90, coat.tack, 0.015)


def _collar(coat):
    """Covers the joint between neck and chest."""
    ring = torus(0.185, 0.032, 14, 5).scale(1, 1.04, 1).gradient(shade(coat.tack, 0.1), coat.tack)
    return ring.rotate(x=24).move(0, -0.175, 0.83)


def _horse(coat):
    model, top = prop(coat.name)
    top.add_shadow(0.45, 0.72, at=(0, 0.05, 0))
    barrel = lathe([(0, -0.43), (0.17, -0.38), (0.258, -0.23), (0.27, 0), (0.27, 0.2), (0.19, 0.37), (0, 0.43)], 14, 11)
    barrel = barrel.scale(1, 0.94, 1).rotate(x=90).move(BARREL).paint(coat.hide)
    skull = _head(coat)
    face, muzzle = Skin(skull, SKULL), Skin(skull, MUZZLE)

    rig = top.add("Rig")
    body = rig.add("Body", barrel, pivot=BARREL)
    throat = tube([(0, -0.11, 0.66), (0, -0.19, 0.86), (0, -0.28, 1.12)], [0.185, 0.17, 0.135], 12, smooth=5)
    neck = body.add("Neck", throat.paint(coat.hide), _mane(coat), pivot=(0, -0.14, 0.72))
    head = neck.add("Head", skull, _forelock(coat), pivot=(0, -0.27, 1.1))
    chin = ellipsoid(0.115, 0.14, 0.06, 10, 5).paint(coat.muzzle).spot("deep_rose", (0, -0.03, 0.07), 0.1)
    head.add("Jaw", chin.rotate(x=20).move(0, -0.545, 0.925), pivot=(0, -0.44, 0.97))
    body.add("Tail", _tail(coat), pivot=(0, 0.48, 0.75))
    for side, x in (("Left", 1), ("Right", -1)):
        head.add(f"Ear{side}", _ear(coat).scale(x, 1, 1), pivot=(0.12 * x, -0.28, 1.32))
        rig.add(f"HindLeg{side}", (_thigh(coat, 0.135) + _shin(coat)).move(0.15 * x, 0.34),
                pivot=(0.15 * x, 0.34, 0.55))
        body.add(f"Rosette{side}", pivot=(0.3 * x, 0.13, 0.68), rotation=(0, 0, 90 * x))
    rig.add("ForeLegLeft", (_thigh(coat, 0.11) + _shin(coat)).move(0.145, -0.15), pivot=(0.145, -0.15, 0.55))
    pawing = rig.add("ForeLegRight", _thigh(coat, 0.11).move(-0.145, -0.15), pivot=(-0.145, -0.15, 0.55))
    pawing.add("ShinRight", _shin(coat).move(-0.145, -0.15), pivot=(-0.145, -0.15, 0.3))
    body.add("RosetteChest", pivot=(0, -0.4, 0.72))
    top.add("MouthPoint", pivot=(0, -0.72, 0.92))
    top.add("BubblePoint", pivot=(0, -0.36, 1.55))
    top.add("BrushPoint", pivot=(0, 0.15, 0.88))
    bake(model, reach=0.2)

    add_eyes(head, face.eyes(41, 13, 0.068, coat.iris, white=True, lashes=True))
    decorate(head, _halter(coat, face), face.cheeks(66, -14, 0.04, mix("rose", "deep_rose", 0.25)),
             muzzle.decal(patch(oval(0.017, 0.025, 8), shade("rose", 0.35)), 27, 2).mirrored(),
             muzzle.line([(-68, -22), (-48, -38), (0, -42), (48, -38), (68, -22)], 0.006, count=11))
    decorate(body, _blanket(coat), _collar(coat))
    _animate(model)
    return model


def _animate(model):
    rig, body, neck, head, jaw, tail, eyes = (model[n] for n in ("Rig", "Body", "Neck", "Head", "Jaw", "Tail", "Eyes"))
    ears = model["EarLeft"], model["EarRight"]

    def swish(clip, cycles, degrees):
        clip.turn(tail, lambda t: (0, degrees * 0.6 * wave(t, cycles) * hold(t), degrees * wave(t, cycles) * hold(t)))

    idle = model.clip("Idle", 5)
    breathe(idle, body, 2, 0.015)
    blink(idle, eyes, 0.22, 0.78)
    swish(idle, 3, 16)
    idle.turn(neck, lambda t: (2.5 * wave(t, 2), 0, 4 * wave(t))).turn(head, lambda t: (0, 5 * wave(t), 8 * wave(t)))
    idle.turn(ears[0], lambda t: (0, 28 * wobble(t, 2, 0.35, 0.5), 0))
    idle.turn(ears[1], lambda t: (0, -28 * wobble(t, 2, 0.6, 0.75), 0))

    paw = model.clip("Pawing", 1.4)
    paw.turn(model["ForeLegRight"], lambda t: (hold(t) * (-38 - 26 * wave(t, 3)), 0, 0))
    paw.turn(model["ShinRight"], lambda t: (hold(t) * (52 + 30 * wave(t, 3, 0.15)), 0, 0))
    paw.turn(neck, lambda t: (hold(t) * (9 + 3 * wave(t, 3)), 0, 0)).turn(body, lambda t: (0, 3 * hold(t), 0))
    swish(paw, 2, 22)

    shake = model.clip("Shaking", 1.4)
    shake.turn(neck, lambda t: (-10 * hold(t), 5 * wave(t, 3.5) * hump(t), 0))
    shake.turn(head, lambda t: (-16 * hold(t), 14 * wave(t, 3.5) * hump(t), 20 * wave(t, 3.5, -0.1) * hump(t)))
    shake.turn(jaw, lambda t: (22 * hold(t, 0.05, 0.85), 0, 0)).scale(rig, lambda t: stretch(-0.07 * wobble(t, 2)))
    flap(shake, ears, lambda t: -22 * hump(t) * (1 + wave(t, 5)))
    blink(shake, eyes, 0.5)
    swish(shake, 3, 28)

    eat = model.clip("Eating", 1.8)
    eat.turn(neck, lambda t: (11 * hump(t, 0, 0.35), 0, 0))
    eat.turn(head, lambda t: (-10 * hump(t, 0, 0.3) + 3 * wave(t, 5) * hold(t, 0.25), 0, 0))
    eat.turn(jaw, lambda t: (26 * hump(t, 0, 0.25) + hold(t, 0.25) * (9 + 9 * wave(t, 5)), 0, 6 * wave(t, 5) * hold(t)))
    flap(eat, ears, lambda t: -12 * hold(t) * wave(t, 5))
    squint(eat, eyes, 0.3, 0.9)
    swish(eat, 3, 24)

    brushed = model.clip("Brushed", 2)
    brushed.turn(body, lambda t: (0, 3 * wave(t), 0)).turn(neck, lambda t: (-5, 5 * wave(t), 0))
    brushed.turn(head, lambda t: (-8, 9 * wave(t, 1, -0.1), 0)).scale(eyes, lambda t: (1, 1, 0.25))
    flap(brushed, ears, lambda t: -24 - 6 * wave(t, 2))
    swish(brushed, 3, 26)

    happy = model.clip("Happy", 1.4)
    hop(happy, rig, 0.24, amount=0.12)
    happy.turn(rig, lambda t: (-13 * hump(t, 0.1, 0.55) + 4 * hump(t, 0.45, 0.7), 0, 0))
    for name, degrees in (("ForeLegLeft", -45), ("ForeLegRight", -60), ("ShinRight", 70), ("HindLegLeft", 28),
                          ("HindLegRight", 22), ("Head", -14), ("Jaw", 22), ("Tail", 35)):
        happy.turn(model[name], lambda t: (degrees * hump(t, 0.1, 0.68), 0, 0))
    flap(happy, ears, lambda t: -30 * wobble(t, 3, 0.2))


def build():
    return [_horse(coat) for coat in COATS]
