"""The dress rack and the wig cabinet."""

import numpy as np

from kit import Model, ellipsoid, heart_outline, join, lathe, puffy, rounded_box, slab, sphere, spline, tube

from . import finery
from .figure import CLOTH_SHADE
from .wigs import CABINET_SCALE

HOOK = np.array((0.85, 0, 1.12))  # from the princess's feet
_SHELVES, _WIG_X, _WIG_RISE = (0.42, 1.02), 0.245, 0.28


def _dress_stand():
    """A curling gold crook on a round foot, behind the dress."""
    foot = lathe([(0.2, 0), (0.2, 0.035), (0.13, 0.07), (0.05, 0.11), (0.035, 0.2), (0, 0.2)], 14).paint("teal")
    pole = tube([(0, 0, 0.15), (0, 0, 1.3)], 0.022, 8).paint("cream")
    knobs = join(sphere(0.042, 8, 4).move(z=z) for z in (0.22, 1.1))
    peg = tube([(0, 0, 1.1), (0, -0.2, 1.095), (0, -0.3, 1.1), (0, -0.33, 1.13)], 0.013, 5)
    scroll = tube([(x, 0, z) for x, z in spline([(0, 1.14), (0.08, 1.25), (0.17, 1.27), (0.2, 1.2), (0.15, 1.16),
                                                 (0.125, 1.2)], 11)], (0.016, 0.01), 5)
    heart = puffy(heart_outline(0.095, 16), 0.08).paint("deep_rose").move(z=1.37)
    return join(foot, pole, join(knobs, peg, scroll.mirrored()).paint("gold"), heart).move(y=0.27)


def _rack():
    model = Model("dress_rack")
    top = model.add("DressRack")
    for side, sign in (("Left", -1), ("Right", 1)):
        foot = HOOK * (sign, 1, 0)
        stand = top.add("Stand" + side, _dress_stand().move(foot), pivot=foot)
        stand.add_shadow(0.4, at=foot + (0, 0.15, 0))
        stand.add("Hook" + side, pivot=HOOK * (sign, 1, 1))
    top.add("DressEndPoint", pivot=(0, -0.15, 0.9))
    model.bake_occlusion(reach=0.12, strength=0.45)
    return model


def _wig_stand():
    """A faceless head, the size of the cabinet's wigs, on a stem."""
    stem = lathe([(0.085, 0), (0.075, 0.022), (0.022, 0.05), (0.02, 0.2)], 8).paint("gold")
    head = ellipsoid(0.2, 0.18, 0.19, 12, 8).scale(CABINET_SCALE).move(z=_WIG_RISE)
    return stem + head.gradient("lilac", "#E3D4FA", "#E3D4FA")


def _cabinet():
    model = Model("wig_cabinet")
    top = model.add("WigCabinet")
    top.add_shadow(0.7, 0.4)
    half, shoulder = 0.52, 1.5
    arch = [(x, shoulder + 0.2 * np.cos(x / half * np.pi / 2) ** 1.2) for x in np.linspace(0.999, -0.999, 11) * half]
    back = slab([(half, 0.3), *arch, (-half, 0.3)], 0.04).gradient("#FFE3EC", "cream").move(y=0.19)
    wall = rounded_box(0.05, 0.26, shoulder - 0.3, 0.02).move(half, 0.09, (shoulder + 0.3) / 2).mirrored()
    hood = tube([(x, 0.09, z) for x, z in arch], 0.14, 8, flatten=0.26, caps=False)
    ends = sphere(0.05, 8, 4).move(half, -0.02, shoulder).mirrored()
    shelves = join(rounded_box(2 * half + 0.1, 0.42, 0.045, 0.02, 2).move(z=z - 0.022) for z in _SHELVES)
    chest = rounded_box(2 * half, 0.38, 0.28, 0.04, 2).move(z=0.25)
    drawer = join(rounded_box(0.42, 0.04, 0.17, 0.018).paint("mint"), sphere(0.028, 8, 4).move(y=-0.035).paint("gold"))
    feet = join(lathe([(0.025, 0), (0.055, 0.12)], 8).move(half - 0.08, y, 0) for y in (-0.12, 0.12))
    places = [(x, -0.05, z) for z in _SHELVES[::-1] for x in (-_WIG_X, _WIG_X)]
    top.add("Cabinet", back, join(wall, hood, chest).paint("teal"), shelves.paint("cream"),
            drawer.move(0.24, -0.185, 0.25).mirrored(), join(feet.mirrored(), ends).paint("gold"),
            finery.bow(0.16, "deep_rose").move(0, -0.06, shoulder + 0.23),
            [_wig_stand().move(place) for place in places]).normal_bias = (0, 0, 0.3)
    for index, place in enumerate(places):
        top.add(f"WigPoint{index}", pivot=np.add(place, (0, 0, _WIG_RISE)))
    model.bake_occlusion(reach=0.14, strength=0.35, tone=CLOTH_SHADE)
    return model


def build():
    return [_rack(), _cabinet()]
