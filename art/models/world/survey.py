"""Checks the exported world against its cameras, and prints the tables of README.md.

    art/models/build.py --run art/models/world/survey.py [DIR]

With DIR it also draws every view there. It fails if a camera's flight comes too close to the scenery.
"""

import sys

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from kit import Shape, join, preview
from world import castle, layout
from world.layout import View, in_model

CLEARANCE = 0.5  # metres
WIDEST = 21 / 9


def game(point):
    return "({:.2f}, {:.2f}, {:.2f})".format(point[0], point[2], point[1])


def flight(view):
    """The camera's positions across the view's area."""
    for offset in np.linspace(-1, 1, 401):
        blend = 1 - np.cos((1 - abs(offset)) * np.pi / 2)
        yield layout.ring_point(view.progress + offset * layout.AREA_REACH) * (1 - blend) + view.eye * blend


def clearance(view, pieces):
    solid = join(Shape(piece.vertices[:, :3], piece.triangles) for piece in pieces)
    tree = BVHTree.FromPolygons(solid.points.tolist(), solid.triangles.tolist())
    return min(tree.find_nearest(in_model(point))[3] for point in flight(view))


def cost(view, pieces):
    """(triangles, draw calls) of the pieces whose bounding boxes touch the widest frustum."""
    eye = in_model(view.eye)
    axes = np.array(Vector(in_model(view.target) - eye).to_track_quat("-Z", "Y").to_matrix())
    slope = np.tan(np.radians(layout.FIELD_OF_VIEW) / 2)
    planes = np.array([(1, 0, -slope * WIDEST), (-1, 0, -slope * WIDEST), (0, 1, -slope), (0, -1, -slope)]) @ axes.T
    seen = []
    for piece in pieces:
        points = piece.vertices[:, :3] - eye
        if (np.maximum(planes * points.min(axis=0), planes * points.max(axis=0)).sum(axis=1) >= 0).all():
            seen.append(len(piece.triangles))
    return sum(seen), len(seen)


def scenery(scene):
    sky = preview.load("sky", only=["SkyEvening" if scene.name == "Pond" else "SkyDay"])
    return preview.load("castle") + preview.load(f"room_{scene.name.lower()}") + sky


def main(picture_dir=None):
    scenes = castle.scenes()
    views = [("Front", View(layout.ring_point(0), np.array(layout.LOOK_AT)), scenes[0])]
    views += [(name, view, scene) for scene in scenes for name, view in scene.views.items()]
    print("| view | position | pitch, yaw | progress | area | triangles / draws at 21:9 |\n|---|---|---|---|---|---|")
    for name, view, scene in views:
        pieces = scenery(scene)
        area = "{:.3f} to {:.3f}".format(*view.area) if name != "Front" else ""
        print(
            "| View{} | {} | {:.1f}, {:.1f} | {:.3f} | {} | {} / {} |".format(
                name, game(view.eye), *view.pitch_and_yaw, view.progress, area, *cost(view, pieces)
            )
        )
        if clearance(view, pieces) < CLEARANCE:
            raise SystemExit(f"the flight into View{name} passes {clearance(view, pieces):.2f} m from the scenery")
        if picture_dir:
            picture = preview.render(
                pieces, in_model(view.eye), in_model(view.target), layout.FIELD_OF_VIEW, (1260, 540)
            )
            preview.save([picture], f"{picture_dir}/{name.lower()}.png")
    print("\n| room | `Spot...` markers |\n|---|---|")
    for scene in scenes:
        print(f"| {scene.name} | {', '.join(scene.spots)} |")


main(*sys.argv[1:])
