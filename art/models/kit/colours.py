"""Colours. Anything that takes one accepts a palette name, "#RRGGBB" or a linear RGB(A) tuple."""

import json
from pathlib import Path

import numpy as np

PALETTE = json.loads((Path(__file__).resolve().parents[2] / "palette.json").read_text())


def to_linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    linear = np.clip(linear, 0, 1)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def colour(value, alpha=None):
    """Returns linear RGBA."""
    if isinstance(value, str):
        digits = (value if value.startswith("#") else PALETTE[value])[1:]
        value = to_linear(np.array([int(digits[i:i + 2], 16) / 255 for i in (0, 2, 4)]))
    rgba = np.array([*value, 1.0][:4], dtype=float)
    if alpha is not None:
        rgba[3] = alpha
    return rgba


def mix(first, second, amount=0.5):
    return colour(first) * (1 - amount) + colour(second) * amount


def shade(value, amount):
    """Darkens and saturates for amounts in 0..1; lightens towards white for amounts in -1..0."""
    if amount < 0:
        return mix(value, "white", -amount)
    rgba = colour(value)
    rgba[:3] = rgba[:3] ** (1 + amount) * (1 - 0.7 * amount)
    return rgba
