"""Skeletons, and the geometry of posing them. Rotations here are 3 x 3 matrices, one for each sampled frame."""

import numpy as np

from kit.gltf import Node
from kit.space import euler, matrix, smoothstep, unit

X, Y, Z = range(3)


class Skeleton:
    """Made from a {bone: (parent, offset from it[, Euler angles at rest])} table that lists parents first."""

    def __init__(self, bones):
        self._bones = {name: (parent, offset, euler(*(angles[0] if angles else ())))
                       for name, (parent, offset, *angles) in bones.items()}

    def offset(self, bone):
        return np.array(self._bones[bone][1], float)

    def rest(self, bone):
        """The 4 x 4 matrix from the bone's space to the model's."""
        parent, offset, rotation = self._bones[bone]
        return (self.rest(parent) if parent else np.identity(4)) @ matrix(offset, rotation)

    def placed(self, bone, mesh):
        """A mesh that was modelled in a bone's space, in the model's. It follows that bone unless it has weights."""
        return (mesh if mesh.weights else mesh.bound_to(bone)).transformed(self.rest(bone))

    def nodes(self, attached=None):
        """The node tree, with the further children that a {bone: [Node]} table gives."""
        nodes = {}
        for name, (parent, offset, rotation) in self._bones.items():
            nodes[name] = Node(name, position=offset, rotation=rotation, children=list((attached or {}).get(name, ())))
            if parent:
                nodes[parent].children.append(nodes[name])
        return next(iter(nodes.values()))


def chain(first, *links, axis=Y):
    """A weighting for `Mesh.weighted`. Each link is (start, end, bone), which takes over between those coordinates."""
    def weights(positions):
        table = {first: np.ones(len(positions))}
        for start, end, bone in links:
            share = smoothstep(start, end, positions[:, axis])
            table = {name: weight * (1 - share) for name, weight in table.items()}
            table[bone] = table.get(bone, 0) + share
        return table
    return weights


def turn(axis, degrees):
    angles = np.radians(np.atleast_1d(degrees))
    second, third = (axis + 1) % 3, (axis + 2) % 3
    result = np.tile(np.identity(3), (len(angles), 1, 1))
    result[:, second, second] = result[:, third, third] = np.cos(angles)
    result[:, third, second] = np.sin(angles)
    result[:, second, third] = -np.sin(angles)
    return result


def turns(angles):
    """Rotations from rows of (pitch, yaw, roll), in the order of `kit.space.euler`."""
    return turn(Y, angles[:, Y]) @ turn(X, angles[:, X]) @ turn(Z, angles[:, Z])


def inverse(rotations):
    return rotations.transpose(0, 2, 1)


def apply(rotations, vectors):
    return (rotations @ np.asarray(vectors, float)[..., None])[..., 0]


def limb(reach, hinge, upper, lower):
    """The rotations of two bones, hanging down at rest, whose end gets as near to `reach` as it can.

    The joint between them turns about `hinge`, and juts forward when that points right.
    """
    direction = unit(reach)
    distance = np.clip(np.linalg.norm(reach, axis=1, keepdims=True), 0.3 * upper, upper + lower - 1e-3)
    hinge = unit(hinge - direction * (hinge * direction).sum(axis=1, keepdims=True))
    along = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
    joint = direction * along + np.cross(direction, hinge) * np.sqrt(np.maximum(upper ** 2 - along ** 2, 0))
    return [np.stack([hinge, up, np.cross(hinge, up)], axis=-1)
            for up in (-unit(joint), unit(joint - direction * distance))]


def quaternions(rotations):
    """The same rotations as quaternions, each on the same side as the one before."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = rotations.transpose(1, 2, 0)
    products = np.array([[1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
                         [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
                         [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
                         [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz]]).transpose(2, 0, 1)
    largest = products.diagonal(axis1=1, axis2=2).argmax(axis=1)
    result = unit(products[np.arange(len(products)), largest])
    result[1:] *= np.cumprod(np.where((result[1:] * result[:-1]).sum(axis=1) < 0, -1, 1))[:, None]
    return result
