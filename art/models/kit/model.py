"""A model: a tree of named nodes, their materials and their clips."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np
from mathutils import Matrix

from . import gltf, occlusion
from .builders import blob_shadow
from .shape import euler, join

CONTENT = Path(__file__).resolve().parents[3] / "content" / "models"


@dataclass(eq=False)
class Material:
    name: str
    colour: object = "white"
    emissive: object = None
    unlit: bool = False
    blend: bool = False
    double_sided: bool = False
    texture: bytes = None  # a PNG


WHITE = Material("Painted")
TWO_SIDED = Material("PaintedTwoSided", double_sided=True)
UNLIT = Material("Unlit", unlit=True)
GLASS = Material("Glass", blend=True)
SHADOW = Material("Shadow", unlit=True, blend=True)


class Node:
    """One scene object, and one draw call if it has a shape."""

    def __init__(self, name, parent=None, shape=None, material=WHITE, matrix=Matrix()):
        self.name, self.parent, self.shape, self.material = name, parent, shape, material
        self.matrix = matrix  # rest pose in model space, which is also the space of the shape
        self.children = []
        self.normal_bias = (0, 0, 0)  # leans the normals, in model space: a face stays bright down to its chin
        self.rest_scale = (1, 1, 1)  # squeeze it to keep a part out of sight until a clip scales it up

    def add(self, name, *shapes, pivot=None, rotation=None, material=WHITE):
        """Adds a child made of `shapes`; with none it is an empty.

        Shapes, `pivot` and `rotation` are all given in MODEL space, and the shapes stay where they
        were modelled. Pivot and rotation default to the parent's.
        """
        turn = self.matrix.to_quaternion() if rotation is None else euler(rotation)
        matrix = Matrix.LocRotScale(self.matrix.translation if pivot is None else tuple(pivot), turn, None)
        shape = join(shapes)
        child = Node(name, self, shape if len(shape.triangles) else None, material, matrix)
        self.children.append(child)
        return child

    def add_shadow(self, x, y=None, strength=0.35, at=(0, 0, 0)):
        return self.add("Shadow", blob_shadow(x, y, strength).move(at), pivot=at, material=SHADOW)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def local_matrix(self):
        return self.parent.matrix.inverted() @ self.matrix

    def cost(self):
        """(triangles, draw calls) of the node and all below it."""
        shapes = [node.shape for node in self.walk() if node.shape]
        return sum(len(shape.triangles) for shape in shapes), len(shapes)


class Clip:
    """Motion of many nodes, relative to their rest poses.

    A motion is a function of t in 0..1, or a list of (t, value) keys that are eased between. Values
    are triples along the node's own rest axes; a scale may also be one number.
    """

    RATE = 20  # samples a second

    def __init__(self, name, seconds):
        self.name, self.seconds = name, seconds
        self.tracks = {}  # (node, glTF path) -> samples

    def move(self, node, motion):
        return self._track(node, "translation", motion)

    def turn(self, node, motion):
        """Euler angles in degrees."""
        return self._track(node, "rotation", motion)

    def scale(self, node, motion):
        return self._track(node, "scale", motion)

    def _track(self, node, path, motion):
        sample = motion if callable(motion) else lambda t: _eased(motion, t)
        times = np.linspace(0, 1, max(2, round(self.seconds * self.RATE) + 1))
        self.tracks[node, path] = np.array([np.broadcast_to(sample(t), 3) for t in times], dtype=float)
        return self


def _eased(keys, t):
    place = np.interp(t, [time for time, _ in keys], range(len(keys)))
    index = int(place)
    first, second = (np.array(keys[min(i, len(keys) - 1)][1], dtype=float) for i in (index, index + 1))
    return first + (second - first) * (1 - np.cos((place - index) * np.pi)) / 2


class Model(Node):
    """One .glb file, called `name`. Its children are the file's top-level nodes."""

    def __init__(self, name):
        super().__init__(name)
        self.clips = []

    def __getitem__(self, name):
        return {node.name: node for node in self.walk()}[name]

    def clip(self, name, seconds):
        """Starts a clip. On export it also holds at rest whatever only other clips move."""
        self.clips.append(Clip(name, seconds))
        return self.clips[-1]

    def bake_occlusion(self, nodes=None, occluders=None, **options):
        """Shades `nodes` (default: all) by `occluders` (default: the same nodes); see occlusion.bake.

        Bake each swappable piece on its own, with only what is always beside it as occluders.
        """
        nodes = list(self.walk() if nodes is None else nodes)
        solid = [n.shape for n in (nodes if occluders is None else occluders) if n.shape and not n.material.blend]
        lit = [n for n in nodes if n.shape and not n.material.unlit]
        for node, shape in zip(lit, occlusion.bake([n.shape for n in lit], join(solid), **options)):
            node.shape = shape

    def report(self):
        parts = ", ".join("{} {}/{}".format(c.name, *c.cost()) for c in self.children if c.cost()[1])
        return "{}.glb: {} triangles, {} draws ({})".format(self.name, *self.cost(), parts)

    def export(self):
        path = CONTENT / f"{self.name}.glb"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(gltf.encode(self))
        return path
