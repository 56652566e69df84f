"""A small software renderer with the app's two-tone shading, for thumbnails, icons and contact sheets."""
import numpy as np
from PIL import Image

from glb import shade_colours
from mesh import ramp
from rotation import euler, unit

_LIGHT = unit((-0.35, 0.55, 0.76))
_SHADOW = np.array([0.84, 0.77, 0.88])
_RIM = np.array([1, 0.88, 1]) * 0.16
_SUPERSAMPLING = 2


def render(layers, skin, centre, span, size=256, yaw=0, pitch=4, distance=6):
    """Draws (mesh, picture) layers posed by `skin`, `span` units around `centre`. Layers with alpha must come last."""
    side = size * _SUPERSAMPLING
    view = euler(pitch) @ euler(yaw=yaw)
    depth = np.zeros(side * side)
    frame = np.zeros((side * side, 4))
    for mesh, picture in layers:
        matrices = np.einsum("vj,jab->vab", mesh.weights, skin)
        positions = (np.einsum("vab,vb->va", matrices[..., :3], mesh.positions) + matrices[..., 3] - centre) @ view.T
        normals = np.einsum("vab,vb->va", matrices[..., :3], mesh.normals) @ view.T
        nearness = distance / (distance - positions[:, 2])
        screen = (positions[:, :2] * nearness[:, None] * (1, -1) / span + 0.5) * side
        pixel, corners, blend, near = _rasterise(screen, nearness, mesh.triangles, side)
        seen = near > depth[pixel]
        pixel, corners, blend = pixel[seen], corners[seen], blend[seen]
        if picture.getextrema()[3][0] == 255:
            depth[pixel] = near[seen]
        values = np.einsum("pc,pcv->pv", blend, np.hstack([mesh.uvs, normals, shade_colours(mesh.shades)])[corners])
        texel = _sample(picture, values[:, :2])
        colour = _lit(texel[:, :3] * values[:, 5:], unit(values[:, 2:5]))
        alpha = texel[:, 3:]
        frame[pixel] = frame[pixel] * (1 - alpha) + np.hstack([colour, np.ones_like(alpha)]) * alpha
    pixels = (frame.reshape(side, side, 4).clip(0, 1) * 255).round().astype(np.uint8)
    return Image.fromarray(pixels).resize((size, size), Image.BICUBIC)


def _lit(colour, normals):
    light = ramp(normals @ _LIGHT, 0.1, 0.32)[:, None]
    rim = ramp(1 - normals[:, 2], 0.55, 0.95)[:, None]
    return colour * (_SHADOW + (1 - _SHADOW) * light) + rim * _RIM


def _rasterise(screen, nearness, triangles, side):
    """The nearest front-facing triangle of each covered pixel: (pixel, its corners, their weights, nearness)."""
    a, b, c = screen[triangles].transpose(1, 0, 2)
    area = _cross(b - a, c - a)
    low = np.ceil(screen[triangles].min(1) - 0.5).clip(0, side).astype(int)
    extent = (np.floor(screen[triangles].max(1) + 0.5).clip(0, side).astype(int) - low).clip(0)
    counts = extent.prod(1) * (area < -1e-9)
    which = np.repeat(np.arange(len(triangles)), counts)
    serial = np.arange(len(which)) - np.repeat(counts.cumsum() - counts, counts)
    xy = low[which] + np.column_stack(np.divmod(serial, extent[which, 0])[::-1])
    offset = xy + 0.5 - a[which]
    second, third = _cross(offset, (c - a)[which]) / area[which], _cross((b - a)[which], offset) / area[which]
    blend = np.column_stack([1 - second - third, second, third])
    inside = (blend > -1e-9).all(1)
    corners, pixel = triangles[which[inside]], xy[inside] @ (1, side)
    blend = blend[inside] * nearness[corners]
    near = blend.sum(1)
    order = np.lexsort((-near, pixel))
    front = order[np.unique(pixel[order], return_index=True)[1]]
    return pixel[front], corners[front], blend[front] / near[front, None], near[front]


def _cross(a, b):
    return a[:, 0] * b[:, 1] - a[:, 1] * b[:, 0]


def _sample(picture, uvs):
    texels = np.asarray(picture)
    at = (uvs * picture.size - 0.5).clip(0, np.array(picture.size) - 1.001)
    (x, y), (fx, fy) = at.astype(int).T, (at % 1).T[..., None]
    return (
        (texels[y, x] * (1 - fx) + texels[y, x + 1] * fx) * (1 - fy)
        + (texels[y + 1, x] * (1 - fx) + texels[y + 1, x + 1] * fx) * fy
    ) / 255
