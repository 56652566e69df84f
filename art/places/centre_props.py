"""The community centre's event props. Each is a model of its own, with its origin at the lobby's marker of the same
name (see lobby/centre.py), so that the app can show, hide, scale or turn it by itself.

The glowing props are made of additive sprites only, the painted ones of the sign atlas only: one or two draws each.
"""
import numpy as np

import atlas
import graphics
import props
from lobby.centre import BOARD_SIZE, BOARDS, DOME, PRIZE, RING, RING_RADIUS, SIGN, TURNING_SIGN
from palette import AQUA, BULB, CREAM, GOLD, LAMPLIGHT, LILAC, MINT, PINK, PRIMARY, ROSE, WHITE, mix, rgb, rising
from place import Daylight, Place
from shapes import (Mesh, ball, band, box, circle, cushion, cylinder, flat, gem, join, lathe, panel, plate, rounded,
                    sheet, slab, star, tube)

HOLO, HOLO_PINK, HOLO_VIOLET = "#7FF6FF", "#FF8AD8", "#A88BFF"
# The painted props' own small atlas, so that none of them carries the lobby's.
PICTURES = atlas.Atlas((1024, 512), {
    "shop": graphics.lettering("POINTS SHOP", "#C81E6C", WHITE, GOLD, 560, 144),
    "gift": graphics.gift_medallion(),
    "white": graphics.white(),
})


def _prop(lights=()):
    place = Place(Daylight(sky=(0.62, 0.52, 0.8), ground=(0.42, 0.3, 0.52)))
    for light in lights:
        place.light(*light)
    return place


def _ribbon(place, rows, colour, strength, sprite="line"):
    """A glow between two rows of points, the sprite's middle running along them."""
    rows = np.asarray(rows, float)
    count = rows.shape[1]
    uvs = np.vstack([np.tile((0.5, 1.0), (count, 1)), np.tile((0.5, 0.0), (count, 1))])
    if sprite == "fade":
        uvs[:, 1] = 1 - uvs[:, 1]  # brightest along the first row
    mesh = sheet(rows)
    place.glow(Mesh(mesh.points, mesh.triangles), colour, strength, sprite, uvs)


def _circle_line(place, radius, y, width, colour, strength, count=48):
    angles = np.radians(np.arange(count + 1) * 360 / count)
    points = np.stack([radius * np.sin(angles), np.zeros_like(angles), radius * np.cos(angles)], 1)
    _ribbon(place, [points + (0, y - width / 2, 0), points + (0, y + width / 2, 0)], colour, strength)


def _onto_signs(place):
    """Moves every painted piece onto the sign atlas's white cell, so that a prop needs one material besides glow."""
    white = PICTURES.uvs("white", np.array([0.5, 0.5]))
    place.pictures["Signs"] = PICTURES.image
    for piece in place.pieces:
        if piece.material == "Plain":
            piece.material = piece.node = "Signs"
            piece.uvs = np.tile(white, (len(piece.mesh.points), 1))


def ring():
    """The band of light that the letters float in: two lines and a faint wash, with an emitter at each joint."""
    place = _prop()
    for y, colour in ((-0.36, HOLO), (0.36, HOLO_PINK)):
        _circle_line(place, RING_RADIUS, y, 0.16, colour, 0.55)
    _circle_line(place, RING_RADIUS * 0.995, 0, 0.78, HOLO_VIOLET, 0.1)
    for bearing in range(-90, 270, 60):
        angle = np.radians(bearing)
        point = (RING_RADIUS * np.sin(angle), 0, RING_RADIUS * np.cos(angle))
        place.halo(point, 0.75, HOLO, 0.9)
        place.glow(panel(0.34, 0.34).yaw(bearing).move(*point), WHITE, 0.8, "sparkle")
    return place


def dome():
    """The hologram over the dome: meridians, rings, a wash that fades upwards and a ring of light at its foot."""
    place = _prop()
    profile = np.array([(1, 0), (0.97, 0.2), (0.88, 0.42), (0.72, 0.64), (0.5, 0.83), (0.26, 0.95), (0.05, 1)]) * 3.75
    for meridian in range(16):
        angle = np.radians(meridian * 360 / 16)
        outwards, side = np.array([np.sin(angle), 0, np.cos(angle)]), np.array([np.cos(angle), 0, -np.sin(angle)])
        points = np.array([outwards * r + (0, y, 0) for r, y in profile])
        _ribbon(place, [points - side * 0.07, points + side * 0.07], HOLO if meridian % 2 else HOLO_VIOLET, 0.5)
    for r, y in profile[1:5]:
        _circle_line(place, r, y, 0.12, HOLO_PINK, 0.45, 40)
    shell = lathe(profile * 1.002, 28)
    heights = np.repeat(np.linspace(0, 1, len(profile)), 28)
    place.glow(shell, HOLO_VIOLET, 0.22, "fade", np.stack([np.full_like(heights, 0.5), heights], 1))
    foot = band(circle(3.2, 28), circle(4.6, 28))
    place.glow(foot.lay(0.05), HOLO, 0.6, "ring", foot.points[:, :2] / 9.2 + 0.5)
    place.halo((0, 3.9, 0), 1.6, WHITE, 0.9)
    return place


def sign():
    """The marquee that names the shop, hung on the gable."""
    place = _prop([((0, 0, 1.2), LAMPLIGHT, 1.6, 3.5)])
    props.signboard(place, "shop", 3.0, 0.77, 0, 0.1, pictures=PICTURES)
    place.solid(slab(rounded(3.56, 1.2, 0.5, 6), 0.12).move(0, 0, -0.05), "#C81E6C", 0.25)
    bulbs = [(x, y, 0.0) for x in np.linspace(-1.58, 1.58, 11) for y in (-0.54, 0.54)]
    bulbs += [(x, y, 0.0) for x in (-1.7, 1.7) for y in (-0.18, 0.18)]
    props.bulbs(place, bulbs, 0.06)
    _onto_signs(place)
    return place


def turning_sign():
    """A round medallion, alike from both sides, that turns above the sign."""
    place = _prop()
    for yaw in (0, 180):
        with place.at(yaw=yaw):
            place.sign("gift", 0.92, z=0.065, outline=plate(circle(0.46, 24)), pictures=PICTURES)
    place.solid(tube(circle(0.48, 24), 0.06, 6, closed=True), GOLD, 0.55)
    place.solid(lathe([(0.07, 0), (0.06, 0.08)], 6).move(y=0.52) + gem(star(0.14), 0.06).move(y=0.72), GOLD, 0.6)
    place.solid(cylinder(0.05, 0.2, 6).move(y=-0.66), GOLD, 0.5)
    for yaw in (0, 180):
        place.glow(panel(1.5, 1.5).move(z=0.09).yaw(yaw), PINK, 0.25)
    _onto_signs(place)
    return place


def prize():
    """A gift on a cushion of light, with a spotlight's cone from the lamp above."""
    place = _prop([((0, 3, 1.5), BULB, 2.2, 6)])
    box_colour = rising("#C81E6C", PINK, ROSE)
    place.solid(cushion(0.9, 0.7, 0.9, 10).move(y=0.08), box_colour, 0.25)
    place.solid(cushion(1.04, 0.22, 1.04, 10).move(y=0.72), rising(PINK, ROSE), 0.3)
    for yaw in (0, 90):
        place.solid(box(0.16, 0.72, 0.96, 0.5).move(y=0.06).yaw(yaw), GOLD, 0.4)
        place.solid(box(0.18, 0.24, 1.08, 0.5).move(y=0.71).yaw(yaw), GOLD, 0.4)
    for side in (-1, 1):
        loop = tube([(0, 0.94), (side * 0.24, 1.2), (side * 0.42, 1.12), (side * 0.2, 0.96), (0, 0.94)], 0.06, 6)
        place.solid(loop, GOLD, 0.45)
    place.solid(ball(0.09, 8).move(y=0.96), GOLD, 0.5)
    place.solid(gem(star(0.2), 0.07).move(0.34, 1.28, 0.2), GOLD, 0.7)
    place.solid(gem(star(0.13), 0.05).move(-0.38, 1.1, -0.1), mix(GOLD, WHITE, 0.3), 0.7)
    for bearing in range(0, 180, 30):
        facing = (np.sin(np.radians(bearing)), 0, np.cos(np.radians(bearing)))
        props.beam(place, (0, 4.45, 0), (0, -0.05, 0), 2.4, mix(LAMPLIGHT, BULB, 0.6), 0.055, (facing,))
    pool = panel(2.6, 2.6).lay(0.01)
    place.glow(pool, LAMPLIGHT, 0.5)
    place.halo((0, 0.55, 0), 2.2, PINK, 0.45)
    return place


def board():
    """The frame of light about an info board, and the beam that rises to it from the projector below."""
    place = _prop()
    width, height = BOARD_SIZE
    x, y = width / 2 + 0.04, height / 2 + 0.04
    corners = [(-x, -y), (x, -y), (x, y), (-x, y), (-x, -y)]
    for (ax, ay), (bx, by) in zip(corners, corners[1:]):
        along = np.array([bx - ax, by - ay]) / np.hypot(bx - ax, by - ay)
        across = np.array([-along[1], along[0]]) * 0.07
        rows = [[(ax - across[0], ay - across[1], 0.02), (bx - across[0], by - across[1], 0.02)],
                [(ax + across[0], ay + across[1], 0.02), (bx + across[0], by + across[1], 0.02)]]
        _ribbon(place, rows, HOLO if ay == by else HOLO_VIOLET, 0.7)
    for cx, cy in corners[:4]:
        place.glow(panel(0.3, 0.3).move(cx, cy, 0.04), WHITE, 0.8, "sparkle")
    foot = BOARDS[0][0][1] - height / 2 - 0.345
    rows = [[(-0.68, -y - foot, 0), (0.68, -y - foot, 0)], [(-width / 2, -y, 0), (width / 2, -y, 0)]]
    _ribbon(place, rows, HOLO, 0.5, "fade")
    place.glow(panel(width, height).move(z=-0.03), HOLO_VIOLET, 0.12, "fade",
               [(0.5, 0.1), (0.5, 0.1), (0.5, 1), (0.5, 1)])
    return place


def build():
    return {"Centre/Ring": ring(), "Centre/Dome": dome(), "Centre/Sign": sign(), "Centre/TurningSign": turning_sign(),
            "Centre/Prize": prize(), "Centre/Board": board()}
