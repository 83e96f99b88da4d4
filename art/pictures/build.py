#!/usr/bin/python3
"""Draws content/pictures. With names as arguments, only those pictures."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import buttons
import overlay
import particles
import stickers
import title
import wishes
from svg import document

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "content" / "pictures"


def run(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def bleed(pixels, reach=6):
    """Spreads edge colours into clear pixels, so that filtering brings in no dark fringe."""
    known = pixels[..., 3:] > 0
    colour = pixels[..., :3] * known.astype(float)
    for _ in range(reach):
        padded = np.pad(np.dstack([colour, known]), ((1, 1), (1, 1), (0, 0)))
        around = padded[:-2, 1:-1] + padded[2:, 1:-1] + padded[1:-1, :-2] + padded[1:-1, 2:]
        colour = np.where(known, colour, around[..., :3] / np.maximum(around[..., 3:], 1))
        known = known | (around[..., 3:] > 0)
    return np.dstack([np.where(known, colour, 255).round(), pixels[..., 3]]).astype(np.uint8)


def render(picture, path):
    width, height = round(picture.width * picture.scale), round(picture.height * picture.scale)
    png = run(["rsvg-convert"], document(picture).encode())
    pixels = np.frombuffer(run(["convert", "png:-", "-depth", "8", "rgba:-"], png), np.uint8)
    run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgba:-", "-strip", "-quality", "95", f"png32:{path}"],
        bleed(pixels.reshape(height, width, 4)).tobytes())


def main(wanted):
    pictures = {}
    for module in (title, buttons, overlay, wishes, stickers, particles):
        pictures |= module.pictures()
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in wanted or pictures:
        render(pictures[name], OUTPUT / f"{name}.png")
    (HERE / "icon.svg").write_text(document(pictures["icon"]))


if __name__ == "__main__":
    main(sys.argv[1:])
