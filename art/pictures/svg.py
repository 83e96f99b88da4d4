"""A small vocabulary for writing SVG. Every helper returns markup, and markup is joined with +."""

import math
import re
import zlib
from typing import NamedTuple

from colours import PLUM, WHITE, darker, lighter

INK = 6  # outline width in a 256 px drawing


class Picture(NamedTuple):
    body: str
    width: int = 256
    height: int = 256
    scale: float = 1  # pixels to one drawing unit


# Outlines, as path data.

def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box(x, y, width, height, radius):
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def polar(x, y, radius, degrees):
    """The point `radius` from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 2), round(y - radius * math.cos(angle), 2)


def rounded(points, softness):
    """A polygon whose corners are cut by curves that start `softness` (up to 0.5) along each side."""
    def towards(a, b):
        return f"{a[0] + (b[0] - a[0]) * softness:.2f} {a[1] + (b[1] - a[1]) * softness:.2f}"

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(p, before)}Q{p[0]} {p[1]} {towards(p, after)}"
                          for before, p, after in corners) + "Z"


def star(x, y, radius, waist=0.52, softness=0.24, tips=5):
    step = 180 / tips
    return rounded([polar(x, y, radius * (waist if i % 2 else 1), i * step) for i in range(2 * tips)], softness)


def sparkle(x, y, radius):
    r, k = radius, radius * 0.13
    return (f"M{x} {y - r}Q{x + k} {y - k} {x + r} {y}Q{x + k} {y + k} {x} {y + r}"
            f"Q{x - k} {y + k} {x - r} {y}Q{x - k} {y - k} {x} {y - r}Z")


def heart(x, y, radius):
    def at(*pairs):
        return " ".join(f"{x + u * radius:.2f} {y + v * radius:.2f}" for u, v in pairs)

    return (f"M{at((0, -.5))}C{at((.25, -1.08), (1, -.92), (1, -.26))}C{at((1, .25), (.42, .62), (.08, .88))}"
            f"Q{at((0, .94), (-.08, .88))}C{at((-.42, .62), (-1, .25), (-1, -.26))}"
            f"C{at((-1, -.92), (-.25, -1.08), (0, -.5))}Z")


def scallop(x, y, rx, ry, lobes, bulge=0.6, start=0):
    """An oval with a puffy edge: a cloud, a bush or a rosette."""
    units = [polar(0, 0, 100, start + i * 360 / lobes) for i in range(lobes + 1)]
    points = [(x + u * rx / 100, y + v * ry / 100) for u, v in units]
    arcs = "".join(f"A{math.dist(a, b) * bulge:.2f} {math.dist(a, b) * bulge:.2f} 0 0 1 {b[0]:.2f} {b[1]:.2f}"
                   for a, b in zip(points, points[1:]))
    return f"M{points[0][0]:.2f} {points[0][1]:.2f}{arcs}Z"


# Paints. Each names a definition that `document` writes when it meets the name.

def fade(top, bottom):
    return f"url(#fade-{top[1:]}-{bottom[1:]})"


def ball(lit, middle, edge):
    return f"url(#ball-{lit[1:]}-{middle[1:]}-{edge[1:]})"


def soft(colour):
    return ball(lighter(colour), colour, darker(colour))


def glow(colour):
    return f"url(#glow-{colour[1:]})"


# Marks.

def flat(outline, paint, opacity=1):
    return f'<path d="{outline}" fill="{paint}" opacity="{opacity}"/>'


def line(outline, colour=PLUM, width=INK, opacity=1, dash="none"):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            f'stroke-dasharray="{dash}"/>')


def inked(outline, paint, width=INK):
    return f'<path d="{outline}" fill="{paint}" stroke="{PLUM}" stroke-width="{width}"/>'


def shape(outline, colour, width=INK, pattern=""):
    """The house style: a softly shaded fill, an optional pattern inside it, and a plum outline."""
    return flat(outline, soft(colour)) + (clip(outline, pattern) if pattern else "") + line(outline, width=width)


def tube(outline, colour, width, ink=INK):
    return line(outline, PLUM, width + 2 * ink) + line(outline, colour, width)


def gleam(outline, width=7, opacity=0.75):
    return line(outline, WHITE, width, opacity)


def clip(outline, body):
    name = f"clip{zlib.crc32(outline.encode()):x}"
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{body}</g>'


def place(body, x=0, y=0, scale=1, turn=0, pivot=(0, 0)):
    """Puts the drawing's `pivot` at (x, y), scaled and turned clockwise about it."""
    return (f'<g transform="translate({x} {y}) rotate({turn}) scale({scale}) '
            f'translate({-pivot[0]} {-pivot[1]})">{body}</g>')


def centred(body, x=128, y=128, scale=1, turn=0):
    """`place` for a 256 px drawing, held by its middle."""
    return place(body, x, y, scale, turn, (128, 128))


def mirror(body, axis=128):
    return f'<g transform="translate({2 * axis} 0) scale(-1 1)">{body}</g>'


def pair(body, axis=128):
    return body + mirror(body, axis)


def blur(body, radius, opacity=1):
    return f'<g filter="url(#blur-{radius})" opacity="{opacity}">{body}</g>'


def silhouette(body, colour, spread=0):
    """The drawing's shape in one colour, grown by `spread` all round."""
    offsets = [polar(0, 0, spread, i * 10) for i in range(36)] if spread else []
    return f'<g filter="url(#flood-{colour[1:]})">{body}{"".join(place(body, *o) for o in offsets)}</g>'


def die_cut(body, border=11, edge=3):
    return silhouette(body, PLUM, border + edge) + silhouette(body, WHITE, border) + body


def _stops(*stops):
    return "".join(f'<stop offset="{at}" stop-color="#{colour}" stop-opacity="{alpha}"/>'
                   for at, colour, alpha in stops)


def _definition(name):
    kind, *values = name.split("-")
    if kind == "fade":
        stops = _stops((0, values[0], 1), (1, values[1], 1))
        return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'
    if kind == "ball":
        stops = _stops((0, values[0], 1), (0.5, values[1], 1), (1, values[2], 1))
        return f'<radialGradient id="{name}" cx=".38" cy=".26" r=".88">{stops}</radialGradient>'
    if kind == "glow":
        stops = _stops(*[(i / 10, values[0], round((1 - (i / 10) ** 2) ** 3, 3)) for i in range(11)])
        return f'<radialGradient id="{name}">{stops}</radialGradient>'
    effect = (f'<feGaussianBlur stdDeviation="{values[0]}"/>' if kind == "blur" else
              f'<feFlood flood-color="#{values[0]}"/><feComposite in2="SourceAlpha" operator="in"/>')
    return (f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%" '
            f'color-interpolation-filters="sRGB">{effect}</filter>')


def document(picture):
    names = sorted(set(re.findall(r"url\(#((?:fade|ball|glow|blur|flood)-[^)]+)\)", picture.body)))
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(picture.width * picture.scale)}" '
            f'height="{round(picture.height * picture.scale)}" viewBox="0 0 {picture.width} {picture.height}" '
            f'stroke-linecap="round" stroke-linejoin="round">'
            f'<defs>{"".join(map(_definition, names))}</defs>{picture.body}</svg>')
    return text.replace("><", ">\n<") + "\n"
