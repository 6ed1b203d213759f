"""Soft shapes that the cast is made of, already dyed, and the light that is baked into them."""

from dataclasses import replace

import numpy as np

from cast.look import dyed
from kit.gltf import Material, Node
from kit.mesh import WHOLE_PICTURE, box, ellipsoid, extrusion, join, lathe, torus, tube
from kit.space import smoothstep, unit

TRANSLUCENT = Material("Translucent", alpha="BLEND")
SHADE = np.array([0.72, 0.66, 0.78])
CREVICE = np.array([0.62, 0.48, 0.56])


def ball(colour, radii, at=(0, 0, 0), sides=8, squareness=0):
    return dyed(ellipsoid(radii, sides, max(3, round(sides * 0.6)), squareness=squareness), colour).moved(*at)


def brick(colour, size, at=(0, 0, 0), bevel=0):
    return dyed(box(size, bevel), colour).moved(*at)


def turned(colour, profile, sides=12, arc=(0, 360)):
    return dyed(lathe(profile, sides, arc=arc), colour)


def hoop(colour, radius, thickness, sides=12, rings=4):
    return dyed(torus(radius, thickness, sides, rings), colour)


def cord(colour, path, radii, sides=5):
    return dyed(tube(path, radii, sides, capped=False), colour)


def cutout(colour, outline, depth, bevel=0):
    return dyed(extrusion(outline, depth, bevel, smooth=bool(bevel)), colour)


def leaf(colour, length, width, thickness=None, sides=6):
    """A pointed oval standing on the origin, flat in z: an ear, a feather or a petal."""
    profile = [(0.3, 0), (0.9, 0.3), (1, 0.58), (0.6, 0.87), (0, 1)]
    return turned(colour, profile, sides).scaled(width, length, thickness or width * 0.35)


def disc(colour, radius, sides=10, dome=0.15):
    """A slightly domed button that faces +z."""
    return turned(colour, [(radius, 0), (0, radius * dome)], sides).rotated(x=90)


def banded(colours, profile, sides=12):
    """A turned shape whose segments take the colours in rotation."""
    whole = lathe(profile, sides, WHOLE_PICTURE)
    segments = ((1 - whole.uvs[whole.triangles, 1].mean(axis=1)) * (len(profile) - 1)).astype(int)
    plain = replace(whole, uvs=np.zeros_like(whole.uvs))
    return join(dyed(plain.without(lambda *_: segments != index), colours[index % len(colours)])
                for index in range(len(profile) - 1))


def gored(colours, profile, gores=6, sides=2):
    """A turned shape whose wedges take the colours in rotation."""
    step = 360 / gores
    return join(turned(colours[gore % len(colours)], profile, sides, (gore * step, (gore + 1) * step))
                for gore in range(gores))


def star_outline(radius, points=5, waist=0.48):
    angles = np.arange(points * 2) * np.pi / points
    return np.column_stack([np.sin(angles), np.cos(angles)]) * np.resize([radius, radius * waist], points * 2)[:, None]


def oval(x, y, width, height, start=0, end=360, steps=24):
    """Points on an ellipse, from one angle to another."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return np.column_stack([x + width * np.cos(angles), y + height * np.sin(angles)])


def blob_shadow(half_width, half_length):
    """A node to go on the ground under a figure."""
    blob = lathe([(1, 0), (0.5, 0), (0, 0)], 14).coloured("#1C203C73")
    blob = blob.tinted("#FFFFFF00", smoothstep(0.5, 1, np.linalg.norm(blob.positions, axis=1)))
    return Node("Shadow", blob.scaled(half_width, 1, half_length).moved(y=0.25), TRANSLUCENT)


def shaded(mesh, surroundings=None):
    """Lit to read from the front and from behind alike, and darkened where the surroundings crowd it."""
    x, y, z = mesh.normals.T
    daylight = smoothstep(-0.4, 0.55, 0.62 * y + 0.62 * z * z - 0.16 * x)[:, None]
    crowding = 0.8 * _occlusion(mesh, surroundings or mesh)[:, None]
    # The flanks fall off even in full daylight, which keeps a hat round when it is seen from above.
    daylight *= 1 - 0.5 * (x * x + 0.3 * x)[:, None].clip(0, 1)
    light = (SHADE + (1 - SHADE) * daylight) * (1 + (CREVICE - 1) * crowding)
    return replace(mesh, colours=mesh.colours * np.pad(light, ((0, 0), (0, 1)), constant_values=1))


def _occlusion(mesh, surroundings):
    """How much of each vertex's view is filled, taking every triangle as a disc."""
    a, b, c = surroundings.positions[surroundings.triangles].transpose(1, 0, 2)
    crosses = np.cross(b - a, c - a)
    areas = (np.linalg.norm(crosses, axis=1) / 2).astype(np.float32)
    facings, normals = unit(crosses).astype(np.float32), mesh.normals.astype(np.float32)
    offsets = [np.subtract.outer(-points, -centres, dtype=np.float32)
               for points, centres in zip(mesh.positions.T, ((a + b + c) / 3).T)]
    squares = sum(offset * offset for offset in offsets) + 1e-4
    seen = np.maximum(sum(offset * normal[:, None] for offset, normal in zip(offsets, normals.T)), 0)
    facing = np.maximum(-sum(offset * normal for offset, normal in zip(offsets, facings.T)), 0)
    return 1 - np.exp(-1.3 * (areas * seen * facing / (squares * (np.pi * squares + areas))).sum(axis=1))
