"""The scenery of the festival at dusk, in the units of a 1920 x 1080 picture."""

import random

from motifs import nature, things
from palette import AQUA, CREAM, GOLD, LIGHTS, LILAC, NIGHT, PEACH, PINK, ROSE, VIOLET, WHITE, lighter, mix
from shapes import glow, heart, polar, rays, sparkle, star, sticker
from svg import around, at, blur, box, circle, clipped, group, line, linear, oval, paired, path, ring

WIDTH, HEIGHT = 1920, 1080
HORIZON = 830


def sky(sun_x):
    chance = random.Random(3)
    yield box(
        0, 0, WIDTH, HEIGHT,
        linear((0, "#150F45"), (0.22, "#30208A"), (0.42, "#7433B5"), (0.57, "#DB4C9F"), (0.68, "#FF8F8C"),
               (0.77, "#FFD29A")))
    yield glow(sun_x, HORIZON - 40, 900, "#FFE3A8", 0.75, 0.42)
    for i in range(190):
        x, y = chance.uniform(0, WIDTH), 520 * chance.random()**1.5
        opacity = chance.uniform(0.4, 1) * (1 - y / 620)
        yield (circle(x, y, chance.uniform(1, 2.4), WHITE, opacity=opacity) if i
               % 9 else sparkle(x, y, chance.uniform(7, 14), CREAM, opacity=opacity))


def cloud(x, y, scale, opacity=0.6):
    outline = ("M-230,0Q-226,-20 -180,-22A44,36 0 0 1 -106,-46A66,58 0 0 1 14,-66A48,42 0 0 1 96,-42"
               "A42,30 0 0 1 164,-20Q232,-20 240,0Z")
    paint = linear((0, "#B85CD6", 0.55), (0.6, "#FF8FB8"), (1, "#FFD0B0"))
    return at(x, y, path(outline, paint), box(-120, 10, 300, 9, "#FFC2B8", 5), scale=scale, opacity=opacity)


def firework(x, y, radius, colour):
    streak = linear((0, lighter(colour, 0.7)), (0.3, colour), (1, colour, 0))
    long_spark = path("M-2.4,-92Q0,-98 2.4,-92L0,-26Z", streak) + circle(0, -104, 1.8, WHITE)
    short_spark = path("M-2,-62Q0,-67 2,-62L0,-14Z", streak) + sparkle(0, -80, 4.5, lighter(colour, 0.5))
    return at(x, y, glow(0, 0, 150, colour, 0.4), around(16, long_spark), around(16, short_spark, start=11.25),
              sparkle(0, 0, 12), scale=radius / 100, turn=x % 23)


def skyline(seed, tallest, top, bottom, lit):
    """A row of towers on the horizon, of whose windows the share `lit` is on."""
    chance = random.Random(seed)
    paint = linear(top, bottom)
    x = -30
    while x < WIDTH:
        width, height = chance.randrange(48, 104), tallest * chance.uniform(0.35, 1)
        roof, middle = HORIZON - height, x + width / 2
        yield chance.choice(("", line(f"M{middle},{roof}v-34", top, 3), box(x + 12, roof - 16, width - 24, 20, top, 3),
                             circle(middle, roof + 6, width / 2 - 8,
                                    top), path(f"M{x},{roof + 3}L{middle},{roof - 32}L{x + width},{roof + 3}Z", top)))
        yield box(x, roof, width, height + 60, paint, 4)
        for window_y in range(int(roof) + 16, HORIZON, 20):
            yield from (box(window_x, window_y, 6, 9, CREAM, 1.5, opacity=chance.uniform(0.4, 0.95))
                        for window_x in range(x + 10, x + width - 12, 15) if chance.random() < lit)
        x += width + chance.randrange(-6, 14)


def ferris_wheel(x, y, scale):
    frame = "#4A2494"
    cabins = (at(*polar(200, 30 * i + 8), glow(0, 20, 52, LIGHTS[i % 5], 0.6), box(-19, 4, 38, 36, LIGHTS[i % 5], 14),
                 box(-13, 11, 26, 13, CREAM, 5)) for i in range(12))
    return at(
        x, y, glow(0, 0, 300, PINK, 0.3), line("M-110,330L0,0L110,330M-70,210H70", frame, 13),
        around(12, line("M0,0V-200", frame, 5), line("M0,-40V-190", ROSE, 3.5, stroke_dasharray="0.1 15"), start=8),
        ring(0, 0, 200, frame, 11), ring(0, 0, 140, frame, 6), around(48, circle(0, -200, 3.4, CREAM)),
        ring(0, 0, 140, AQUA, 2), cabins, circle(0, 0, 34, frame), glow(0, 0, 80, GOLD), star(0, 0, 28, GOLD),
        scale=scale)


def beam(x, y, turn, colour, length=900, spread=95):
    paint = linear((0, colour, 0), (0.6, colour, 0.2), (1, lighter(colour, 0.6), 0.75))
    return at(x, y, path(f"M-6,0L{-spread},{-length}H{spread}L6,0Z", paint, filter=blur(3, 0.1)), turn=turn)


def _speaker_tower():
    cones = (circle(0, y, 21, NIGHT) + ring(0, y, 21, LILAC, 2.5) + circle(0, y, 8, PINK) for y in (-40, -98, -156))
    return box(-36, -194, 72, 194, "#33207D", 12) + group(cones)


def stage(x, y, scale, mascot=True):
    """The main stage, standing on (x, y): a shell of light rings about a screen."""

    def arch(radius):
        return f"M{-radius},0A{radius},{radius * 0.86} 0 0 1 {radius},0"

    neon = (line(arch(radius), colour, 20, filter=blur(10), opacity=0.8) + line(arch(radius), lighter(colour, 0.55), 6)
            for radius, colour in ((338, PINK), (298, VIOLET), (258, AQUA)))
    shell = path(arch(370) + "Z", linear("#2A176E", "#5A24A0"))
    screen = clipped(path(arch(228) + "Z", WHITE), box(-230, -200, 460, 200, linear(PINK, PEACH, CREAM)),
                     rays(0, -84, 320, 14, WHITE, 0.25), glow(0, -84, 170, WHITE, 0.8))
    band = (at(0, -96, sticker(nature.little_star("joy")), scale=1.45) + heart(-138, -62, 24, PINK, -15)
            + heart(138, -62, 24, PINK, 15))
    rim = line(arch(372), "#3E2394", 30) + line(arch(372), CREAM, 9, stroke_dasharray="0.1 29")
    deck = box(-470, -4, 940, 70, linear("#4B2AA8", NIGHT), 12) + line("M-460,0H460", ROSE, 6)
    return at(x, y, glow(0, -110, 760, PINK, 0.5, 0.62), shell, neon, screen, band if mascot else "", rim,
              glow(0, -336, 120, GOLD, 0.8), star(0, -334, 44, GOLD), paired(at(424, 0, _speaker_tower())), deck,
              scale=scale)


def stage_beams(x, y, scale):
    lamps = ((-300, -44, AQUA), (-190, -24, ROSE), (190, 24, ROSE), (300, 44, AQUA), (-400, -62, GOLD), (400, 62, GOLD))
    return group(beam(x + offset * scale, y - 120 * scale, turn, colour) for offset, turn, colour in lamps)


def tent(x, y, scale, colour):
    roof = ("M0,-150Q34,-92 120,-66q-15,26 -40,4q-20,24 -40,2q-20,22 -40,0q-20,22 -40,0q-20,22 -40,-2q-25,22 -40,-4"
            "Q-34,-92 0,-150Z")
    stripes = clipped(path(roof, WHITE), paired(path("M0,-156L40,-40H0ZM0,-150L90,-50H150Z", "#FFE3E0", opacity=0.85)))
    return at(x, y, box(-100, -66, 200, 110, linear(GOLD, "#FF8F6B")), paired(box(92, -66, 10, 110, "#4A2494")),
              heart(-56, -26, 14), star(0, -27, 16, VIOLET), heart(56, -26, 14), box(-104, -10, 208, 54, "#6A2A94", 4),
              line("M0,-148v-36", CREAM, 3), path("M0,-186l32,10l-32,10Z", GOLD), path(roof, colour), stripes,
              glow(0, -20, 170, GOLD, 0.4), scale=scale)


def balloon(x, y, scale):
    return at(x, y, glow(0, 10, 90, PEACH, 0.35), things.balloon(), scale=scale)


def string_lights(start, end, sag, count):
    """A hanging wire with bulbs and pennants by turns."""
    (x0, y0), (x1, y1) = start, end
    yield line(f"M{x0},{y0}Q{(x0 + x1) / 2},{(y0 + y1) / 2 + 2 * sag} {x1},{y1}", "#1A1040", 3.5)
    for i in range(1, count):
        t = i / count
        slope = (y1 - y0 + 4 * sag * (1 - 2 * t)) / (x1 - x0)
        bulb = glow(0, 18, 58, GOLD, 0.7) + box(-4, 0, 8, 10, "#1A1040") + circle(0, 18, 10, "#FFF3C4")
        colour = LIGHTS[i // 2 % 5]
        pennant = path(f"M-21,{-21 * slope}L21,{21 * slope}L0,52Z", linear(colour, mix(colour, VIOLET, 0.35)))
        yield at(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t), bulb if i % 2 else pennant)


_HAIR_OUTLINES = (
    "",
    path("M-32,-8Q-30,-40 4,-36Q30,-34 33,-14L54,-8L30,0Z", "inherit"),
    paired(path("M12,-28L32,-46L33,-12Z", "inherit")),
    paired(path("M24,-22C58,-34 54,18 46,36Q30,20 28,-4Z", "inherit")),
    circle(0, -37, 14, "inherit"),
    path("M-33,-4Q-40,30 -34,40H34Q40,30 33,-4Z", "inherit"),
    path("M-32,-8L-38,-24L-24,-24L-20,-40L-6,-31L8,-44L14,-29L32,-30L32,-8Z", "inherit"),
    paired(oval(14, -46, 8, 22, "inherit")),
)


def _spectator(chance, colour, rim):
    """One of the crowd from behind, with the stage's light on its upper edge."""
    hand_x, hand_y = chance.choice((-1, 1)) * chance.uniform(46, 62), chance.uniform(-26, 0)
    cheering = chance.random() < 0.62
    arm = f"M{hand_x * 0.35},54Q{hand_x},40 {hand_x},{hand_y}"
    body = oval(0, 0, 33, 31, "inherit") + chance.choice(_HAIR_OUTLINES) + box(-32, 30, 64, 130, "inherit", 26)

    def silhouette(paint):
        return group(body, line(arm, paint, 15) if cheering else "", fill=paint)

    light = chance.choice((PINK, PINK, "#FFA53D", "#1FE0D0", "#4DA6FF"))
    lamp = (heart if chance.random() < 0.4 else star)(0, -42, 14, lighter(light, 0.55))
    halo = glow(0, -42, 74, mix(light, VIOLET, 0.2), 0.9)
    stick = at(hand_x, hand_y, halo, line("M0,0V-32", lighter(light, 0.7), 5), lamp, turn=hand_x / 4)
    return (stick if cheering else "") + at(0, -2.6, silhouette(rim)) + silhouette(colour)


def crowd_row(y, scale, colour, rim, seed):
    chance = random.Random(seed)
    x = -20
    while x < WIDTH + 60:
        yield at(x, y + chance.uniform(-13, 13) * scale, _spectator(chance, colour, rim),
                 scale=scale * chance.uniform(0.9, 1.1), turn=chance.uniform(-6, 6))
        x += chance.uniform(84, 122) * scale
    yield box(0, y + 70 * scale, WIDTH, HEIGHT, colour)


def crowd(stage_x):
    """Rows of fans, hazy by the stage and dark near the viewer."""
    yield box(0, HORIZON + 22, WIDTH, HEIGHT, "#A93F9E")
    yield crowd_row(856, 0.3, "#8E359E", "#FFD0B8", 1)
    yield crowd_row(884, 0.44, "#6A2A94", "#FFA6C2", 2)
    yield glow(stage_x, 860, 760, ROSE, 0.45, 0.16)
    yield crowd_row(928, 0.64, "#451F7D", "#FF7DB8", 3)
    yield crowd_row(994, 0.92, "#2A1660", "#D65CC2", 4)
    yield crowd_row(1082, 1.3, "#170E3D", "#8F55E0", 5)


def city():
    yield skyline(11, 250, "#C9569F", "#FF9E94", 0.08)
    yield skyline(12, 165, "#7A35A3", "#C2509E", 0.3)


def bokeh(count, seed):
    chance = random.Random(seed)
    return group((circle(chance.uniform(0, WIDTH), chance.uniform(640, HEIGHT), chance.uniform(8, 26), LIGHTS[i % 5],
                         opacity=chance.uniform(0.12, 0.3)) for i in range(count)), filter=blur(2.5, 0.05))
