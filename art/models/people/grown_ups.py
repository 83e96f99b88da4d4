"""What the queen, the prince and the fiddler have in common."""

from kit import capsule, ellipsoid, join, lathe, torus

from . import limbs
from .figure import Proportions

SIZE = Proportions(hip=(0.07, 0.6), waist=0.72, shoulder=(0.138, 0.955), arm=0.17, head=1.225, head_scale=1.08)
DEPTH = 0.82


def chest(waist=0.115, segments=14):
    return lathe([(waist, 0.68), (waist + 0.004, 0.76), (0.132, 0.87), (0.128, 0.95), (0.09, 1.005), (0.04, 1.025),
                  (0.04, 1.07)], segments).scale(1, DEPTH, 1)


def belt(radius, value):
    return torus(radius, 0.017, 14, 4).scale(1, DEPTH, 1.5).move(z=SIZE.waist).paint(value)


def arm(puff, sleeve, cuff):
    """The upper and the lower half, for Figure.add_arms."""
    upper = join(ellipsoid(0.064, 0.064, 0.066, 10, 5).move(z=-0.025).paint(puff),
                 lathe([(0.034, -SIZE.arm), (0.037, -0.06)], 8).paint(sleeve))
    lower = join(capsule((0, 0, 0), (0, 0, 0.06 - SIZE.arm), 0.034, 0.03, 8, 2).paint(sleeve),
                 lathe([(0.02, -0.138), (0.044, -0.135), (0.033, -0.1)], 8).paint(cuff),
                 limbs.hand(0.04).move(z=-SIZE.arm).paint("skin"))
    return upper, lower


def booted_leg(cloth, boot):
    """The left one."""
    thigh = lathe([(0.042, 0.22), (0.056, 0.32), (0.068, 0.48), (0.055, 0.64)], 8).paint(cloth)
    shaft = lathe([(0.04, 0.04), (0.046, 0.19), (0.062, 0.2), (0.066, 0.26), (0.04, 0.265)], 8)
    return (thigh + (shaft + limbs.shoe(0.052, 0.092).rotate(z=12)).paint(boot)).move(x=SIZE.hip[0])
