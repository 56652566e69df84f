"""A picture for each row of cdn/ContentData/FandomShopCatalogue.txt."""

from motifs import nature
from output import save_picture
from palette import AQUA, COCOA, CREAM, GOLD, LEAF, LILAC, MINT, ORANGE, PINK, ROSE, SKY, SLATE, VIOLET, WHITE
from shapes import ball, dusk, egg, face, glow, heart, rays, slab, solid, star, sticker
from svg import at, box, circle, document, line, paired, path


def _cup():
    return (line("M4,-34L10,-50H22", MINT, 5) + solid("M-28,-26H28L21,48H-21Z", CREAM)
            + solid("M-28,-8H28L24,30H-24Z", PINK) + slab(-33, -35, 66, 12, LILAC, 6) + star(0, 12, 15, GOLD))


def _framed_picture():
    return (line("M-20,-34L0,-50L20,-34", SLATE, 2.5) + slab(-38, -36, 76, 84, ORANGE, 6)
            + box(-30, -28, 60, 68, VIOLET, 3) + at(0, 5, nature.little_star("wink"), scale=0.52))


def _billboard():
    return (paired(slab(20, 20, 8, 28, SLATE, 2)) + slab(-49, -36, 98, 62, SLATE, 7) + box(-43, -30, 86, 50, PINK, 4)
            + at(0, -6, nature.little_star("joy"), scale=0.44)
            + paired(heart(31, -4, 8, WHITE), ball(26, -38, 5, GOLD)))


def _spotlight():
    return (path("M-8,-38H8L42,36H-42Z", CREAM) + egg(0, 37, 46, 11, VIOLET) + slab(-13, -50, 26, 18, SLATE, 6)
            + at(0, 10, nature.little_star("cool"), scale=0.58))


def _tree():
    return (egg(0, 44, 34, 6, MINT) + slab(-6, 10, 12, 36, COCOA) + paired(ball(22, -2, 22, LEAF))
            + ball(0, -20, 29, LEAF) + circle(0, 0, 22, LEAF) + face(0, -6, "joy") + heart(-14, -32, 6)
            + heart(32, -8, 6))


def _guitar():
    return at(0, 0, ball(0, 28, 27, ORANGE), ball(0, 1, 20, ORANGE), slab(-5, -46, 10, 50, COCOA, 1),
              slab(-8, -58, 16, 17, SLATE), heart(0, 13, 11, SLATE), box(-11, 33, 22, 6, COCOA, 3),
              line("M-2,-42V35M2,-42V35", CREAM, 0.9), turn=35)


PRODUCTS = {
    1: (_cup, AQUA, SKY),
    2: (_framed_picture, ROSE, PINK),
    3: (_billboard, SKY, VIOLET),
    4: (_spotlight, PINK, VIOLET),
    5: (_tree, CREAM, GOLD),
    6: (_guitar, LILAC, VIOLET),
}


def make():
    for product, (draw, top, bottom) in PRODUCTS.items():
        picture = document((140, 140), dusk(140, 140, top, bottom), rays(70, 70, 120, 14, WHITE, 0.14),
                           glow(70, 70, 80, WHITE), at(70, 70, sticker(draw())))
        save_picture(f"Images/FandomShopProductImages/FandomShopProduct.{product}.jpg", picture, 384)
