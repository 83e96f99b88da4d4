"""The outlines of the princess's clothes, and where each lies on a dress's texture."""

import math
from dataclasses import dataclass

ATLAS_SIZE = 512
SWATCH_SIZE = 32
SWATCHES = ("skin", "trim", "sash", "shoe", "sleeve", "arm", "hand", "gem", "peplum", "hanger")


@dataclass(frozen=True)
class Panel:
    """A turned shape. Its rectangle of the texture goes half way round and is used twice."""

    rectangle: tuple  # x, y, width, height in pixels
    profile: tuple  # (radius, height) from top to bottom, in metres

    @property
    def distances(self):
        """How far down the cloth each point of the profile lies."""
        result = [0.0]
        for upper, lower in zip(self.profile, self.profile[1:]):
            result.append(result[-1] + math.dist(upper, lower))
        return result

    @property
    def length(self):
        return self.distances[-1]

    def radius(self, down):
        """The radius at a share `down` of the cloth's length."""
        distances, target = self.distances, min(max(down, 0), 1) * self.length
        for index in range(1, len(distances)):
            if target <= distances[index] + 1e-9:
                share = (target - distances[index - 1]) / (distances[index] - distances[index - 1])
                return self.profile[index - 1][0] * (1 - share) + self.profile[index][0] * share
        return self.profile[-1][0]

    def uv(self, across, down):
        x, y, width, height = self.rectangle
        return (x + across * width) / ATLAS_SIZE, (y + down * height) / ATLAS_SIZE


def swatch_corner(name):
    return SWATCHES.index(name) * SWATCH_SIZE, ATLAS_SIZE - SWATCH_SIZE


def swatch_uv(name):
    x, y = swatch_corner(name)
    return (x + SWATCH_SIZE / 2) / ATLAS_SIZE, (y + SWATCH_SIZE / 2) / ATLAS_SIZE


_LOWER_HALF = (4, 4, 504, 288)

BALLGOWN = Panel(_LOWER_HALF, ((0.080, 0.580), (0.150, 0.552), (0.222, 0.485), (0.280, 0.390),
                               (0.320, 0.280), (0.344, 0.165), (0.350, 0.075)))
SKIRT = Panel(_LOWER_HALF, ((0.080, 0.580), (0.145, 0.548), (0.205, 0.475), (0.250, 0.385),
                            (0.278, 0.295)))
BODICE = Panel((4, 308, 200, 156), ((0.034, 0.785), (0.075, 0.765), (0.100, 0.725), (0.102, 0.670),
                                    (0.091, 0.605), (0.084, 0.550)))
# Slim below the skirt's hem, so that the same leg passes for trousers or for tights.
LEG = Panel((220, 308, 120, 160), ((0.045, 0.520), (0.078, 0.440), (0.094, 0.345), (0.080, 0.262),
                                   (0.046, 0.185), (0.035, 0.115), (0.031, 0.050)))
