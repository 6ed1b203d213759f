"""Vectors, rotations and colours.

Everything is in the game's space: x right, y up, z forward. Quaternions are (x, y, z, w). A positive turn about x
tips up towards forward, about y turns forward towards right, and about z tips right towards up.
"""

import numpy as np


def unit(vectors):
    """The vectors scaled to length one along the last axis; a zero vector stays zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def smoothstep(start, end, values):
    t = np.clip((np.asarray(values, float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def axis_angle(axis, degrees):
    half = np.radians(degrees) / 2
    return np.append(unit(axis) * np.sin(half), np.cos(half))


def multiply(first, second):
    """The rotation that applies `second` and then `first`."""
    first, second = np.asarray(first, float), np.asarray(second, float)
    vector = first[3] * second[:3] + second[3] * first[:3] + np.cross(first[:3], second[:3])
    return np.append(vector, first[3] * second[3] - first[:3] @ second[:3])


def euler(x=0, y=0, z=0):
    """A rotation in degrees about z, then x, then y, as the game's content writes it."""
    return multiply(axis_angle((0, 1, 0), y), multiply(axis_angle((1, 0, 0), x), axis_angle((0, 0, 1), z)))


def matrix(position=(0, 0, 0), rotation=(0, 0, 0, 1), scale=1):
    """The 4 x 4 matrix that scales, rotates and then moves a column vector."""
    x, y, z, w = rotation
    result = np.identity(4)
    result[:3, :3] = np.array([
        [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
        [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
        [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
    ]) * np.broadcast_to(scale, 3)
    result[:3, 3] = position
    return result


def rgba(colour):
    """Four floats from "#RRGGBB", "#RRGGBBAA" or three or four floats."""
    if isinstance(colour, str):
        colour = [channel / 255 for channel in bytes.fromhex(colour.lstrip("#"))]
    return np.array([*colour, 1.0][:4], float)


def mix(first, second, amount):
    return rgba(first) * (1 - amount) + rgba(second) * amount


def darker(colour, amount=0.2):
    """The colour in shade, which is cool rather than grey."""
    return mix(colour, rgba(colour) * (0.1, 0.14, 0.32, 1), amount)


def lighter(colour, amount=0.2):
    """The colour in sunlight, which is warm rather than white."""
    return mix(colour, (1, 0.99, 0.93, rgba(colour)[3]), amount)
