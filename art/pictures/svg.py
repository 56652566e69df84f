"""A small vocabulary for SVG. Every drawing function returns markup as a string."""

import hashlib
import re
from xml.sax.saxutils import escape

TITLE_FONT = "Quicksand, Noto Sans CJK KR"
BODY_FONT = "Inter, Noto Sans CJK KR"

_definitions = {}


def _join(children):
    return "".join(child if isinstance(child, str) else _join(child) for child in children)


def element(tag, *children, **attributes):
    """Children are markup or iterables of it. `stroke_width` becomes `stroke-width`, `in_` becomes `in`."""
    pairs = "".join(f' {name.rstrip("_").replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{pairs}>{_join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a gradient, filter or clip and returns the reference to it."""
    content = _join(children)
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _definitions_used_by(markup):
    names = set(re.findall(r"url\(#(\w+)\)", markup))
    return names.union(*(_definitions_used_by(_definitions[name]) for name in names))


def document(size, *children):
    body = _join(children)
    used = element("defs", (_definitions[name] for name in sorted(_definitions_used_by(body))))
    return element("svg", used, body, xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {size[0]} {size[1]}",
                   stroke_linecap="round", stroke_linejoin="round", color_interpolation_filters="sRGB")


def group(*children, **style):
    return element("g", *children, **style)


def at(x, y, *children, scale=1, turn=0, **style):
    """Places a drawing. `scale` is a number or an (x, y) pair, `turn` is in degrees clockwise."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(*children, transform=f"translate({x} {y}) rotate({turn}) scale({scale_x} {scale_y})", **style)


def paired(*children):
    """A drawing together with its mirror image about x = 0."""
    half = _join(children)
    return half + at(0, 0, half, scale=(-1, 1))


def around(count, *children, start=0):
    """Copies of a drawing turned evenly about the origin."""
    part = _join(children)
    return _join(at(0, 0, part, turn=start + 360 * i / count) for i in range(count))


def clipped(outline, *children):
    return group(*children, clip_path=define("clipPath", outline))


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    return path(outline, "none", stroke=colour, stroke_width=width, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ring(x, y, radius, colour, width, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def oval(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def box(x, y, width, height, fill, corner=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **style)


def text(x, y, words, size, fill, anchor="middle", font=TITLE_FONT, **style):
    return element("text", escape(words), x=x, y=y, font_size=size, fill=fill, text_anchor=anchor, font_family=font,
                   font_weight="bold", **style)


def _stops(stops):
    """A stop is a colour (spaced evenly), or (offset, colour), or (offset, colour, opacity)."""
    for i, stop in enumerate(stops):
        offset, colour, opacity = (i / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def linear(*stops, start=(0, 0), end=(0, 1)):
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def effect(*primitives, margin=0.5):
    """A filter that may draw `margin` of the drawing's size beyond it."""
    return define("filter", *primitives, x=-margin, y=-margin, width=1 + 2 * margin, height=1 + 2 * margin)


def blur(amount, margin=0.5):
    return effect(element("feGaussianBlur", stdDeviation=amount), margin=margin)
