"""The head, in the head bone's space. Places on it are (around, up) in degrees from the middle of the face."""

from dataclasses import replace

import numpy as np

from cast.look import REGIONS
from cast.shapes import ball
from kit.mesh import from_triangles, join, surface
from kit.space import smoothstep, unit

CENTRE = np.array([0, 1.5, 0.1])
RADII = np.array([1.72, 1.6, 1.58])
FACE_HALF_WIDTH, FACE_BOTTOM, FACE_TOP = 75, -65, 50
COLUMNS = (180, 140, 105, 75, 55, 36, 18, 0, -18, -36, -55, -75, -105, -140, -180)
ROWS = (-90, -65, -48, -32, -16, 0, 16, 33, 50, 90)


def on_head(around, up, lift=0):
    """Points on the skin, or `lift` above it. The cheeks are full and the nape is tucked in."""
    around, up = np.radians(np.broadcast_arrays(around, up))
    direction = np.stack([np.sin(around) * np.cos(up), np.sin(up), np.cos(around) * np.cos(up)], axis=-1)
    points = direction / np.linalg.norm(direction, 2.25, axis=-1, keepdims=True) * RADII
    points[..., 0] *= 1 + 0.045 * np.exp(-((up + 0.42) / 0.3) ** 2) - 0.12 * smoothstep(-0.55, -1.2, up)
    points[..., 2] += 0.3 * smoothstep(-0.3, -1.3, up)
    return CENTRE + points + direction * np.asarray(lift, float)[..., None]


def head(has_ears=True):
    around, up = np.meshgrid(COLUMNS, ROWS)
    skull = surface(on_head(around, up), (0, 0, 1, 1))
    column, row = np.round(skull.uvs * (len(COLUMNS) - 1, len(ROWS) - 1)).astype(int).T
    uvs = np.column_stack([0.5 - np.take(COLUMNS, column) / (2 * FACE_HALF_WIDTH),
                           (FACE_TOP - np.take(ROWS[::-1], row)) / (FACE_TOP - FACE_BOTTOM)])
    # Leaning the normals up and forward keeps the chin and cheeks out of the shade.
    skull = replace(skull, uvs=uvs.clip(0, 1), normals=_softened(skull.normals)).in_region(REGIONS["face"])
    nose = ball("skin", (0.21, 0.16, 0.2), on_head(0, -19, 0.02), 7).tinted("#FFE6DC")
    ear = ball("skin", (0.2, 0.4, 0.3), sides=6).rotated(y=-25, z=-12).moved(*on_head(90, -12, 0.08))
    return join(skull, nose, [ear.tinted("#FFE9E0").with_mirror()] if has_ears else [])


def patch(outline, lift, uvs_of):
    """A skin-tight patch within an anticlockwise outline; `uvs_of(places)` gives its texture coordinates."""
    places = np.vstack([outline, outline.mean(axis=0)])
    count = len(outline)
    fan = [(count, corner, (corner + 1) % count) for corner in range(count)]
    points = on_head(*places.T, lift)
    return replace(from_triangles(points, fan, uvs_of(places)), normals=_softened(unit(points - CENTRE)))


def _softened(normals):
    return unit(normals + (0, 0.3, 0.3))
