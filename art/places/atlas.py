"""The two shared textures: signs and posters, and the sprites that glow."""
import numpy as np
from PIL import Image

import graphics
from palette import CREAM, GOLD, INK, MINT, PINK, PLUM, PRIMARY, WHITE


class Atlas:
    """Packs pictures into shelves, each with a margin of its own edge so that mipmaps do not bleed."""
    MARGIN = 8

    def __init__(self, size, pictures):
        self.image, self._cells = Image.new("RGB", size), {}
        x = y = shelf = 0
        for name, picture in sorted(pictures.items(), key=lambda entry: -entry[1].height):
            padded = Image.fromarray(np.pad(np.array(picture), [(self.MARGIN,) * 2] * 2 + [(0, 0)], "edge"))
            if x + padded.width > size[0]:
                x, y, shelf = 0, y + shelf, 0
            if y + padded.height > size[1]:
                raise ValueError(f"No room in the atlas for {name}")
            self.image.paste(padded, (x, y))
            self._cells[name] = np.array([x, y]) + self.MARGIN, np.array(picture.size)
            x, shelf = x + padded.width, max(shelf, padded.height)

    def aspect(self, name):
        width, height = self._cells[name][1]
        return width / height

    def uvs(self, name, uvs):
        corner, size = self._cells[name]
        return (corner + uvs * size) / self.image.size


def _glow_sprites():
    x, y = np.meshgrid(*[np.linspace(-1, 1, 112)] * 2)
    radius = np.hypot(x, y)
    fade = np.clip(1 - radius, 0, 1)
    sprites = {
        "halo": fade ** 1.7,
        "ring": np.clip(1 - np.abs(radius - 0.68) / 0.32, 0, 1) ** 2,
        "beam": np.clip(1 - (2 * x / (1.04 - y)) ** 2, 0, 1) * ((y + 1) / 2) ** 0.9,
        "sparkle": np.clip(1.25 - np.abs(x) ** 0.5 - np.abs(y) ** 0.5, 0, 1) * fade ** 0.4 * 1.6 + fade ** 3 * 0.4,
        # Across v: a soft line along the middle, and a wash that fades from v = 0 to v = 1.
        "line": np.exp(-(y / 0.22) ** 2) + np.exp(-(y / 0.06) ** 2) * 0.6,
        "fade": ((1 - y) / 2) ** 1.6,
    }
    return {name: Image.fromarray((value.clip(0, 1) * 255).astype("uint8")).convert("RGB")
            for name, value in sprites.items()}


GLOWS = Atlas((384, 256), _glow_sprites())
SIGNS = Atlas((2048, 1280), {
    "festival": graphics.festival_screen(),
    "hall": graphics.hall_screen(),
    "chart": graphics.star_chart(),
    **{f"poster{number}": graphics.poster(number) for number in range(4)},
    "quovara": graphics.lettering("QUOVARA", PLUM, WHITE, PINK, 624, 144),
    "cafe": graphics.lettering("Encore Café", "#0E7F6E", CREAM, GOLD, 496, 112),
    "centre": graphics.lettering("Community Centre", PRIMARY, WHITE, GOLD, 688, 112),
    "chat": graphics.lettering("Chat Party", "#C81E6C", WHITE, GOLD, 448, 112),
    "zone": graphics.lettering("STREAMING ZONE", INK, "#9CFFEA", MINT, 688, 112),
    "lobby": graphics.lettering("To the Lobby", "#0E7F6E", WHITE, GOLD),
    "info": graphics.lettering("Party Info", PRIMARY, WHITE, GOLD),
    **{name: graphics.lettering(name, colour, CREAM, CREAM) for name, colour in {
        "Records": PLUM, "Light Sticks": "#C81E6C", "Photo Booth": PRIMARY, "Flowers": "#0E7F6E",
        "Karaoke": "#2F56B8", "Sweets": "#D9486F", "Merch": "#B85A1E", "Arcade": PLUM,
        "Fan Mail": "#2F56B8", "Plushies": PRIMARY}.items()},
})
