"""Scene: collects the scenery and the markers of one room or corner."""

import numpy as np

from kit import blob_shadow, join

from .layout import FIELD_OF_VIEW, View

# Half the picture of a window of the shape the views were made for, 16:9, in tangents, and a little more.
PICTURE = np.tan(np.radians(FIELD_OF_VIEW / 2)) * np.array((16 / 9, 1)) + 0.01


class Scene:
    """Everything is given in the space of the scene's stage.

    The shell belongs to the castle and is always shown. Furniture, glow, shadows and what only a narrow
    window sees go to the scene's own file, which is shown only in its phase.
    """

    def __init__(self, name, stage):
        self.name, self.stage = name, stage
        self.layers = {"Shell": [], "Furniture": [], "Glow": [], "Shadows": [], "Upright": [], "UprightGlow": []}
        # What only a narrow window sees and reads only whole, such as a balloon: {holder: {name: (shape, glow)}}.
        self.pieces = {}
        self.spots, self.views, self.eyes = {}, {}, {}

    def shell(self, *shapes):
        self.layers["Shell"].append(join(shapes))

    def furnish(self, *shapes):
        self.layers["Furniture"].append(join(shapes))

    def glow(self, *shapes):
        """Unlit things: daylight in a window, flames, fairy lights."""
        self.layers["Glow"].append(join(shapes))

    def upright(self, *shapes, glow=False):
        """What only a narrow window sees, above or below the picture of a wide one; the game hides it in a wide
        window, which would see it only from afar."""
        self.layers["UprightGlow" if glow else "Upright"].append(join(shapes))

    def upright_pieces(self, name, shapes, eye, together=1, reach=0, glow=False, half=False):
        """The same, in pieces named `name` and their number, which the game shows only while the window shows all of
        one clear of the corner buttons and the phase dots (under `UprightPieces`), or at least half of it, for clouds
        (under `UprightClouds`). Each piece costs a draw, so it holds up to `together` of the shapes that lie within
        `reach` degrees of each other as the eye sees them."""
        group = self.pieces.setdefault("UprightClouds" if half else "UprightPieces", {})
        for index, shapes in enumerate(neighbours(shapes, eye, together, reach)):
            group[f"{name}{index + 1}"] = (join(shapes), glow)

    def piece(self, shape):
        """A piece in plan space."""
        return without_underside(shape).transform(self.stage.matrix)

    def stand(self, shape, x, y, turn=0, shadow=None, layer="Furniture"):
        """Puts a piece on the floor, with a soft shadow of radius `shadow` (default: to fit)."""
        low, high = shape.bounds()
        radii = (high - low)[:2] * 0.72 if shadow is None else (shadow, shadow)
        self.layers[layer].append(shape.rotate(z=turn).move(x, y))
        self.layers["Shadows"].append(blob_shadow(*radii, 0.3, 8).rotate(z=turn).move(x, y, -0.002))

    def spot(self, name, x, y, z=0, turn=0):
        """Marks a place for a character or prop. It faces the camera; a positive turn is to the right."""
        self.spots[name] = (self.stage.point((x, y, z)), self.stage.bearing + turn)

    def view(self, name, target=(0, 0, 1.05), pitch=12, distance=5.3):
        """Returns the eye, in the stage's space."""
        eye = target + distance * np.array((0, -np.cos(np.radians(pitch)), np.sin(np.radians(pitch))))
        self.views[name] = View(self.stage.point(eye), self.stage.point(target))
        self.eyes[name] = eye, np.array(target, dtype=float)
        return eye

    def _from_views(self, points):
        """For each view, how far ahead of its eye the points lie, and how far right of and above its axis."""
        for eye, target in self.eyes.values():
            ahead = (target - eye) / np.linalg.norm(target - eye)
            right = np.cross(ahead, (0, 0, 1))
            right /= np.linalg.norm(right)
            offsets = np.reshape(points, (-1, 3)) - eye
            yield offsets @ ahead, np.stack((offsets @ right, offsets @ np.cross(right, ahead)), axis=1)

    def in_reach(self, point):
        """Whether a point lies within the width of the picture of one of the scene's views: a window narrower than
        16:9 sees more above and below, but never wider."""
        return any(
            depth[0] > 0 and abs(across[0, 0]) < PICTURE[0] * depth[0] for depth, across in self._from_views(point)
        )

    def beyond_picture(self, pieces):
        """Those of the pieces that no view of the scene sees in its 16:9 picture, for what only a narrow window may
        see. Give the views first, and small pieces: a piece counts as seen when any of its corners is."""
        def seen(shape):
            return any(
                np.any((depth > 0) & np.all(np.abs(across) < PICTURE * depth[:, None], axis=1))
                for depth, across in self._from_views(shape.points)
            )

        return [piece for piece in pieces if not seen(piece)]

    def shape(self, layer):
        """One layer in plan space, without the faces that lie against the floor."""
        shape = join(self.layers[layer])
        return without_underside(shape).transform(self.stage.matrix) if self.layers[layer] else shape


def neighbours(shapes, eye, size, reach):
    """The shapes in groups of up to `size`, each of shapes that lie within `reach` degrees of each other as the eye sees
    them: the closest two groups that may go together go together first, and a shape with none so near stays alone."""
    directions = []
    for shape in shapes:
        low, high = shape.bounds()
        offset = (low + high) / 2 - eye
        directions.append(offset / np.linalg.norm(offset))
    directions = np.array(directions)
    apart = np.degrees(np.arccos(np.clip(directions @ directions.T, -1, 1)))
    groups = [[index] for index in range(len(shapes))]
    while True:
        pairs = [
            (apart[np.ix_(first, second)].max(), one, other)
            for one, first in enumerate(groups)
            for other, second in enumerate(groups[one + 1:], one + 1)
            if len(first) + len(second) <= size
        ]
        closest = min(pairs, default=None)
        if closest is None or closest[0] > reach:
            return [[shapes[index] for index in group] for group in groups]
        _, one, other = closest
        groups[one] += groups.pop(other)


def without_underside(shape):
    return shape.keep(lambda centre, normal: normal[2] > -0.6 or centre[2] > 0.012)
