"""Faces, decals and trimmings shared by the props."""

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from kit import (UNLIT, Material, Model, Node, Shape, arc, circle_outline, colour, heart_outline, join, lathe,
                 leaf_outline, loft, mix, puffy, shade, slab, sphere, spline, star_outline, tube)

GOLD = ("#E8A52F", "gold", "butter")  # a gradient that passes for metal
PALE = ("#D4D0D8", "white")  # a gradient for whatever the game recolours
TRIANGLE_SAMPLES = np.array([(a, b, 4 - a - b) for a in range(5) for b in range(5 - a)]) / 4
GLOW = Material("Glow", unlit=True, blend=True)


def prop(name, shadow=None):
    """A model and its top node, which is the file name in PascalCase. `shadow` is the blob's radii."""
    model = Model(name)
    top = model.add(name.title().replace("_", ""))
    if shadow:
        top.add_shadow(*shadow)
    return model, top


def bake(model, ground=0.0, reach=0.16, nodes=None):
    """Light, warm occlusion. The occluders are shrunk a little, or small round shapes would shade themselves."""
    nodes = [node for node in nodes or model.walk() if node.shape]
    occluders = [Node(node.name, shape=node.shape.inflate(-0.005), material=node.material) for node in nodes]
    model.bake_occlusion(nodes, occluders, reach=reach, strength=0.45, ground=ground, tone="#B07C9C")


def decorate(node, *shapes):
    """Adds decals. Call it after bake(), or they smudge the surface under them."""
    node.shape = join(node.shape, shapes)


def heading(yaw, pitch=0):
    """A unit vector: yaw 0 is the front and 90 is +X; pitch 90 is up."""
    yaw, pitch = np.radians((yaw, pitch))
    return np.array([np.sin(yaw) * np.cos(pitch), -np.cos(yaw) * np.cos(pitch), np.sin(pitch)])


class Skin:
    """A surface to draw on, addressed by yaw and pitch as seen from a centre inside it."""

    def __init__(self, shape, centre):
        self.shape, self.centre = shape, np.array(centre, dtype=float)
        self.tree = BVHTree.FromPolygons(shape.points.tolist(), shape.triangles.tolist())

    def point(self, yaw, pitch):
        return np.array(self.tree.ray_cast(Vector(self.centre), Vector(heading(yaw + 0.01, pitch + 0.01)))[0])

    def decal(self, flat, yaw=0, pitch=0, gap=0.003):
        outward = heading(yaw, pitch)
        stuck = flat.aim(outward, "-Y").stick_on(self.shape.move(-self.centre), -outward, gap).move(self.centre)
        lift = np.zeros(len(stuck.points))
        for triangle in stuck.triangles:
            sunk = max(self._depth(point, outward) for point in TRIANGLE_SAMPLES @ stuck.points[triangle])
            lift[triangle] = np.maximum(lift[triangle], sunk + gap * 0.6)
        return Shape(stuck.points + np.outer(lift, outward), stuck.triangles, stuck.colours)

    def _depth(self, point, outward, reach=0.03):
        """How far below the surface a point lies; negative above it."""
        distance = self.tree.ray_cast(Vector(point + outward * reach), Vector(-outward), 2 * reach)[3]
        return -reach if distance is None else reach - distance

    def layers(self, flats, yaw=0, pitch=0):
        """Decals stacked on each other, the lowest first."""
        stack = join()
        for flat in flats:
            stack += Skin(self.shape + stack, self.centre).decal(flat, yaw, pitch, 0.002)
        return stack

    def line(self, angles, radius, value="ink", count=7):
        return tube([self.point(*a) for a in spline(angles, count)], radius, 4).paint(value)

    def smile(self, yaw, pitch, depth, radius=0.005):
        """Its corners are at -yaw and yaw, and it sags by `depth` degrees."""
        return self.line([(yaw * u, pitch - depth * (1 - u * u)) for u in np.linspace(-1, 1, 5)], radius)

    def cheeks(self, yaw, pitch, size, value="rose"):
        return self.decal(patch(oval(size, size * 0.7, 10), value), yaw, pitch).mirrored()

    def eye(self, side, yaw, pitch, size, iris="deep_lilac", white=False, lashes=False):
        """`side` is 1 for the eye towards +X and -1 for the other; `size` is half its width."""
        return self.layers(_eye_layers(size, side, iris, white, lashes), side * yaw, pitch)

    def eyes(self, *look, **options):
        """A pair whose highlights share one light."""
        return join(self.eye(side, *look, **options) for side in (-1, 1))


def _eye_layers(size, side, iris, white, lashes):
    layers, inward = [], 0
    if lashes:
        lash = slab([(0.5, 0.95), (0.85, 0.5), (1.42, 1.05)]).scale(side * size, 1, size).paint("ink")
        layers.append(join(lash.rotate(y=-side * angle) for angle in (-6, 18)))
        layers.append(patch(oval(size * 1.05, size * 1.16, 14), "ink", size * 0.06).move(z=size * 0.16))
    if white:
        layers.append(patch(oval(size, size * 1.16, 14), "white", size * 0.1))
        size, inward = size * 0.78, -side * size * 0.14
    ball = puffy(oval(size, size * 1.2, 14), size * 0.4, back=False).paint(shade("ink", 0.25))
    ball = ball.tint(iris, lambda p: -p[2] / size * 1.5 - 0.2 if p[1] < -1e-4 else 0)
    glints = join(patch(circle_outline(size * radius, count), "white", size * 0.04).move(x * size, 0, z * size)
                  for radius, count, x, z in ((0.36, 8, -0.28, 0.45), (0.16, 6, 0.36, -0.42)))
    return [*layers, ball.move(x=inward), glints.move(x=inward)]


def add_eyes(head, eyes, name="Eyes"):
    """Unlit, so that the highlights stay white, and pivoted so that flattening them is a blink."""
    return head.add(name, eyes, pivot=np.mean(eyes.bounds(), axis=0), material=UNLIT)


def oval(x, z, count=12):
    return circle_outline(1, count) * (x, z)


def patch(outline, value, height=0.003):
    """A shallow dome, which stays above a curved surface where a flat decal would sink in."""
    return puffy(outline, height * 2, rings=1, back=False).paint(value)


def soft_star_outline(radius, inner=0.56, count=30):
    """A five-pointed star with round tips."""
    return spline(star_outline(radius, inner), count, closed=True)


def heart(radius, value="deep_rose", count=14):
    return puffy(heart_outline(radius, count), radius * 0.9).gradient(value, shade(value, -0.2))


def star(radius):
    return puffy(star_outline(radius, 0.52), radius * 0.7, rings=1).gradient(*GOLD)


def bead(radius, *values):
    return sphere(radius, 7, 4).gradient(*(values or GOLD))


def petal(length, width, *values, thickness=0.35, count=8):
    """A leaf, petal or feather that grows up from the origin."""
    return puffy(leaf_outline(length, width, count), width * thickness, rings=1).gradient(*values)


def paddle(length, width, *values, thickness=0.4):
    """Like petal(), but broadest near its round tip."""
    half = [(0.12, 0.02), (0.44, 0.45), (0.5, 0.7), (0.33, 0.92)]
    outline = np.array([*half, (0, 1), *[(-x, z) for x, z in half[::-1]]]) * (width, length)
    return puffy(outline, width * thickness, rings=1).gradient(*values)


def blossom(radius, value):
    """A small one-sided flower facing the front."""
    outline = [heading(72 * i + yaw)[:2] * reach * radius for i in range(5)
               for yaw, reach in ((0, 0.5), (13, 0.9), (36, 1.05), (59, 0.9))]
    petals = patch(outline, value, radius * 0.2)
    return petals + patch(circle_outline(radius * 0.33, 6), "gold", radius * 0.2).move(y=-radius * 0.18)


def banded(profile, values, segments=12):
    """A lathe with one crisp colour for each span of its profile."""
    return join(lathe(profile[i:i + 2], segments).paint(value) for i, value in enumerate(values)).weld()


def striped(shape, count, value):
    """Paints every other one of 2 * `count` wedges about Z."""
    return shape.paint_faces(lambda c: value if np.sin(count * np.arctan2(c[0], -c[1])) > 0 else None)


def scallops(radius, depth, count, value):
    """A fringe of round flaps that hangs from a circle about the origin."""
    half = np.pi * radius / count
    flap = patch(arc((half, depth), 180, 360, 6), value).bend(np.degrees(1 / radius), "x", "y")
    return flap.move(y=-radius).around(count)


def crown(radius, height, points=5):
    """Standing on the origin, with a pearl on each point."""

    def ring(size, low, high):
        return [(*heading(180 * i / points)[:2] * size * radius, (low if i % 2 else high) * height)
                for i in range(2 * points)]

    band = loft([ring(0.85, 0, 0), ring(0.9, 0.25, 0.3), ring(1.2, 0.5, 1), ring(0.7, 0.1, 0.1)]).gradient(*GOLD)
    return band + sphere(radius * 0.2, 5, 3).paint("cream").move(0, -radius * 1.2, height).around(points)


def ribbon_bow(size, value, sides=6):
    """Two loops and a knot, to stand on a present or sit on a collar. `size` is half its width."""
    loop = tube([(0.05, 0, 0.1), (0.4, 0, 0.6), (0.85, 0, 0.66), (0.95, 0, 0.25), (0.55, 0, 0.08), (0.05, 0, 0.05)],
                [0.12, 0.24, 0.28, 0.22, 0.12], sides, smooth=11, caps=False, flatten=0.4)
    knot = sphere(0.22, 8, 4).move(z=0.14)
    return (loop.mirrored() + knot).scale(size).gradient(shade(value, 0.12), mix(value, "white", 0.15))


def halo(parent, radius, at):
    """A soft disc of light called "Glow", seen from the front and the back."""
    fan = lathe([(radius, 0), (radius * 0.5, 0), (0, 0)], 12)
    fan = fan.paint(lambda p: colour("butter", 0.6 * (1 - np.linalg.norm(p) / radius) ** 1.5))
    return parent.add("Glow", fan.rotate(x=90).around(2).move(at), pivot=at, material=GLOW)


def droplet(radius):
    """A drop of water with its point upwards."""
    return lathe([(0, -1), (0.9, -0.5), (0.85, 0.4), (0, 1.8)], 6).scale(radius).gradient("water", "#E2F7FF")
