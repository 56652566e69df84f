"""What hair is sculpted from, and its picture.

A place on the head is (azimuth, drop, lift): degrees from the nose towards the figure's left, degrees down from
the crown (past 90 the hair falls, 0.007 units a degree), and units above the scalp.
"""
import numpy as np

from mesh import ball, grid, lathe, ramp, spline, tube
from paint import GOLD, PINK, WHITE, box, fill, gradient, line, mix, picture
from rig import AVATAR
from rotation import frame, unit

# Root, body, tips, and the ribbon or hat that goes with them.
COLOURS = {
    "Midnight": ("#2C2548", "#3F3666", "#6F5CC0", PINK),
    "Chestnut": ("#6E3B2B", "#9A5A3A", "#DB9450", "#19C9A7"),
    "Blonde": ("#E3A552", "#FCCF78", "#FFF0C4", "#6C3FE8"),
    "Candy": ("#F06AA8", "#FF9BC6", "#FFCFD8", "#7B52F0"),
    "Lilac": ("#8F78E6", "#B8A6FA", "#A9E4F5", "#FF5C9F"),
}
CENTRE = AVATAR.head_centre
RIBBON, PALE, GILT = (0.75, 0.08), (0.75, 0.25), (0.75, 0.42)
_CURL = np.array([0.75, 0.75])
_STRANDS = 95 / 256


def hair_picture(root, body, tips, ribbon):
    """One lock, root at the top, with a band of shine; beside it are the accessories' colours and a curl."""
    edge, shine = mix(root, "#2A1040", 0.35), mix(mix(body, tips, 0.7), WHITE, 0.24)
    shapes = gradient("hair", (0, root), (0.25, body), (0.6, body), (1, tips)) + box(0, 0, 128, 256, "url(#hair)")
    shapes += box(0, 62, 104, 22, shine, 0, 0.16) + box(0, 67, 104, 12, shine, 0, 0.2)
    shapes += fill("M4 71Q24 64 47 64Q70 64 91 71Q82 77 68 77L62 85L55 78L44 90L35 78Q14 78 4 71Z", shine, 0.7)
    for width, opacity in ((26, 0.1), (14, 0.16), (5, 0.35)):
        shapes += line("M0 0V256M95 0V256", edge, width, opacity)
    shapes += line("M30 104V190M64 120V226", edge, 2, 0.2)
    shapes += "".join(box(128, 43 * i, 128, 43, colour) for i, colour in enumerate((ribbon, WHITE, GOLD)))
    spiral = "M192 192a6 6 0 0 1 12 0a13 13 0 0 1 -26 0a20 20 0 0 1 40 0a27 27 0 0 1 -27 27"
    shapes += (
        box(128, 128, 128, 128, body)
        + line(spiral, mix(body, tips, 0.7), 9, 0.4)
        + line("M170 180a26 26 0 0 1 22 -12", shine, 5, 0.5)
    )
    return picture(256, 256, shapes)


def _strand_uv(across, along):
    return np.stack(np.broadcast_arrays(0.005 + across * (_STRANDS - 0.005), np.clip(along, 0.01, 0.99)), -1)


def _along(drop, tip):
    """The shine circles the head at one height; below it the picture stretches to the tips."""
    return np.interp(drop, [0, 70, max(tip, 140)], [0, 0.39, 1])


class Scalp:
    """The surface the hair lies on; `fall` is its girth below the temples, as (drop, share)."""

    def __init__(self, far, fall=((106, 0.98), (120, 0.9), (134, 0.74), (146, 0.52))):
        self.far = far
        self._fall = np.array([(90, 1), *fall]).T

    def at(self, azimuth, drop, lift=0):
        azimuth, drop, lift = np.broadcast_arrays(np.radians(azimuth), np.asarray(drop, float), lift)
        polar = np.radians(np.minimum(drop, 90))
        girth = np.sin(polar) * np.interp(drop, *self._fall)
        out = lift * np.sin(polar)
        y = (0.44 + lift) * np.cos(polar) - np.maximum(drop - 90, 0) * 0.007
        return CENTRE + np.stack(
            [(0.432 * girth + out) * np.sin(azimuth), y, (0.405 * girth + out) * np.cos(azimuth)], -1
        )

    def shell(self, hem, points=14, ridge=0.028, locks=14):
        """The hair's mass, ridged into locks. `hem` is its drop by azimuth; each lock's tip passes it by `points`."""
        locks = 7 if self.far else locks
        column = np.arange(2 * locks + 1)
        azimuth, crest = column * 180 / locks, column % 2
        length = np.interp(180 - np.abs(azimuth - 180), *np.array(hem).T)
        length = length + crest * points * (length > 90)
        longest = length.max()
        rows = [0, 26, 52, 78, 106] if self.far else [0, 18, 36, 54, 72, 90, 106, 120]
        rows += list(np.linspace(rows[-1], longest, 2 if self.far or longest < 142 else 3 if longest < 160 else 4)[1:])
        drop = np.minimum(np.array(rows)[:, None], length)
        lift = 0.025 if self.far else crest * ridge * ramp(drop, -10, 50)
        outside = self.at(azimuth, drop, lift)
        # The hem folds back to the nape, so the hair has an inside.
        lining = self.at(azimuth, np.minimum(length - 6, 126), -0.14)
        uvs = _strand_uv(np.abs(column / 2 % 2 - 1), _along(drop, longest))
        mass = self.finish(grid(outside, uvs), 0.55)
        inside = self.finish(grid(np.array([outside[-1], lining]), uvs[-1]), 0).shade(0.68)
        return [mass, inside.without(inside.positions[:, 1] > CENTRE[1] + (-0.05 if self.far else 0.05))]

    def lock(self, path, width, thick=0.034, blunt=0.0, free=3):
        """A lock lying along places on the head. `blunt` widens its tip; its last `free` rings get an underside."""
        count = 5 if self.far else 8
        t = 1 - np.linspace(1, 0, count) ** 1.25
        places = spline(path, 101)[np.round(t * 100).astype(int)]
        centres = self.at(*places.T)
        half = (
            width
            / 2
            * np.interp(
                t, [0, 0.35, 0.6, 0.8, 0.92, 1], [0.3, 0.92, 1, 0.78 + 0.22 * blunt, 0.42 + 0.55 * blunt, 0.7 * blunt]
            )[:, None]
        )
        along = unit(np.gradient(centres, axis=0))
        across = unit(np.cross(_outward(centres), along))
        out = np.cross(along, across)
        sunk = centres - out * (half**2 / 0.8 - (0.018 if self.far else 0))
        crest = centres + out * thick * half / (width / 2)
        points = np.stack([sunk - across * half, crest, sunk + across * half], 1)
        uvs = _strand_uv(np.array([0, 0.5, 1]), _along(places[:, 1:2], places[-1, 1]))
        top = self.finish(grid(points, uvs), 0.55)
        if self.far:
            return [top]
        underside = points[-free:, ::-2]
        if free > 3:
            # A keel fills the gap between a hanging lock and the cheek.
            underside = np.stack([points[:, 2], centres - out * half * 0.9, points[:, 0]], 1)[-free:]
        return [top, self.finish(grid(underside, uvs[-free:, : underside.shape[1]]), 0).shade(0.82)]

    def tail(self, path, flat=0.8, facing=(0, 0, 1), sides=6, count=8):
        """A free bunch of hair through points (x, y, z, radius)."""
        sides, count = (3 if sides < 6 else 4, min(count, 5)) if self.far else (sides, count)
        bunch = tube(path, sides, count, flat, facing)
        stripe = np.abs(np.round(bunch.uvs[:, 0] * sides) / 2 % 2 - 1)
        bunch.uvs = _strand_uv(stripe, 0.08 + 0.92 * bunch.uvs[:, 1])
        return [self.finish(bunch, 0)]

    def puff(self, centre, radius, sides=8, rows=5):
        sides, rows = (5, 3) if self.far else (sides, rows)
        bun = ball(radius, sides, rows)
        column, row = np.meshgrid(np.arange(sides + 1), np.linspace(0.08, 0.7, rows + 1))
        bun.uvs = _strand_uv(np.abs(column / 2 % 2 - 1), row).reshape(-1, 2)
        return bun.move(centre).bind("Head")

    def curl(self, azimuth, drop, radius):
        """A round tuft with a spiral painted on it."""
        place = self.at(azimuth, drop, -0.025)
        dome = lathe(
            [(radius * y, radius * r, radius * r) for y, r in ((0.72, 0), (0.55, 0.6), (0.1, 1), (-0.5, 0.95))], 7
        )
        dome.paint(_CURL + dome.positions[:, ::2] / radius * 0.19).shade(np.repeat([1, 1, 0.94, 0.72], 8))
        dome.soften(dome.positions, 1).turn(frame(place - CENTRE, (0.3, 0.2, 1)))
        return dome.soften(place - CENTRE, 0.3).move(place).bind("Head")

    @staticmethod
    def finish(mesh, softness):
        """Whatever hangs low behind the ears, or stands well off the head, swings with the Hair joint."""
        x, y, z = mesh.positions.T
        loose = np.maximum(ramp(y, 1.6, 1.0), ramp(np.hypot(x, z), 0.5, 0.8) * ramp(y, 2.05, 1.6)) * ramp(z, 0.2, 0.05)
        return mesh.soften(_outward(mesh.positions), softness).bind("Head").bind("Hair", loose)


def _outward(points):
    offset = points - CENTRE
    offset[:, 1] = np.maximum(offset[:, 1], offset[:, 1] * 0.15)
    return unit(offset)
