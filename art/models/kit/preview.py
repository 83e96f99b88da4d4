"""Draws exported models much as the game does, to judge them without running it."""

import json
import struct
import subprocess
import zlib
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from mathutils import Matrix, Quaternion, Vector

from .colours import colour, to_linear, to_srgb
from .gltf import COMPONENTS
from .model import CONTENT
from .raster import rasterise
from .shape import euler, unit

Z_UP = Matrix(((1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
KEY, SKY_FILL, GROUND_FILL = np.array([(0.50, 0.45, 0.36), (0.62, 0.66, 0.74), (0.56, 0.50, 0.50)])


@dataclass
class Piece:
    """One draw call, in world space."""
    name: str
    vertices: np.ndarray  # position, normal, RGBA, and UV if there is a texture
    triangles: np.ndarray
    material: dict
    texture: np.ndarray = None  # linear RGB


def load(name, at=(0, 0, 0), turn=0, scale=1, only=None, hide=(), clip=None, t=0, tints=None):
    """The pieces of a model (a name in content/models, or a path). Add lists up to make a scene.

    `only` names the top-level nodes to take, `hide` any nodes to leave out, `clip` and `t` (0..1) a
    pose, and `tints` maps material names to colours.
    """
    file = _File(name if isinstance(name, Path) else CONTENT / f"{name}.glb")
    if clip:
        file.pose(clip, t)
    placement = Matrix.LocRotScale(tuple(at), euler((0, 0, turn)), (scale,) * 3) @ Z_UP
    tops = [i for i in file.document["scenes"][0]["nodes"] if not only or file.document["nodes"][i]["name"] in only]
    return [piece for top in tops for piece in file.pieces(top, placement, hide, tints or {})]


def render(pieces, eye, target, fov=35, size=(640, 480), sky=("#FDEFE6", "sky")):
    """Returns a picture for save(). `fov` is vertical; the key light is above the camera's left."""
    width, height = size[0] * 2, size[1] * 2
    eye = np.array(eye, dtype=float)
    axes = np.array(Vector(target - eye).to_track_quat("-Z", "Y").to_matrix())
    light = unit(axes @ (-0.45, 0, 0.7) + (0, 0, 0.75))
    blend = np.repeat(np.linspace(1, 0, height), width)[:, None]
    image = colour(sky[0])[:3] * (1 - blend) + colour(sky[1])[:3] * blend
    depth = np.full(width * height, np.inf)
    for piece in sorted(pieces, key=lambda p: p.material.get("alphaMode") == "BLEND"):
        material, triangles = piece.material, piece.triangles
        points, normals, rgba = np.split(piece.vertices, (3, 6), axis=1)
        if material.get("doubleSided"):
            triangles = np.concatenate([triangles, triangles[:, ::-1] + len(points)])
            points, normals, rgba = np.tile(points, (2, 1)), np.concatenate([normals, -normals]), np.tile(rgba, (2, 1))
        rgba = rgba.copy()
        if "extensions" not in material:
            rgba[:, :3] = _lit(rgba[:, :3], normals, unit(eye - points), light) + material.get("emissiveFactor", 0)
        corners = np.column_stack([(points - eye) @ axes * (1, 1, -1), rgba])[triangles]
        pixels, distances, values = rasterise(corners, width, height, fov, depth)
        if piece.texture is not None:
            texels = np.clip(values[:, 4:6], 0, 0.9999) * piece.texture.shape[1::-1]
            values[:, :3] *= piece.texture[texels[:, 1].astype(int), texels[:, 0].astype(int)]
        if material.get("alphaMode") == "BLEND":
            image[pixels] += (values[:, :3] - image[pixels]) * values[:, 3:4]
        else:
            image[pixels], depth[pixels] = values[:, :3], distances
    return to_srgb(np.clip(image, 0, 1).reshape(size[1], 2, size[0], 2, 3).mean(axis=(1, 3)))


def portrait(pieces, turn=0, pitch=12, size=(400, 480)):
    """A picture that frames all the pieces; `turn` walks the camera round from the front."""
    points = np.concatenate([piece.vertices[:, :3] for piece in pieces])
    centre = (points.min(axis=0) + points.max(axis=0)) / 2
    distance = np.linalg.norm(points - centre, axis=1).max() * 4 * max(1, size[1] / size[0] * 0.9)
    return render(pieces, centre + euler((-pitch, 0, turn)).to_matrix() @ Vector((0, -distance, 0)), centre, 28, size)


def sheet(pieces, path, turns=(0, 35, 90, 180)):
    save([portrait(pieces, turn) for turn in turns], path)


def save(pictures, path, columns=4):
    """Writes a list of equally sized pictures as one PNG."""
    columns = min(columns, len(pictures))
    pictures = [*pictures, *[np.ones_like(pictures[0])] * (-len(pictures) % columns)]
    image = np.vstack([np.hstack(pictures[i:i + columns]) for i in range(0, len(pictures), columns)])
    rows = b"".join(b"\0" + row.tobytes() for row in np.round(image * 255).astype("uint8"))
    chunks = (b"IHDR" + struct.pack(">IIBBBBB", image.shape[1], image.shape[0], 8, 2, 0, 0, 0),
              b"IDAT" + zlib.compress(rows), b"IEND")
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) for chunk in chunks))


def _lit(albedo, normals, to_eye, light):
    fill = GROUND_FILL + (SKY_FILL - GROUND_FILL) * (normals[:, 2:] + 1) / 2
    rim = (1 - np.clip((normals * to_eye).sum(axis=1, keepdims=True), 0, 1)) ** 3
    return albedo * (fill + KEY * np.clip(normals @ light, 0, 1)[:, None] + 0.15 * rim)


class _File:
    """Reads back the subset of glTF that the kit writes."""

    def __init__(self, path):
        data = path.read_bytes()
        length = struct.unpack_from("<I", data, 12)[0]
        self.document, self.data = json.loads(data[20:20 + length]), data[28 + length:]

    def array(self, index):
        accessor = self.document["accessors"][index]
        dtype = next(name for name, code in COMPONENTS.items() if code == accessor["componentType"])
        width = 1 if accessor["type"] == "SCALAR" else int(accessor["type"][3])
        offset = self.document["bufferViews"][accessor["bufferView"]]["byteOffset"]
        values = np.frombuffer(self.data, dtype, accessor["count"] * width, offset).reshape(-1, width)
        return values / np.iinfo(dtype).max if accessor.get("normalized") else values

    def texture(self, material):
        reference = material["pbrMetallicRoughness"].get("baseColorTexture")
        if not reference:
            return None
        image = self.document["images"][self.document["textures"][reference["index"]]["source"]]
        view = self.document["bufferViews"][image["bufferView"]]
        png = self.data[view["byteOffset"]:view["byteOffset"] + view["byteLength"]]
        raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=png, capture_output=True, check=True)
        width, height = struct.unpack_from(">II", png, 16)
        return to_linear(np.frombuffer(raw.stdout, "uint8").reshape(height, width, 3) / 255)

    def pose(self, name, t):
        clip = {clip["name"]: clip for clip in self.document["animations"]}[name]
        for channel in clip["channels"]:
            values = self.array(clip["samplers"][channel["sampler"]]["output"])
            target = channel["target"]
            self.document["nodes"][target["node"]][target["path"]] = values[round(t * (len(values) - 1))].tolist()

    def pieces(self, index, parent, hide, tints):
        node = self.document["nodes"][index]
        if node["name"] in hide:
            return
        x, y, z, w = node.get("rotation", (0, 0, 0, 1))
        matrix = parent @ Matrix.LocRotScale(node.get("translation"), Quaternion((w, x, y, z)), node.get("scale"))
        for primitive in self.document["meshes"][node["mesh"]]["primitives"] if "mesh" in node else ():
            points, normals, rgba = (self.array(primitive["attributes"][a]) for a in ("POSITION", "NORMAL", "COLOR_0"))
            material = self.document["materials"][primitive["material"]]
            tint = colour(tints.get(material["name"], material["pbrMetallicRoughness"]["baseColorFactor"]))
            linear = np.array(matrix.to_3x3())
            vertices = [points @ linear.T + matrix.translation, unit(normals @ np.linalg.pinv(linear)), rgba * tint]
            if "TEXCOORD_0" in primitive["attributes"]:
                vertices.append(self.array(primitive["attributes"]["TEXCOORD_0"]))
            yield Piece(node["name"], np.hstack(vertices), self.array(primitive["indices"]).reshape(-1, 3).astype(int),
                        material, self.texture(material))
        for child in node.get("children", ()):
            yield from self.pieces(child, matrix, hide, tints)
