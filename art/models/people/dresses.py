"""The eleven dresses on their hangers. Their materials are also the ones the princess wears."""

from kit import Model, arc, join, tube

from . import garments, wardrobe
from .figure import CLOTH_SHADE, UPLIT
from .princess import SIZE

SCALE = 0.9
_HOOK_TOP = 0.915


def _on_hanger(cut):
    """Hangs from the origin."""
    hook = tube([(0, 0, 0.78), *[(x, 0, z) for x, z in arc(0.04, -80, 190, 11, (0, _HOOK_TOP - 0.03))]], 0.01, 5)
    sleeves = garments.sleeve().rotate(y=-42).move(SIZE.shoulder[0], 0, SIZE.shoulder[1]).mirrored()
    if cut == "Trousers":
        lower = garments.peplum() + garments.trouser_leg().rotate(y=-5, about=(0, 0, 0.5)).mirrored()
    else:
        lower = (garments.ballgown() if cut == "Ballgown" else garments.skirt()).scale(1, 0.72, 1)
    return join(garments.swatch("hanger", hook), garments.bodice(), sleeves, lower).move(z=-_HOOK_TOP).scale(SCALE)


def build():
    model = Model("dresses")
    for dress in wardrobe.DRESSES:
        node = model.add(dress.name, _on_hanger(dress.cut), material=wardrobe.material(dress))
        model.bake_occlusion([node], reach=0.1, strength=0.45, ground=None, tone=CLOTH_SHADE)
        node.normal_bias = UPLIT
    return model
