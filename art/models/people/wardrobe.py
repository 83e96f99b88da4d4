"""The eleven dresses: their cuts and colours, and the painting of their textures."""

import math
import subprocess
from dataclasses import dataclass, field
from typing import Callable

from kit import Material

from . import cuts

WHITE, CREAM, SKIN, GOLD = "#FFFFFF", "#FFF3DC", "#FFD2B3", "#F7C948"


# Motifs are SVG, about two units across and centred on the origin.

def heart(colour):
    return (f'<path d="M0 .95C-1.5-.1-.9-1.3 0-.45C.9-1.3 1.5-.1 0 .95Z" fill="{colour}"/>')


def dot(colour, radius=1):
    return f'<circle r="{radius}" fill="{colour}"/>'


def seed(colour):
    return f'<path d="M0-1C.9.2.6 1 0 1S-.9.2 0-1Z" fill="{colour}"/>'


def star(colour):
    points = " ".join(f"{math.sin(i * math.pi / 5) * r:.3f},{-math.cos(i * math.pi / 5) * r:.3f}"
                      for i, r in enumerate((0.9, 0.42) * 5))
    return (f'<polygon points="{points}" fill="{colour}" stroke="{colour}" stroke-width=".2" '
            'stroke-linejoin="round"/>')


def moon(colour):
    return f'<path d="M.3-.95A1 1 0 1 0 .95.35A.8.8 0 0 1 .3-.95Z" fill="{colour}"/>'


def _turned(shape, count):
    return "".join(f'<g transform="rotate({360 * i / count})">{shape}</g>' for i in range(count))


def daisy(petals, centre):
    return (_turned(f'<ellipse cy="-.6" rx=".25" ry=".42" fill="{petals}"/>', 7)
            + f'<circle r=".33" fill="{centre}"/>')


def snowflake(colour):
    return _turned(f'<path d="M0 0V-1M-.28-.8L0-.52L.28-.8" fill="none" stroke="{colour}" '
                   'stroke-width=".16" stroke-linecap="round"/>', 6)


def butterfly(wings, body):
    wing = (f'<ellipse cx=".52" cy="-.32" rx=".55" ry=".42" transform="rotate(-20)" fill="{wings}"/>'
            f'<circle cx=".42" cy=".42" r=".35" fill="{wings}"/>')
    return f'{wing}<g transform="scale(-1 1)">{wing}</g><ellipse rx=".13" ry=".62" fill="{body}"/>'


def diamond(colour):
    return f'<path d="M0-1L.72 0L0 1L-.72 0Z" fill="{colour}"/>'


def wave(colour):
    return (f'<path d="M-1-.2Q-.5.7 0-.2Q.5.7 1-.2" fill="none" stroke="{colour}" stroke-width=".3" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


class Cloth:
    """Paints one panel. `across` and `down` run from 0 to 1; sizes are metres on the garment."""

    def __init__(self, panel, colour):
        self.panel = panel
        self.shapes = []
        self.band(-1, 2, colour)

    def band(self, top, bottom, colour, left=-1, right=2, opacity=1):
        self.shapes.append(f'<rect x="{left}" y="{top}" width="{right - left}" '
                           f'height="{bottom - top}" fill="{colour}" opacity="{opacity}"/>')

    def path(self, outline, colour, edge="none"):
        self.shapes.append(f'<path d="{outline}" fill="{colour}" stroke="{edge}" stroke-width=".018"/>')

    def flounce(self, down, colour, count=6, depth=0.07, bulge=0.4):
        """Covers everything above a scalloped line; a bulge of 0 makes its scallops points."""
        outline, step = f"M{-1 / count} -1V{down}", 1 / count
        for _ in range(count + 2):
            outline += (f"c{step * (0.5 - bulge)} {depth} {step * (0.5 + bulge)} {depth} {step} 0")
        self.path(outline + "V-1Z", colour)

    def stamp(self, motif, across, down, size):
        """Stretches the motif against the panel's taper, so that it is true when worn."""
        width = size / (math.pi * self.panel.radius(down))
        self.shapes.append(f'<g transform="translate({across} {down}) '
                           f'scale({width} {size / self.panel.length})">{motif}</g>')

    def row(self, motifs, down, size, count, shift=0.0):
        for index in range(-1, count + 1):
            self.stamp(motifs[index % count % len(motifs)], (index + shift) / count, down, size)

    def scatter(self, motifs, size, spacing, top=0.2, bottom=0.85):
        rows = max(2, round((bottom - top) * self.panel.length / (spacing * 0.8)) + 1)
        for index in range(rows):
            down = top + (bottom - top) * index / (rows - 1)
            count = max(1, round(math.pi * self.panel.radius(down) / spacing))
            self.row(motifs[index % len(motifs):] + motifs[:index % len(motifs)], down, size, count,
                     (count + index) % 2 / 2)

    def svg(self):
        x, y, width, height = self.panel.rectangle
        return (f'<clipPath id="c{x}_{y}"><rect x="{x - 4}" y="{y - 4}" width="{width + 8}" '
                f'height="{height + 8}"/></clipPath><g clip-path="url(#c{x}_{y})">'
                f'<g transform="translate({x} {y}) scale({width} {height})">'
                f'{"".join(self.shapes)}</g></g>')


def _butterflies(cloth):
    cloth.scatter([butterfly("#FFF3A8", "#7A58B8"), butterfly(WHITE, "#7A58B8")], 0.045, 0.17, 0.5, 0.87)
    cloth.flounce(0.29, WHITE, 4, 0.15)
    cloth.flounce(0.26, "#9470D6", 4, 0.15)


def _strawberry(cloth):
    cloth.scatter([seed("#FFF0B0")], 0.016, 0.085, 0.45, 0.9)
    cloth.flounce(0.2, "#5FB56B", 5, 0.3, 0)


def _hearts(cloth):
    cloth.band(0.91, 2, "#E0608E")
    cloth.flounce(0.89, "#F48FB1", 6, 0.08)
    cloth.scatter([heart(WHITE)], 0.04, 0.17, 0.26, 0.8)


def _dots(cloth):
    cloth.scatter([dot(WHITE)], 0.021, 0.1, 0.22, 0.79)
    cloth.band(0.91, 2, "#4F9FDC")


def _rainbow(cloth):
    colours = ("#B08CE8", "#6FBDF2", "#8AD67A", "#FFE066", "#FFA85C", "#F7707F")
    for index, colour in enumerate(colours):
        cloth.flounce(1.02 - index * 0.16, colour, 6, 0.07)


def _waves(cloth):
    cloth.scatter([wave(WHITE)], 0.04, 0.11, 0.2, 0.74)


def _night(cloth):
    cloth.scatter([star("#FFDD66"), moon("#FFF3DC")], 0.038, 0.16, 0.25, 0.82)
    cloth.band(0.94, 2, GOLD)


def _gingham(cloth):
    for index in range(12):
        cloth.band(-1, 2, "#4FAE62", (index + 0.25) / 12, (index + 0.75) / 12, 0.55)
    for index in range(5):
        cloth.band((index + 0.5) / 5, (index + 1) / 5, "#4FAE62", opacity=0.55)
    cloth.path("M.3-.1V.55Q.3.8.5.8T.7.55V-.1Z", WHITE, "#F48FB1")
    cloth.stamp(daisy("#F48FB1", GOLD), 0.5, 0.52, 0.05)


def _daisies(cloth):
    cloth.scatter([daisy(WHITE, "#F08A3C")], 0.034, 0.11, 0.27, 0.68)


def _snow(cloth):
    cloth.band(0.8, 2, "#9FDDF0")
    cloth.flounce(0.8, "#F4FBFF", 8, 0.2, 0)
    cloth.scatter([snowflake("#62B8E8")], 0.048, 0.18, 0.28, 0.72)


def _harlequin(cloth):
    for index in range(5):
        cloth.row([diamond("#8E5BC8" if index % 2 else CREAM)], 0.2 + index * 0.145, 0.04, 2, index % 2 / 2)


@dataclass(frozen=True)
class Dress:
    number: int
    cut: str  # "Ballgown", "Skirt" or "Trousers"
    colour: str
    paint: Callable  # draws the pattern on the lower half
    accent: str  # sash and shoes
    emblem: str  # the motif on the chest
    swatches: dict = field(default_factory=dict)  # departures from the usual colours
    unlockable: bool = True

    @property
    def name(self):
        return f"Dress{self.number:02}" if self.number else "Pyjamas"

    def colours(self):
        usual = {"skin": SKIN, "arm": SKIN, "hand": SKIN, "trim": WHITE, "tights": WHITE, "gem": GOLD,
                 "sash": self.accent, "shoe": self.accent, "sleeve": self.colour, "bodice": self.colour,
                 "peplum": self.colour, "hanger": GOLD}
        return usual | self.swatches


DRESSES = (
    Dress(1, "Ballgown", "#B79CE8", _butterflies, "#FFE27A", butterfly(WHITE, GOLD),
          {"bodice": "#9470D6", "gem": WHITE}),
    Dress(2, "Skirt", "#F0525F", _strawberry, "#3F9A55", daisy(WHITE, GOLD),
          {"sleeve": WHITE, "shoe": "#F0525F"}),
    Dress(3, "Ballgown", "#F48FB1", _hearts, "#E0608E", heart(WHITE), unlockable=False),
    Dress(4, "Skirt", "#8CCDF5", _dots, "#4F9FDC", dot(WHITE, 0.55), {"gem": WHITE}, unlockable=False),
    Dress(5, "Ballgown", "#F7707F", _rainbow, "#6FBDF2", star("#FFB53C"),
          {"bodice": WHITE, "sleeve": "#FFE066"}),
    Dress(6, "Trousers", "#3FB8B2", _waves, "#FF8A75", star("#FF8A75"),
          {"bodice": WHITE, "trim": "#BFF0EA"}),
    Dress(7, "Ballgown", "#47499E", _night, GOLD, moon("#FFDD66"),
          {"trim": "#FFE9A0", "arm": WHITE, "hand": WHITE, "gem": WHITE}),
    Dress(8, "Skirt", "#E4F7D2", _gingham, "#F48FB1", daisy(WHITE, GOLD),
          {"bodice": "#62BB70", "sleeve": WHITE, "tights": SKIN}),
    Dress(9, "Trousers", "#FFD84D", _daisies, "#F08A3C", daisy(WHITE, "#F08A3C"), {"gem": WHITE},
          unlockable=False),
    Dress(10, "Ballgown", "#F4FBFF", _snow, "#62B8E8", snowflake(WHITE),
          {"bodice": "#9FDDF0", "arm": "#CDEFFA", "gem": WHITE}),
    Dress(12, "Trousers", "#FF9447", _harlequin, "#8E5BC8", diamond(CREAM),
          {"sleeve": "#8E5BC8", "arm": "#FF9447", "trim": CREAM}),
)

PYJAMAS = Dress(0, "Trousers", "#E3D4FA", lambda cloth: cloth.scatter([star(WHITE)], 0.022, 0.1, 0.25, 0.7),
                "#F48FB1", moon(GOLD), {"arm": "#E3D4FA", "gem": WHITE}, unlockable=False)


def _svg(dress):
    colours = dress.colours()
    bodice = Cloth(cuts.BODICE, colours["bodice"])
    bodice.stamp(dress.emblem, 0.5, 0.56, 0.034)
    lower = Cloth(cuts.SKIRT if dress.cut == "Skirt" else cuts.BALLGOWN, dress.colour)
    trousers = dress.cut == "Trousers"
    leg = Cloth(cuts.LEG, dress.colour if trousers else colours["tights"])
    dress.paint(leg if trousers else lower)
    if trousers:
        leg.band(0.82, 2, colours["trim"])
    shapes = [cloth.svg() for cloth in (lower, bodice, leg)]
    for name in cuts.SWATCHES:
        x, y = cuts.swatch_corner(name)
        shapes.append(f'<rect x="{x}" y="{y}" width="{cuts.SWATCH_SIZE}" height="{cuts.SWATCH_SIZE}" '
                      f'fill="{colours[name]}"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{cuts.ATLAS_SIZE}" height="{cuts.ATLAS_SIZE}">'
            f'<rect width="100%" height="100%" fill="{dress.colour}"/>{"".join(shapes)}</svg>')


def material(dress):
    """The dress's textured material, which fits every garment."""
    picture = subprocess.run(["rsvg-convert"], input=_svg(dress).encode(), capture_output=True, check=True)
    return Material(dress.name, texture=picture.stdout)
