"""Where everything lies: the camera's ring, and the stage of each scene.

The world is drawn on a plan whose front is -Y, like any model, and turned half round on export
because the game's front is at -Z. So game x, y, z = plan x, z, y. A bearing is an angle about the
castle's axis: 0 is the front and 90 the right.
"""

from dataclasses import dataclass

import numpy as np
from mathutils import Matrix, Vector

PLAN_TO_MODEL = Matrix.Rotation(np.pi, 4, "Z")

FIELD_OF_VIEW = 35
RING_RADIUS = 44
RING_HEIGHT = 12
LOOK_AT = (0, 0, 5.9)
AREA_REACH = 0.065  # ring progress on either side of a view


def in_model(point):
    return np.array(point) * (-1, -1, 1)


def polar(bearing, radius, z=0):
    return np.array((radius * np.sin(np.radians(bearing)), -radius * np.cos(np.radians(bearing)), z))


def ring_point(progress):
    return polar(-360 * progress, RING_RADIUS, RING_HEIGHT)


@dataclass(frozen=True)
class Stage:
    """A scene's own space: the action at the origin, X to the right and Y away from the camera."""

    origin: tuple
    bearing: float

    @property
    def matrix(self):
        return Matrix.Translation(self.origin) @ Matrix.Rotation(np.radians(self.bearing), 4, "Z")

    def point(self, point):
        return np.array(self.matrix @ Vector(point))


@dataclass(frozen=True)
class View:
    """A hand-placed camera, in plan space."""

    eye: np.ndarray
    target: np.ndarray

    @property
    def progress(self):
        return np.arctan2(-self.eye[0], -self.eye[1]) / (2 * np.pi) % 1

    @property
    def area(self):
        return self.progress - AREA_REACH, self.progress + AREA_REACH

    @property
    def pitch_and_yaw(self):
        """The game's Euler X and Y, in degrees."""
        x, y, z = self.target - self.eye
        return np.degrees(np.arctan2(-z, np.hypot(x, y))), np.degrees(np.arctan2(x, y))


BEDROOM = Stage((0, 0, 8.5), 30)
DRESSING = Stage((0, 0, 4.5), 52)
HALL = Stage(tuple(polar(-47, 6.0, 0.12)), -47)
STABLE = Stage(tuple(polar(44, 8.7)), 44)
GARDEN = Stage((10.8, 0.8, 0), 20)
POND = Stage((-10.8, 1.4, 0), -4)
