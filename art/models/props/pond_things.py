"""The frog and its lily pad, the fish, the lantern and the bell."""

from math import atan2, cos

from kit import Material, capsule, colour, cylinder, ellipsoid, heart_outline, join, lathe, sphere, tube

from .details import (GLOW, GOLD, Skin, add_eyes, bake, bead, crown, decorate, halo, paddle, patch, petal, prop,
                      ribbon_bow)
from .motion import blink, boing, hold, hop, hump, leap, spin, stretch, wave, wobble

FROG = ("#55BB55", "#8EDF68")


def _frog():
    model, top = prop("frog", (0.32,))
    centre, socket = (0, 0, 0.2), (0.115, -0.06, 0.385)
    trunk = ellipsoid(0.235, 0.2, 0.195, 16, 10).move(centre).gradient(*FROG).spot("#F4FFB8", (0, -0.19, 0.11), 0.18)
    bulge = sphere(0.088, 10, 7).move(socket).paint(FROG[1])
    toes = join(capsule((0, 0, 0.018), (0, -0.075, 0.02), 0.014, 0.022, 5, 1).rotate(z=a) for a in (-35, 0, 35))
    legs = (ellipsoid(0.075, 0.12, 0.095, 8, 5).rotate(y=20).move(0.22, 0.03, 0.088)
            + toes.rotate(z=40).move(0.215, -0.005, 0.004)
            + capsule((0.12, -0.16, 0.02), (0.14, -0.12, 0.15), 0.026, 0.036, 6, 2) + toes.move(0.12, -0.16))
    body = top.add("Body", trunk, (bulge + legs.gradient(*FROG)).mirrored())
    hat = body.add("Crown", crown(0.058, 0.13).move(z=0.388), pivot=(0, 0, 0.388))
    bake(model, reach=0.06, nodes=[body])
    face = Skin(trunk, centre)
    decorate(body, face.smile(38, 22, 15, 0.007), face.cheeks(50, 13, 0.03))
    sockets = {side: Skin(bulge.scale(side, 1, 1), (side * socket[0], *socket[1:])) for side in (-1, 1)}
    eyes = add_eyes(body, join(skin.eye(side, 6, 10, 0.055, "wood", white=True) for side, skin in sockets.items()))

    idle = model.clip("Idle", 4)
    idle.scale(body, lambda t: stretch(0.02 * wave(t, 3) - 0.1 * (hump(t, 0.55, 0.65) + hump(t, 0.66, 0.76))))
    idle.turn(hat, lambda t: (0, 14 * wobble(t, 3, 0.58, 0.95), 0))
    blink(idle, eyes, 0.25, 0.9)
    tap = model.clip("Tap", 1.2)
    hop(tap, body, 0.35, amount=0.32)
    tap.move(hat, lambda t: (0, 0, 0.16 * leap(t, 0.3, 0.75))).turn(hat, lambda t: (0, 0, spin(t, 0.3, 0.8)))
    return model


def _lily_pad():
    model, top = prop("lily_pad")
    leaf = lathe([(0.44, -0.01), (0.46, 0.02), (0.43, 0.035), (0.38, 0.022), (0, 0.02)], 18, start=52, sweep=336)
    leaf = leaf.paint("#3F9E68").spot("#6CC585", (0, 0, 0), 0.4)
    veins = tube([(0, 0, 0.02), (0, -0.36, 0.022)], [0.008, 0.003], 3, caps=False).paint("grass").around(7, 66)
    lily = join(petal(length, 0.075, "white", value).rotate(x=lean).around(6, start)
                for length, lean, start, value in ((0.16, 66, 0, "deep_rose"), (0.14, 36, 30, "rose")))
    pad = top.add("Pad", leaf, veins, (lily + bead(0.035).move(z=0.04)).move(-0.38, -0.2, 0.04))
    pad.add("SeatPoint", pivot=(0, 0, 0.025))
    model.clip("Idle", 5).turn(pad, lambda t: (0.8 * wave(t, 2), 0, 3 * wave(t)))
    tap = model.clip("Tap", 1.2).turn(pad, lambda t: (5 * wobble(t), 4 * wobble(t, 2), 0))
    tap.scale(pad, lambda t: 1 + 0.1 * wobble(t))
    return model


def _fish():
    """Modelled facing the front, then laid along X to jump across the view."""

    def place(shape):
        return shape.rotate(z=-45).move(z=0.1)

    model, top = prop("fish")
    trunk = ellipsoid(0.125, 0.2, 0.155, 12, 9).gradient("butter", "orange", "#FF7F3F")

    def fin(length, width):
        return paddle(length, width, "orange", "coral", "blush", thickness=0.25)

    fins = (fin(0.17, 0.15).rotate(z=90).rotate(x=-30).move(z=0.1)
            + fin(0.13, 0.09).rotate(y=100, z=45).move(0.11, -0.01, -0.02).mirrored())
    body = top.add("Body", place(trunk + fins), pivot=(0, 0, 0.1))
    flukes = join(fin(0.22, 0.14).rotate(z=90).rotate(x=lean) for lean in (-38, -92)).move(0, 0.16, 0.02)
    tail = body.add("Tail", place(flukes), pivot=(0.115, 0.115, 0.12))
    face = Skin(trunk, (0, -0.04, 0))
    decorate(body, place(face.eyes(38, 20, 0.046, "deep_teal", white=True) + face.smile(34, -5, 10)
                         + face.cheeks(62, -10, 0.022)))
    ring = lathe([(0.36, 0), (0.32, 0), (0.26, 0)], 18)
    ring = ring.paint(lambda p: colour("white", 0.6 * (0.3 < (p @ p) ** 0.5 < 0.34)))
    ripple = top.add("Ripple", ring.move(z=0.012), material=GLOW)

    idle = model.clip("Idle", 3).move(body, lambda t: (0.03 * wave(t), 0, 0.015 * wave(t, 2)))
    idle.turn(body, lambda t: (0, 0, 8 * wave(t))).turn(tail, lambda t: (0, 0, 22 * wave(t, 4)))
    idle.scale(ripple, lambda t: 1 + 0.08 * wave(t, 2))
    tap = model.clip("Tap", 1.7)
    tap.move(body, lambda t: (0, 0, 0.8 * leap(t, 0.14, 0.7) - 0.1 * hump(t, 0, 0.18) - 0.3 * wobble(t, 1, 0.7)))
    tap.turn(body, lambda t: (0, spin(t, 0.12, 0.72), 0)).turn(tail, lambda t: (0, 0, 35 * wave(t, 7) * hold(t)))
    tap.scale(body, lambda t: stretch(-0.25 * (wobble(t, 1, 0, 0.4) + wobble(t, 1.5, 0.7))))
    tap.scale(ripple, lambda t: 1 + 0.5 * (hump(t, 0.1, 0.5) + hump(t, 0.66)))
    return model


def _lantern():
    model, top = prop("lantern")
    cap = cylinder(0.075, 0.035, 10).gradient(*GOLD)
    tassel = lathe([(0, -0.66), (0.035, -0.65), (0.014, -0.58), (0.022, -0.56), (0.004, -0.54), (0.004, -0.49)], 6)
    tassel = tassel.gradient("deep_rose", "rose")
    frame = top.add("Frame", tube([(0, 0, 0), (0, 0, -0.14)], 0.007, 4).paint("gold"), cap.move(z=-0.16),
                    cap.move(z=-0.505), tassel)
    globe = ellipsoid(0.2, 0.2, 0.18, 24, 8).ripple(12, 0.025)
    paper = globe.gradient("#F0BCA8", "white", "white", "#F0BCA8")
    paper = paper.tint("#E0B0A0", lambda p: 0.16 - 0.16 * cos(12 * atan2(p[0], -p[1])))
    frame.add("Paper", paper.move(z=-0.315), material=Material("LanternPaper", "#FFE9A0", unlit=True))
    halo(frame, 0.42, (0, 0, -0.315))
    model.clip("Idle", 4).turn(frame, lambda t: (0, 3 * wave(t), 0))
    tap = model.clip("Tap", 1.6).turn(frame, lambda t: (0, 26 * wobble(t, 2.5), 0))
    boing(tap, frame, -0.3, 3.5)
    return model


def _bell():
    model, top = prop("bell")
    hanger = top.add("Hanger", tube([(0, 0, 0), (0, 0, -0.12)], 0.012, 4).paint("gold"),
                     ribbon_bow(0.16, "deep_rose").move(0, -0.03, -0.15))
    cup = lathe([(0, -0.3), (0.17, -0.475), (0.205, -0.48), (0.21, -0.455), (0.165, -0.4), (0.135, -0.31),
                 (0.12, -0.21), (0.08, -0.15), (0, -0.13)], 16).gradient("#F2B43A", "gold", "butter")
    body = hanger.add("Body", cup.spot("white", (-0.08, -0.1, -0.24), 0.06), pivot=(0, 0, -0.12))
    outside = Skin(cup.keep(lambda _, normal: normal[2] > 0), (0, 0, -0.32))
    decorate(body, outside.decal(patch(heart_outline(0.05, 14), "rose", 0.012)))
    clapper = body.add("Clapper", tube([(0, 0, -0.3), (0, 0, -0.52)], 0.012, 4).paint("dark_wood"),
                       sphere(0.055, 8, 5).move(z=-0.545).gradient("deep_rose", "rose"), pivot=(0, 0, -0.28))
    tap = model.clip("Tap", 2).turn(body, lambda t: (0, 36 * wobble(t, 4), 0))
    tap.turn(clapper, lambda t: (0, -35 * wobble(t, 4, 0.03), 0))
    boing(tap, hanger, -0.15, 4)
    return model


def build():
    return [_frog(), _lily_pad(), _fish(), _lantern(), _bell()]
