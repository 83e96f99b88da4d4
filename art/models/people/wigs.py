"""The hair styles as the game swaps them: on the head, and smaller in the cabinet."""

from kit import Model, sphere

from . import hairstyles
from .princess import SIZE, bake_hair

CABINET_SCALE = 0.56


def _add_style(model, name, style, material, scale=SIZE.head_scale):
    top = model.add(name)
    bake_hair(model, [top.add(name + "Locks", style.hair, material=material), top.add(name + "Trim", style.trim)])
    for node in top.children:
        node.shape = node.shape.scale(scale)


def build():
    model = Model("hair")
    chestnut, golden, pink, raven = hairstyles.COLOURS[:4]
    for name, style, material in (("Bunches", hairstyles.bunches(), pink), ("Waves", hairstyles.waves(), chestnut),
                                  ("Bun", hairstyles.bun(), raven)):
        _add_style(model, "Hair" + name, style, material)
        _add_style(model, "Wig" + name, style, material, CABINET_SCALE)
    _add_style(model, "WigLong", hairstyles.long_for_cabinet(), golden, CABINET_SCALE)

    # A glTF file only keeps the materials that something wears.
    samples = model.add("ColourSamples")
    for index, material in enumerate(hairstyles.COLOURS):
        samples.add("Sample" + material.name[3:], sphere(0.04, 6, 4).move(x=index * 0.1), material=material)
    return model
