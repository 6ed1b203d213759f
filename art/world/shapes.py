"""Shapes and lighting that the whole town shares.

Things that stand beside the track are modelled from the front: x along the frontage, the front at z = 0 looking
down -z. `beside` then turns them to face the track.
"""

from dataclasses import replace
from itertools import product

import numpy as np

from kit.mesh import join, panel, polygon, surface, tube
from kit.space import unit

LEFT, RIGHT = -1, 1
SIDES = (LEFT, RIGHT)
LANES = (-20, 0, 20)

# The world bends in the vertex shader, so everything long has a vertex on this grid.
ROW = 30
STRETCH = 180

SUN = (-0.62, 0.72, -0.3)
SHADE = (0.77, 0.74, 0.88)

# The corners of the space that the camera watches a point from, allowing for the bend.
EYE_XS, EYE_YS, VIEW_DISTANCE = (-25, 60), (5, 135), 700

# A point has left the picture before it is this many times further aside than it is ahead.
WIDEST_VIEW = 1.6


def daylit(*parts):
    return join(parts).lit(SUN, SHADE)


def seen_from_track(mesh):
    """Without the faces that never turn towards a camera coming up the track."""
    def is_hidden(centres, normals):
        facing = []
        for eye in product(np.linspace(*EYE_XS, 5), np.linspace(*EYE_YS, 7)):
            aside = eye - centres[:, :2]
            for distance in (np.linalg.norm(aside, axis=1) / WIDEST_VIEW, VIEW_DISTANCE):
                facing.append((aside * normals[:, :2]).sum(axis=1) - distance * normals[:, 2] > 1e-6)
        return ~np.any(facing, axis=0)

    return mesh.without(is_hidden)


def fused(*solids):
    """Convex solids as one mesh, without the faces that lie wholly inside another of them."""
    def is_inside(points, solid):
        a, b, c = solid.positions[solid.triangles].transpose(1, 0, 2)
        normals = np.cross(b - a, c - a)
        return (points @ normals.T < (a * normals).sum(axis=1)).all(axis=1)

    def exposed(mesh):
        buried = [is_inside(mesh.positions, other)[mesh.triangles].all(axis=1) for other in solids if other is not mesh]
        return mesh.without(lambda *_: np.any(buried, axis=0))

    return join(exposed(solid) for solid in solids)


def beside(side, distance, z, mesh, y=0):
    """A thing modelled from the front, stood `distance` from the middle of the track and facing it."""
    return mesh.rotated(y=90 * side).moved(side * distance, y, z)


def walls(width, height, depth, front=None, flank=None):
    """Four walls behind the frontage, showing a picture on the front and back and another on the flanks."""
    half, up = width / 2, (0, height, 0)
    return join(panel((-half, 0, 0), (width, 0, 0), up, front), panel((half, 0, depth), (-width, 0, 0), up, front),
                panel((half, 0, 0), (0, 0, depth), up, flank), panel((-half, 0, depth), (0, 0, -depth), up, flank))


def flat(width, depth, picture=None):
    """A face that looks up, behind the frontage."""
    return panel((-width / 2, 0, 0), (width, 0, 0), (0, 0, depth), picture)


def crate(width, height, depth, front=None, flank=None, top=None):
    return join(walls(width, height, depth, front, flank), flat(width, depth, top).moved(y=height))


def board(width, height, picture=None):
    """An upright picture about the origin that looks down -z."""
    return panel((-width / 2, -height / 2, 0), (width, 0, 0), (0, height, 0), picture)


def disc(radius, sides, picture=None):
    """An upright disc about the origin that looks down -z."""
    face = polygon([(x, y, 0) for x, y in arc(radius, radius, 360, 360 / sides, sides - 1)])
    return face if picture is None else face.projected((1, 0, 0), (0, 1, 0), picture)


def beam(start, end, thickness):
    """An open-ended square bar."""
    return tube([start, end], thickness * 0.707, 4, capped=False).faceted()


def swept(profile, length, picture=None, start=0):
    """An (x, y) profile drawn along z. Going from left to right it faces up. A picture repeats on every row."""
    rows = max(1, round(length / ROW))
    if picture is None:
        return join(surface([[(x, y, z) for x, y in edge] for z in start + np.linspace(0, length, rows + 1)])
                    for edge in zip(profile, profile[1:]))
    step = length / rows
    return join(_pictured_strip(first, second, start + row * step, step, picture)
                for first, second in zip(profile, profile[1:]) for row in range(rows))


def _pictured_strip(first, second, z, length, picture):
    """The picture stands upright, whichever side of the track the strip is on."""
    if second[1] >= first[1]:
        return panel((*first, z + length), (0, 0, -length), (*np.subtract(second, first), 0), picture)
    return panel((*second, z), (0, 0, length), (*np.subtract(first, second), 0), picture)


def on_side(side, profile):
    """A profile given for the right of the track, mirrored if it is wanted on the left."""
    return list(profile) if side == RIGHT else [(-x, y) for x, y in reversed(profile)]


def arc(radius_x, radius_y, start, end, steps):
    """Points on an ellipse about the origin, between two angles in degrees."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return np.column_stack([radius_x * np.cos(angles), radius_y * np.sin(angles)])


def sagging(start, end, sag, steps):
    """The points of a slack line."""
    t = np.linspace(0, 1, steps + 1)[:, None]
    return np.asarray(start) * (1 - t) + np.asarray(end) * t - np.array([0, 4 * sag, 0]) * t * (1 - t)


def ribbon(path, width):
    """A flat band along a path across the track, facing the camera: the cheapest wire."""
    path = np.asarray(path, float)
    across = unit(np.cross((0, 0, 1), np.gradient(path, axis=0))) * width / 2
    return surface([path - across, path + across])


def kept_whole(mesh, outwards):
    """Marked for the scenery's shaders to keep at least a pixel wide, as what is thinner breaks into dashes in the
    distance. Each vertex's alpha says which way across the track (x, y) it faces out, as a fraction of a turn from the
    right; one that faces no way keeps an alpha of 1."""
    outwards = np.asarray(outwards, float)
    turns = np.arctan2(outwards[:, 1], outwards[:, 0]) / (2 * np.pi) % 1
    marked = np.linalg.norm(outwards, axis=1) > 1e-6
    colours = mesh.colours.copy()
    colours[:, 3] = np.where(marked, np.minimum(turns, 0.98), 1)
    return replace(mesh, colours=colours)


def wire(path, width, colour):
    """A ribbon that stays whole at any distance."""
    path = np.asarray(path, float)
    band = ribbon(path, width).coloured(colour)
    nearest = np.argmin(np.linalg.norm(band.positions[:, None] - path[None], axis=2), axis=1)
    return kept_whole(band, (band.positions - path[nearest])[:, :2])


def post(mesh):
    """An upright, already coloured, that stays whole at any distance: its sides face out to the left and the right of
    its middle."""
    sideways = mesh.positions[:, 0] - mesh.positions[:, 0].mean()
    sides = np.sign(np.where(abs(sideways) > 1e-6, sideways, 0))
    return kept_whole(mesh, np.stack([sides, np.zeros(len(sides))], axis=1))
