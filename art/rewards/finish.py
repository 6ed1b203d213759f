"""What the things in the menus share: the icons' colours, a polish, an ink line, and a few shapes.

They are modelled about the origin, facing the menu cameras (-z).
"""

from dataclasses import replace

import numpy as np

from kit.mesh import ellipsoid, extrusion, join, lathe, tube
from kit.space import darker, lighter, rgba, smoothstep, unit

INK, CREAM, WHITE, SKIN = "#16324F", "#FFF7E6", "#FFFFFF", "#F7BE92"
RED, ORANGE, PINK, VIOLET = "#E5484D", "#FF5A36", "#FF86B0", "#9558E8"
BLUE, ICE, TEAL, GREEN = "#3FA7E8", "#C9F1FF", "#22A5B3", "#68C23A"
WOOD, HONEY, COAL, YELLOW = "#B67843", "#F2A63B", "#3F485E", "#FFC931"

# A metal's colour in shade, in plain light and in the glare.
GOLD = ("#D9780F", "#FFC931", "#FFF6B8")
SILVER = ("#7F93AD", "#D3DDE8", "#FFFFFF")
BRONZE = ("#8A4522", "#D9884A", "#FFD9B0")
SAPPHIRE = ("#2379C8", "#6CCBF7", "#FFFFFF")

LIGHT = unit((-0.55, 0.7, -0.45))


def _shaded(mesh, shade, plain, glare):
    # Rewards spin, so they are lit alike from the front and from behind.
    facing = (mesh.normals[:, :2] @ LIGHT[:2] - np.abs(mesh.normals[:, 2]) * LIGHT[2])[:, None]
    colours = rgba(shade) + (rgba(plain) - rgba(shade)) * smoothstep(-0.5, 0.55, facing)
    return replace(mesh, colours=colours + (rgba(glare) - colours) * smoothstep(0.55, 1, facing))


def metal(mesh, tones=GOLD):
    return _shaded(mesh, *tones)


def paint(mesh, colour):
    return _shaded(mesh, darker(colour, 0.36), colour, lighter(colour, 0.35))


def inked(mesh, width=0.09):
    """With an inside-out shell round it, which shows only as a line about its silhouette."""
    places = np.unique(mesh.positions.round(4) + 0.0, axis=0, return_inverse=True)[1].ravel()
    distinct = np.unique(np.column_stack([places, mesh.normals.round(2)]), axis=0)
    outwards = np.zeros_like(mesh.positions)
    np.add.at(outwards, distinct[:, 0].astype(int), distinct[:, 1:])
    shell = replace(mesh, positions=mesh.positions + width * unit(outwards[places]))
    return join(mesh, shell.inside_out().coloured(INK))


def arc(radius, start, end, count, x=0, y=0):
    """(x, y) points, anticlockwise from the right in degrees."""
    angles = np.radians(np.linspace(start, end, count))
    return np.column_stack([x + radius * np.cos(angles), y + radius * np.sin(angles)])


def wire(points, radius, z=0, sides=6):
    """A tube with round ends through (x, y) points."""
    path = np.column_stack([points, np.full(len(points), z)])
    return join(tube(path, radius, sides, capped=False), [ellipsoid(radius, sides,
                                                                    3).moved(*end) for end in path[[0, -1]]])


def ball(radii, x=0, y=0, z=0, detail=6):
    return ellipsoid(radii, 2 * detail, detail + 1).moved(x, y, z)


def disc(radius, depth, sides=20):
    """A disc facing along z, with a bevelled edge."""
    half, bevel = depth / 2, min(depth, radius) / 4
    face = [(0, -half), (radius - bevel, -half), (radius - bevel, -half), (radius, bevel - half)]
    return lathe(face + [(r, -y) for r, y in reversed(face)], sides).rotated(x=90)


def hoop(radius, thickness, sides=20):
    """A ring facing along z."""
    return lathe(arc(thickness, 0, 360, 7, x=radius), sides).rotated(x=90)


def star(radius, depth):
    """A five-pointed star that rises to a peak on both faces."""
    tips = arc(1, 90, 414, 10) * np.tile([radius, 0.5 * radius], 5)[:, None]
    slab = extrusion(tips, depth, 0.2 * depth)

    def pinch(points):
        on_face = np.abs(points[:, 2]) > 0.49 * depth
        points[on_face, :2] = 0
        points[~on_face, 2] *= 0.4
        return points

    return slab.deformed(pinch).without(lambda _, normals: ~normals.any(axis=1)).faceted()


def both_faces(mesh):
    return join(mesh, mesh.rotated(y=180))


def anchor(size):
    """The harbour's badge, `size` from its middle to its top."""
    parts = join(wire([(0, 0.55), (0, -0.9)], 0.12), wire([(-0.42, 0.25), (0.42, 0.25)], 0.12),
                 wire(arc(0.75, 190, 350, 7, y=-0.2), 0.12), hoop(0.22, 0.09, 8).moved(y=0.76))
    return parts.scaled(size, size, 0.6 * size)
