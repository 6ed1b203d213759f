"""Writes node trees, skins and clips as binary glTF.

Callers work in the game's left-handed space. The writer mirrors x, so the files are standard, and the game's loader
mirrors them back.
"""

import json
import struct
from dataclasses import dataclass, field

import numpy as np

from kit.mesh import Mesh
from kit.space import matrix, rgba

MIRRORS = {"translation": np.array([-1, 1, 1]), "rotation": np.array([1, -1, -1, 1]), "scale": np.ones(3)}
MIRROR_MATRIX = np.diag([-1.0, 1, 1, 1])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
WEIGHTS_PER_VERTEX = 4


@dataclass(frozen=True)
class Material:
    """A file of this name in content/materials, if there is one, says how it is drawn."""
    name: str
    texture: str = None
    colour: str = "#FFFFFF"
    alpha: str = "OPAQUE"
    two_sided: bool = False


PLAIN = Material("Plain")


@dataclass
class Node:
    """`mesh` is a Mesh drawn with `material`, or a {Material: Mesh} table.

    A mesh with weights is skinned to the nodes that its weights name, and is given in the model's space at rest.
    """
    name: str
    mesh: object = None
    material: Material = PLAIN
    position: tuple = (0, 0, 0)
    rotation: tuple = (0, 0, 0, 1)
    scale: tuple = (1, 1, 1)
    children: list = field(default_factory=list)


@dataclass
class Clip:
    """`tracks` maps (node name, "translation" | "rotation" | "scale") to (seconds, local values).

    `wrap` is "once", "loop" or "hold".
    """
    name: str
    tracks: dict
    wrap: str = "once"


def write_model(out, name, nodes, clips=()):
    """Writes models/<name>.glb from a root node or a list of them."""
    document = _Document("../" * (name.count("/") + 1) + "textures/")
    document.add_scene([nodes] if isinstance(nodes, Node) else nodes)
    for clip in clips:
        document.add_clip(clip)
    path = out / "models" / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(document.encode())


def write_mesh(out, name, mesh, material=PLAIN):
    """Writes a model that is a single mesh."""
    write_model(out, name, Node(name.rpartition("/")[2], mesh, material))


class _Document:
    def __init__(self, texture_folder):
        self._texture_folder = texture_folder
        self._json = {"asset": {"version": "2.0", "generator": "Dashmere art kit"}, "scene": 0}
        self._buffer = bytearray()
        self._materials = {}
        self._node_indices = {}
        self._rest_matrices = {}
        self._accessors = {}

    def add_scene(self, roots):
        drawn = []
        self._add("scenes", {"nodes": [self._add_node(root, np.identity(4), drawn) for root in roots]})
        for entry, node in drawn:
            parts = {node.material: node.mesh} if isinstance(node.mesh, Mesh) else node.mesh
            named = {joint for mesh in parts.values() for joint in mesh.weights}
            joints = sorted(named, key=self._node_indices.__getitem__)
            primitives = [self._primitive(mesh, material, joints) for material, mesh in parts.items()]
            entry["mesh"] = self._add("meshes", {"name": node.name, "primitives": primitives})
            if joints:
                entry["skin"] = self._add_skin(joints)

    def add_clip(self, clip):
        samplers, channels = [], []
        for (node, path), (seconds, values) in clip.tracks.items():
            channels.append({"sampler": len(samplers), "target": {"node": self._node_indices[node], "path": path}})
            samplers.append({"input": self._accessor(seconds, "float32", bounded=True),
                             "output": self._accessor(np.asarray(values) * MIRRORS[path], "float32")})
        self._add("animations",
                  {"name": clip.name, "samplers": samplers, "channels": channels, "extras": {"wrap": clip.wrap}})

    def encode(self):
        if self._buffer:
            self._json["buffers"] = [{"byteLength": len(self._buffer)}]
        text = json.dumps(self._json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        if self._buffer:
            chunks += struct.pack("<I4s", len(self._buffer), b"BIN\0") + self._buffer
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add(self, table, entry):
        self._json.setdefault(table, []).append(entry)
        return len(self._json[table]) - 1

    def _add_node(self, node, parent_matrix, drawn):
        entry = {"name": node.name}
        for path, value in (("translation", node.position), ("rotation", node.rotation), ("scale", node.scale)):
            entry[path] = (np.asarray(value, float) * MIRRORS[path] + 0.0).tolist()
        index = self._node_indices[node.name] = self._add("nodes", entry)
        rest = self._rest_matrices[node.name] = parent_matrix @ matrix(node.position, node.rotation, node.scale)
        if node.mesh is not None:
            drawn.append((entry, node))
        if node.children:
            entry["children"] = [self._add_node(child, rest, drawn) for child in node.children]
        return index

    def _add_skin(self, joints):
        inverses = [(MIRROR_MATRIX @ np.linalg.inv(self._rest_matrices[joint]) @ MIRROR_MATRIX).T for joint in joints]
        return self._add("skins", {"joints": [self._node_indices[joint] for joint in joints],
                                   "inverseBindMatrices": self._accessor(inverses, "float32")})

    def _primitive(self, mesh, material, joints):
        columns = [mesh.positions * MIRRORS["translation"], np.clip(mesh.colours, 0, 1), mesh.uvs,
                   *(mesh.weights.get(joint, np.zeros(len(mesh.positions))) for joint in joints)]
        # Light is baked, so normals are left out and vertices that differed only by them become one.
        vertices, corners = np.unique(np.column_stack(columns).round(5) + 0.0, axis=0, return_inverse=True)
        attributes = {"POSITION": self._accessor(vertices[:, :3], "float32", bounded=True),
                      "COLOR_0": self._accessor(vertices[:, 3:7], "float32"),
                      "TEXCOORD_0": self._accessor(vertices[:, 7:9], "float32")}
        if joints:
            attributes.update(self._skin_attributes(vertices[:, 9:]))
        indices = corners.ravel()[mesh.triangles[:, ::-1]].ravel()
        return {"attributes": attributes, "material": self._material(material),
                "indices": self._accessor(indices, "uint16" if len(vertices) < 0xFFFF else "uint32")}

    def _skin_attributes(self, weights):
        weights = np.pad(weights, ((0, 0), (0, WEIGHTS_PER_VERTEX)))
        joints = np.argsort(-weights, axis=1, kind="stable")[:, :WEIGHTS_PER_VERTEX]
        strongest = np.take_along_axis(weights, joints, axis=1)
        totals = strongest.sum(axis=1, keepdims=True)
        if not totals.all():
            raise ValueError("a skinned mesh has vertices that follow no joint")
        return {"JOINTS_0": self._accessor(np.where(strongest > 0, joints, 0), "uint8"),
                "WEIGHTS_0": self._accessor(strongest / totals, "float32")}

    def _material(self, material):
        if material not in self._materials:
            surface = {"baseColorFactor": rgba(material.colour).tolist(), "metallicFactor": 0}
            if material.texture:
                image = self._add("images", {"uri": f"{self._texture_folder}{material.texture}.png"})
                surface["baseColorTexture"] = {"index": self._add("textures", {"source": image})}
            self._json["extensionsUsed"] = ["KHR_materials_unlit"]
            self._materials[material] = self._add("materials", {
                "name": material.name, "pbrMetallicRoughness": surface, "alphaMode": material.alpha,
                "doubleSided": material.two_sided, "extensions": {"KHR_materials_unlit": {}}})
        return self._materials[material]

    def _accessor(self, values, component, bounded=False):
        values = np.asarray(values).astype(component).reshape(len(values), -1)
        data = values.tobytes()
        key = (data, values.shape, component, bounded)
        if key not in self._accessors:
            view = self._add("bufferViews", {"buffer": 0, "byteOffset": len(self._buffer), "byteLength": len(data)})
            self._buffer += data + bytes(-len(data) % 4)
            entry = {"bufferView": view, "componentType": COMPONENT_TYPES[component], "count": len(values),
                     "type": ELEMENT_TYPES[values.shape[1]]}
            if bounded:
                entry.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
            self._accessors[key] = self._add("accessors", entry)
        return self._accessors[key]
