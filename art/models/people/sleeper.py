"""The princess asleep in her pyjamas, and getting out of bed."""

from dataclasses import replace

import numpy as np
from mathutils import Vector

from kit import Model
from kit.shape import euler

from . import bed, hairstyles, locks, moves, princess, wardrobe
from .figure import HIDDEN, REST
from .moves import both, keyed, wave

SLEEP_SECONDS, WAKE_SECONDS = 3, 4
_TAKE_OFF, _LANDING = 2.75, 3.6
_HIPS = np.array((0, 0, princess.SIZE.waist))
_STEP_OUT = bed.OUT_OF_BED - bed.SLEEPING

# In these poses "move" is where her waist is, seen from the bed's sleeping point.
_ASLEEP = {"move": (0, 0.06, 0.53), "turn": (-88, 0, 0), "torso": (46, 0, 0), "head": (10, 9, 4), "eyes": 0,
           "left": (0.3, 0.72, -0.3), "right": (0.2, 0.74, -0.25), "elbows": (1, 0, -0.3)}
_waking = keyed(
    (0, _ASLEEP),
    (0.6, {"move": (0, 0.14, 0.6), "turn": (-72, 0, 0), "torso": (72, 0, 0), "head": (6, 0, 0)} | both((0.2, 0.5, 0))),
    (1.1, {"torso": (66, 5, 0), "head": (-12, 6, 0), "mouth": 1, "left": moves.HANDS_UP, "right": (0, 0.74, 0.42)}),
    (1.7, {"torso": (66, -5, 0), "head": (-14, -6, 0)} | both(moves.HANDS_UP)),
    (2.1, {"torso": (72, 0, 0), "head": (0, 0, 0), "mouth": 0} | both((0.55, 0.5, -0.3))),
    (2.2, {"eyes": 1}), (2.5, {"head": (-2, 7, 16)}), (_TAKE_OFF, {"torso": (82, 0, 0), "head": (-8, 0, 8)}),
    (3.2, {"turn": (-45, 8, 20), "torso": (41, 0, 0),
           "left_leg": (-20, -10, 0), "right_leg": (-20, 10, 0)} | both(moves.HANDS_UP)),
    (_LANDING, {"move": _STEP_OUT + _HIPS * 0.92, "stretch": 0.92, "turn": (0, 0, 0), "torso": (8, 0, 0),
                "head": (0, 0, 0), "left_leg": (0, 0, 0), "right_leg": (0, 0, 0)}
     | both((0.9, 0.3, -0.1))),
    (WAKE_SECONDS, REST | {"move": _STEP_OUT + _HIPS}))


def _about_the_waist(pose):
    """The body turns about the feet, so move it by what keeps the waist in its place."""
    waist = euler(pose["turn"]).to_matrix() @ Vector(_HIPS * pose.get("stretch", 1))
    return pose | {"move": np.array(pose["move"]) - waist}


def _sleep(time):
    """Passes through _ASLEEP half way, which is when the game wakes her."""
    breath = wave(time, SLEEP_SECONDS)
    return _about_the_waist(_ASLEEP | {"torso": np.add(_ASLEEP["torso"], (2 * breath, 0, 0)),
                                       "head": np.add(_ASLEEP["head"], (-3.5 * breath, 0, 0))})


def _wake(time):
    """The game slides her out of bed with a sine ease-in meanwhile; this takes that slide out again."""
    pose = _waking(time)
    leap = (time - _TAKE_OFF) / (_LANDING - _TAKE_OFF)
    if 0 < leap < 1:
        start, end = _waking(_TAKE_OFF)["move"], _waking(_LANDING)["move"]
        pose["move"] = start + (end - start) * (leap, leap, leap ** 3) + (0, 0, 1.6 * leap * (1 - leap))
    pose = _about_the_waist(pose)
    return pose | {"move": pose["move"] - _STEP_OUT * (1 - np.cos(time / WAKE_SECONDS * np.pi / 2))}


def build():
    model = Model("sleeper")
    figure = princess.dressed_figure(model, "Sleeper", wardrobe.material(wardrobe.PYJAMAS),
                                     replace(princess.FACE, asleep=True))
    hair = figure.head.add("Hair", figure.on_head(locks.dyed(hairstyles.waves().hair, hairstyles.COLOURS[0].colour)))
    figure.bake(without=[hair])
    princess.bake_hair(model, [hair], [figure.head])

    figure.animate("SleepLoop", SLEEP_SECONDS, _sleep).scale(figure.shadow, lambda t: HIDDEN)
    figure.animate("WakeUp", WAKE_SECONDS, _wake).scale(figure.shadow, [(0.8, HIDDEN), (0.9, 1)]).move(
        figure.shadow, lambda t: _wake(t * WAKE_SECONDS)["move"] * (1, 1, 0))
    figure.animate("Idle", moves.IDLE_SECONDS, moves.idle)
    return model
