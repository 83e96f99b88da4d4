"""The fiddler, who waits empty-handed until he is given his fiddle."""

import numpy as np
from mathutils import Matrix, Vector

from kit import Model, join, lathe, leaf_outline, puffy, sphere, tube

from . import face, fiddle, finery, grown_ups, locks, moves
from .figure import HIDDEN, Figure
from .moves import HAND_ON_HIP, wave

GINGER = "#D9814A"
_CHIN = np.array((0.05, -0.125, 0.965))  # where the fiddle's end rests
_NECK = Vector((0.88, -0.44, -0.1)).normalized()  # the way it points
_TOP = Vector((-0.2, -0.6, 0.8))  # roughly the way its strings face: tipped towards the audience


def _held():
    """The placement of the fiddle under his chin."""
    across = _NECK.cross(_TOP).normalized()
    return Matrix.Translation(_CHIN) @ Matrix((across, _NECK.cross(across), _NECK)).transposed().to_4x4()


def _torso():
    profile = [(0.14, 0.62), (0.158, 0.72), (0.152, 0.84), (0.134, 0.95), (0.09, 1.008), (0.04, 1.03)]
    shirt = lathe([(0, 0.56), (0.125, 0.58), *profile], 12).paint("white")
    shirt = shirt.paint_faces(lambda centre: "#7A6BB8" if centre[2] < 0.62 else None)

    def open_at_the_neck(point):
        angle = np.arctan2(point[0], -point[1]) % (2 * np.pi)
        gap = np.interp(point[2], (0.61, 0.72, 0.84, 1), (0.3, 0.02, 0.02, 0.75))
        angle, radius = gap + angle * (1 - gap / np.pi), np.hypot(point[0], point[1])
        return radius * np.sin(angle), -radius * np.cos(angle), point[2]

    waistcoat = lathe([(r + 0.015, z) for r, z in profile[:-1]], 14, start=1, sweep=358).deform(open_at_the_neck)
    buttons = join(sphere(0.016, 6, 3).move(0, -0.172, z) for z in (0.73, 0.81))
    return join(join(shirt, waistcoat.paint("orange"), buttons.paint("gold")).scale(1, 0.88, 1),
                finery.bow(0.06, "red", 9).move(0, -0.11, 0.975))


def _hair_and_cap():
    sides = locks.combed([(40, 50, 0.01), (62, 26, 0.024), (80, -4, 0.02), (84, -18, 0.01)],
                         (0.03, 0.055, 0.04, 0.006), 6)
    forelock = locks.combed([(24, 55, 0.01), (4, 38, 0.02), (-24, 28, 0.012)], (0.03, 0.05, 0.004), 6)
    y = face.depth_at(-0.085)
    moustache = tube([(0.004, y - 0.006, -0.08), (0.035, y - 0.004, -0.089), (0.066, y + 0.004, -0.086),
                      (0.086, y + 0.012, -0.068)], (0.009, 0.016, 0.011, 0.002), 5, 6).paint("#B0602F")
    cap = lathe([(0.17, 0), (0.215, 0.012), (0.212, 0.045), (0.18, 0.05), (0.165, 0.11), (0.1, 0.175), (0, 0.205)], 14)
    cap = cap.paint("leaf").paint_faces(lambda centre: "#3F9A55" if centre[2] < 0.05 else None)
    feather = puffy(leaf_outline(0.26, 0.085, 12), 0.024, 1).gradient("red", "coral", "butter").bend(150, towards="x")
    hat = (cap + feather.rotate(y=8).move(0.15, -0.09, 0.04)).rotate(x=-8, y=-9).move(-0.018, 0.008, 0.118)
    hair = locks.cap(columns=14).keep(lambda centre, _: centre[2] < 0.19)
    return join(locks.dyed(join(hair, sides.mirrored(), forelock), GINGER), moustache.mirrored(), hat)


def build():
    model = Model("fiddler")
    figure = Figure(model, "Fiddler", grown_ups.SIZE, shadow=0.34)
    figure.add_legs(grown_ups.booted_leg("#7A6BB8", "dark_wood"))
    figure.add_torso(_torso())
    figure.add_arms(*grown_ups.arm("white", "white", "cream"))
    figure.add_head(face.Face(iris="leaf", lashes=0, eye_size=0.78, brow_width=0.008, brows="#B0602F", nose=1.6),
                    _hair_and_cap())
    figure.bake()

    # The bow slides along its own length, across the strings and through his right hand.
    contact = np.array(_held() @ Vector((0, -0.075, 0.14)))
    along = np.array(Vector((0.72, -0.12, 0.55)).normalized())
    grip = contact - along * 0.25
    figure.torso.add("NotesPoint", pivot=_held() @ Vector((0, -0.1, 0.3)))
    held = figure.torso.add("HeldFiddle", fiddle.fiddle().transform(_held()), pivot=_CHIN)
    bow = figure.torso.add("HeldBow", fiddle.bow().rotate(z=-90).aim(along).move(grip), pivot=grip)
    held.rest_scale = bow.rest_scale = (HIDDEN,) * 3

    def stroke(time):
        return along * 0.075 * wave(time, 1)

    def play(time):
        sway = wave(time, 2)
        return {"left": figure.reach("Left", _held() @ Vector((0, 0.035, 0.33))),
                "right": figure.reach("Right", grip + stroke(time)), "elbows": (0.6, 0, -0.8),
                "turn": (0, 2 * sway, 0), "torso": (-2, 5 * sway, -6 + 5 * sway), "head": (-3, 10 + 3 * sway, 10),
                "stretch": 1 + 0.015 * wave(time, 0.5), "right_leg": (-9 * max(wave(time, 1), 0), 0, 0),
                "eyes": 0 if 1 < time < 3 else 1}

    figure.animate("Idle", moves.IDLE_SECONDS, lambda time: moves.idle(time, HAND_ON_HIP, (0.6, 0.55, -0.35))
                   | {"elbows": (1, -0.4, -0.6)})
    figure.animate("Play", 4, play).move(bow, lambda t: stroke(t * 4)).scale(bow, lambda t: 1).scale(held, lambda t: 1)
    return model
