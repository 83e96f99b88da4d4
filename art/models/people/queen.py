"""The queen, who walks into the great hall and hands out the presents."""

from kit import Model, heart_outline, join, lathe, puffy, shade, sphere, torus, tube

from . import finery, grown_ups, locks, moves
from .face import Face
from .figure import REST, Figure
from .moves import both, keyed, wave

FOLDED = (-0.27, 0.52, -0.52)
ROBE = "#9470D6"


def _gown():
    profile = [(0.43, 0.06), (0.41, 0.2), (0.35, 0.42), (0.26, 0.6), (0.17, 0.69), (0.1, 0.73)]
    under = lathe(profile, 6, start=-45, sweep=90).scale(0.99, 0.99, 1).gradient("butter", "cream")
    robe = lathe(profile, 20, start=30, sweep=300).ripple(6, 0.02).gradient(shade(ROBE, 0.15), ROBE, "lilac")
    edges = lathe([(r + 0.008, z) for r, z in profile], 1, start=25, sweep=9).paint("gold").two_sided().mirrored()
    hearts = join(puffy(heart_outline(size, 12), 0.02, 1, back=False).move(z=z).stick_on(under, gap=0.005)
                  for size, z in ((0.06, 0.2), (0.048, 0.37), (0.036, 0.52)))
    return join(under, robe, edges, hearts.paint("deep_rose"),
                finery.lace(0.425, 0.07, 20).move(z=0.072))


def _torso():
    stole = torus(0.1, 0.036, 12, 5).scale(1.1, 0.9, 1).rotate(x=16).move(z=0.985)
    return join(grown_ups.chest(0.1).paint(ROBE), stole, grown_ups.belt(0.104, "gold"),
                finery.gem(0.03, "teal").move(0, -0.124, 0.94))


def _hair():
    """Rolled up all round the back of the head, above pearl earrings."""
    roll = tube([locks.scalp(azimuth, 22 - 42 * (1 - abs(azimuth - 180) / 110), 0.025)
                 for azimuth in range(70, 291, 20)],
                (0.03, 0.066, 0.07, 0.075, 0.07, 0.066, 0.03), 8)
    hair = join(locks.cap(columns=14), locks.parted_fringe(7), locks.glossy(roll, 0.08))
    return locks.dyed(hair, "#EDEBFF") + sphere(0.019, 6, 4).move(0.22, -0.045, -0.108).mirrored()


def _walk(time):
    """Two steps, paced for 0.3 m a second."""
    stride = wave(time, 1.2)
    return both(FOLDED) | {
        "move": (0, 0, 0.016 * abs(wave(time, 1.2, 0.25))), "turn": (0, 1.6 * stride, 0), "torso": (2, 0, 4 * stride),
        "head": (-3, -2 * stride, -3 * stride), "swish": (0, 1.5 * wave(time, 1.2, -0.2), -7 * stride)}


_present = keyed(
    (0, both(FOLDED)), (0.35, {"torso": (8, 0, 0), "head": (6, 0, 0), "stretch": 0.98} | both((-0.1, 0.6, -0.2))),
    (0.8, {"torso": (-4, 0, 0), "head": (-5, 7, 0), "stretch": 1.02, "mouth": 1, "eyes": 0} | both((0.8, 0.5, 0.16))),
    (1.4, {"head": (-3, -4, 0)} | both((0.82, 0.45, 0))), (2, REST | both(FOLDED)))


def build():
    model = Model("queen")
    figure = Figure(model, "Queen", grown_ups.SIZE, shadow=0.56)
    figure.add_hanging("Gown", _gown())
    figure.add_torso(_torso())
    figure.add_arms(*grown_ups.arm("lilac", ROBE, "white"))
    figure.add_head(Face(iris="leaf", eye_size=0.88, brows="#8C7098"), _hair(),
                    finery.crown(0.105, 0.15, 5, "teal").move(z=0.205))
    figure.bake()
    figure.animate("Idle", moves.IDLE_SECONDS, lambda time: moves.idle(time, FOLDED, FOLDED))
    figure.animate("Walk", 1.2, _walk)
    figure.animate("Present", 2, _present)
    return model
