"""Writes a Model as binary glTF, byte for byte the same on every run."""

import json
import struct

import numpy as np
from mathutils import Vector

from .colours import colour
from .shape import euler, unit

COMPONENTS = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
VERTICES, INDICES = 34962, 34963


def y_up(vectors):
    return np.array(vectors, dtype=float)[..., [0, 2, 1]] * (1, 1, -1) + 0.0


def _quaternion(q):
    return [q.x, q.z, -q.y, q.w]


def encode(model):
    writer = _Writer()
    writer.document["scenes"] = [{"nodes": [writer.node(child) for child in model.children]}]
    channels = list(dict.fromkeys(key for clip in model.clips for key in clip.tracks))
    for clip in model.clips:
        writer.clip(clip, channels)
    return writer.finish()


class _Writer:
    def __init__(self):
        self.document = {"asset": {"version": "2.0", "generator": "Wishing Day model kit"}, "scene": 0}
        self.data = bytearray()
        self.nodes, self.materials, self.accessors = {}, {}, {}

    def append(self, kind, item):
        self.document.setdefault(kind, []).append(item)
        return len(self.document[kind]) - 1

    def view(self, data, target=None):
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.data += data + bytes(-len(data) % 4)
        return self.append("bufferViews", view)

    def accessor(self, array, dtype, target=None, bounds=False, **extra):
        array = np.ascontiguousarray(array, dtype=dtype)
        key = (array.tobytes(), array.shape, dtype, target, bounds)
        if key not in self.accessors:
            if bounds:
                extra.update(min=np.atleast_1d(array.min(0)).tolist(), max=np.atleast_1d(array.max(0)).tolist())
            self.accessors[key] = self.append("accessors", {
                "bufferView": self.view(array.tobytes(), target), "componentType": COMPONENTS[dtype],
                "count": len(array), "type": "SCALAR" if array.ndim == 1 else f"VEC{array.shape[1]}", **extra})
        return self.accessors[key]

    def node(self, node):
        local = node.local_matrix()
        item = {"name": node.name}
        if local.translation.length > 1e-6:
            item["translation"] = np.round(y_up(local.translation), 5).tolist()
        if local.to_quaternion().angle > 1e-5:
            item["rotation"] = _quaternion(local.to_quaternion().normalized())
        if tuple(node.rest_scale) != (1, 1, 1):
            item["scale"] = [node.rest_scale[axis] for axis in (0, 2, 1)]
        if node.shape:
            item["mesh"] = self.mesh(node)
        self.nodes[node] = self.append("nodes", item)
        if node.children:
            item["children"] = [self.node(child) for child in node.children]
        return self.nodes[node]

    def mesh(self, node):
        shape = node.shape.transform(node.matrix.inverted())
        paint = np.round(np.clip(np.dstack([shape.colours, shape.uvs]), 0, 1) * 65535).astype(int).reshape(-1, 6)
        corners, indices = np.unique(np.column_stack([shape.triangles.ravel(), paint]), axis=0, return_inverse=True)
        used, normals = corners[:, 0], shape.normals()
        if any(node.normal_bias):
            normals = unit(normals + node.matrix.to_3x3().inverted() @ Vector(node.normal_bias))
        uvs = {}
        if node.material.texture:
            uvs["TEXCOORD_0"] = self.accessor(corners[:, 5:] / 65535, "float32", VERTICES)
        return self.append("meshes", {"name": node.name, "primitives": [{
            "attributes": {
                "POSITION": self.accessor(y_up(shape.points[used]), "float32", VERTICES, bounds=True),
                "NORMAL": self.accessor(y_up(normals[used]), "float32", VERTICES),
                "COLOR_0": self.accessor(corners[:, 1:5], "uint16", VERTICES, normalized=True), **uvs},
            "indices": self.accessor(indices.ravel(), "uint16" if len(used) < 65535 else "uint32", INDICES),
            "material": self.material(node.material)}]})

    def material(self, material):
        if material.name not in self.materials:
            item = {"name": material.name, "pbrMetallicRoughness": {
                "baseColorFactor": np.round(colour(material.colour), 5).tolist(), "metallicFactor": 0}}
            if material.texture:
                image = self.append("images", {"bufferView": self.view(material.texture), "mimeType": "image/png"})
                item["pbrMetallicRoughness"]["baseColorTexture"] = {"index": self.append("textures", {"source": image})}
            if material.emissive is not None:
                item["emissiveFactor"] = np.round(colour(material.emissive)[:3], 5).tolist()
            if material.blend:
                item["alphaMode"] = "BLEND"
            if material.double_sided:
                item["doubleSided"] = True
            if material.unlit:
                item["extensions"] = {"KHR_materials_unlit": {}}
                self.document["extensionsUsed"] = ["KHR_materials_unlit"]
            self.materials[material.name] = self.append("materials", item)
        return self.materials[material.name]

    def clip(self, clip, channels):
        item = {"name": clip.name, "samplers": [], "channels": []}
        for node, path in channels:
            rest = node.rest_scale if path == "scale" else (0, 0, 0)
            samples = clip.tracks.get((node, path), np.array([rest] * 2, dtype=float))
            if np.ptp(samples, axis=0).max() < 1e-9:
                samples = samples[:2]
            item["channels"].append({"sampler": len(item["samplers"]),
                                     "target": {"node": self.nodes[node], "path": path}})
            item["samplers"].append({
                "input": self.accessor(np.linspace(0, clip.seconds, len(samples)), "float32", bounds=True),
                "output": self.accessor(_posed(node, path, samples), "float32")})
        self.append("animations", item)

    def finish(self):
        self.document["buffers"] = [{"byteLength": len(self.data)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + self.data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def _posed(node, path, samples):
    """Turns samples relative to the rest pose into the node's glTF values."""
    rest = node.local_matrix()
    if path == "translation":
        return y_up([rest @ Vector(sample) for sample in samples])
    if path == "scale":
        return samples[:, [0, 2, 1]]
    turns = unit(np.array([_quaternion(rest.to_quaternion() @ euler(s).to_quaternion()) for s in samples]))
    for previous, turn in zip(turns, turns[1:]):
        if previous @ turn < 0:
            turn *= -1
    return turns
