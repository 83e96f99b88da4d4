"""Assembles castle.glb and the room_*.glb files, all in the same world space."""

import numpy as np

from kit import SHADOW, UNLIT, WHITE, Model, join, occlusion

from . import buildings, island
from .great_hall import great_hall
from .layout import LOOK_AT, PLAN_TO_MODEL, RING_HEIGHT, View, in_model, ring_point
from .party_garden import party_garden
from .pond_terrace import pond_terrace
from .stable_yard import stable_yard
from .tower_rooms import bedroom, dressing_room

SHADE = "#B9828F"  # warmer than the kit's, or cream walls turn grey
ROOM_LAYERS = {"Furniture": WHITE, "Glow": UNLIT, "Shadows": SHADOW, "Upright": WHITE, "UprightGlow": UNLIT}


def scenes():
    return [bedroom(), dressing_room(), great_hall(), stable_yard(), party_garden(), pond_terrace()]


def build():
    rooms = scenes()
    outdoors = {**island.parts(), **buildings.parts()}
    shells = {f"{scene.name}Shell": scene.shape("Shell") for scene in rooms}
    solid = join(outdoors.values(), shells.values())

    castle = Model("castle")
    top = castle.add("Castle")
    for parts, options in ((outdoors, dict(reach=1.3, strength=0.55)), (shells, dict(reach=0.8, strength=0.5))):
        for name, shape in zip(parts, occlusion.bake(parts.values(), solid, ground=None, tone=SHADE, **options)):
            top.add(name, shape.transform(PLAN_TO_MODEL))
    _add_pennants(castle, top)
    top.add("RingCentre", pivot=(0, 0, RING_HEIGHT))
    top.add("LookAt", pivot=LOOK_AT)
    _add_view(top, "Front", View(ring_point(0), np.array(LOOK_AT)))
    return [castle, *(_room(scene, solid) for scene in rooms)]


def _room(scene, solid):
    model = Model(f"room_{scene.name.lower()}")
    top = model.add(scene.name)
    pieces = {
        holder: {name: (scene.piece(shape), glow) for name, (shape, glow) in group.items()}
        for holder, group in scene.pieces.items()
    }
    # The lit pieces and the rest of what a narrow window sees shade each other, as when they were one mesh.
    lit = [shape for group in pieces.values() for shape, glow in group.values() if not glow]
    upright = join(scene.shape("Upright"), lit)
    for layer, material in ROOM_LAYERS.items():
        if not scene.layers[layer]:
            continue
        shape = scene.shape(layer)
        if material is WHITE:
            near = upright if layer == "Upright" else shape
            (shape,) = occlusion.bake([shape], solid + near, reach=0.4, strength=0.55, ground=None, tone=SHADE)
        top.add(layer, shape.transform(PLAN_TO_MODEL), material=material)
    baked = iter(occlusion.bake(lit, solid + upright, reach=0.4, strength=0.55, ground=None, tone=SHADE) if lit else ())
    for holder, group in pieces.items():
        node = top.add(holder)
        for name, (shape, glow) in group.items():
            layer = "UprightGlow" if glow else "Upright"
            shape = shape if glow else next(baked)
            node.add(name).add(layer, shape.transform(PLAN_TO_MODEL), material=ROOM_LAYERS[layer])
    for name, view in scene.views.items():
        _add_view(top, name, view)
    for name, (point, bearing) in scene.spots.items():
        top.add(f"Spot{name}", pivot=in_model(point), rotation=(0, 0, bearing + 180))
    return model


def _add_view(parent, name, view):
    pitch, yaw = view.pitch_and_yaw
    parent.add(f"View{name}", pivot=in_model(view.eye), rotation=(pitch, 0, -yaw))


def _add_pennants(model, parent):
    breeze = model.clip("Breeze", 3)
    for index, (pole, cloth) in enumerate(buildings.pennants()):
        node = parent.add(f"Pennant{index + 1}", cloth.transform(PLAN_TO_MODEL), pivot=in_model(pole))
        breeze.turn(node, lambda t: (9 * np.sin(4 * np.pi * t + index), 0, 20 * np.sin(2 * np.pi * t + index * 2)))
