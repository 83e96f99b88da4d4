"""The rocking horse, the lamp and the music box."""

from kit import (Material, arc, capsule, cylinder, ellipsoid, heart_outline, join, lathe, rounded_box, sphere, torus,
                 tube)

from .details import GOLD, PALE, Skin, bake, bead, decorate, halo, heart, oval, patch, petal, prop, scallops, striped
from .motion import boing, emit, hold, hump, spin, stretch, wave, wobble


def _rocking_horse():
    model, top = prop("rocking_horse", (0.3, 0.5))
    rail = tube([(0.13, y, z) for y, z in arc(0.7, 232, 308, 8, (0, 0.73))], 0.03, 5).paint("teal")
    legs = join(tube([(0.13, y, 0.07), (0.06, y * 0.55, 0.38)], [0.032, 0.05], 6).gradient("gold", "cream", "cream")
                for y in (-0.24, 0.24))
    barrel = capsule((0, -0.12, 0.41), (0, 0.14, 0.41), 0.12, segments=10).paint("cream")
    neck = tube([(0, -0.13, 0.44), (0, -0.21, 0.66)], [0.095, 0.07], 8, caps=False).paint("cream")
    skull = capsule((0, -0.22, 0.7), (0, -0.37, 0.63), 0.11, 0.075, 10).paint("cream")
    skull = skull.spot("rose", (0, -0.46, 0.59), 0.13)
    ears = petal(0.11, 0.065, "cream", "rose", thickness=0.7).rotate(y=15, z=45).move(0.05, -0.19, 0.78)
    mane = join(sphere(radius, 7, 4).move(0, y, z)
                for radius, y, z in ((0.045, -0.26, 0.81), (0.055, -0.16, 0.8), (0.06, -0.1, 0.72),
                                     (0.055, -0.08, 0.63), (0.045, -0.06, 0.55)))
    tail = tube([(0, 0.24, 0.46), (0, 0.34, 0.5), (0, 0.39, 0.38), (0, 0.43, 0.29)], [0.025, 0.055, 0.045, 0.01], 6, 6)
    saddle = ellipsoid(0.132, 0.1, 0.09, 10, 5).move(0, 0.05, 0.46).paint("teal")
    handle = tube([(-0.15, -0.17, 0.57), (0.15, -0.17, 0.57)], 0.017, 5).paint("gold")
    bridle = torus(0.087, 0.01, 10, 3).aim((0, -0.15, -0.07)).move(0, -0.33, 0.648).paint("teal")
    rig = top.add("Rig")
    horse = rig.add("Horse", (rail + legs + ears).mirrored(), barrel, neck, skull,
                    (mane + tail).gradient("deep_rose", "rose"), saddle, handle, bridle, pivot=(0, 0, 0.73))
    bake(model, reach=0.1)
    face = Skin(skull, (0, -0.22, 0.7))
    decorate(horse, face.eyes(55, 10, 0.028),
             Skin(skull, (0, -0.37, 0.63)).line([(-70, -15), (-40, -35), (0, -42), (40, -35), (70, -15)], 0.004))

    def rock(t):
        return 24 * wobble(t, 3)

    tap = model.clip("Tap", 2.6)
    tap.turn(horse, lambda t: (-rock(t), 0, 0)).move(horse, lambda t: (0, rock(t) * 0.0127, 0))  # rolls, not skids
    tap.scale(rig, lambda t: stretch(-0.14 * wobble(t, 2, 0, 0.4)))
    return model


def _lamp():
    model, top = prop("lamp", (0.2,))
    foot = lathe([(0, 0), (0.11, 0), (0.11, 0.025), (0.05, 0.05)], 12).gradient(*GOLD)
    vase = lathe([(0.04, 0.04), (0.11, 0.11), (0.1, 0.19), (0.035, 0.26), (0.02, 0.4)], 12, smooth=8)
    vase = vase.gradient("teal", "mint")
    cord = tube([(0.11, -0.06, 0.4), (0.11, -0.06, 0.26)], 0.005, 3).paint("gold") + bead(0.02).move(0.11, -0.06, 0.25)
    body = top.add("Body", foot, vase, cord, bead(0.028).move(z=0.62))
    cloth = lathe([(0, 0.37), (0.22, 0.36), (0.17, 0.44), (0.135, 0.53), (0.09, 0.59), (0, 0.605)], 20).gradient(*PALE)
    shade = body.add("Shade", striped(cloth, 10, "#E4DEE6"), scallops(0.218, 0.05, 10, "white").move(z=0.363),
                     pivot=(0, 0, 0.58), material=Material("LampShade", "rose", emissive="#4A3820"))
    decorate(body, Skin(vase, (0, 0, 0.145)).decal(patch(heart_outline(0.045, 14), "cream", 0.012)))
    halo(top, 0.45, (0, 0, 0.45))

    tap = model.clip("Tap", 1.2)
    boing(tap, body)
    tap.move(shade, lambda t: (0, 0, 0.08 * hump(t, 0.15, 0.55)))
    tap.turn(shade, lambda t: (0, 16 * wobble(t, 3, 0.1), spin(t, 0.1, 0.8)))
    return model


def _dancer():
    tutu = lathe([(0.015, 0.1), (0.1, 0.095), (0.02, 0.14), (0.027, 0.18), (0, 0.2)], 12).ripple(6, 0.1)
    legs = (tube([(0, 0, 0), (0, 0, 0.11)], [0.008, 0.016], 4)
            + tube([(0.01, 0, 0.1), (0.06, 0, 0.07), (0.01, 0, 0.045)], 0.009, 4))
    arms = tube([(0.02, 0, 0.175), (0.065, 0, 0.22), (0.055, 0, 0.28), (0.015, 0, 0.305)], 0.008, 4).mirrored()
    head = sphere(0.04, 8, 5).move(z=0.225).paint("skin")
    hair = sphere(0.042, 8, 4).move(0, 0.01, 0.235) + sphere(0.02, 5, 3).move(0, 0.01, 0.283)
    eyes = Skin(head, (0, 0, 0.225)).decal(patch(oval(0.005, 0.007, 6), "ink"), 24, -4, 0.001).mirrored()
    return (tutu.gradient("white", "rose", "deep_rose") + (legs + arms).paint("skin") + head + hair.paint("dark_wood")
            + eyes)


def _note():
    head = ellipsoid(0.024, 0.014, 0.018, 6, 4)
    return (head + tube([(0.02, 0, 0), (0.02, 0, 0.07), (0.026, 0, 0.075), (0.05, 0, 0.05)], 0.006,
                        4)).paint("deep_lilac")


def _music_box():
    model, top = prop("music_box", (0.32, 0.26))
    case = rounded_box(0.4, 0.3, 0.17, 0.03, 2).move(z=0.115).gradient("deep_rose", "rose")
    rim = rounded_box(0.42, 0.32, 0.03, 0.012).move(z=0.2).gradient(*GOLD)
    lining = rounded_box(0.36, 0.26, 0.02).move(z=0.21).paint("cream")
    lid = (rounded_box(0.42, 0.05, 0.34, 0.024, 2).paint("rose") + patch(oval(0.155, 0.13, 16), "gold").move(y=-0.027)
           + patch(oval(0.135, 0.11, 16), "sky").gradient("sky", "white").move(y=-0.032))
    feet = join(bead(0.028).move(0.16, y, 0.024) for y in (-0.11, 0.11)).mirrored()
    body = top.add("Body", case, rim, lining, feet, lid.move(z=0.17).rotate(x=-14).move(0, 0.15, 0.2),
                   heart(0.048, "gold").move(0, -0.155, 0.115))
    spinner = body.add("Spinner", pivot=(0, -0.02, 0.22))
    figure = cylinder(0.06, 0.02, 10).paint("teal") + _dancer().scale(1.15).move(z=0.02)
    dancer = spinner.add("Dancer", figure.move(0, -0.02, 0.22))
    bow = torus(0.03, 0.011, 8, 4).rotate(x=90).move(z=0.033)
    winder = (bow + bow.rotate(y=180) + tube([(-0.08, 0, 0), (0, 0, 0)], 0.012, 5)).gradient(*GOLD)
    key = body.add("Key", winder.move(0.27, 0, 0.115), pivot=(0.27, 0, 0.115))
    bake(model, reach=0.08)
    notes = body.add("Notes", (_note().move(x=-0.09) + _note().move(0.07, 0, 0.03)).move(z=0.07), pivot=(0, 0, 0.1))

    tap = model.clip("Tap", 2.6)
    tap.scale(body, lambda t: stretch(-0.2 * wobble(t, 2, 0, 0.35) + 0.03 * wave(t, 6) * hold(t, 0.3)))
    tap.turn(dancer, lambda t: (0, 0, spin(t, turns=3))).turn(key, lambda t: (spin(t, turns=2), 0, 0))
    tap.turn(notes, lambda t: (0, 12 * wave(t, 3) * hold(t), 0))
    emit(tap, notes, (0, -0.05, 0.6), 0.08, 0.88, 2.2)
    return model


def build():
    return [_rocking_horse(), _lamp(), _music_box()]
