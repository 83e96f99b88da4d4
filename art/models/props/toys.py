"""What the presents hold: a dragon, a hair bow, a mask and a purse."""

from kit import arc, capsule, cone, ellipsoid, join, loft, puffy, shade, slab, spline, tube

from .details import GOLD, Skin, bake, bead, decorate, heart, oval, patch, petal, prop, star
from .motion import flap, hold, hop, pop_in, spin, stretch, wave

SCALES = ("#62C76A", "#93E276")


def _toy(name, *shapes):
    model, top = prop(name)
    return model, top.add("Body", *shapes)


def _animate(model, wings=()):
    body = model["Body"]
    idle, tap, appear = model.clip("Idle", 3), model.clip("Tap", 1.2), model.clip("Appear", 0.8)
    idle.turn(body, lambda t: (0, 4 * wave(t), 12 * wave(t))).scale(body, lambda t: stretch(0.025 * wave(t, 2)))
    hop(tap, body, 0.22)
    tap.turn(body, lambda t: (0, 0, spin(t, 0.12, 0.62)))
    pop_in(appear, body)
    flap(idle, wings, lambda t: 14 * wave(t, 3), axis=2)
    flap(tap, wings, lambda t: 35 * wave(t, 5) * hold(t), axis=2)
    return model


def _dragon():
    trunk = ellipsoid(0.16, 0.15, 0.17, 12, 7).taper(0.8, 1.1).move(z=0.17).gradient(*SCALES)
    skull = ellipsoid(0.145, 0.125, 0.12, 12, 8).move(0, -0.02, 0.4).gradient(*SCALES)
    snout = ellipsoid(0.1, 0.085, 0.06, 10, 6).move(0, -0.11, 0.355).paint("#A5E388")
    limbs = (ellipsoid(0.055, 0.08, 0.05, 7, 4).move(0.11, -0.11, 0.045)
             + capsule((0.11, -0.05, 0.25), (0.14, -0.12, 0.19), 0.035, segments=6, rings=2)).gradient(*SCALES)
    horn = cone(0.028, 0.085, 6).gradient("gold", "cream").rotate(y=20).move(0.07, 0, 0.49)
    tail = tube([(0, 0.08, 0.08), (0.14, 0.17, 0.06), (0.25, 0.12, 0.13)], [0.07, 0.045, 0.018], 6, 5).gradient(*SCALES)
    spike = petal(0.075, 0.06, "orange", "gold", thickness=0.5, count=6).rotate(z=90)
    spikes = join(spike.rotate(x=-lean).move(0, y, z)
                  for lean, y, z in ((0, -0.02, 0.5), (50, 0.06, 0.46), (80, 0.1, 0.28), (90, 0.135, 0.18)))
    model, body = _toy("toy_dragon", trunk, skull, snout, (limbs + horn).mirrored(), tail, spikes,
                       heart(0.04, "orange", 10).rotate(y=210).move(0.265, 0.115, 0.16))
    wing = puffy([(0, 0), (0.08, -0.03), (0.1, 0.02), (0.15, 0.01), (0.155, 0.06), (0.21, 0.08), (0.13, 0.15),
                  (0.04, 0.11)], 0.035, rings=1)
    wing = wing.gradient("deep_teal", "teal", "teal").rotate(z=12).move(0.09, 0.07, 0.22)
    wings = [body.add(name, wing.scale(x, 1, 1), pivot=(0.09 * x, 0.07, 0.25))
             for name, x in (("WingLeft", 1), ("WingRight", -1))]
    bake(model, reach=0.07)
    belly, nose = Skin(trunk, (0, 0, 0.16)), Skin(snout, (0, -0.11, 0.355))
    decorate(body, belly.decal(puffy(oval(0.095, 0.11, 14), 0.02, back=False).gradient("gold", "#FFE980"), gap=0.007),
             Skin(skull, (0, -0.02, 0.4)).eyes(29, 21, 0.031, "orange"),
             Skin(skull, (0, -0.02, 0.4)).cheeks(58, -6, 0.02), nose.smile(55, -4, 16, 0.004),
             nose.decal(patch(oval(0.008, 0.008, 6), "#2F7D48"), 20, 22).mirrored())
    return _animate(model, wings)


def _bow():
    outline = spline([(0, 0.03), (0.12, 0.12), (0.24, 0.14), (0.275, 0.02), (0.24, -0.1), (0.12, -0.09), (0, -0.03)],
                     18, True)
    loop = puffy(outline, 0.15, rings=3).pull((0.08, -0.07, 0), 0.09, (0, 0.035, 0)).gradient("deep_rose", "#F27BA6")
    loop = loop.spot(shade("deep_rose", 0.35), (0.07, -0.04, 0), 0.07).spot("blush", (0.2, -0.05, 0.085), 0.04)
    tail = slab([(0, 0), (0.05, 0.02), (0.2, -0.21), (0.125, -0.2), (0.09, -0.27)], 0.035, 0.01)
    tail = tail.gradient("deep_rose", shade("deep_rose", 0.2))
    knot = ellipsoid(0.058, 0.07, 0.068, 10, 6).gradient("deep_rose", "rose")
    model, _ = _toy("toy_bow", ((loop + tail.move(y=0.02)).mirrored() + knot).move(z=0.29))
    bake(model, reach=0.07)
    return _animate(model)


def _mask():

    def ring(points, y):
        return [(x, y, z) for x, z in points]

    edge = spline([(0.29, 0.1), (0.15, 0.105), (0.05, 0.08), (-0.01, 0.05), (-0.01, -0.03), (0.05, -0.065),
                   (0.14, -0.1), (0.24, -0.04)], 16, closed=True)
    hole = arc((0.06, 0.04), 25, 385, 17, (0.125, 0.005))[:-1]
    half = loft([ring(edge, 0), ring((edge + hole) / 2, -0.022), ring(hole, 0)]).gradient("#A284E0", "lilac")
    half = half.two_sided()
    trim = tube(ring([*edge[-12:], *edge[:4]], 0), 0.015, 4) + tube(ring([*hole, hole[0]], 0), 0.008, 4, caps=False)
    face = (half + trim.paint("gold")).mirrored() + star(0.03).paint("white").move(0, -0.022, 0.01)
    feather = petal(0.3, 0.12, "deep_teal", "teal", "mint", count=12).bend(110, "z", "x").rotate(y=-5)
    feather = feather.move(0.15, 0.012, 0.08)
    jewel = bead(0.03, "deep_rose", "rose").move(0.15, -0.015, 0.1)
    model, _ = _toy("toy_mask", (face + feather + jewel).bend(100, "x", "y").move(z=0.2))
    return _animate(model)


def _purse():
    pouch = ellipsoid(0.21, 0.12, 0.17, 16, 8).taper(0.85, 1.1).move(z=0.17).gradient("#F2AE33", "gold", "#FFE27A")
    handle = tube([(x, 0, z) for x, z in arc((0.095, 0.19), 0, 180, 11, (0, 0.32))], 0.019, 6)
    handle = handle.gradient("#E8A52F", "gold")
    frame = capsule((-0.12, 0, 0.325), (0.12, 0, 0.325), 0.034).scale(1, 1.5, 1).gradient(*GOLD)
    model, body = _toy("toy_purse", pouch, handle, frame)
    bake(model, reach=0.07)
    skin = Skin(pouch, (0, 0, 0.17))
    pearls = join(bead(0.012, "white", "white").move(skin.point(*at))
                  for at in ((10, -32), (30, -29), (47, -22), (60, -13)))
    decorate(body, pearls.mirrored(), heart(0.072, "#F06F9F", 20).rotate(x=-20).move(0, -0.085, 0.295))
    return _animate(model)


def build():
    return [_dragon(), _bow(), _mask(), _purse()]
