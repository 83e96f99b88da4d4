"""The modelling kit shared by all models; art/models/README.md shows how to use it."""

from .builders import (blob_shadow, capsule, cone, cylinder, disc, ellipsoid, lathe, loft, puffy, rounded_box, slab,
                       sphere, surface, torus, tube)
from .colours import colour, mix, shade
from .curves import (arc, arch_outline, circle_outline, flower_outline, heart_outline, leaf_outline, smoothstep,
                     spline, star_outline)
from .model import GLASS, SHADOW, TWO_SIDED, UNLIT, WHITE, Clip, Material, Model, Node
from .shape import Shape, join
