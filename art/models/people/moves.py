"""Poses over time, for Figure.animate. Each takes seconds and returns what differs from the rest pose."""

import numpy as np

from .figure import REST

HANDS_UP = (0.84, 0.36, 0.38)
HANDS_TOGETHER = (-0.3, 0.66, -0.14)
HAND_ON_HIP = (0.1, 0.1, -0.62)


def wave(time, period, phase=0.0):
    return np.sin(2 * np.pi * (time / period + phase))


def both(hand):
    return {"left": hand, "right": hand}


def keyed(*keys):
    """Eases through (seconds, changes) keys; each key keeps what the earlier ones set."""
    times, poses = [], []
    for time, changes in keys:
        times.append(time)
        poses.append((poses[-1] if poses else REST) | changes)

    def pose_at(time):
        index = int(np.clip(np.searchsorted(times, time, "right"), 1, len(times) - 1))
        share = np.clip((time - times[index - 1]) / (times[index] - times[index - 1]), 0, 1)
        share = share * share * (3 - 2 * share)
        return {key: np.multiply(poses[index - 1][key], 1 - share) + np.multiply(poses[index][key], share)
                for key in REST}

    return pose_at


def blink(time, *moments):
    """How open the eyes are."""
    return float(np.clip(min(abs(time - moment) for moment in moments) * 12 - 0.6, 0, 1))


IDLE_SECONDS = 8
_LOOK_ABOUT = keyed((0, {}), (1.2, {"head": (-2, 5, 0)}), (1.8, {}), (2.4, {"head": (-3, 3, 17)}), (3.3, {}),
                    (4.0, {"head": (-2, -6, 0)}), (5.0, {}), (5.6, {"head": (-5, -3, -16)}), (6.6, {}),
                    (7.3, {"head": (0, 0, 0)}), (8, {}))


def idle(time, left=REST["left"], right=REST["right"]):
    """Breathes, sways, blinks and looks about."""
    breath, sway, head = wave(time, 8 / 3), wave(time, 4), _LOOK_ABOUT(time)["head"]
    lift = np.array((0.015, 0, 0.025)) * breath
    return {"stretch": 1 + 0.008 * breath, "torso": (0, 1.5 * sway, head[2] * 0.25), "head": head,
            "left": left + lift, "right": right + lift, "swish": (0, 0, 4 * wave(time, 4, -0.15)),
            "eyes": blink(time, 1.9, 5.1, 7.2)}


def happy(time):
    """One second: a jump with both arms up, then two claps."""
    pose = _HAPPY(time)
    flight = max(0, 1 - ((time - 0.3) / 0.2) ** 2)
    return pose | {"move": (0, 0, 0.17 * flight), "mouth": 1, "eyes": 0}


_APART = (0.3, 0.7, -0.1)
_HAPPY = keyed(
    (0, both(_APART)), (0.1, {"stretch": 0.92, "head": (4, 0, 0)} | both((0.7, 0.45, -0.2))),
    (0.25, {"stretch": 1.05, "head": (-8, 5, 0), "left_leg": (16, -9, 0), "right_leg": (16, 9, 0)} | both(HANDS_UP)),
    (0.4, {"stretch": 1, "flare": 1.1}),
    (0.55, {"stretch": 0.93, "flare": 1.02, "head": (2, 0, 0), "left_leg": (0, 0, 0), "right_leg": (0, 0, 0)}
     | both(_APART)),
    (0.65, {"stretch": 1, "flare": 1, "head": (-3, -6, 0)} | both(HANDS_TOGETHER)), (0.75, both(_APART)),
    (0.9, both(HANDS_TOGETHER)), (1, {"head": (0, 0, 0)} | both(_APART)))


def greet(time):
    """Two seconds of waving."""
    pose = keyed((0, {}), (0.35, {"right": HANDS_UP, "head": (-2, 8, 0), "torso": (0, 4, 0), "mouth": 1}), (1.6, {}),
                 (2, REST))(time)
    swing = wave(time, 0.45) * pose["mouth"]
    return pose | {"right": pose["right"] + np.array((0.07, 0, -0.16)) * swing}


DANCE_SECONDS = 6


def dance(time):
    """Four bars of swaying and two of twirling."""
    sway, step = wave(time, 2), abs(wave(time, 2, 0.25))
    spin = np.clip((time - 4) / 1.8, 0, 1)
    twirl = np.sin(np.pi * spin)
    sway *= 1 - twirl

    def hand(up):
        return (0.86, 0.28, 0.05 + 0.38 * up + 0.3 * twirl)

    return {"move": (0.06 * sway, 0, 0.03 * step),
            "turn": (0, 3 * sway, 14 * sway + 360 * spin * spin * (3 - 2 * spin)),
            "torso": (0, 6 * sway, 0), "head": (-4, 7 * sway, -8 * sway), "left": hand(-sway), "right": hand(sway),
            "left_leg": (0, -14 * max(-sway, 0), 0), "right_leg": (0, 14 * max(sway, 0), 0),
            "swish": (0, -3 * wave(time, 2, -0.1), -20 * twirl), "flare": 1 + 0.14 * twirl,
            "mouth": twirl > 0.2, "eyes": 0 if twirl > 0.2 else blink(time, 2)}
