"""Draws the unlockable dresses as stickers, from the models in dresses.glb."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from kit import preview
from kit.colours import PALETTE, to_linear, to_srgb
from kit.model import CONTENT

from . import wardrobe

SIZE, BORDER, LINE = 256, 11, 3
_OVERSAMPLING = 3


def _photograph(dress):
    """The dress, and a mask of it found by drawing it on black and on white."""
    pieces = preview.load("dresses", only=[dress.name])
    points = pieces[0].vertices[:, :3]
    low, high = points.min(axis=0), points.max(axis=0)
    distance, centre, size = 6, (low + high) / 2, (SIZE * _OVERSAMPLING,) * 2
    fov = np.degrees((high - low).max() * 1.3 / distance)
    dark, light = (to_linear(preview.render(pieces, centre + (0, -distance, 0.7), centre, fov, size, (sky, sky)))
                   for sky in ("#000000", "#FFFFFF"))
    mask = 1 - (light - dark)
    return to_srgb(dark / np.maximum(mask, 1e-3) * 1.08), np.clip(mask, 0, 1)


def _shrink(pixels):
    """Erodes by a distance field, which is far quicker than by a large disc."""
    return ["-morphology", "Distance", "Euclidean:4,100", "-threshold", str(100 * pixels * _OVERSAMPLING)]


def _cut_out(picture, mask, path):
    """Stacks a plum line, the white border and an ink outline under the picture."""
    def layer(value, width):
        rounding = 8 if width >= BORDER else 0
        grown = ["-negate", *_shrink(width + rounding), "-negate", *(_shrink(rounding) if rounding else ())]
        return ["(", mask, "-bordercolor", "black", "-border", "40", "-threshold", "50%", *grown, "-shave", "40",
                "+repage", "-background", value, "-alpha", "shape", ")"]

    ink = PALETTE["ink"]
    subprocess.run(["convert", "-limit", "thread", "2", *layer(ink, BORDER + LINE), *layer("white", BORDER),
                    *layer(ink, 2), "(", picture, mask, "-alpha", "off", "-compose", "CopyOpacity", "-composite", ")",
                    "-compose", "Over", "-background", "none", "-flatten", "-resize", f"{SIZE}x{SIZE}", "-strip",
                    f"PNG32:{path}"], check=True)


def build():
    """Makes pictures only, so it returns no models."""
    folder = CONTENT.parent / "pictures"
    folder.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        files = [Path(scratch) / name for name in ("picture.png", "mask.png")]
        for dress in wardrobe.DRESSES:
            if dress.unlockable:
                for image, file in zip(_photograph(dress), files):
                    preview.save([image], file)
                _cut_out(*files, folder / f"sticker_dress_{dress.number:02}.png")
    return []
