"""Ambient occlusion, baked into vertex colours by casting a fixed fan of rays."""

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .builders import disc
from .colours import colour


def bake(shapes, occluder, reach=0.35, strength=0.7, ground=0.0, rays=32, tone="#8A6490"):
    """Returns `shapes` tinted towards `tone` wherever `occluder` is within `reach` metres.

    `ground` is the height of an imagined floor, or None for things that float.
    """
    if ground is not None:
        occluder += disc(100, 6).move(z=ground - 0.002)
    tree = BVHTree.FromPolygons(occluder.points.tolist(), occluder.triangles.tolist())
    fan = _hemisphere(rays)
    baked = []
    for shape in shapes:
        # Sampling a little way into the faces keeps corners buried in a neighbour from going black.
        centres = np.zeros_like(shape.points)
        np.add.at(centres, shape.triangles, shape.points[shape.triangles].mean(axis=1, keepdims=True))
        uses = np.maximum(np.bincount(shape.triangles.ravel(), minlength=len(centres)), 1)
        origins = shape.points + 0.15 * (centres / uses[:, None] - shape.points)
        cover = np.array([_cover(tree, Vector(p), Vector(n), fan, reach) for p, n in zip(origins, shape.normals())])
        amount = np.clip(cover * 1.25 * strength, 0, strength)[shape.triangles][..., None]
        baked.append(shape.with_colours(shape.colours * (1 + (colour(tone) - 1) * amount)))
    return baked


def _hemisphere(count):
    """Cosine-weighted directions about +Z, on a golden spiral."""
    spread = np.sqrt((np.arange(count) + 0.5) / count) * 0.97
    angles = np.arange(count) * np.pi * (3 - np.sqrt(5))
    return [Vector((s * np.cos(a), s * np.sin(a), np.sqrt(1 - s * s))) for s, a in zip(spread, angles)]


def _cover(tree, point, normal, fan, reach):
    turn, origin = normal.to_track_quat("Z", "Y"), point + normal * reach * 0.02
    distances = (tree.ray_cast(origin, turn @ direction, reach)[3] for direction in fan)
    return sum(1 - (d / reach) ** 2 for d in distances if d is not None) / len(fan)
