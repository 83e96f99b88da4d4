"""Shape: a painted triangle mesh. Every method returns a new shape, so shapes can be reused freely.

Space is Blender's: Z is up and fronts face -Y. Angles are degrees.
"""

import numpy as np
from mathutils import Euler, Vector, noise

from .colours import colour

AXES = {"x": 0, "y": 1, "z": 2}


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def euler(degrees):
    """Turns about X, then Y, then Z."""
    return Euler(np.radians(degrees))


class Shape:
    def __init__(self, points=(), triangles=(), colours=None, uvs=None):
        self.points = np.array(points, dtype=float).reshape(-1, 3)
        self.triangles = np.array(triangles, dtype=int).reshape(-1, 3)
        # One linear RGBA for each triangle corner, so that painted edges can be crisp.
        self.colours = np.ones((len(self.triangles), 3, 4)) if colours is None else colours
        # Likewise for each corner, with v running down the picture. Only textured materials export them.
        self.uvs = np.zeros((len(self.triangles), 3, 2)) if uvs is None else uvs

    @staticmethod
    def from_faces(points, faces):
        """From convex polygons that run anticlockwise seen from outside."""
        return Shape(points, [(f[0], f[i], f[i + 1]) for f in faces for i in range(1, len(f) - 1)])

    def __add__(self, other):
        return join(self, other)

    def bounds(self):
        return self.points.min(axis=0), self.points.max(axis=0)

    def face_normals(self):
        """Not normalised: the length is twice the triangle's area."""
        a, b, c = self.points[self.triangles].transpose(1, 0, 2)
        return np.cross(b - a, c - a)

    def normals(self):
        """Weighted by area and angle, which keeps broad faces flat beside their bevels."""
        corners = self.points[self.triangles]
        cosines = (unit(np.roll(corners, 1, axis=1) - corners) * unit(np.roll(corners, -1, axis=1) - corners)).sum(2)
        sums = np.zeros_like(self.points)
        np.add.at(sums, self.triangles, self.face_normals()[:, None] * np.arccos(np.clip(cosines, -1, 1))[..., None])
        sums[np.linalg.norm(sums, axis=1) < 1e-12] = (0, 0, 1)
        return unit(sums)

    # Placing

    def transform(self, matrix):
        """Applies a 3x3 or 4x4 matrix."""
        matrix = np.array(matrix)
        moved = self._with_points(self.points @ matrix[:3, :3].T + (matrix[:3, 3] if len(matrix) == 4 else 0))
        return moved.flip() if np.linalg.det(matrix[:3, :3]) < 0 else moved

    def move(self, x=0, y=0, z=0):
        """Takes three numbers or one point."""
        return self._with_points(self.points + (x if np.ndim(x) else (x, y, z)))

    def scale(self, x, y=None, z=None):
        return self.transform(np.diag((x, x, x) if y is None else (x, y, z)))

    def rotate(self, x=0, y=0, z=0, about=(0, 0, 0)):
        return self.move(-np.array(about)).transform(euler((x, y, z)).to_matrix()).move(about)

    def aim(self, direction, axis="Z"):
        """Turns the shape so that its `axis` ("Z", or "-Y" for its front) points along `direction`."""
        return self.transform(Vector(direction).to_track_quat(axis, "Y" if "Z" in axis else "Z").to_matrix())

    def mirrored(self):
        """The shape together with its reflection in X."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, start=0, sweep=360):
        """`count` copies turned about Z."""
        return join(self.rotate(z=start + sweep * i / count) for i in range(count))

    def stick_on(self, target, direction=(0, 1, 0), gap=0.002):
        """Projects a decal, modelled about the plane through the origin, along `direction` onto `target`.

        Only its points are projected: on a tight curve use puffy(..., back=False), which has inner ones.
        """
        from mathutils.bvhtree import BVHTree

        tree = BVHTree.FromPolygons(target.points.tolist(), target.triangles.tolist())
        direction = unit(np.array(direction, dtype=float))

        def project(point):
            height = point @ direction
            foot = point - direction * height
            hit = tree.ray_cast(foot - direction * 50, direction)[0] or tree.find_nearest(foot)[0]
            return np.array(hit) + direction * (height - gap)

        return self.deform(project)

    # Deforming

    def deform(self, function):
        """Moves each point to function(point)."""
        return self._with_points([function(point.copy()) for point in self.points])

    def taper(self, top, bottom=1, axis="z"):
        """Scales across `axis`, from `bottom` at the shape's low end to `top` at its high end."""
        factors = np.repeat((bottom + (top - bottom) * self._along(axis))[:, None], 3, axis=1)
        factors[:, AXES[axis]] = 1
        return self._with_points(self.points * factors)

    def bend(self, degrees_per_metre, along="z", towards="y"):
        """Curls the `along` axis towards the positive `towards` axis, starting at the origin."""
        a, t = AXES[along], AXES[towards]
        radius = 1 / np.radians(degrees_per_metre)
        angle, reach = self.points[:, a] / radius, radius - self.points[:, t]
        points = self.points.copy()
        points[:, a], points[:, t] = reach * np.sin(angle), radius - reach * np.cos(angle)
        return self._with_points(points)

    def twist(self, degrees_per_metre):
        return self.deform(lambda p: euler((0, 0, degrees_per_metre * p[2])).to_matrix() @ Vector(p))

    def ripple(self, count, depth, top=1, bottom=1):
        """Pleats about Z; `top` and `bottom` weigh the relative `depth` at each end."""
        wave = np.cos(count * np.arctan2(self.points[:, 0], -self.points[:, 1]))
        factor = 1 + depth * wave * (bottom + (top - bottom) * self._along("z"))
        return self._with_points(self.points * np.stack([factor, factor, np.ones_like(factor)], axis=1))

    def pull(self, centre, radius, offset):
        """Drags the points near `centre` by `offset`, with a soft edge."""
        nearness = np.clip(1 - (np.linalg.norm(self.points - centre, axis=1) / radius) ** 2, 0, 1)
        return self._with_points(self.points + nearness[:, None] ** 2 * offset)

    def inflate(self, distance):
        return self._with_points(self.points + self.normals() * distance)

    def lumpy(self, height, size, seed=0):
        """Repeatable bumps about `size` across."""
        bumps = np.array([noise.noise(p / size + seed * 7.3) for p in self.points])
        return self._with_points(self.points + self.normals() * bumps[:, None] * height)

    # Topology

    def flip(self):
        return Shape(self.points, self.triangles[:, ::-1], self.colours[:, ::-1], self.uvs[:, ::-1])

    def two_sided(self):
        return self + self.flip()

    def keep(self, test):
        """Keeps the triangles for which test(centre, normal) holds."""
        centres, normals = self.points[self.triangles].mean(axis=1), unit(self.face_normals())
        kept = np.array([bool(test(c, n)) for c, n in zip(centres, normals)], dtype=bool)
        used, triangles = np.unique(self.triangles[kept], return_inverse=True)
        return Shape(self.points[used], triangles, self.colours[kept], self.uvs[kept])

    def weld(self):
        """Merges points that coincide and drops the triangles that collapse."""
        _, first, index = np.unique(np.round(self.points, 5) + 0.0, axis=0, return_index=True, return_inverse=True)
        triangles = index.reshape(-1)[self.triangles]
        whole = (triangles != np.roll(triangles, 1, axis=1)).all(axis=1)
        return Shape(self.points[first], triangles[whole], self.colours[whole], self.uvs[whole])

    def crease(self, angle=40):
        """Shades edges sharper than `angle` as edges. Everything else is always smooth."""
        limit, points, groups = np.cos(np.radians(angle)), [], {}
        triangles = self.triangles.copy()
        for triangle, normal in zip(triangles, unit(self.face_normals())):
            for corner, point in enumerate(triangle):
                known = groups.setdefault(point, [])
                index = next((i for other, i in known if other @ normal >= limit), None)
                if index is None:
                    index = len(points)
                    points.append(self.points[point])
                    known.append((normal, index))
                triangle[corner] = index
        return Shape(points, triangles, self.colours, self.uvs)

    # Painting

    def paint(self, value):
        """One colour, or a function from a point to its colour."""
        if callable(value):
            return self._with_point_colours([colour(value(point)) for point in self.points])
        return self.with_colours(np.tile(colour(value), (len(self.triangles), 3, 1)))

    def gradient(self, *values, axis="z"):
        """Evenly spaced colours from the low end of the shape to its high end."""
        stops, along = np.array([colour(v) for v in values]), self._along(axis)
        places = np.linspace(0, 1, len(stops))
        return self._with_point_colours(np.stack([np.interp(along, places, channel) for channel in stops.T], axis=1))

    def paint_faces(self, function):
        """Crisp patterns: function(triangle's centre) gives a colour, or None to leave it."""
        colours = self.colours.copy()
        for index, centre in enumerate(self.points[self.triangles].mean(axis=1)):
            value = function(centre)
            if value is not None:
                colours[index] = colour(value)
        return self.with_colours(colours)

    def tint(self, value, amount):
        """Blends towards a colour by `amount`: a number, or a function of the point."""
        weights = np.array([amount(p) if callable(amount) else amount for p in self.points], dtype=float)
        weights = np.clip(weights, 0, 1)[self.triangles][..., None]
        return self.with_colours(self.colours * (1 - weights) + colour(value) * weights)

    def spot(self, value, centre, radius):
        """A soft dab of colour, such as a cheek or a highlight."""
        return self.tint(value, lambda p: 1.5 * (1 - np.linalg.norm(p - centre) / radius))

    def with_colours(self, colours):
        return Shape(self.points, self.triangles, colours, self.uvs)

    def with_uvs(self, uvs):
        """One (u, v) for the whole shape, or one for each triangle corner."""
        return Shape(self.points, self.triangles, self.colours, np.broadcast_to(uvs, self.uvs.shape))

    def _along(self, axis):
        values = self.points[:, AXES[axis]]
        return (values - values.min()) / max(np.ptp(values), 1e-9)

    def _with_points(self, points):
        return Shape(points, self.triangles, self.colours, self.uvs)

    def _with_point_colours(self, colours):
        return self.with_colours(np.array(colours)[self.triangles])


def join(*parts):
    """One shape from any nesting of shapes and iterables of shapes."""
    shapes = [part if isinstance(part, Shape) else join(*part) for part in parts]
    if not shapes:
        return Shape()
    starts = np.cumsum([0] + [len(s.points) for s in shapes])
    return Shape(np.concatenate([s.points for s in shapes]),
                 np.concatenate([s.triangles + start for s, start in zip(shapes, starts)]),
                 np.concatenate([s.colours for s in shapes]), np.concatenate([s.uvs for s in shapes]))
