"""The sticker book and the stickers that are not dresses."""

from colours import (BALLOONS, CREAM, DEEP_ROSE, FLOWERS, GOLD, GRASS, LEAF, LILAC, PLUM, ROSE, SKY, TEAL, VIOLET,
                     WHITE, darker, lighter)
from motifs import (BALLOON_SHAPES, DOUBLE_NOTE, SINGLE_NOTE, balloon_details, fiddle, flower_details, note,
                    padlock, petals, smiling_star)
from svg import (Picture, blur, box, centred, clip, die_cut, fade, flat, heart, inked, line, oval, pair, place,
                 scallop, shape, soft, sparkle, star)

BOOK_WIDTH, BOOK_HEIGHT = 900, 620
SPINE = BOOK_WIDTH / 2
# Centres of the places, in the order of the unlockables: dresses, balloons, flowers, tunes.
PLACES = ([(x, 165) for x in (120, 244, 368)] + [(x, 305) for x in (182, 306)] + [(x, 445) for x in (120, 244, 368)]
          + [(x, 165) for x in (532, 656, 780)] + [(x, 305) for x in (594, 718)] + [(x, 445) for x in (594, 718)])
PLACE_COLOURS = [ROSE] * 8 + [SKY] * 3 + [GRASS] * 2 + [LILAC] * 2
PAGE = "M450 52C380 20 200 22 58 34Q44 35 44 50V552Q44 566 58 565C200 554 380 552 450 582Z"


def _cover():
    outline = box(14, 28, 872, 574, 34)
    corner = shape("M14 540Q62 546 76 602H48a34 34 0 0 1 -34 -34Z", GOLD, 3.5)
    corners = corner + f'<g transform="translate(0 630) scale(1 -1)">{corner}</g>'
    return (blur(flat(box(16, 38, 868, 572, 34), PLUM), 4, 0.4) + inked(outline, fade(LILAC, VIOLET), 4.5)
            + line(box(25, 39, 850, 552, 25), lighter(LILAC, 0.6), 2.5, dash="8 8") + pair(corners, SPINE))


def _page():
    """The left page, without its places."""
    under = "".join(place(inked(PAGE, darker(CREAM, shade), 2), -step * 0.7, step) for step, shade in ((12, 0.14), (6, 0.06)))
    meadow = (flat("M40 540Q150 506 260 530T450 528V590H40Z", lighter(GRASS, 0.5))
              + flat("M40 548Q170 560 280 542T450 556V590H40Z", lighter(GRASS, 0.2)))
    blooms = "".join(line(f"M{x} {y}v16", LEAF, 2.5) + flat(scallop(x, y, 6, 6, 5, 0.52), colour) + flat(oval(x, y, 3), GOLD)
                     for x, y, colour in ((78, 526, ROSE), (176, 520, WHITE), (198, 528, LILAC), (312, 522, ROSE), (404, 534, WHITE)))
    gutter = blur(flat(box(432, 0, 60, 620, 0), darker(CREAM, 0.6)), 14, 0.4)
    return under + flat(PAGE, fade("#FFFCF2", CREAM)) + clip(PAGE, meadow + blooms + gutter) + line(PAGE, width=3)


def _bunting():
    colours = (ROSE, GOLD, TEAL, LILAC)
    flags = ""
    for index in range(9):
        along = (index + 1) / 10
        x, y = 80 + 330 * along, 50 + 88 * along * (1 - along)
        flags += place(inked("M-12 0H12L0 24Z", lighter(colours[index % 4], 0.15), 2), x, y, turn=15 * (1 - 2 * along))
    return line("M80 50Q245 94 410 50", width=2) + flags


def _place(x, y, colour):
    outline = box(x - 55, y - 55, 110, 110, 24)
    return flat(outline, lighter(colour, 0.62)) + line(outline, colour, 2.5, dash="6.2 6.26")


def book():
    places = "".join(_place(*centre, colour) for centre, colour in zip(PLACES, PLACE_COLOURS))
    doodles = (flat(heart(86, 300, 15), lighter(ROSE)) + flat(sparkle(102, 334, 9), GOLD)
               + flat(star(402, 304, 16), lighter(GOLD, 0.2)) + flat(sparkle(390, 272, 8), TEAL))
    notes = (centred(flat(SINGLE_NOTE, lighter(LILAC, 0.2)), 500, 436, 0.18, -10)
             + centred(flat(DOUBLE_NOTE, lighter(TEAL, 0.2)), 814, 442, 0.19, 10))
    ribbon = shape("M441 570H459V614L450 605L441 614Z", DEEP_ROSE, 2.5)
    return _cover() + ribbon + pair(_page() + _bunting() + doodles, SPINE) + places + notes


def sticker(drawing, turn=0):
    return Picture(die_cut(centred(drawing, scale=0.87, turn=turn)))


def balloon(kind, colour):
    return flat(BALLOON_SHAPES[kind], soft(BALLOONS[colour])) + balloon_details(kind)


def tune(count, colour):
    """A fiddle on a coloured disc, with as many notes as the tune's number."""
    spots = ((62, 84), (198, 164), (54, 156)) if count == 3 else ((62, 88), (196, 164))
    notes = "".join(centred(note(SINGLE_NOTE, WHITE, 14), x, y, 0.34) for x, y in spots)
    return shape(oval(128, 128, 112), colour) + centred(fiddle(), 132, 128, 0.96, 20) + notes


def locked():
    """Opaque, and large enough to hide a whole sticker."""
    outline = box(3, 3, 250, 250, 52)
    dots = "".join(flat(sparkle(x, y, 13), WHITE, 0.8) for x in (50, 206) for y in (50, 206))
    return (inked(outline, fade("#EADFF8", "#D3C2F0"), 4) + line(box(17, 17, 222, 222, 40), WHITE, 4, dash="11 11") + dots
            + centred(padlock(lighter(GOLD, 0.3)), scale=0.7))


def pictures():
    return {
        "stickerbook": Picture(book(), BOOK_WIDTH, BOOK_HEIGHT, 1.5),
        "sticker_balloon_red": sticker(balloon("heart", "red"), -8),
        "sticker_balloon_green": sticker(balloon("star", "green"), 6),
        "sticker_balloon_yellow": sticker(balloon("heart", "yellow"), 8),
        "sticker_flower_purple": sticker(petals(soft(FLOWERS["purple"])) + flower_details(), -5),
        "sticker_flower_green": sticker(petals(soft(FLOWERS["green"])) + flower_details(), 5),
        "sticker_fiddler_music_2": sticker(tune(2, TEAL)),
        "sticker_fiddler_music_3": sticker(tune(3, ROSE)),
        "sticker_locked": Picture(locked()),
        "sticker_new": Picture(die_cut(centred(smiling_star(), scale=0.86, turn=10)), scale=0.5),
    }
