"""The colours of the pictures, as sRGB hex."""

import json
from pathlib import Path

_SHARED = json.loads((Path(__file__).resolve().parents[1] / "palette.json").read_text())

CREAM = _SHARED["cream"]
ROSE = _SHARED["rose"]
DEEP_ROSE = _SHARED["deep_rose"]
TEAL = _SHARED["teal"]
GOLD = _SHARED["gold"]
LILAC = _SHARED["lilac"]
SKY = _SHARED["sky"]
GRASS = _SHARED["grass"]
LEAF = _SHARED["leaf"]
WOOD = _SHARED["wood"]
SKIN = _SHARED["skin"]
WHITE = _SHARED["white"]
CORAL = _SHARED["coral"]
ORANGE = _SHARED["orange"]
TERRACOTTA = _SHARED["terracotta"]
PLUM = _SHARED["ink"]
AMBER = "#DE8A35"
BROWN = "#8A5636"
BLUE = "#6FB4F0"
VIOLET = "#9877DB"

# In the order of the game's colour numbers.
BALLOONS = {"pink": "#FFA6CB", "blue": "#4A90E8", "red": "#D92B3F", "green": "#4FC062", "yellow": "#FFE34F"}
FLOWERS = {"pink": "#F777B0", "yellow": "#FFE34F", "blue": "#4A90E8", "purple": "#7B3FC4", "green": "#86DE7E"}


def mix(colour, other, amount):
    """The colour that lies `amount` (0 to 1) of the way to `other`."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def lighter(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.2):
    """Shades lean towards berry, which keeps pastels from turning muddy."""
    return mix(colour, "#8A3560", amount)
