"""Vector art for signs, posters and cup sleeves."""
import io

import cairosvg
import numpy as np
from PIL import Image

from palette import AQUA, CREAM, GOLD, INK, LILAC, MINT, PEACH, PINK, PLUM, PRIMARY, ROSE, WHITE
from shapes import heart, star


def _render(width, height, colours, body):
    stops = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>'
                    for offset, colour in zip(np.linspace(0, 1, len(colours)), colours))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
           f'<defs><linearGradient id="back" x2="0" y2="1">{stops}</linearGradient></defs>'
           f'<rect width="{width}" height="{height}" fill="url(#back)"/>{body}</svg>')
    picture = Image.open(io.BytesIO(cairosvg.svg2png(svg.encode(), scale=2)))
    return picture.convert("RGB").reduce(2)


def _text(words, x, y, size, colour=WHITE):
    return (f'<text x="{x}" y="{y}" font-family="Quicksand" font-weight="bold" font-size="{size}" fill="{colour}" '
            f'stroke="{colour}" stroke-width="{size / 30}" stroke-linejoin="round" text-anchor="middle">{words}</text>')


def _shape(outline, x, y, colour, soften=0):
    points = " ".join(f"{x + dx:.1f},{y - dy:.1f}" for dx, dy in outline)
    return (f'<polygon points="{points}" fill="{colour}" stroke="{colour}" stroke-width="{soften}" '
            'stroke-linejoin="round"/>')


def _disc(x, y, radius, colour, opacity=1):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}" opacity="{opacity}"/>'


def _bar(x, y, width, height, colour, radius=6):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{colour}"/>'


def _line(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def _rays(x, y):
    ray = '<path d="M0 0L-55 -600L55 -600Z" fill="#fff" opacity=".1" transform="translate({} {}) rotate({})"/>'
    return "".join(ray.format(x, y, angle) for angle in range(0, 360, 24))


def _sparkles(width, height, count):
    spots = np.random.default_rng(count).random((count, 3))
    return "".join(_shape(star(3 + 6 * size, 4, 0.3), x * width, y * height, CREAM) for x, y, size in spots)


def _face(x, y, size):
    eyes = "".join(
        _disc(side * 15, 0, 5.5, INK) + _disc(side * 15 + 2, -2, 2, WHITE) + _disc(side * 26, 10, 6, PINK, 0.5)
        for side in (-1, 1))
    return f'<g transform="translate({x} {y}) scale({size})">{eyes}{_line("M-6 8Q0 16 6 8", INK, 3)}</g>'


def lettering(words, ground, colour, trim, width=320, height=72):
    size = min(height * 0.62, (width - height * 1.4) / len(words) * (1.42 if words.isupper() else 1.85))
    stars = "".join(
        _shape(star(height * 0.16, 4, 0.38), x, height / 2, trim) for x in (height * 0.36, width - height * 0.36))
    return _render(width, height, [ground] * 2, stars + _text(words, width / 2, height / 2 + size * 0.35, size, colour))


def festival_screen():
    crowd = "".join(_line(f"M{x + 12} {y}l{lean} -30", [GOLD, AQUA, WHITE][x % 3], 6) + _disc(x, y + 16, 21, PLUM)
                    for x in range(4, 660, 31) for y, lean in [(338 + x * 7 % 13, x * 5 % 19 - 9)])
    return _render(640, 360, [PRIMARY, PINK, PEACH], _rays(320, 110) + _sparkles(640, 280, 34)
                   + _shape(star(66), 320, 104, GOLD, 18) + _face(320, 102, 1.1) + _text("QUOVARA", 320, 244, 80)
                   + _text("FAN FESTIVAL", 320, 282, 26, INK) + crowd)


def hall_screen():
    levels = "".join(_bar(x, 180 - level, 12, 80, [GOLD, AQUA, ROSE][x % 3], 5)
                     for x in range(2, 320, 16) for level in [14 + x * 37 % 29])
    return _render(
        320, 180, [INK, PRIMARY],
        _rays(160, 58) + _sparkles(320, 120, 14) + _shape(heart(40, 60), 160, 52, PINK, 4) + _face(160, 50, 0.75)
        + _text("LIVE TONIGHT", 160, 126, 32) + levels)


def star_chart():
    steps = "".join(_bar(x - 48, top, 96, 400, colour, 12) + _shape(star(30), x, top - 36, colour, 8)
                    + _face(x, top - 37, 0.5) + _text(rank, x, top + 56, 48, INK)
                    for x, top, colour, rank in [(96, 240, AQUA, 2), (200, 190, GOLD, 1), (304, 270, ROSE, 3)])
    return _render(400, 360, [INK, PRIMARY], _sparkles(400, 260, 18) + _text("Star Chart", 200, 76, 56) + steps)


def poster(number):
    colours, emblem, title, caption = [
        ([INK, PRIMARY, PINK], _disc(120, 136, 76, CREAM) + _disc(86, 100, 12, PEACH, 0.5)
         + _disc(160, 112, 8, PEACH, 0.5) + _face(120, 146, 1.4) + _line("M38 140C30 22 210 22 202 140", PINK, 12)
         + _bar(22, 116, 30, 60, GOLD, 14) + _bar(188, 116, 30, 60, GOLD, 14), "MOONLIT", "live every night"),
        ([PEACH, PINK,
          "#B21E7B"], _shape(heart(84, 60), 120, 130, WHITE, 6) + _face(120, 128, 1.4), "FAN LOVE", "cheer together"),
        ([AQUA, MINT, "#136F8F"], _disc(120, 136, 88, INK) + _disc(120, 136, 70, PLUM) + _disc(120, 136, 66, INK)
         + _disc(120, 136, 44, GOLD) + _face(120, 132, 1), "ON REPEAT", "listening party"),
        ([GOLD, "#FF7A59", PRIMARY], _bar(106, 160, 28, 84, WHITE, 12) + _disc(120, 112, 70, WHITE, 0.45)
         + _shape(star(52), 120, 116, WHITE, 12) + _face(120, 114, 0.85), "SHINE ON", "raise your light"),
    ][number]
    return _render(240, 360, colours, _rays(120, 136) + _sparkles(240, 250, 12 + number) + emblem
                   + _text(title, 120, 294, 38) + _text(caption, 120, 326, 21, CREAM))


def cafe_picture(number):
    colours, subject = [
        ([ROSE, PEACH], _line("M176 132c46 -6 40 56 -6 50", WHITE, 12) + _bar(66, 108, 116, 100, WHITE, 34)
         + _bar(66, 104, 116, 40, WHITE) + _bar(52, 206, 144, 12, PINK) + _face(124, 154, 1.2)
         + _shape(heart(24, 40), 124, 66, PINK)),
        ([PRIMARY, LILAC], _shape(star(82), 128, 136, GOLD, 22) + _face(128, 134, 1.4)),
        ([MINT,
          AQUA], _bar(56, 116, 144, 92, CREAM, 14) + _bar(52, 102, 152, 36, PINK, 18) + _bar(42, 206, 172, 12, WHITE)
         + _bar(123, 68, 10, 36, WHITE, 3) + _shape(star(16), 128, 52, GOLD, 5) + _face(128, 166, 1.2)),
        ([PLUM, PINK], _shape(heart(84, 60), 128, 130, WHITE, 6) + _face(128, 128, 1.4)),
    ][number % 4]
    return _render(256, 256, colours, _rays(128, 136) + _sparkles(256, 256, 9 + number) + subject)


def cup_sleeve(number):
    ground, outline, colour = [(PINK, heart(34, 40), WHITE), (PRIMARY, star(38), GOLD), (MINT, heart(34, 40), CREAM),
                               (GOLD, star(38), WHITE)][number]
    emblems = "".join(_shape(outline, x, 64, colour, 6) + _face(x, 62, 0.6) for x in (0, 128, 256))
    return _render(256, 128, [ground] * 2, emblems + _bar(0, 6, 256, 5, CREAM, 0) + _bar(0, 117, 256, 5, CREAM, 0))


def gift_medallion():
    """The face of the centre's turning sign: a gift with a face, ringed with stars, on a round plate."""
    ribbon = _bar(118, 104, 20, 30, GOLD, 4) + _bar(70, 140, 116, 14, GOLD, 4)
    bow = "".join(_shape(heart(22, 24), 128 + side * 18, 104, GOLD, 4).replace("<polygon", f'<polygon transform='
                  f'"rotate({side * 62} {128 + side * 18} 104)"') for side in (-1, 1))
    stars = "".join(_shape(star(9, 4, 0.35), 128 + 96 * np.cos(a), 128 - 96 * np.sin(a), CREAM)
                    for a in np.radians(np.arange(0, 360, 30)))
    body = (_disc(128, 128, 122, GOLD) + _disc(128, 128, 110, "#C81E6C") + _disc(128, 128, 84, PINK) + stars
            + _bar(70, 118, 116, 92, WHITE, 10) + _bar(62, 104, 132, 30, CREAM, 8) + ribbon + bow
            + _face(128, 178, 0.75))
    return _render(256, 256, [PRIMARY] * 2, body)


def white():
    """A plain cell, so that painted parts of a prop can share its sign's material."""
    return _render(16, 16, [WHITE] * 2, "")
