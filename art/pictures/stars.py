"""A picture for each star of the catalogue: its emblem on its own colours and pattern."""

import csv
from collections import namedtuple

from motifs import creatures, nature, things
from output import CONTENT, save_picture
from palette import WHITE
from shapes import HEART, SPARKLE, dusk, glow, rays, sparkle, sticker
from svg import at, box, circle, document, group, line, path, ring

Look = namedtuple("Look", "motif top bottom pattern")
Star = namedtuple("Star", "name fandom look")


def _grid(piece, step):
    reach = 130 // step
    return group(
        at((column + row % 2 / 2) * step, row * step * 0.8, piece) for row in range(-reach, reach + 1)
        for column in range(-reach, reach + 1))


# Patterns are white, and cover at least 100 units about the origin.
BURST = rays(0, 0, 190, 14, WHITE, 1)
RIPPLES = group(ring(0, 0, radius, WHITE, 7) for radius in range(30, 170, 16))
DOTS = _grid(circle(0, 0, 4.5, WHITE), 22)
HEARTS = _grid(at(0, 0, path(HEART, WHITE), scale=0.14), 26)
TWINKLES = _grid(at(0, 0, path(SPARKLE, WHITE), scale=0.16), 26)
STRIPES = at(0, 0, (box(x, -170, 11, 340, WHITE) for x in range(-170, 170, 24)), turn=35)
WAVES = group(line(f"M-130,{y}q10,-9 20,0" + "t20,0" * 12, WHITE, 5) for y in range(-120, 130, 17))
CHECKS = at(0, 0, (box(x * 20, y * 20, 20, 20, WHITE) for x in range(-8, 8) for y in range(-8, 8) if (x + y) % 2),
            turn=15)

LOOKS = {
    1: Look(nature.sun, "#FF7A59", "#D9308A", BURST),
    2: Look(nature.moon, "#2B2185", "#8A55E8", TWINKLES),
    3: Look(nature.bolt, "#20184F", "#2F5BEA", STRIPES),
    4: Look(creatures.cat, "#FFB8D6", "#FF6FA8", HEARTS),
    5: Look(creatures.fox, "#0F7C82", "#1B3F6B", TWINKLES),
    6: Look(nature.cherries, "#A9F0DD", "#3CC6B5", CHECKS),
    7: Look(nature.planet, "#171248", "#5B2AA8", RIPPLES),
    8: Look(creatures.bunny, "#8ED4FF", "#9A84FF", DOTS),
    9: Look(things.rocket, "#2443C4", "#31B7F0", TWINKLES),
    10: Look(nature.blossom, "#7FDDB8", "#28A59A", BURST),
    11: Look(things.crown, "#B01E57", "#4D1450", BURST),
    12: Look(things.gem, "#A648F0", "#FF6BB5", BURST),
    13: Look(creatures.bear, "#FFDB6B", "#FF9F38", DOTS),
    14: Look(creatures.butterfly, "#FFE49A", "#FFA48C", RIPPLES),
    15: Look(creatures.whale, "#8CF0E4", "#27A3DB", WAVES),
    16: Look(things.sweetheart, "#8A5CFF", "#4E2BC2", HEARTS),
    17: Look(nature.flame, "#32184F", "#A3244F", RIPPLES),
    18: Look(nature.rain_cloud, "#6C8CFF", "#D68CFF", DOTS),
    19: Look(creatures.owl, "#16294F", "#1F7A78", TWINKLES),
    20: Look(nature.strawberry, "#FFD3E2", "#FF94B8", CHECKS),
    21: Look(things.cassette, "#22D1C0", "#4A54E0", STRIPES),
    22: Look(creatures.jellyfish, "#1D4FB8", "#1A1660", WAVES),
    23: Look(creatures.robot, "#FFCB3D", "#FF7A3D", CHECKS),
    24: Look(things.ice_cream, "#FF9FC6", "#B983FF", STRIPES),
    25: Look(nature.cactus, "#FFC46B", "#F2557A", RIPPLES),
    26: Look(nature.rainbow, "#4DB5FF", "#A5E6FF", BURST),
    27: Look(creatures.ghost, "#5A2AB8", "#21154D", WAVES),
    28: Look(nature.comet, "#39208F", "#E0489C", TWINKLES),
    29: Look(nature.ringed_star, "#3E2BD1", "#121B5E", BURST),
    30: Look(nature.tangerine, "#27327F", "#5D6BE0", DOTS),
    31: Look(creatures.penguin, "#B5ECFF", "#54A8F5", TWINKLES),
    32: Look(nature.lotus, "#12857F", "#10465E", RIPPLES),
    33: Look(nature.mountain, "#FF8FA3", "#FFD28A", BURST),
    34: Look(things.lollipop, "#66E0F0", "#5C8CFF", DOTS),
    35: Look(creatures.frog, "#FFEB85", "#FFB347", RIPPLES),
    36: Look(nature.shell, "#4FDCD0", "#2B87D9", WAVES),
    37: Look(things.lighthouse, "#171A57", "#2A6BC4", WAVES),
    38: Look(things.bow, "#FFE3B8", "#FFAFA8", STRIPES),
    39: Look(things.kite, "#2E8BF5", "#74D6FF", WAVES),
    40: Look(nature.tulip, "#CDB8FF", "#8C6BF2", CHECKS),
    41: Look(creatures.panda, "#96E072", "#22A36B", STRIPES),
    42: Look(nature.melon, "#FFE066", "#FFB02E", DOTS),
    43: Look(things.record, "#FF5F7E", "#FFAA4D", RIPPLES),
    44: Look(nature.snowflake, "#5B5FE8", "#2D2A94", DOTS),
    45: Look(things.anchor, "#1F5FA8", "#142A63", STRIPES),
    46: Look(creatures.bee, "#6FD6FF", "#58D6A3", HEARTS),
    47: Look(creatures.saucer, "#141340", "#15847F", TWINKLES),
    48: Look(things.umbrella, "#7C8FE8", "#4A4FB5", STRIPES),
    49: Look(creatures.lion, "#7A35D6", "#34197A", BURST),
    50: Look(nature.clover, "#FFC9DE", "#FF8CA8", TWINKLES),
    51: Look(nature.mushroom, "#2E9468", "#17484F", DOTS),
    52: Look(things.teacup, "#FFBFA0", "#F2779B", CHECKS),
    53: Look(creatures.octopus, "#25B8C9", "#20509E", RIPPLES),
    54: Look(things.balloon, "#8FA2FF", "#FFC2C9", WAVES),
    55: Look(things.dice, "#13996F", "#0D4F52", CHECKS),
    56: Look(nature.peach, "#B49CFF", "#7FB8FF", HEARTS),
    57: Look(creatures.fish, "#2AA8F2", "#2A47C9", WAVES),
    58: Look(creatures.chick, "#FF8F8F", "#F2508F", BURST),
    59: Look(things.headphones, "#C23BD6", "#4B27B8", RIPPLES),
    60: Look(things.doughnut, "#8FEBD6", "#52B5E8", STRIPES),
}


def catalogue():
    """The stars of the shipped table by index. A star without a look is an error."""
    with open(CONTENT / "Data/StarDatas.tsv", encoding="utf-8", newline="") as table:
        return {
            int(row["Index"]): Star(row["StarName"], row["FandomName"], LOOKS[int(row["Index"])])
            for row in csv.DictReader(table, delimiter="\t")
        }


def backdrop(look, size, centre, scale):
    """A star's colours over the whole of `size`, with its pattern spreading from `centre`."""
    return dusk(*size, look.top, look.bottom) + at(*centre, look.pattern, scale=scale, opacity=0.13) + glow(
        *centre, 75 * scale, WHITE, 0.4)


def make():
    glitter = sparkle(25, 40, 6) + sparkle(124, 104, 5) + circle(116, 32, 2, WHITE)
    for index, (_, _, look) in catalogue().items():
        picture = document((148, 148), backdrop(look, (148, 148), (74, 74), 1), glitter,
                           at(74, 73, sticker(look.motif())))
        save_picture(f"cdn/StarImage/{index}.png", picture, 256, indexed=True)
