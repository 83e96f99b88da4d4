"""Particle sprites: white or pale grey, so that an effect can tint them."""

from colours import WHITE
from motifs import DOUBLE_NOTE, SINGLE_NOTE
from svg import Picture, ball, blur, flat, gleam, glow, heart, line, oval, scallop, sparkle, star

PEARL = ball(WHITE, WHITE, "#D8D8D8")
EDGE = "#A8A8A8"


def solid(outline):
    """The grey edge becomes a darker shade of the tint, which keeps the shape readable on pale walls."""
    return line(outline, EDGE, 14) + flat(outline, PEARL)


def pictures():
    letter_z = "M66 62H190L66 194H190"
    sprites = {
        "sparkle": flat(oval(128, 128, 96), glow(WHITE), 0.7) + flat(sparkle(128, 128, 122), WHITE),
        "glow": flat(oval(128, 128, 126), glow(WHITE)),
        "star": solid(star(128, 138, 126)),
        "heart": solid(heart(128, 128, 108)),
        "note": solid(SINGLE_NOTE),
        "notes": solid(DOUBLE_NOTE),
        "smoke": blur(flat(scallop(128, 128, 88, 82, 7, 0.56), PEARL)
                      + line("M84 150Q100 178 130 166M140 92Q172 88 178 120", "#DDDDDD", 9), 4),
        "z": line(letter_z, EDGE, 52) + line(letter_z, WHITE, 38),
        "bubble": (flat(oval(128, 128, 112), WHITE, 0.18) + line(oval(128, 128, 112), WHITE, 10, 0.9)
                   + gleam("M50 112A80 80 0 0 1 106 52", 18, 0.95) + gleam("M198 164A80 80 0 0 1 168 196", 9, 0.6)),
        "confetti": flat("M70 40Q130 54 176 32C150 100 214 150 190 216Q130 202 84 226C108 156 44 108 70 40Z", PEARL),
        "droplet": solid("M128 20C150 70 202 112 202 162A74 74 0 0 1 54 162C54 112 106 70 128 20Z"),
    }
    return {f"particle_{name}": Picture(body, scale=0.5) for name, body in sprites.items()}
