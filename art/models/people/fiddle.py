"""The fiddle and its bow, lying together as the thing that is dragged to the fiddler."""

import numpy as np

from kit import Model, ellipsoid, join, rounded_box, slab, sphere, spline, tube

AMBER, EBONY = "#F0A040", "#5E3F4E"
BOW_LENGTH = 0.46


def fiddle():
    """Upright and facing the front, 0.5 m long, with its chin end at the origin."""
    side = [(0.06, 0.008), (0.102, 0.065), (0.088, 0.125), (0.056, 0.16), (0.08, 0.205), (0.074, 0.255), (0.04, 0.283)]
    outline = spline([(0, 0), *side, (0, 0.29), *[(-x, z) for x, z in side[::-1]]], 28, closed=True)
    body = slab(outline, 0.055, 0.012).paint(lambda p: "#B8622C" if abs(p[1]) < 0.02 else AMBER)
    hole = tube([(0.056, 0, 0.075), (0.04, 0, 0.09), (0.041, 0, 0.125), (0.03, 0, 0.145)], 0.006, 3, caps=False)
    strings = join(slab([(x * 1.5 - 0.0015, 0.06), (x * 1.5 + 0.0015, 0.06), (x + 0.0015, 0.41), (x - 0.0015, 0.41)])
                   for x in (-0.008, 0, 0.008))
    pegs = join(sphere(0.013, 5, 3).move(0.032, -0.015, z) for z in (0.41, 0.44))
    fittings = join(rounded_box(0.04, 0.03, 0.25).taper(0.75).move(0, -0.026, 0.295), hole.move(y=-0.028).mirrored(),
                    ellipsoid(0.022, 0.014, 0.036, 6, 3).move(0, -0.034, 0.042), pegs.mirrored())
    scroll = tube([(0, -0.01, 0.39), (0, -0.012, 0.46)], 0.019, 6) + sphere(0.029, 8, 4).move(0, -0.022, 0.475)
    return join(body, fittings.paint(EBONY), scroll.paint("#D88238"), strings.move(y=-0.044).paint("cream"),
                rounded_box(0.05, 0.022, 0.012).move(0, -0.034, 0.11).paint("cream"))


def bow():
    """Points up from its grip at the origin."""
    stick = tube([(0, 0, -0.03), (0.006, 0, 0.2), (0, 0, BOW_LENGTH - 0.03), (-0.026, 0, BOW_LENGTH)], 0.009, 5)
    hair = tube([(-0.028, 0, 0), (-0.026, 0, BOW_LENGTH)], 0.006, 4)
    return join(stick.paint("dark_wood"), hair.paint("cream"),
                rounded_box(0.045, 0.022, 0.035).move(x=-0.014).paint(EBONY))


def build():
    model = Model("fiddle")
    top = model.add("FiddleAndBow")
    middle = np.array((0, 0, -0.25))
    top.add("Fiddle", fiddle().move(middle).rotate(y=20).scale(1.4))
    top.add("Bow", bow().move(middle).rotate(y=-48).move(0, -0.065, -0.02).scale(1.4))
    model.bake_occlusion(reach=0.05, strength=0.4, ground=None)
    model.clip("Float", 3).turn(model["Fiddle"], lambda t: (0, 4 * np.sin(t * 2 * np.pi), 0)).turn(
        model["Bow"], lambda t: (0, -6 * np.sin(t * 2 * np.pi), 0))
    return model
