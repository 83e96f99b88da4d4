"""The prince whom the frog turns into."""

from dataclasses import replace

from kit import Model, join, lathe, sphere

from . import finery, grown_ups, locks, moves
from .face import Face
from .figure import REST, Figure
from .moves import HAND_ON_HIP, both, keyed

_AT_EASE = {"left": HAND_ON_HIP, "right": (0.36, 0.1, -0.88), "elbows": (1, -0.4, -0.2)}


def _torso():
    skirt = lathe([(0, 0.53), (0.165, 0.53), (0.163, 0.565), (0.145, 0.65), (0.116, 0.72)], 14).paint("teal")
    skirt = skirt.paint_faces(lambda centre: "gold" if 0.535 < centre[2] < 0.565 else None)
    buttons = join(sphere(0.015, 6, 3).move(0, y, z) for y, z in ((-0.104, 0.8), (-0.109, 0.865), (-0.107, 0.93)))
    return join(grown_ups.chest().paint("teal"), skirt.scale(1, grown_ups.DEPTH, 1), buttons.paint("gold"),
                grown_ups.belt(0.119, "dark_wood"), finery.gem(0.028, "gold").move(0, -0.11, 0.72),
                finery.lace(0.088, 0.05, 8, 42).scale(1, 0.9, 1).move(z=1.018))


def _cape():
    cloth = lathe([(0.29, 0.5), (0.25, 0.72), (0.195, 0.92), (0.15, 1), (0.06, 1.035)], 12, start=82, sweep=196)
    cloth = cloth.ripple(9, 0.05, top=0).scale(1, 0.72, 1).move(y=0.025)
    return cloth.paint("red") + cloth.inflate(-0.004).flip().paint("#F0606A")


def _hair():
    return locks.dyed(join(locks.cap(columns=16), locks.swept_fringe(7).scale(-1, 1, 1)), "#9A6240")


def _bow_keys(start):
    return [(start, {"head": (-4, 0, 0), "left": (0.85, -0.1, -0.2), "right": (0.7, 0.5, 0.1)}),
            (start + 0.5, {"torso": (26, 0, 0), "head": (-8, 0, 0), "right": (-0.35, 0.48, -0.35),
                           "left": (0.85, -0.35, -0.25), "right_leg": (14, 0, 0), "eyes": 0, "mouth": 0}),
            (start + 0.9, {}), (start + 1.5, REST | _AT_EASE)]


def build():
    model = Model("prince")
    # He bows from the hips, so that his legs stay inside the tunic.
    figure = Figure(model, "Prince", replace(grown_ups.SIZE, waist=0.56), shadow=0.34)
    figure.add_legs(grown_ups.booted_leg("cream", "dark_wood"))
    figure.add_torso(_torso())
    figure.hanging.append(figure.torso.add("Cape", _cape(), pivot=(0, 0.02, 1.02)))
    figure.add_arms(*grown_ups.arm("white", "teal", "gold"))
    figure.add_head(Face(iris="#C8843C", lashes=0, eye_size=0.86, brow_width=0.007, brows="#6E432E", nose=1.15),
                    _hair(), finery.crown(0.088, 0.11, 5, "red").move(z=0.21).rotate(x=4, y=8))
    figure.bake()

    figure.animate("Idle", moves.IDLE_SECONDS,
                   lambda time: _AT_EASE | moves.idle(time, _AT_EASE["left"], _AT_EASE["right"]))
    figure.animate("Appear", 2.5, keyed(
        (0, {"stretch": 0.55, "turn": (0, 0, -360), "mouth": 1, "eyes": 0} | both(moves.HANDS_TOGETHER)),
        (0.35, {"stretch": 1.1, "turn": (0, 0, -60), "move": (0, 0, 0.22), "flare": 1.3} | both(moves.HANDS_UP)),
        (0.65, {"stretch": 0.92, "turn": (0, 0, 0), "move": (0, 0, 0), "flare": 1, "eyes": 1}),
        (0.85, {"stretch": 1}), *_bow_keys(1)))
    figure.animate("Bow", 2, keyed((0, _AT_EASE), *_bow_keys(0.5)))
    figure.animate("Dance", moves.DANCE_SECONDS, moves.dance)
    return model
