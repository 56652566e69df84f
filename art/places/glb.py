"""Writes a baked place as binary glTF, merged into one mesh for each node."""
import io
import json
import struct
from collections import defaultdict

import numpy as np

import atlas
from shapes import join

COMPONENTS = {"uint16": 5123, "uint32": 5125, "float32": 5126}
KINDS = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}
VERTICES, INDICES, LINEAR, TRILINEAR, CLAMP = 34962, 34963, 9729, 9987, 33071
UNLIT = "KHR_materials_unlit"


class _Document:
    def __init__(self):
        self.lists, self.data, self.materials = defaultdict(list), bytearray(), {}

    def add(self, kind, **entry):
        self.lists[kind].append(entry)
        return len(self.lists[kind]) - 1

    def view(self, data, **traits):
        view = self.add("bufferViews", buffer=0, byteOffset=len(self.data), byteLength=len(data), **traits)
        self.data += data + bytes(-len(data) % 4)
        return view

    def accessor(self, array, target=VERTICES, **traits):
        return self.add("accessors", bufferView=self.view(array.tobytes(), target=target), count=len(array),
                        componentType=COMPONENTS[array.dtype.name], type=KINDS[array.shape[1]], **traits)

    def material(self, name, picture):
        if name not in self.materials:
            surface = {"metallicFactor": 0}
            if picture:
                png = io.BytesIO()
                picture.save(png, "PNG", optimize=True)
                image = self.add("images", bufferView=self.view(png.getvalue()), mimeType="image/png")
                sampler = self.add("samplers", magFilter=LINEAR, minFilter=TRILINEAR, wrapS=CLAMP, wrapT=CLAMP)
                surface["baseColorTexture"] = {"index": self.add("textures", source=image, sampler=sampler)}
            traits = {"alphaMode": "BLEND", "doubleSided": True} if name == "Glow" else {}
            self.materials[name] = self.add("materials", name=name, pbrMetallicRoughness=surface,
                                            extensions={UNLIT: {}}, **traits)
        return self.materials[name]

    def mesh_node(self, name, mesh, colours=None, uvs=None, **primitive):
        columns = [mesh.points.round(4)] + [column for column in (colours, uvs) if column is not None]
        kept, triangles = _weld(np.hstack(columns), mesh.triangles)
        points = columns[0][kept].astype("float32")
        attributes = {"POSITION": self.accessor(points, min=points.min(0).tolist(), max=points.max(0).tolist())}
        if colours is not None:
            rgba = np.hstack([colours[kept].clip(0, 1), np.ones((len(kept), 1))])
            attributes["COLOR_0"] = self.accessor((rgba * 65535).round().astype("uint16"), normalized=True)
        if uvs is not None:
            attributes["TEXCOORD_0"] = self.accessor(uvs[kept].astype("float32"))
        indices = self.accessor(triangles.reshape(-1, 1).astype("uint16" if len(kept) < 65535 else "uint32"), INDICES)
        primitives = [dict(attributes=attributes, indices=indices, **primitive)]
        self.add("nodes", name=name, mesh=self.add("meshes", name=name, primitives=primitives))

    def save(self, path):
        self.add("scenes", nodes=list(range(len(self.lists["nodes"]))))
        self.add("buffers", byteLength=len(self.data))
        root = dict(asset={"version": "2.0"}, extensionsUsed=[UNLIT], scene=0, **self.lists)
        text = json.dumps(root, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data),
                                                                              b"BIN") + self.data
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def _weld(vertices, triangles):
    """Merges equal vertices, keeping their order. Returns the rows to keep and the triangles that index them."""
    _, first, group = np.unique(vertices.round(4), axis=0, return_index=True, return_inverse=True)
    kept, triangles = np.unique(first[group][triangles], return_inverse=True)
    triangles = triangles.reshape(-1, 3)
    return kept, triangles[(triangles != np.roll(triangles, 1, 1)).all(1)]


def write(place, path):
    """Returns the number of triangles and of draws."""
    document, nodes = _Document(), defaultdict(list)
    for piece in place.pieces:
        nodes[piece.node].append(piece)
    pictures = {"Signs": atlas.SIGNS.image, "Glow": atlas.GLOWS.image, **place.pictures}
    for name, pieces in nodes.items():
        picture = pictures.get(pieces[0].material)
        document.mesh_node(name, join(piece.mesh for piece in pieces), np.vstack([piece.colours for piece in pieces]),
                           np.vstack([piece.uvs for piece in pieces]) if picture else None,
                           material=document.material(pieces[0].material, picture))
    for number, mesh in enumerate(place.colliders):
        document.mesh_node(f"Collider{number}", mesh)
    for name, position, yaw, size, pitch in place.markers:
        yaw, pitch = np.radians(yaw) / 2, np.radians(pitch) / 2
        # The turn about Y, after the tilt about the marker's own X.
        turn = [np.cos(yaw) * np.sin(pitch), np.sin(yaw) * np.cos(pitch), -np.sin(yaw) * np.sin(pitch),
                np.cos(yaw) * np.cos(pitch)]
        document.add("nodes", name=name, translation=position.round(4).tolist(), scale=size.round(4).tolist(),
                     rotation=(np.round(turn, 7) + 0.0).tolist())
    document.save(path)
    return sum(len(piece.mesh.triangles) for piece in place.pieces), len(nodes)
