"""The outfits. Each has a palette, a function that sews its meshes and one that prints its picture.

Fronts and backs are drawn around x = 0 on the trunk's panel, where the collar is at y = 35 and the waist at y = 178.
"""
from dataclasses import dataclass
from types import SimpleNamespace
from typing import Callable

import tailor as cut
from mesh import ball, bow, cushion, join, lathe, star_outline
from paint import (
    GOLD,
    INK,
    MINT,
    PINK,
    PRIMARY,
    WHITE,
    both_sides,
    box,
    fill,
    gradient,
    heart,
    hue_shifted,
    line,
    mix,
    oval,
    picture,
    placed,
    sparkle,
    star,
)
from rotation import euler
from tailor import ARM, LEG, SHOE, SKIRT, SWATCHES, TRUNK, Tailor


@dataclass(frozen=True)
class Outfit:
    sew: Callable
    print: Callable
    main: str
    second: str
    trim: str
    heeled: bool = False

    def mesh(self, far=False):
        return join(self.sew(Tailor(far)))

    def picture(self, skin, hue=0):
        """`hue` turns the main colour round the colour wheel, for the patrons' other colourways."""
        c = SimpleNamespace(
            skin=skin, main=hue_shifted(self.main, hue), second=self.second, trim=self.trim, white=WHITE, dark="#3E3368"
        )
        c.seam = mix(c.main, INK, 0.3)
        swatches = "".join(box(40 * i, 384, 40, 128, getattr(c, name)) for i, name in enumerate(SWATCHES))
        return picture(512, 512, box(0, 0, 512, 512, skin) + swatches + self.print(c))


def _trunk(c, colour, front="", back="", hem=None, below=None):
    shapes = TRUNK.band(colour, 1.312) + (TRUNK.band(below, hem) if hem else "")
    return shapes + placed(front, 128) + placed(back, 384)


def _stripes(panel, colour, levels, thickness):
    return "".join(panel.band(colour, level, level - thickness) for level in levels)


def _side_stripe(colour, top, bottom):
    return box(LEG.x + 59, LEG.row(top), 10, LEG.row(bottom) - LEG.row(top), colour)


def _sneakers(c, upper, flash):
    laces = line("M-9 14H9M-8 24H8M-7 34H7", c.white if upper != c.white else flash, 4)
    return (
        SHOE.band(upper)
        + SHOE.band(c.white, 0.048)
        + SHOE.band(flash, 0.016)
        + placed(laces, SHOE.x + 32, SHOE.y)
        + box(SHOE.x + 84, SHOE.y + 14, 24, 20, flash, 8)
    )


def _flats(c, colour, sock):
    return (
        SHOE.band(colour)
        + SHOE.band(sock, None, 0.125)
        + oval(SHOE.x + 32, SHOE.y + 44, 17, 8, sock)
        + SHOE.band(c.dark, 0.018)
    )


def _buttons(colour, x, rows, radius=5):
    return "".join(oval(x, y, radius * 1.15, radius, colour) for y in rows)


def _hoodie(c, emblem, below):
    front = (
        line("M-44 158H44L62 196H-62Z", c.seam, 3, 0.7)
        + both_sides(line("M20 48Q25 70 22 96", c.white, 5) + oval(22, 99, 4.5, 6, c.trim))
        + placed(emblem, 0, 126, 0.55, 0.46)
    )
    return (
        _trunk(c, c.main, front, placed(emblem, 0, 160, 1, 0.82), 0.772, below)
        + TRUNK.band(c.trim, 0.825, 0.772)
        + ARM.band(c.main)
        + _stripes(ARM, c.white, (1.12, 1.07), 0.025)
        + ARM.band(c.trim, 0.8)
    )


def _sew_sailor(t):
    return [
        t.trunk(cut.FITTED_TOP),
        t.arms(cut.CAP_SLEEVE),
        t.legs(cut.BARE_LEG),
        t.flats(),
        t.skirt([(0.95, 0.158, 0.132), (0.8, 0.25, 0.205), (0.6, 0.335, 0.29)], 0.11),
        t.worn(bow(0.095, t.far).turn(euler(-8)).move((0, 1.15, 0.168)), "trim"),
    ]


def _print_sailor(c):
    front = (
        fill("M-128 32H128V56L70 62L0 100L-70 62L-128 56Z", c.main)
        + line("M-110 50L-66 54L0 89L66 54L110 50", c.white, 3.5)
        + fill("M-42 28H42L0 66Z", c.skin)
        + _buttons(GOLD, 0, (128, 148), 4)
    )
    back = (
        fill("M-128 32H128V56L72 58V108H-72V58L-128 56Z", c.main)
        + line("M-60 54V98H60V54", c.white, 4)
        + both_sides(star(42, 84, 7, GOLD))
    )
    return (
        _trunk(c, c.white, front, back, 0.95, c.main)
        + SKIRT.band(c.main)
        + _stripes(SKIRT, c.white, (0.675, 0.645), 0.014)
        + ARM.band(c.white, None, 1.1)
        + ARM.band(c.main, 1.145, 1.1)
        + LEG.band(c.main, None, 0.59)
        + LEG.band(c.white, 0.4)
        + _stripes(LEG, c.main, (0.375, 0.345), 0.014)
        + _flats(c, c.second, c.white)
    )


def _sew_big_hoodie(t):
    return [t.trunk(cut.LOOSE_TOP), t.arms(cut.PUFFED_SLEEVE), t.legs(cut.shorts(0.6)), t.sneakers(), t.hood("main")]


def _print_big_hoodie(c):
    return (
        _hoodie(c, heart(0, 0, 42, c.white) + heart(0, 0, 27, PINK), c.second)
        + LEG.band(c.second, None, 0.594)
        + LEG.band(c.white, 0.625, 0.594)
        + LEG.band(c.white, 0.3)
        + _stripes(LEG, PINK, (0.28,), 0.02)
        + _sneakers(c, c.white, PINK)
    )


def _epaulettes(t):
    return t.details(
        ball((0.085, 0.028, 0.075), 6, 2)
        .turn(euler(roll=-14))
        .move((0.2, 1.295, 0))
        .paint(cut.swatch("trim"))
        .bind("Spine")
        .paired()
    )


def _sew_idol(t):
    return [
        t.trunk(cut.FITTED_TOP),
        t.arms(cut.SLEEVE),
        t.legs(cut.BOOTS),
        t.platforms(),
        t.skirt([(0.95, 0.16, 0.135), (0.8, 0.27, 0.225), (0.6, 0.36, 0.315)], 0.14, 20),
        *_epaulettes(t),
        t.worn(bow(0.15, True).move((0, 0.93, -0.185)), "trim"),
    ]


def _print_idol(c):
    front = (
        fill("M-34 30H34L22 160H-22Z", c.white)
        + both_sides(line("M36 34L24 150L128 158", c.trim, 6) + _buttons(c.trim, 48, (84, 108, 132)))
        + star(0, 62, 14, c.second)
    )
    frill = "".join(
        oval(x, SKIRT.row(0.79), 13.5, 12, c.trim) + oval(x, SKIRT.row(0.8), 13, 10, c.main) for x in range(13, 250, 23)
    )
    return (
        _trunk(c, c.main, front, star(0, 100, 26, c.trim), 0.95, c.second)
        + SKIRT.band(c.second)
        + SKIRT.band(c.white, 0.64)
        + frill
        + SKIRT.band(c.main, None, 0.8)
        + SKIRT.band(c.trim, None, 0.915)
        + ARM.band(c.main)
        + ARM.band(c.trim, 0.85)
        + ARM.band(c.white, 0.825)
        + LEG.band(c.second, None, 0.59)
        + LEG.band(c.white, 0.412)
        + LEG.band(c.trim, 0.412, 0.38)
        + line(f"M{LEG.x + 26} {LEG.row(.35)}l12 14l-12 14l12 14l-12 14", c.main, 3)
        + SHOE.band(c.white)
        + SHOE.band(c.main, -0.005)
    )


def _sew_dungarees(t):
    return [
        t.trunk(cut.TUCKED_TOP),
        t.arms(cut.SHORT_SLEEVE),
        t.legs(cut.TROUSERS[:4] + [(0.27, 0.09), (0.265, 0.101), (0.21, 0.1), (0.205, 0.055), (0.12, 0.054)]),
        t.sneakers(),
    ]


def _print_dungarees(c):
    front = (
        box(-54, 92, 108, 100, c.main, 10)
        + both_sides(
            line("M42 98L66 36", c.main, 18) + oval(42, 102, 7, 6, GOLD) + line("M60 186Q66 210 96 210", c.seam, 3)
        )
        + line("M-26 120H26V144Q0 162 -26 144Z", c.white, 2.5, 0.8)
        + heart(0, 135, 12, c.trim)
    )
    back = both_sides(
        line("M-40 180L66 36", c.main, 19) + line("M26 196H72V218L49 228L26 218Z", c.white, 2.5, 0.7)
    ) + star(0, 124, 13, c.trim)
    stripes = _stripes(TRUNK, c.second, (1.25, 1.17, 1.09, 1.01), 0.04)
    return (
        _trunk(c, c.white, hem=0.93, below=c.main)
        + stripes
        + placed(front, 128)
        + placed(back, 384)
        + TRUNK.band(c.second, 1.314, 1.295)
        + ARM.band(c.white, None, 1.062)
        + _stripes(ARM, c.second, (1.25, 1.18, 1.105), 0.04)
        + LEG.band(c.main, None, 0.2)
        + LEG.band(mix(c.main, WHITE, 0.6), 0.27, 0.2)
        + star(LEG.x + 36, LEG.row(0.52), 11, c.second)
        + _sneakers(c, c.trim, c.second)
    )


def _sew_dress(t):
    return [
        t.trunk(cut.FITTED_TOP),
        t.arms(cut.CAP_SLEEVE),
        t.legs(cut.BARE_LEG),
        t.flats(),
        t.skirt([(0.96, 0.155, 0.13), (0.87, 0.26, 0.22), (0.7, 0.35, 0.305), (0.52, 0.385, 0.345)], 0.08, 20),
        t.worn(bow(0.19, t.far).turn(euler(14, 180)).move((0, 0.97, -0.2)), "trim"),
    ]


def _print_dress(c):
    front = (
        oval(0, 30, 56, 22, c.skin)
        + both_sides(oval(34, 56, 34, 13, c.white))
        + oval(0, 30, 50, 17, c.skin)
        + heart(0, 62, 10, c.trim)
        + _buttons(c.white, 0, (92, 114), 4.5)
    )
    glitter = "".join(sparkle(x, SKIRT.row(0.78 - 0.1 * (i % 2)), 7, c.white) for i, x in enumerate(range(12, 250, 21)))
    lace = "".join(oval(x, SKIRT.row(0.57), 8, 7, c.white) for x in range(8, 250, 16))
    return (
        _trunk(c, c.main, front, "", 1.005, c.trim)
        + gradient("dress", (0, c.main), (0.35, c.main), (1, c.second))
        + SKIRT.band("url(#dress)")
        + glitter
        + lace
        + SKIRT.band(c.white, 0.57)
        + SKIRT.band(c.trim, None, 0.94)
        + ARM.band(c.main, None, 1.1)
        + ARM.band(c.white, 1.14, 1.1)
        + LEG.band(c.second, None, 0.52)
        + LEG.band(c.white, 0.22)
        + _flats(c, c.trim, c.white)
    )


def _sew_hoodie(t):
    return [t.trunk(cut.LOOSE_TOP), t.arms(cut.PUFFED_SLEEVE), t.legs(cut.JOGGERS), t.sneakers(), t.hood("main")]


def _print_hoodie(c):
    return (
        _hoodie(c, star(0, 2, 42, GOLD), c.second)
        + LEG.band(c.second)
        + _side_stripe(c.white, 0.8, 0.21)
        + LEG.band(c.trim, 0.205)
        + _sneakers(c, c.white, c.main)
    )


def _sew_varsity(t):
    return [
        t.trunk([(1.335, 0.11, 0.1)] + cut.LOOSE_TOP),
        t.arms(cut.PUFFED_SLEEVE),
        t.legs(cut.TROUSERS),
        t.sneakers(),
    ]


def _print_varsity(c):
    front = (
        fill("M-30 22H30L0 62Z", c.white)
        + line("M0 62V200", c.seam, 3)
        + _buttons(c.white, 8, (80, 110, 140, 170), 4.5)
        + star(52, 96, 18, c.trim)
        + both_sides(line("M56 152L70 180", c.white, 6))
    )
    back = (
        oval(0, 122, 58, 48, c.white) + oval(0, 122, 51, 42, c.dark) + placed(star(0, 0, 38, c.trim), 0, 124, 1, 0.84)
    )
    return (
        _trunk(c, c.main, hem=0.772, below=c.second)
        + TRUNK.band(c.dark, 1.34, 1.29)
        + TRUNK.band(c.dark, 0.83, 0.772)
        + TRUNK.band(c.white, 0.81, 0.795)
        + placed(front, 128)
        + placed(back, 384)
        + ARM.band(c.white)
        + _stripes(ARM, c.main, (1.13, 1.08), 0.025)
        + ARM.band(c.dark, 0.8)
        + LEG.band(c.second)
        + LEG.band(mix(c.second, WHITE, 0.55), 0.225)
        + _sneakers(c, c.main, c.dark)
    )


def _sew_stage_suit(t):
    tail = (
        cushion([(-0.085, 0.12), (-0.06, -0.12), (0.03, -0.22), (0.1, -0.04), (0.085, 0.12)], 0.025)
        .turn(euler(14))
        .move((0.095, 0.72, -0.19))
    )
    return [
        t.trunk(cut.JACKET),
        t.arms(cut.SLEEVE),
        t.legs(cut.BOOTS),
        t.flats(),
        *_epaulettes(t),
        *t.details(
            t.worn(tail.paired(), "main"), t.worn(cushion(star_outline(0.04), 0.016).move((0.11, 1.16, 0.145)), "trim")
        ),
    ]


def _print_stage_suit(c):
    braid = "".join(
        line(f"M{-w} {y}H{w}", c.trim, 4) + both_sides(oval(w, y, 6, 5, c.trim))
        for y, w in ((78, 36), (102, 33), (126, 30))
    )
    front = (
        line("M0 22V218", c.trim, 4) + braid + line("M-84 48L78 168", c.second, 17) + box(-14, 160, 28, 22, c.trim, 5)
    )
    back = line("M84 48L-78 168", c.second, 17) + sparkle(34, 128, 20, c.trim) + sparkle(-38, 84, 14, c.trim)
    return (
        _trunk(c, c.main, hem=0.78, below=c.dark)
        + TRUNK.band(c.second, 1.35, 1.29)
        + TRUNK.band(c.trim, 1.35, 1.335)
        + TRUNK.band(c.trim, 0.8, 0.78)
        + placed(back, 384)
        + TRUNK.band(c.dark, 0.945, 0.895)
        + placed(front, 128)
        + ARM.band(c.main)
        + ARM.band(c.trim, 0.86)
        + ARM.band(c.second, 0.84)
        + LEG.band(c.dark)
        + _side_stripe(c.trim, 0.8, 0.41)
        + LEG.band(c.white, 0.412)
        + LEG.band(c.trim, 0.412, 0.385)
        + SHOE.band(c.white)
        + SHOE.band(c.trim, 0.022)
    )


def _sew_tee(t):
    bag = lathe(
        [(1.25, 0, 0), (1.22, 0.11, 0.06), (1.12, 0.16, 0.1), (0.92, 0.17, 0.105), (0.87, 0.13, 0.07), (0.87, 0, 0)][
            :: 2 if t.far else 1
        ]
        + [(0.87, 0, 0)],
        4 if t.far else 8,
    )
    pocket = ball((0.115, 0.08, 0.05), 8, 4).move((0, 0.98, -0.3))
    return [
        t.trunk(cut.LOOSE_TOP),
        t.arms(cut.SHORT_SLEEVE),
        t.legs(cut.shorts(0.5)),
        t.sneakers(),
        t.worn(bag.move((0, 0, -0.225)), "trim"),
        *t.details(t.worn(pocket, "white")),
    ]


def _print_tee(c):
    note = oval(-16, 146, 12, 9, c.dark) + oval(20, 140, 12, 9, c.dark) + line("M-7 144V110L29 104V138", c.dark, 6)
    front = oval(2, 128, 48, 40, c.white) + note + both_sides(line("M62 38Q80 90 76 130Q90 160 126 166", c.trim, 15))
    return (
        _trunk(c, c.main, front, both_sides(line("M62 38L50 70", c.trim, 15)), 0.772, c.second)
        + TRUNK.band(c.white, 1.318, 1.3)
        + ARM.band(c.main, None, 1.062)
        + ARM.band(c.white, 1.1, 1.062)
        + LEG.band(c.second, None, 0.494)
        + _side_stripe(c.white, 0.8, 0.5)
        + LEG.band(c.white, 0.3)
        + _stripes(LEG, c.trim, (0.28,), 0.02)
        + _sneakers(c, c.trim, c.main)
    )


def _sew_vest(t):
    return [
        t.trunk(cut.JACKET[:5] + [(0.83, 0.215, 0.168), (0.825, 0.2, 0.15), (0.75, 0.208, 0.15)]),
        t.arms(cut.SLEEVE),
        t.legs(cut.TROUSERS),
        t.flats(),
        *t.details(t.worn(bow(0.068).move((0, 1.262, 0.135)), "trim")),
    ]


def _print_vest(c):
    diamonds = "".join(
        fill(f"M{x} 118l21 24l-21 24l-21 -24Z", c.white if i % 2 else c.trim, 0.9)
        for i, x in enumerate(range(0, 513, 43))
    )
    front = (
        fill("M-56 30H56L0 100Z", c.white) + line("M-56 36L0 100L56 36", c.seam, 7) + _buttons(c.dark, 0, (76,), 2.5)
    )
    return (
        _trunk(c, c.main, front, "", 0.826, c.second)
        + diamonds
        + TRUNK.band(c.white, 1.35, 1.285)
        + TRUNK.band(c.seam, 0.865, 0.826)
        + ARM.band(c.white)
        + ARM.band(c.main, 0.815)
        + LEG.band(c.second)
        + line(f"M{LEG.x + 32} {LEG.y + 40}v200", c.dark, 1.5, 0.4)
        + SHOE.band("#8A4B32")
        + SHOE.band(c.dark, 0.022)
    )


OUTFITS = {
    "Female": (
        Outfit(_sew_sailor, _print_sailor, "#4B4FC4", "#7A3F4A", PINK),
        Outfit(_sew_big_hoodie, _print_big_hoodie, "#7FE0C8", "#5A66B8", "#FFF4FA"),
        Outfit(_sew_idol, _print_idol, PRIMARY, PINK, GOLD, heeled=True),
        Outfit(_sew_dungarees, _print_dungarees, "#5B8FE0", GOLD, "#FF6B7D"),
        Outfit(_sew_dress, _print_dress, "#FFA6CB", "#B79BFF", "#F03C86"),
    ),
    "Male": (
        Outfit(_sew_hoodie, _print_hoodie, "#8560F5", "#474175", "#F1EBFF"),
        Outfit(_sew_varsity, _print_varsity, "#EE4A68", "#4F74C2", GOLD),
        Outfit(_sew_stage_suit, _print_stage_suit, "#3F5BE0", PINK, GOLD),
        Outfit(_sew_tee, _print_tee, GOLD, "#41598F", MINT),
        Outfit(_sew_vest, _print_vest, "#3DBFA5", "#575279", "#FF6B7D"),
    ),
}
