"""The jointed body that all the people share, and the posing of it."""

from dataclasses import dataclass

import numpy as np
from mathutils import Matrix, Vector

from kit import GLASS, WHITE, join
from kit.shape import euler

from . import face as faces

HIDDEN = 0.001  # a scale that puts a part out of sight
SIDES = {"Left": 1, "Right": -1}  # the figure's own; its left is +X
SKIN_SHADE, CLOTH_SHADE = "#D08484", "#B07C9C"
UPLIT = (0, 0, 0.45)  # a normal bias that keeps undersides from going dull
_ARM_SPREAD = 42

# Hands are (outwards, forwards, up) from the shoulder in arm lengths; elbows point the same way.
# Turns are Euler degrees: +X nods forwards, +Y tilts to the figure's left, +Z turns to its left.
REST = {"move": (0, 0, 0), "turn": (0, 0, 0), "stretch": 1, "torso": (0, 0, 0), "head": (0, 0, 0),
        "left": (0.66, 0.16, -0.68), "right": (0.66, 0.16, -0.68), "elbows": (0.5, -0.7, -0.6),
        "left_leg": (0, 0, 0), "right_leg": (0, 0, 0), "eyes": 1, "mouth": 0, "swish": (0, 0, 0), "flare": 1}


@dataclass(frozen=True)
class Proportions:
    hip: tuple  # x, z
    waist: float
    shoulder: tuple  # x, z
    arm: float  # the length of each half
    head: float  # the height of its centre
    head_scale: float = 1


class Figure:
    """Nodes under a top node called `name`; the methods hang shapes on them."""

    def __init__(self, model, name, proportions, shadow):
        self.model, self.size = model, proportions
        self.top = model.add(name)
        self.shadow = self.top.add_shadow(shadow)
        self.body = self.top.add("Body")
        self.arms, self.legs = {}, {}
        self.hanging = []  # skirts and capes, which swish and flare
        self.trailing = []  # long hair, which stays put while the head turns

    def add_torso(self, *shapes, material=WHITE):
        self.torso = self.body.add("Torso", *shapes, pivot=(0, 0, self.size.waist), material=material)
        self.torso.normal_bias = UPLIT

    def add_hanging(self, name, *shapes, material=WHITE):
        self.hanging.append(self.body.add(name, *shapes, pivot=(0, 0, self.size.waist), material=material))
        return self.hanging[-1]

    def on_head(self, *shapes):
        """Fits shapes that were modelled about the centre of the head."""
        return join(shapes).scale(self.size.head_scale).move(z=self.size.head)

    def add_head(self, face, *extras):
        """`extras` are about the centre of the head."""
        z = self.size.head

        def feature(name, shape, height, tilt):
            pivot = np.array((0, faces.depth_at(height) - 0.003, height)) * self.size.head_scale + (0, 0, z)
            return self.head.add(name, self.on_head(shape), pivot=pivot, rotation=(tilt, 0, 0))

        self.head = self.torso.add("Head", self.on_head(faces.head(face), *extras), pivot=(0, 0, z - 0.17))
        cheeks = self.head.add("Cheeks", self.on_head(faces.cheeks()), material=GLASS)
        self.eyes = feature("Eyes", faces.open_eyes(face), faces.EYE_Z - 0.005, 0)
        self.shut_eyes = feature("ShutEyes", faces.shut_eyes(face), faces.EYE_Z - 0.005, 0)
        self.mouth = feature("OpenMouth", faces.open_mouth(face), faces.MOUTH_Z - 0.01, 28)
        for node in (self.head, cheeks, self.eyes, self.shut_eyes, self.mouth):
            node.normal_bias = (0, -0.3, 0.6)
        self.shut_eyes.rest_scale = (1, 1, HIDDEN)
        self.mouth.rest_scale = (HIDDEN, 1, HIDDEN)

    def add_arms(self, upper, lower, material=WHITE):
        """Each shape hangs from its own joint at the origin."""
        for side, sign in SIDES.items():
            rotation = (0, -sign * _ARM_SPREAD, 0)
            shoulder = self._shoulder(sign)
            step = euler(rotation).to_matrix() @ Vector((0, 0, -self.size.arm))
            arm = self.torso.add("Arm" + side, upper.rotate(*rotation).move(shoulder), pivot=shoulder,
                                 rotation=rotation, material=material)
            forearm = arm.add("Forearm" + side, lower.rotate(*rotation).move(shoulder + step), pivot=shoulder + step,
                              material=material)
            forearm.add("Hand" + side, pivot=shoulder + 2 * step)
            self.arms[side] = arm, forearm

    def add_legs(self, left, material=WHITE):
        for side, sign in SIDES.items():
            x, z = self.size.hip
            self.legs[side] = self.body.add("Leg" + side, left.scale(sign, 1, 1), pivot=(sign * x, 0, z),
                                            material=material)
            self.legs[side].normal_bias = UPLIT

    def bake(self, without=()):
        """Shades all but the swappable nodes `without`, and the arms, which move too much."""
        face = [self.eyes, self.shut_eyes, self.mouth, self.model["Cheeks"]]
        solid = [node for node in self.top.walk() if node not in face and node not in without]
        self.model.bake_occlusion([self.head], solid, reach=0.09, strength=0.55, tone=SKIN_SHADE, rays=64)
        arms = [node for pair in self.arms.values() for node in pair]
        self.model.bake_occlusion([node for node in solid if node not in (self.head, *arms)], solid, reach=0.12,
                                  strength=0.45, tone=CLOTH_SHADE)

    def reach(self, side, point):
        """The hand value that puts a hand at a point of the resting figure."""
        sign = SIDES[side]
        return (np.array(point) - self._shoulder(sign)) * (sign, -1, 1) / (2 * self.size.arm)

    def animate(self, name, seconds, pose_at):
        """Adds a clip. pose_at(seconds) returns the entries that differ from REST."""
        clip = self.model.clip(name, seconds)

        def of(function):
            return lambda t: function({key: np.array(value, dtype=float)
                                       for key, value in (REST | pose_at(t * seconds)).items()})

        clip.move(self.body, of(lambda p: p["move"])).turn(self.body, of(lambda p: p["turn"]))
        clip.scale(self.body, of(lambda p: p["stretch"] ** np.array((-0.5, -0.5, 1))))
        clip.turn(self.torso, of(lambda p: p["torso"])).turn(self.head, of(lambda p: p["head"]))
        clip.scale(self.eyes, of(lambda p: (1, 1, p["eyes"] if p["eyes"] > 0.35 else HIDDEN)))
        clip.scale(self.shut_eyes, of(lambda p: (1, 1, HIDDEN if p["eyes"] > 0.35 else 1)))
        # A flattened feature would still show as a hairline, so it also sinks under the skin.
        clip.move(self.eyes, of(lambda p: (0, 0 if p["eyes"] > 0.35 else 0.012, 0)))
        clip.move(self.shut_eyes, of(lambda p: (0, 0.006 if p["eyes"] > 0.35 else 0, 0)))
        clip.scale(self.mouth, of(lambda p: (1, 1, 1) if p["mouth"] > 0.5 else self.mouth.rest_scale))
        clip.scale(self.shadow, of(lambda p: 1 / (1 + 1.5 * max(p["move"][2], 0))))
        for side, (arm, forearm) in self.arms.items():
            clip.turn(arm, of(lambda p: _bend_arm(SIDES[side], p[side.lower()], p["elbows"])[0]))
            clip.turn(forearm, of(lambda p: _bend_arm(SIDES[side], p[side.lower()], p["elbows"])[1]))
        for side, leg in self.legs.items():
            clip.turn(leg, of(lambda p: p[side.lower() + "_leg"]))
        for node in self.hanging:
            clip.turn(node, of(lambda p: p["swish"])).scale(node, of(lambda p: p["flare"] ** np.array((1, 1, -0.6))))
        for node in self.trailing:
            clip.turn(node, of(lambda p: -0.85 * p["head"] - 0.6 * p["torso"]))
        return clip

    def _shoulder(self, sign):
        return Vector((sign * self.size.shoulder[0], 0, self.size.shoulder[1]))


def _bend_arm(sign, hand, elbow):
    """The turns of shoulder and elbow that bring the hand to its place."""
    hand, elbow = (Vector(value * (sign, -1, 1)) for value in (hand, elbow))
    half_bend = np.arccos(min(hand.length, 0.995))
    along = hand.normalized()
    aside = (elbow - along * elbow.dot(along)).normalized()
    z = -(along * np.cos(half_bend) + aside * np.sin(half_bend))
    y = aside * np.cos(half_bend) - along * np.sin(half_bend)
    turn = euler((0, sign * _ARM_SPREAD, 0)).to_matrix() @ Matrix((y.cross(z), y, z)).transposed()
    return np.degrees(turn.to_euler()), (-2 * np.degrees(half_bend), 0, 0)
