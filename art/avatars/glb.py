"""Writes binary glTF files that hold one skeleton, skinned meshes, markers and clips."""
import json
import struct

import numpy as np

from rig import INDEX, JOINTS, PARENTS

_COMPONENT = {"uint8": 5121, "uint16": 5123, "float32": 5126}
_SHAPE = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTICES, _INDICES = 34962, 34963


class Glb:
    def __init__(self, rig):
        self._data = bytearray()
        self._accessors = {}
        self._json = {
            "asset": {"version": "2.0", "generator": "Quovara art/avatars"},
            "scene": 0,
            "scenes": [{"nodes": [0]}],
        }
        for name in JOINTS:
            children = [INDEX[child] for child, parent in PARENTS.items() if parent == name]
            node = {"name": name, "translation": rig.offset(name).round(5).tolist()}
            self._add("nodes", {**node, "children": children} if children else node)
        inverse_binds = np.tile(np.eye(4), (len(JOINTS), 1, 1))
        inverse_binds[:, 3, :3] = [-rig.at[name] for name in JOINTS]
        self._add(
            "skins",
            {
                "joints": list(range(len(JOINTS))),
                "skeleton": 0,
                "inverseBindMatrices": self._accessor(inverse_binds.reshape(-1, 16)),
            },
        )

    def material(self, png=None):
        surface = {"metallicFactor": 0}
        if png:
            image = self._add("images", {"bufferView": self._view(png), "mimeType": "image/png"})
            surface["baseColorTexture"] = {"index": self._add("textures", {"source": image})}
        return self._add("materials", {"pbrMetallicRoughness": surface})

    def mesh(self, name, mesh, material):
        joints = np.argsort(-mesh.weights, axis=1, kind="stable")[:, :4]
        weights = np.take_along_axis(mesh.weights, joints, 1)
        weights[:, 2:] = 0
        weights[weights < 1e-3] = 0
        attributes = {
            "POSITION": self._accessor(mesh.positions, target=_VERTICES, bounds=True),
            "NORMAL": self._accessor(mesh.normals, target=_VERTICES),
            "TEXCOORD_0": self._accessor(mesh.uvs, target=_VERTICES),
            "COLOR_0": self._accessor(shade_colours(mesh.shades) ** 2.2, target=_VERTICES),
            "JOINTS_0": self._accessor(joints * (weights > 0), "uint8", _VERTICES),
            "WEIGHTS_0": self._accessor(weights / weights.sum(1, keepdims=True), target=_VERTICES),
        }
        indices = self._accessor(mesh.triangles.ravel(), "uint16", _INDICES)
        primitive = {"attributes": attributes, "indices": indices, "material": material}
        self._root({"name": name, "skin": 0, "mesh": self._add("meshes", {"name": name, "primitives": [primitive]})})

    def marker(self, name, position):
        self._root({"name": name, "translation": list(position)})

    def animation(self, name, tracks, extras):
        """`tracks` maps (joint, "rotation" or "translation") to (times, values)."""
        samplers = [
            {"input": self._accessor(times, bounds=True), "output": self._accessor(values)}
            for times, values in tracks.values()
        ]
        channels = [
            {"sampler": i, "target": {"node": INDEX[joint], "path": path}} for i, (joint, path) in enumerate(tracks)
        ]
        self._add("animations", {"name": name, "samplers": samplers, "channels": channels, "extras": extras})

    def bytes(self):
        text = json.dumps({**self._json, "buffers": [{"byteLength": len(self._data)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._data), b"BIN") + self._data
        )
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add(self, kind, item):
        self._json.setdefault(kind, []).append(item)
        return len(self._json[kind]) - 1

    def _root(self, node):
        self._json["scenes"][0]["nodes"].append(self._add("nodes", node))

    def _view(self, data, target=None):
        view = {"buffer": 0, "byteOffset": len(self._data), "byteLength": len(data)}
        self._data += data + bytes(-len(data) % 4)
        return self._add("bufferViews", {**view, "target": target} if target else view)

    def _accessor(self, values, dtype="float32", target=None, bounds=False):
        values = np.asarray(values).astype(dtype).reshape(len(values), -1)
        key = values.tobytes(), values.shape, target, bounds
        if key not in self._accessors:
            accessor = {
                "bufferView": self._view(key[0], target),
                "componentType": _COMPONENT[dtype],
                "count": len(values),
                "type": _SHAPE[values.shape[1]],
            }
            if bounds:
                accessor.update(min=values.min(0).tolist(), max=values.max(0).tolist())
            self._accessors[key] = self._add("accessors", accessor)
        return self._accessors[key]


def shade_colours(shades):
    """Painted-in shadow as sRGB: it leans to rose, since grey would look like dirt."""
    return np.clip(shades, 0, 1)[:, None] ** np.array([0.8, 1.1, 0.9])
