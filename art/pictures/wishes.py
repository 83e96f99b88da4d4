"""What the thought bubble can ask for."""

from colours import (BROWN, CREAM, DEEP_ROSE, GOLD, GRASS, LEAF, LILAC, ORANGE, PLUM, ROSE, SKIN, TEAL, WHITE,
                     WOOD, CORAL, darker, lighter)
from motifs import (BALLOON_SHAPES, TINTABLE, balloon_details, crown, eye, flower_details, music, petals, twinkle)
from svg import (Picture, box, centred, flat, gleam, heart, inked, line, oval, pair, place, rounded, shape, star, tube)


def exclamation_mark():
    rays = pair(tube("M44 56L70 74M32 116H64M46 174L70 158", GOLD, 9, 5))
    bar = "M128 16C154 16 166 32 162 56L147 152Q144 168 128 168Q112 168 109 152L94 56C90 32 102 16 128 16Z"
    return rays + shape(bar, DEEP_ROSE, 7) + shape(oval(128, 212, 26), DEEP_ROSE, 7) + gleam("M110 60Q106 36 124 33")


def dress():
    """A new dress on the rack's hanger: the princess starts the story in the pink one, so this is the blue."""
    sky, band = "#8CCDF5", "#4F9FDC"
    hem = "M26 206Q18 232 48 230Q60 248 86 238Q106 252 128 242Q150 252 170 238Q196 248 208 230Q238 232 230 206Z"
    skirt = "M104 104C56 116 30 164 24 208Q128 244 232 208C226 164 200 116 152 104Z"
    spots = ((128, 146), (92, 134), (164, 134), (80, 166), (128, 176), (176, 166), (52, 196), (104, 204), (152, 204),
             (204, 196))
    dots = "".join(flat(oval(x, y, 8), WHITE) for x, y in spots)
    bodice = "M92 32L108 28Q128 52 148 28L164 32Q166 76 152 108H104Q90 76 92 32Z"
    gown = (shape(hem, WHITE) + shape(skirt, sky, pattern=dots) + pair(shape(oval(80, 50, 23, 22), lighter(sky)))
            + shape(bodice, sky) + shape(box(98, 96, 60, 17, 8), band, 5) + shape(oval(128, 104, 8), WHITE, 4))
    hanger = (tube("M128 62V30", GOLD, 7) + pair(tube("M128 52C112 54 100 46 104 34", GOLD, 6))
              + shape(heart(128, 22, 15), DEEP_ROSE, 4))
    return hanger + place(gown, 128, 252, 0.84, pivot=(128, 252))


def wig():
    """The golden wig of the cabinet: plaits tied with pink bows, on a lilac head on a gold stand."""
    back = ("M128 22C66 22 44 66 46 112C47 134 40 150 44 170H212C216 150 209 134 210 112C212 66 190 22 128 22Z")
    stand = (shape(box(115, 170, 26, 62, 6), GOLD, 5) + shape("M88 246Q92 224 128 224Q164 224 168 246Z", GOLD, 5)
             + shape(oval(128, 124, 52, 60), lighter(LILAC, 0.55), 5) + pair(line("M98 132Q107 141 116 132", width=4))
             + pair(flat(oval(98, 152, 9, 6), ROSE, 0.6)) + line("M119 159Q128 167 137 159", width=4))
    fringe = "M128 66C118 100 92 114 68 120C58 70 88 40 128 42"
    plait = "".join(shape(oval(54 + 2 * step, 150 + 19 * step, 17 - step, 12), GOLD, 4.5) for step in range(4))
    tie = shape("M58 224L40 214Q34 228 40 240ZM62 224L80 214Q86 228 80 240Z", DEEP_ROSE, 4) + shape(
        oval(60, 226, 7), lighter(DEEP_ROSE, 0.2), 4)
    crown_bow = centred(shape("M128 128L96 108Q84 128 96 148ZM128 128L160 108Q172 128 160 148Z", DEEP_ROSE, 9)
                        + shape(oval(128, 128, 12), lighter(DEEP_ROSE, 0.2), 9), 184, 60, 0.5)
    return (shape(back, GOLD) + stand + pair(flat(fringe + "Z", GOLD) + line("M128 66C118 100 92 114 68 120", width=5)
                                              + plait + tie)
            + gleam("M68 74Q78 48 102 40") + crown_bow)


def dragon():
    green = "#7CCB6B"
    spikes = "".join(place(shape(rounded([(-14, 6), (0, -22), (14, 6)], 0.2), ORANGE, 5), x, y, turn=turn)
                     for x, y, turn in ((146, 50, 50), (159, 80, 85), (200, 192, -10)))
    wing = shape("M156 146C160 108 190 86 226 88Q214 102 222 120Q204 120 204 142Q186 134 176 158Z", TEAL)
    tail = shape("M160 228C204 236 240 210 238 166C222 192 198 198 170 186Z", green)
    belly = (flat(oval(104, 190, 38, 46), "#FFE477")
             + line("M72 174Q104 184 136 172M68 196Q104 208 140 194M78 217Q104 226 132 215", darker(GOLD), 3.5))
    head = ("M108 30C142 30 162 54 160 84C158 118 130 134 92 134C56 134 26 126 26 98C26 78 42 70 60 68"
            "C66 44 84 30 108 30Z")
    horns = shape("M84 42Q76 22 86 12Q98 20 102 36Z", CREAM, 5) + shape("M116 36Q120 18 134 12Q140 28 134 44Z", CREAM, 5)
    face = (eye(116, 76, 13) + eye(78, 70, 11) + flat(oval(44, 92, 3.5, 4.5) + oval(62, 95, 3.5, 4.5), PLUM)
            + flat(oval(132, 102, 13, 9), ROSE, 0.85) + line("M62 114Q90 124 110 106", width=5))
    return (spikes + wing + tail + shape(oval(68, 162, 20, 12), green) + shape(oval(120, 180, 60, 58), green, pattern=belly)
            + shape(oval(76, 230, 25, 15), green) + shape(oval(152, 230, 27, 16), green)
            + shape("M158 154C128 152 120 182 140 184Q154 184 166 172", green, 5)
            + horns + shape(head, green) + face)


def bow():
    tail = shape("M118 132C96 160 74 190 58 216L88 212L100 238C116 206 126 172 130 140Z", darker(DEEP_ROSE, 0.12))
    loop = shape("M120 102C96 62 50 32 28 48C8 66 8 148 30 166C52 180 98 152 120 128Z", DEEP_ROSE)
    folds = line("M108 108Q86 92 66 90M108 122Q88 128 70 136", width=5, opacity=0.6)
    return (pair(tail + loop + folds) + shape(box(105, 88, 46, 54, 19), lighter(DEEP_ROSE, 0.15))
            + gleam("M32 92Q32 70 42 62"))


def purse():
    body = "M82 100H174C214 118 232 158 222 192C212 228 170 240 128 240C86 240 44 228 34 192C24 158 42 118 82 100Z"
    pleats = pair(line("M92 116Q72 140 68 166", darker(GOLD, 0.3), 4.5))
    stitches = line("M52 190Q64 222 128 222Q192 222 204 190", WHITE, 4.5, dash="8 11")
    return (tube("M88 98C74 0 182 0 168 98", darker(GOLD, 0.12), 10) + shape(body, GOLD) + pleats + stitches
            + shape(box(68, 90, 120, 22, 11), lighter(GOLD)) + shape(heart(128, 116, 32), ROSE)
            + gleam("M108 108Q109 99 116 99", 5) + gleam("M48 164Q48 146 58 134"))


def mask():
    outline = ("M128 134C104 108 60 116 14 102C12 160 36 208 80 208C106 208 114 186 128 186C142 186 150 208 176 208"
               "C220 208 244 160 242 102C196 116 152 108 128 134Z")
    hole = "M52 152Q82 132 106 166Q70 190 52 152Z"
    feather = (shape("M178 124C142 84 164 28 222 12C222 30 230 40 222 58L210 64L220 72C214 98 200 114 178 124Z", TEAL)
               + line("M180 120Q186 70 208 38M186 86L174 68M188 88L204 82", width=4, opacity=0.6))
    return (feather + shape(outline, LILAC, pattern=line(outline, GOLD, 22)) + pair(tube(hole, GOLD, 8, 0) + inked(hole, WHITE, 5))
            + shape(oval(180, 120, 12), DEEP_ROSE, 5) + flat(star(128, 160, 11), WHITE))


def horse_brush():
    tufts = "".join(line(f"M{x} 150L{128 + (x - 128) * 1.1} 196", darker(CREAM, 0.4), 4) for x in range(48, 220, 20))
    bristles = "M32 132L22 182Q30 200 48 196Q62 210 82 203Q104 215 128 206Q152 215 174 203Q194 210 208 196Q226 200 234 182L224 132Z"
    back = shape("M20 118V130C20 180 236 180 236 130V118Z", darker(WOOD, 0.15)) + shape(oval(128, 116, 108, 38), WOOD)
    strap = shape("M96 146C84 40 150 18 176 88L148 86C144 70 124 80 134 150Q114 154 96 146Z", TEAL)
    grain = line("M44 116Q54 102 78 98M176 132Q202 126 212 114", darker(WOOD, 0.35), 4)
    return centred(shape(bristles, CREAM, pattern=tufts) + back + grain + strap + flat(oval(114, 136, 5), GOLD)
                   + gleam("M108 100Q110 78 120 68", 5), turn=-12)


def carrot():
    leaf = "M0 0C-26 -26 -22 -60 0 -78C22 -60 26 -26 0 0Z"
    leaves = "".join(place(shape(leaf, colour) + line("M0 -10V-52", width=3.5, opacity=0.45), 128, 78, turn=turn)
                     for turn, colour in ((-42, LEAF), (42, LEAF), (0, GRASS)))
    root = "M128 66C164 66 178 86 174 116C168 168 148 234 136 256Q128 268 120 256C108 234 88 168 82 116C78 86 92 66 128 66Z"
    ridges = line("M86 128Q100 136 116 134M168 156Q154 164 138 162M104 196Q112 202 126 201", width=4.5, opacity=0.6)
    return centred(leaves + shape(root, ORANGE) + ridges + gleam("M98 108Q96 88 114 82"), 124, 128, 0.98, 38)


def prince():
    cape = shape("M92 178C56 186 40 216 36 246H220C216 216 200 186 164 178Z", "#DE4A55")
    tunic = (shape("M104 176C78 188 70 216 70 246H186C186 216 178 188 152 176Z", TEAL)
             + pair(shape("M128 198L110 210L96 182L128 180Z", WHITE, 4.5)) + flat(oval(128, 216, 5) + oval(128, 233, 5), GOLD))
    hair = shape("M128 46C74 46 52 84 60 134Q66 156 82 156H174Q190 156 196 134C204 84 182 46 128 46Z", BROWN)
    head = pair(shape(oval(68, 134, 12), SKIN, 5)) + shape(oval(128, 128, 60, 58), SKIN, 5.5)
    fringe = shape("M66 120C56 70 92 52 128 52C170 52 200 74 190 120Q172 110 164 88C142 108 108 108 92 96Q82 114 66 120Z", BROWN, 5.5)
    face = (pair(eye(104, 132, 11) + flat(oval(88, 153, 11, 7), ROSE, 0.75) + line("M95 115Q103 110 112 114", BROWN, 3.5))
            + inked("M113 157Q128 161 143 157Q140 173 128 173Q116 173 113 157Z", CORAL, 4)
            + line("M124 146Q128 149 132 146", darker(SKIN, 0.4), 3.5))
    return cape + tunic + hair + head + face + fringe + centred(crown(), 128, 40, 0.42)


def pictures():
    drawings = {
        "ExclamationMark": exclamation_mark(), "Dress": dress() + twinkle(214, 92, 20) + twinkle(36, 108, 14),
        "Wig": wig(), "thoughtGift_Dragon": dragon(), "thoughtGift_Bow": bow(), "thoughtGift_Purse": purse(),
        "thoughtGift_Mask": mask(), "HorseBrush": horse_brush(), "Carrot": carrot(), "Prince": prince(),
        "Music": music(), "wish_flower_tint": petals(TINTABLE), "wish_flower_detail": flower_details(),
    }
    for kind, outline in BALLOON_SHAPES.items():
        drawings[f"wish_balloon_{kind}_tint"] = flat(outline, TINTABLE)
        drawings[f"wish_balloon_{kind}_detail"] = balloon_details(kind)
    return {name: Picture(body) for name, body in drawings.items()}
