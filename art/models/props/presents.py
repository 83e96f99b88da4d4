"""The four wrapped presents. Any of the toys may be in any of them."""

from kit import circle_outline, cylinder, join, rounded_box, slab, star_outline, tube

from .details import bake, decorate, prop, ribbon_bow, striped
from .motion import boing, hop, hump, leap, span, stretch, wobble

LID = 0.09  # height


def _ribbons(width, depth, height, value):
    bands = rounded_box(0.085, depth + 0.014, height, 0.012) + rounded_box(width + 0.014, 0.085, height, 0.012)
    return bands.paint(value)


def _carton(width, depth, height, paper, lid_paper, ribbon):
    """Returns (box, lid)."""
    box = rounded_box(width, depth, height, 0.025, 2).paint(paper) + _ribbons(width, depth, height - 0.004, ribbon)
    lid = rounded_box(width + 0.04, depth + 0.04, LID, 0.025, 2).paint(lid_paper)
    lid += _ribbons(width + 0.04, depth + 0.04, LID + 0.014, ribbon)
    return box.move(z=height / 2), lid.move(z=height - 0.01)


def _print(outline, value, width, depth, front, side):
    """A pattern on all four walls; `front` and `side` list (across, up) places on one half of a wall."""

    def wall(places, distance):
        return join(slab(outline).paint(value).move(x, -distance / 2 - 0.003, z) for x, z in places).mirrored()

    return wall(front, depth).around(2) + wall(side, width).around(2, 90)


def _present(name, box, lid, ribbon, pattern=()):
    width, height = lid.bounds()[1][[0, 2]]
    model, top = prop(name, (width * 1.6, lid.bounds()[1][1] * 1.6))
    wrapping = top.add("Wrapping")
    base = wrapping.add("Box", box)
    cover = wrapping.add("Lid", lid, pivot=(0, 0, height - LID / 2))
    top.add("ToyPoint")
    bake(model, reach=0.08)
    decorate(base, pattern)
    tail = tube([(0, 0, 0.02), (0.07, -0.07, 0.03), (0.13, -0.14, 0.018)], [0.02, 0.035], 4, flatten=0.3).paint(ribbon)
    decorate(cover, (ribbon_bow(0.2, ribbon).rotate(x=-15) + tail.mirrored()).move(z=height - 0.015))

    tap = model.clip("Tap", 1)
    hop(tap, wrapping, 0.12)
    tap.move(cover, lambda t: (0, 0, 0.07 * leap(t, 0.3, 0.7))).turn(cover, lambda t: (0, 12 * wobble(t, 2, 0.3), 0))
    boing(model.clip("Land", 0.6), wrapping, 0.3, 2)
    opening = model.clip("Open", 1)
    opening.scale(base, [(0, 1), (0.12, stretch(-0.25)), (0.25, stretch(0.25)), (0.45, (1.4, 1.4, 0.1)), (0.6, 0.001),
                         (1, 0.001)])
    opening.move(cover, lambda t: (0.35 * span(t, 0.15, 1), 0,
                                   0.75 * leap(t, 0.15, 1.4) - 0.25 * height * hump(t, 0, 0.24)))
    opening.turn(cover, lambda t: (0, 150 * span(t, 0.15, 1), 0)).scale(cover, [(0, 1), (0.7, 1), (1, 0.001)])
    return model


def build():
    hatbox = striped(cylinder(0.24, 0.32, 24, 0.02).paint("cream"), 12, "rose")
    hatbox_lid = cylinder(0.26, LID, 24, 0.025).paint("cream")
    hatbox_lid = hatbox_lid.paint_faces(lambda c: "rose" if c[2] < LID * 0.7 else None)
    stars = [(0.105, 0.09), (0.1, 0.25), (0.105, 0.41)]
    return [_present("present_cube", *_carton(0.4, 0.4, 0.38, "teal", "#7DD8D0", "gold"), "gold"),
            _present("present_hatbox", hatbox, hatbox_lid.move(z=0.27), "deep_rose"),
            _present("present_tall", *_carton(0.34, 0.34, 0.56, "lilac", "#C9B3F2", "deep_lilac"), "gold",
                     _print(star_outline(0.048), "gold", 0.34, 0.34, stars, stars)),
            _present("present_wide", *_carton(0.56, 0.36, 0.29, "coral", "#FF9E8A", "white"), "white",
                     _print(circle_outline(0.026, 10), "white", 0.56, 0.36,
                            [(0.09, 0.06), (0.22, 0.06), (0.155, 0.12), (0.09, 0.18), (0.22, 0.18)],
                            [(0.105, 0.06), (0.105, 0.17)]))]
