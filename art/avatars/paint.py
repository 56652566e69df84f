"""Colours, small SVG helpers and PNG output."""
import colorsys
import io
from dataclasses import dataclass

import cairosvg
import numpy as np
from PIL import Image, ImageColor

from mesh import star_outline

INK, PRIMARY, PINK, MINT, GOLD, WHITE = "#231942", "#6C3FE8", "#FF4F9A", "#19C9A7", "#FFC53D", "#FFFDFF"


def _hex(channels):
    return "#%02X%02X%02X" % tuple(round(c) for c in channels)


def mix(a, b, amount):
    return _hex(x + (y - x) * amount for x, y in zip(ImageColor.getrgb(a), ImageColor.getrgb(b)))


def hue_shifted(colour, degrees):
    hue, light, saturation = colorsys.rgb_to_hls(*(c / 255 for c in ImageColor.getrgb(colour)))
    return _hex(c * 255 for c in colorsys.hls_to_rgb((hue + degrees / 360) % 1, light, saturation))


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, colour, width, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def box(x, y, width, height, colour, radius=0, opacity=1):
    return (
        f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{colour}" opacity="{opacity}"/>'
    )


def oval(x, y, rx, ry, colour, opacity=1):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{colour}" opacity="{opacity}"/>'


def _polygon(x, y, outline):
    return "M" + "L".join(f"{x + dx:.2f} {y - dy:.2f}" for dx, dy in outline) + "Z"


def star(x, y, radius, colour):
    path = _polygon(x, y, star_outline(radius))
    return fill(path, colour) + line(path, colour, radius * 0.22)


def sparkle(x, y, radius, colour):
    return fill(_polygon(x, y, star_outline(radius, 0.32, 4)), colour)


def heart(x, y, size, colour):
    shape = "M0 -.45C-.3 -1.15 -1.05 -.95 -1 -.25C-.97 .2 -.4 .6 0 .9C.4 .6 .97 .2 1 -.25C1.05 -.95 .3 -1.15 0 -.45Z"
    return placed(fill(shape, colour), x, y, size)


def placed(shapes, x=0, y=0, scale=1, scale_y=None, angle=0):
    return f'<g transform="translate({x} {y}) rotate({angle}) scale({scale} {scale_y or abs(scale)})">{shapes}</g>'


def both_sides(shapes):
    return shapes + placed(shapes, scale=-1)


def clipped(name, path, shapes):
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{shapes}</g>'


def gradient(name, *stops):
    """A top-to-bottom gradient of stops (offset, colour), used as the colour `url(#name)`."""
    stops = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in stops)
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'


def glow(name, colour):
    stops = "".join(
        f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{a}"/>' for at, a in ((0, 1), (0.45, 0.75), (1, 0))
    )
    return f'<radialGradient id="{name}">{stops}</radialGradient>'


@dataclass(frozen=True)
class Panel:
    """A rectangle of a square picture, wrapped once around a limb or trunk between two heights."""

    x: int
    y: int
    width: int
    height: int
    top: float
    bottom: float
    size: int = 512

    def row(self, level):
        return self.y + self.height * (self.top - level) / (self.top - self.bottom)

    def uv(self, around, level):
        # The margin keeps filtering from reaching into the neighbouring panel.
        u = np.clip(around * self.width, 3, self.width - 3) + self.x
        v = np.clip(self.row(level), self.y + 3, self.y + self.height - 3)
        return np.stack(np.broadcast_arrays(u, v), -1) / self.size

    def band(self, colour, top=None, bottom=None):
        top, bottom = self.row(self.top if top is None else top), self.row(self.bottom if bottom is None else bottom)
        return box(self.x, top, self.width, bottom - top, colour)


def picture(width, height, shapes):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{shapes}</svg>'
    return Image.open(io.BytesIO(cairosvg.svg2png(svg.encode()))).convert("RGBA")


def bled(image):
    """Spreads colour into the transparent pixels, so that filtering draws no dark fringe."""
    pixels = np.array(image).astype(float)
    known = pixels[..., 3] > 8
    colour = pixels[..., :3] * known[..., None]
    for _ in range(6):
        shifts = [(axis, step) for axis in (0, 1) for step in (-1, 1)]
        count = sum(np.roll(known, step, axis).astype(int) for axis, step in shifts)
        total = sum(np.roll(colour, step, axis) for axis, step in shifts)
        fresh = ~known & (count > 0)
        colour[fresh] = total[fresh] / count[fresh, None]
        known |= fresh
    colour[~known] = 128
    return Image.fromarray(np.dstack([colour, pixels[..., 3]]).round().astype(np.uint8))


def png(image):
    """PNG bytes. An opaque picture is mostly flat colour, so it gets a palette; any other keeps 6 bits a colour."""
    if image.getextrema()[3][0] == 255:
        image = image.convert("RGB").quantize(method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    else:
        image = image.point([round(level / 255 * 63) * 255 // 63 for level in range(256)] * 3 + list(range(256)))
    data = io.BytesIO()
    image.save(data, "PNG", optimize=True)
    return data.getvalue()
