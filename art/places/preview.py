"""Renders a place as the app does: unlit, without multisampling, from behind a stand-in figure.

Usage: preview.py PLACE OUT.png X,Z,BEARING[,PITCH]...   (bearing 0 looks along -Z, 90 along +X)
"""
import io
import json
import struct
import sys

import moderngl
import numpy as np
from PIL import Image

from make import OUTPUT
from shapes import ball, polar, rotation

SIZE = (1280, 720)
CENTRE_PROPS = {"QuoviteCenterRing": "Ring", "QuoviteCenterDome": "Dome", "QuoviteCenterSign": "Sign",
                "QuoviteCenterTurningSign": "TurningSign", "QuoviteCenterPrize": "Prize",
                "QuoviteCenterHologramInfoBoard": "Board"}
VERTEX = """#version 330
uniform mat4 transform; in vec3 point; in vec3 colour; in vec2 uv; out vec3 tint; out vec2 at;
void main() { gl_Position = transform * vec4(point, 1); tint = pow(colour, vec3(1 / 2.2)); at = uv; }"""
FRAGMENT = """#version 330
uniform sampler2D picture; in vec3 tint; in vec2 at; out vec4 pixel;
void main() { pixel = vec4(tint * texture(picture, at).rgb, 1); }"""


def _turn(x, y, z, w):
    """The matrix of a unit quaternion."""
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def placed(position, turn=np.eye(3)):
    matrix = np.eye(4)
    matrix[:3, :3], matrix[:3, 3] = turn, position
    return matrix


class Renderer:
    def __init__(self):
        self.gl = moderngl.create_standalone_context(backend="egl")
        self.program = self.gl.program(vertex_shader=VERTEX, fragment_shader=FRAGMENT)
        self.target = self.gl.simple_framebuffer(SIZE)

    def upload(self, points, triangles, colours, uvs=None, picture=None, glows=False):
        vertices = np.hstack([points, colours, points[:, :2] if uvs is None else uvs]).astype("f4")
        layout = [(self.gl.buffer(vertices), "3f 3f 2f", "point", "colour", "uv")]
        picture = picture or Image.new("RGB", (1, 1), "white")
        texture = self.gl.texture(picture.size, 3, picture.tobytes())
        texture.build_mipmaps()
        return self.gl.vertex_array(self.program, layout, self.gl.buffer(triangles.astype("u4"))), texture, glows

    def load(self, name):
        """Returns a model's draws and its markers' matrices."""
        data = (OUTPUT / f"{name}.glb").read_bytes()
        length, = struct.unpack_from("<I", data, 12)
        root = json.loads(data[20:20 + length])

        def view(entry):
            span = root["bufferViews"][entry["bufferView"]]
            return data[28 + length + span["byteOffset"]:][:span["byteLength"]]

        def array(index):
            entry = root["accessors"][index]
            kind = {5123: "u2", 5125: "u4", 5126: "f4"}[entry["componentType"]]
            return np.frombuffer(view(entry), kind).reshape(entry["count"], -1)

        draws, markers = [], {}
        for node in root["nodes"]:
            if "mesh" not in node:
                markers[node["name"]] = placed(node["translation"], _turn(*node["rotation"]))
            elif not node["name"].startswith("Collider"):
                primitive = root["meshes"][node["mesh"]]["primitives"][0]
                columns = {key: array(index) for key, index in primitive["attributes"].items()}
                material = root["materials"][primitive["material"]]
                texture = material["pbrMetallicRoughness"].get("baseColorTexture")
                picture = texture and Image.open(io.BytesIO(view(root["images"][texture["index"]])))
                draws.append(
                    self.upload(columns["POSITION"], array(primitive["indices"]), columns["COLOR_0"][:, :3] / 65535,
                                columns.get("TEXCOORD_0"), picture, material["name"].startswith("Glow")))
        return draws, markers

    def render(self, items, eye, bearing, pitch):
        focal, near, far = 1 / np.tan(np.radians(20)), 0.1, 300
        lens = np.array([[focal * SIZE[1] / SIZE[0], 0, 0, 0], [0, focal, 0, 0],
                         [0, 0, (far + near) / (near - far), 2 * far * near / (near - far)], [0, 0, -1, 0]])
        camera = lens @ np.linalg.inv(placed(eye, rotation(1, -bearing) @ rotation(0, pitch)))
        self.target.depth_mask = True
        self.target.use()
        self.target.clear(0.2, 0.13, 0.4)
        self.gl.blend_func = moderngl.ONE, moderngl.ONE
        for (shape, texture, glows), matrix in sorted(items, key=lambda item: item[0][2]):
            self.gl.enable_only(moderngl.DEPTH_TEST | (moderngl.BLEND if glows else moderngl.CULL_FACE))
            self.target.depth_mask = not glows
            self.program["transform"].write((camera @ matrix).T.astype("f4").tobytes())
            texture.use()
            shape.render()
        return Image.frombytes("RGB", SIZE, self.target.read()).transpose(Image.FLIP_TOP_BOTTOM)


def main(name, output, *spots):
    renderer = Renderer()
    draws, markers = renderer.load(name)
    portal, _ = renderer.load("Portal")
    # What the lobby's scene shows at these markers while the community centre is open.
    centre = {marker: renderer.load("Centre/" + model)[0] for marker, model in CENTRE_PROPS.items()}
    doll = ball(0.42, 14).move(y=1.78) + ball(1, 14).scale(0.3, 0.72, 0.24).move(y=0.72)
    figure = renderer.upload(doll.points, doll.triangles, (doll.normals()[:, 1:2] * 0.3 + 0.5) * (0.9, 0.8, 0.9))
    items = [(draw, np.eye(4)) for draw in draws]
    for marker, matrix in markers.items():
        kind = marker.rstrip("0123456789")
        if kind == "Portal":
            items += [(draw, matrix) for draw in portal]
        elif kind in centre:
            items += [(draw, matrix) for draw in centre[kind]]
        elif kind in ("Fan", "Seat", "Talk", "View", "Walker", "Pelio", "Mirune"):
            items.append((figure, matrix))
    columns = min(2, len(spots))
    contact = Image.new("RGB", (SIZE[0] * columns, SIZE[1] * -(-len(spots) // columns)))
    for i, spot in enumerate(spots):
        x, z, bearing, pitch = [*map(float, spot.split(",")), -5][:4]
        shot = renderer.render(items + [(figure, placed((x, 0, z)))],
                               polar(bearing, -5, 2.3) + (x, 0, z), bearing, pitch)
        contact.paste(shot, (i % columns * SIZE[0], i // columns * SIZE[1]))
    contact.save(output)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
