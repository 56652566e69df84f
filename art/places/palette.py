"""Colours, and the paints that spread them over a mesh. Numbers are linear RGB, texts are sRGB."""
import numpy as np

INK, PRIMARY, PINK, MINT, GOLD = "#231942", "#6C3FE8", "#FF4F9A", "#19C9A7", "#FFC53D"
WHITE, CREAM, LILAC, ROSE, PEACH = "#FFFFFF", "#FFF1E2", "#B9A2F5", "#FFA6C9", "#FFB98F"
AQUA, SKY, PLUM, IRON, WOOD = "#8FE8D6", "#7CC4FF", "#4B2F8F", "#43337C", "#D9966A"
LAMPLIGHT, BULB = "#FFC270", "#FFF3CF"
FESTIVE = [PINK, GOLD, MINT, WHITE, PRIMARY, SKY]


def linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def rgb(colour):
    if isinstance(colour, str):
        return linear(np.array([int(colour[i:i + 2], 16) for i in (1, 3, 5)]) / 255)
    return np.asarray(colour, float)


def mix(a, b, amount):
    amount = np.clip(amount, 0, 1)[..., None]
    return rgb(a) * (1 - amount) + rgb(b) * amount


def ramp(values, stops):
    """Looks values up in a {value: colour} gradient."""
    colours = np.array([rgb(colour) for colour in stops.values()])
    return np.stack([np.interp(values, list(stops), colours[:, channel]) for channel in range(3)], -1)


def _spread(values, colours):
    return ramp(values, dict(zip(np.linspace(values.min(), values.max() + 1e-6, len(colours)), colours)))


def rising(*colours):
    """A paint that runs through the colours from a mesh's bottom to its top."""
    return lambda points: _spread(points[:, 1], colours)


def across(*colours):
    """A paint that runs through the colours from a mesh's left to its right."""
    return lambda points: _spread(points[:, 0], colours)


def radiating(*colours):
    """A paint that runs through the colours from a mesh's middle to its rim."""
    return lambda points: _spread(np.linalg.norm(points - points.mean(0), axis=1), colours)
