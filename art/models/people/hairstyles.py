"""The princess's four hair styles, about the centre of her head, and the colours they come in."""

from dataclasses import dataclass

import numpy as np

from kit import Material, Shape, ellipsoid, join, lathe, tube

from . import finery
from .locks import BASE, SHEEN, cap, full_fringe, glossy, grey, parted_fringe, swept_fringe

# The game recolours whatever wears a material whose name begins with "wig".
COLOURS = [Material("wig" + name, value) for name, value in (
    ("Chestnut", "#C47E4C"), ("Golden", "#FFDA66"), ("Pink", "#FFAED6"), ("Raven", "#75609A"),
    ("Copper", "#FF8442"), ("Sky", "#92D8FF"))]
SHADE = "#C47C70"


@dataclass
class Style:
    hair: Shape
    trim: Shape  # crown or bows, never recoloured


def waves():
    """Down to the shoulders, where it curls outwards; with a crown."""
    def tress(azimuth, length, count):
        low = -0.1 - length
        profile = [(0.11, 0.17), (0.19, 0.09), (0.218, -0.02), (0.215, low + 0.075), (0.238, low + 0.008), (0.29, low),
                   (0.318, low + 0.042), (0.298, low + 0.078)]
        strand = tube([(0, -r, z) for r, z in profile], (0.04, 0.066, 0.074, 0.076, 0.072, 0.06, 0.042, 0.018),
                      7, count, flatten=0.62)
        return glossy(strand).rotate(z=azimuth)

    tresses = join(tress(*values) for values in ((100, 0.1, 18), (127, 0.135, 14), (154, 0.15, 11)))
    return Style(join(cap(), swept_fringe(), tresses.mirrored(), tress(180, 0.155, 11)),
                 finery.crown(0.078, 0.105).move(z=0.226).rotate(x=8, y=-6))


def bunches():
    """Two big pigtails."""
    path = [(0.17, 0.03, 0.1), (0.255, 0.03, 0.135), (0.325, 0.03, 0.06), (0.33, 0.03, -0.06), (0.305, 0.02, -0.16),
            (0.345, 0.01, -0.24)]
    tail = tube(path, (0.03, 0.052, 0.082, 0.082, 0.048, 0.004), 10, 15)
    wisp = tube([(0.22, -0.005, 0.125), (0.285, -0.025, 0.07), (0.28, -0.035, -0.05), (0.25, -0.02, -0.17)],
                (0.02, 0.048, 0.046, 0.004), 6, 9)
    ribbon = finery.bow(0.08, "teal").rotate(y=48, z=18).move(0.195, -0.085, 0.15)
    return Style(join(cap(top=0.05), full_fringe(), glossy(tail + wisp, 0.07).mirrored()), ribbon.mirrored())


def bun():
    """Piled high behind a tiara, with a ringlet at each ear."""
    knot = ellipsoid(0.125, 0.12, 0.105, 21, 8).ripple(7, 0.06).twist(200).move(0, 0.035, 0.3)
    turns = np.linspace(0, 2.5 * 2 * np.pi, 24)
    ringlet = tube(np.stack([0.225 + 0.017 * np.cos(turns), -0.045 + 0.017 * np.sin(turns), -0.01 - turns * 0.0125], 1),
                   (0.018, 0.025, 0.022, 0.008), 6).paint(grey(0.85))
    return Style(join(cap(), parted_fringe(), glossy(knot, 0.33), ringlet.mirrored()),
                 finery.crown(0.118, 0.072, 7, "teal").move(0, 0.035, 0.218).rotate(x=5))


def long_top():
    """The part of the really long hair that turns with the head."""
    nape = ellipsoid(0.085, 0.09, 0.13, 8, 5).rotate(y=-12).move(0.175, 0.085, -0.08).paint(grey(BASE))
    return Style(join(cap(), parted_fringe(), nape.mirrored()),
                 finery.bow(0.13, "deep_rose").rotate(x=-14, y=22).move(0.085, -0.1, 0.228))


def long_tails(drop=1.0):
    """Two thick tresses tied in bows; with a `drop` of 1 they nearly reach the floor."""
    ties = np.array([(0.18, 0.09, -0.1), (0.255, 0.1, -0.28), (0.345, 0.11, -0.46), (0.405, 0.11, -0.64),
                     (0.45, 0.09, -0.83)])
    ties = ties[0] + (ties - ties[0]) * (drop * drop, 1, drop)
    puffs, bows = [], []
    for index, (top, bottom) in enumerate(zip(ties, ties[1:])):
        last, length = index == len(ties) - 2, np.linalg.norm(bottom - top)
        radii = (0.03, 0.066, 0.072, 0.042, 0) if last else (0.03, 0.066, 0.08, 0.066, 0.03)
        puff = lathe(list(zip(radii, np.array((-0.02, 0.2, 0.5, 0.8, 1.04)) * length)), 10).ripple(5, 0.09)
        puffs.append(puff.gradient(grey(BASE), grey(SHEEN), grey(BASE), grey(BASE)).aim(bottom - top).move(top))
        if index:
            bows.append(finery.bow(0.08, "deep_rose", 9).rotate(y=-20).move(top + (0, -0.066, 0)))
    return Style(join(puffs).mirrored(), join(bows).mirrored())


def long_for_cabinet():
    top, tails = long_top(), long_tails(0.6)
    return Style(top.hair + tails.hair, top.trim + tails.trim)
