"""Smooth, white, low-polygon shapes. Flat ones are drawn in X and Z and face the front (-Y)."""

import numpy as np
from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from .colours import colour
from .curves import arc, spline
from .shape import Shape, unit


def loft(rings, closed=True, caps=False):
    """Skins rings of equal length. Rings that run anticlockwise and follow upwards face outwards."""
    rings = np.array(rings, dtype=float)
    rows, columns = rings.shape[:2]
    if caps:
        ends = np.repeat(rings[[0, -1]].mean(axis=1, keepdims=True), columns, axis=1)
        return loft([ends[0], *rings, ends[1]], closed)
    faces = [(r * columns + c, r * columns + (c + 1) % columns, (r + 1) * columns + (c + 1) % columns,
              (r + 1) * columns + c) for r in range(rows - 1) for c in range(columns - (not closed))]
    return Shape.from_faces(rings.reshape(-1, 3), faces).weld()


def surface(function, columns, rows):
    """A sheet through function(u, v), both in 0..1. It faces you when u runs right and v runs up."""
    return loft([[function(u, v) for u in np.linspace(0, 1, columns + 1)] for v in np.linspace(0, 1, rows + 1)], False)


def lathe(profile, segments=12, smooth=0, start=0, sweep=360):
    """Spins (radius, z) points, listed from the bottom up, about Z. Angle 0 is the front, 90 is +X.

    `smooth` resamples the profile to that many points on a spline.
    """
    profile = spline(profile, smooth) if smooth else profile
    angles = np.radians(np.linspace(start, start + sweep, segments + 1))
    return loft([[(r * np.sin(a), -r * np.cos(a), z) for a in angles] for r, z in profile], closed=False)


def ellipsoid(x, y, z, segments=12, rings=8):
    """From its three radii, centred."""
    return lathe(arc(1, -90, 90, rings + 1), segments).scale(x, y, z)


def sphere(radius, segments=10, rings=6):
    return ellipsoid(radius, radius, radius, segments, rings)


def cylinder(radius, height, segments=12, bevel=None, top=None):
    """Bevelled and standing on the origin; `top` is another radius for the upper end."""
    top = radius if top is None else top
    bevel = min(radius, top, height) * 0.2 if bevel is None else bevel
    return lathe([(0, 0), (radius - bevel, 0), (radius, bevel), (top, height - bevel), (top - bevel, height),
                  (0, height)], segments)


def cone(radius, height, segments=12):
    """Round-tipped and standing on the origin."""
    return lathe([(0, 0), (radius * 0.9, 0), (radius, height * 0.06), (radius * 0.12, height * 0.95), (0, height)],
                 segments)


def torus(radius, thickness, segments=16, sides=6):
    """Lying flat; `thickness` is the radius of its tube."""
    return lathe(arc(thickness, -180, 180, sides + 1, (radius, 0)), segments)


def disc(radius, segments=16):
    """Lying flat, facing up."""
    return lathe([(radius, 0), (0, 0)], segments)


def rounded_box(x, y, z, radius=None, steps=1):
    """From its full sizes, centred. One step of rounding costs 44 triangles, two cost 108."""
    half = np.array([x, y, z]) / 2
    radius = min(half.min() * 0.4 if radius is None else radius, half.min())
    core = half - radius
    quarter = arc(1, 0, 90, steps + 1)
    rings = []
    for side, latitudes in ((-1, arc(1, -90, 0, steps + 1)), (1, quarter)):
        for across, up in latitudes:
            ring = []
            for sx, sy in ((1, 1), (-1, 1), (-1, -1), (1, -1)):
                ring += [(sx * (core[0] + c * across * radius), sy * (core[1] + s * across * radius),
                          side * core[2] + up * radius) for c, s in quarter[::sx * sy]]
            rings.append(ring)
    lids = Shape.from_faces(rings[0][::-steps - 1] + rings[-1][::steps + 1], [(0, 1, 2, 3), (4, 5, 6, 7)])
    return (loft(rings) + lids).weld()


def tube(path, radius, sides=6, smooth=0, caps=True, flatten=1):
    """Follows 3D points. `radius` is one number or a list spread along the length.

    `smooth` resamples the path to that many points on a spline, `caps` rounds both ends off, and
    `flatten` squeezes the section into a ribbon.
    """
    path = spline(path, smooth) if smooth else np.array(path, dtype=float)
    radii = np.maximum(spline(radius, len(path)), 0) if np.ndim(radius) else np.full(len(path), radius)
    tangents = unit(np.gradient(path, axis=0))
    across = np.array((1.0, 0, 0) if abs(tangents[0][0]) < 0.9 else (0, 1.0, 0))
    section = arc((1, flatten), 0, 360, sides + 1)[:-1]
    rings = []
    for point, tangent, size in zip(path, tangents, radii):
        across = unit(across - tangent * (across @ tangent))
        rings.append(point + size * section @ np.array([across, np.cross(tangent, across)]))
    if caps:
        rings = [[path[0] - tangents[0] * radii[0] * 0.6] * sides, *rings,
                 [path[-1] + tangents[-1] * radii[-1] * 0.6] * sides]
    return loft(rings)


def capsule(start, end, radius, end_radius=None, segments=8, rings=3):
    """A limb with round ends between two points."""
    span = np.array(end, dtype=float) - start
    far = arc(radius if end_radius is None else end_radius, 0, 90, rings + 1, (0, np.linalg.norm(span)))
    return lathe([*arc(radius, -90, 0, rings + 1), *far], segments).aim(span).move(start)


def puffy(outline, thickness, rings=2, back=True, centre=None):
    """Blows an outline up like a cushion. All of the outline must be in sight of its centre."""
    outline = _anticlockwise(outline)
    centre = outline.mean(axis=0) if centre is None else np.array(centre)
    levels = arc(1, -90, 90, 2 * rings + 1) if back else arc(1, 0, 90, rings + 1)
    return loft([_upright(centre + (outline - centre) * size, -up * thickness / 2) for size, up in levels])


def slab(outline, thickness=0, bevel=0, back=True):
    """Extrudes any simple outline, centred in Y. With no thickness it is a one-sided decal."""
    outline = _anticlockwise(outline)
    if not thickness:
        return _fill(outline, 0)
    edges = unit(np.roll(outline, -1, axis=0) - outline)
    inward = unit(edges + np.roll(edges, 1, axis=0))[:, ::-1] * (-1, 1)
    inset, half = outline + inward * bevel, thickness / 2
    rear = [_upright(inset, half), _upright(outline, half - bevel)] if back else [_upright(outline, half)]
    shape = loft([*rear, _upright(outline, bevel - half), _upright(inset, -half)]) + _fill(inset, -half)
    if back:
        shape += _fill(inset, half).flip()
    return shape.weld() if bevel else shape


def blob_shadow(x, y=None, strength=0.35, segments=14):
    """A soft dark patch just above the ground, for the SHADOW material."""
    patch = lathe([(1, 0), (0.6, 0), (0, 0)], segments)
    patch = patch.paint(lambda p: colour("#3A2450", strength * np.interp(np.hypot(p[0], p[1]), (0, 0.6, 1), (1, 0.7, 0))))
    return patch.scale(x, y or x, 1).move(z=0.015)


def _anticlockwise(outline):
    outline = np.array(outline, dtype=float)
    return outline if np.cross(outline, np.roll(outline, -1, axis=0)).sum() > 0 else outline[::-1]


def _upright(outline, y):
    return [(x, y, z) for x, z in outline]


def _fill(outline, y):
    triangles = tessellate_polygon([[Vector((*point, 0)) for point in outline]])
    facing = [t if np.cross(outline[t[1]] - outline[t[0]], outline[t[2]] - outline[t[0]]) > 0 else t[::-1]
              for t in triangles]
    return Shape(_upright(outline, y), facing)
