"""The princess who is dressed up and appears in every room."""

from kit import Model

from . import garments, hairstyles, moves, wardrobe
from .face import Face
from .figure import CLOTH_SHADE, UPLIT, Figure, Proportions

SIZE = Proportions(hip=(garments.HIP_X, 0.48), waist=0.58, shoulder=(0.108, 0.728), arm=0.135, head=0.985,
                   head_scale=1.1)
FACE = Face(iris="#3FB0D8")


def dressed_figure(model, name, material, face=FACE):
    """Everything but the skirts and the hair."""
    figure = Figure(model, name, SIZE, shadow=0.44)
    figure.body.add("Peplum", garments.peplum(), material=material).normal_bias = UPLIT
    figure.add_legs(garments.leg(), material)
    figure.add_torso(garments.bodice(), garments.neck(), material=material)
    figure.add_arms(garments.upper_arm(SIZE.arm), garments.forearm(SIZE.arm), material)
    figure.add_head(face)
    return figure


def bake_hair(model, nodes, beside=()):
    model.bake_occlusion(nodes, [*nodes, *beside], reach=0.09, strength=0.55, ground=None, tone=hairstyles.SHADE)
    for node in nodes:
        node.normal_bias = UPLIT


def _add_long_hair(figure):
    top, tails = hairstyles.long_top(), hairstyles.long_tails()
    wig = hairstyles.COLOURS[1]
    hair = figure.head.add("LongHair", figure.on_head(top.hair), material=wig)
    bows = figure.head.add("LongHairBows", figure.on_head(top.trim))
    figure.trailing = [hair.add("LongHairTails", figure.on_head(tails.hair), material=wig),
                       bows.add("TailBows", figure.on_head(tails.trim))]
    return [hair, bows, *figure.trailing]


def build():
    model = Model("princess")
    material = wardrobe.material(wardrobe.DRESSES[2])
    figure = dressed_figure(model, "Princess", material)
    skirts = [figure.add_hanging("Ballgown", garments.ballgown(), material=material),
              figure.add_hanging("Skirt", garments.skirt(), material=material)]
    figure.head.add("HairPoint", pivot=(0, 0, SIZE.head))
    long_hair = _add_long_hair(figure)

    figure.bake(without=skirts + long_hair)
    for skirt in skirts:
        model.bake_occlusion([skirt], [skirt, figure.torso], reach=0.14, strength=0.6, tone=CLOTH_SHADE, ground=None)
    bake_hair(model, long_hair, [figure.head])

    figure.animate("Idle", moves.IDLE_SECONDS, moves.idle)
    figure.animate("Happy", 1, moves.happy)
    figure.animate("Wave", 2, moves.greet)
    figure.animate("Dance", moves.DANCE_SECONDS, moves.dance)
    return model
