"""Triangle meshes and the shapes they are made from.

A mesh is a value: every method returns a changed copy, so calls chain and parts can be reused.

    post = cylinder(1, 10).coloured("#6E4B3A")
    fence = join(post.moved(x=8).with_mirror(), box((18, 2, 1), bevel=0.3).moved(y=8)).lit()

A triangle (a, b, c) faces along cross(b - a, c - a), which is clockwise seen from its front. Texture coordinates
start at the picture's top left. Skin weights are kept by joint name and survive joining.
"""

from dataclasses import dataclass, field, replace
from itertools import product

import numpy as np

from kit.space import euler, matrix, rgba, smoothstep, unit

SUN = unit((-0.45, 0.8, -0.5))
SUNLIT = np.array([1.0, 0.99, 0.95])
SHADED = np.array([0.56, 0.6, 0.76])
WHOLE_PICTURE = (0, 0, 1, 1)


@dataclass(frozen=True)
class Mesh:
    positions: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    uvs: np.ndarray
    triangles: np.ndarray
    weights: dict = field(default_factory=dict)

    @property
    def bounds(self):
        return self.positions.min(axis=0), self.positions.max(axis=0)

    def transformed(self, transform):
        linear = transform[:3, :3]
        return replace(self, positions=self.positions @ linear.T + transform[:3, 3],
                       normals=unit(self.normals @ np.linalg.inv(linear)),
                       triangles=self.triangles if np.linalg.det(linear) > 0 else self.triangles[:, ::-1])

    def moved(self, x=0, y=0, z=0):
        return replace(self, positions=self.positions + (x, y, z))

    def rotated(self, x=0, y=0, z=0):
        return self.transformed(matrix(rotation=euler(x, y, z)))

    def scaled(self, x, y=None, z=None):
        """Scaled about the origin, evenly if given one factor."""
        return self.transformed(matrix(scale=x if y is None else (x, y, z)))

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def with_mirror(self):
        return join(self, self.mirrored())

    def centred(self):
        return self.moved(*-sum(self.bounds) / 2)

    def inside_out(self):
        return replace(self, normals=-self.normals, triangles=self.triangles[:, ::-1])

    def two_sided(self):
        return join(self, self.inside_out())

    def deformed(self, function):
        """Moved by `function`, which maps the (N, 3) positions to new ones."""
        return replace(self, positions=np.asarray(function(self.positions.copy()), float))._with_fresh_normals()

    def faceted(self):
        """With every triangle shaded flat."""
        corners = self.triangles.ravel()
        return self._picked(corners, np.arange(len(corners)).reshape(-1, 3))._with_fresh_normals(weld=False)

    def without(self, test):
        """Without the triangles for which `test(centres, normals)` holds: those that nobody can see."""
        kept = self.triangles[~test(self.positions[self.triangles].mean(axis=1), unit(self._face_vectors()))]
        used, triangles = np.unique(kept, return_inverse=True)
        return self._picked(used, triangles.reshape(-1, 3))

    def without_facing(self, *directions):
        """Without the triangles that look along any of the directions."""
        return self.without(lambda _, normals: (normals @ unit(directions).T > 0.7).any(axis=1))

    def coloured(self, colour):
        return replace(self, colours=np.tile(rgba(colour), (len(self.positions), 1)))

    def tinted(self, colour, amount=1):
        """Multiplied by a colour, by one amount or by an amount for each vertex."""
        return replace(self, colours=self.colours * (1 + (rgba(colour) - 1) * np.reshape(amount, (-1, 1))))

    def graded(self, low, high, axis=1):
        """Coloured from `low` to `high` across its extent on an axis."""
        along = self.positions[:, [axis]]
        amount = (along - along.min()) / np.ptp(along)
        return replace(self, colours=rgba(low) * (1 - amount) + rgba(high) * amount)

    def lit(self, sun=SUN, shade=SHADED):
        """With daylight baked in: warm towards the sun, cool away from it."""
        amount = smoothstep(-0.6, 0.75, self.normals @ unit(sun))[:, None]
        light = np.asarray(shade) * (1 - amount) + SUNLIT * amount
        return replace(self, colours=self.colours * np.pad(light, ((0, 0), (0, 1)), constant_values=1))

    def grounded(self, height, floor=0, strength=0.7):
        """Darkened where it comes within `height` of the floor."""
        return self.tinted(SHADED, strength * (1 - smoothstep(floor, floor + height, self.positions[:, 1])))

    def in_region(self, region):
        """With its texture coordinates squeezed into a (left, top, right, bottom) region of an atlas."""
        corner = np.array(region[:2])
        return replace(self, uvs=corner + self.uvs * (np.array(region[2:]) - corner))

    def projected(self, right, up, region=WHOLE_PICTURE):
        """With a picture stretched over it, whose right and up run along the given directions."""
        flat = self.positions @ np.array([right, np.negative(up)], float).T
        return replace(self, uvs=(flat - flat.min(axis=0)) / np.maximum(np.ptp(flat, axis=0), 1e-9)).in_region(region)

    def bound_to(self, joint):
        return replace(self, weights={joint: np.ones(len(self.positions))})

    def weighted(self, weights):
        """Skinned by a {joint name: weight for each vertex} table, or by a function of the positions that gives one."""
        return replace(self, weights=dict(weights(self.positions) if callable(weights) else weights))

    def _picked(self, vertices, triangles):
        return Mesh(self.positions[vertices], self.normals[vertices], self.colours[vertices], self.uvs[vertices],
                    triangles, {joint: weights[vertices] for joint, weights in self.weights.items()})

    def _face_vectors(self):
        a, b, c = self.positions[self.triangles].transpose(1, 0, 2)
        return np.cross(b - a, c - a)

    def _with_fresh_normals(self, weld=True):
        """Welding shares a normal among vertices that lie together and faced alike, which hides seams."""
        group = np.arange(len(self.positions))
        if weld:
            keys = np.round(np.hstack([self.positions, self.normals]), 3) + 0.0
            group = np.unique(keys, axis=0, return_inverse=True)[1].ravel()
        sums = np.zeros_like(self.positions)
        np.add.at(sums, group[self.triangles], self._face_vectors()[:, None])
        return replace(self, normals=unit(sums[group]))


def from_triangles(positions, triangles, uvs=None):
    """A white, smooth mesh. Without texture coordinates it samples (0, 0), which an `Atlas` keeps white."""
    positions = np.asarray(positions, float).reshape(-1, 3)
    uvs = np.zeros((len(positions), 2)) if uvs is None else np.asarray(uvs, float).reshape(-1, 2)
    mesh = Mesh(positions, np.zeros_like(positions), np.ones((len(positions), 4)), uvs,
                np.asarray(triangles, int).reshape(-1, 3))
    return mesh.without(lambda _, normals: np.linalg.norm(normals, axis=1) < 0.5)._with_fresh_normals()


def join(*parts):
    """One mesh from meshes and from lists or generators of them, nested to any depth."""
    meshes = list(_flattened(parts))
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    joints = dict.fromkeys(joint for mesh in meshes for joint in mesh.weights)
    return Mesh(*(np.concatenate([getattr(mesh, name) for mesh in meshes])
                  for name in ("positions", "normals", "colours", "uvs")),
                np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)]),
                {joint: np.concatenate([mesh.weights.get(joint, np.zeros(len(mesh.positions))) for mesh in meshes])
                 for joint in joints})


def _flattened(parts):
    for part in parts:
        if isinstance(part, Mesh):
            yield part
        else:
            yield from _flattened(part)


def polygon(points):
    """A flat convex face, its points clockwise seen from the front."""
    return from_triangles(points, [(0, i, i + 1) for i in range(1, len(points) - 1)])


def surface(grid, region=None):
    """A smooth sheet through a (rows, columns, 3) grid. From its front, rows run upwards and columns to the right."""
    grid = np.asarray(grid, float)
    rows, columns = grid.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    triangles = np.stack([a, b, c, a, c, d], axis=-1)
    if region is None:
        return from_triangles(grid, triangles)
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(1, 0, rows)), axis=-1)
    return from_triangles(grid, triangles, uvs).in_region(region)


def panel(corner, right, up, region=None, columns=1, rows=1):
    """A parallelogram from its bottom left corner and two edges, as seen from its front."""
    across, upwards = np.meshgrid(np.linspace(0, 1, columns + 1), np.linspace(0, 1, rows + 1))
    return surface(np.asarray(corner) + across[..., None] * right + upwards[..., None] * up, region)


def box(size, bevel=0):
    """A box about the origin, of 12 triangles, or 44 with a bevel, whose shading rounds its edges."""
    half = np.broadcast_to(size, 3) / 2
    axes = np.identity(3)

    def face(*corners):
        """Each corner is (its three signs, the axis of the side that it lies on)."""
        points = np.array([signs * (half - bevel * (1 - axes[axis])) for signs, axis in corners])
        normals = np.array([signs * axes[axis] for signs, axis in corners])
        order = 1 if np.cross(points[1] - points[0], points[2] - points[0]) @ normals.sum(axis=0) > 0 else -1
        fan = np.array([(0, i, i + 1) for i in range(1, len(points) - 1)])[:, ::order]
        return Mesh(points, normals, np.ones((len(points), 4)), np.zeros((len(points), 2)), fan)

    faces = []
    for axis in range(3):
        second, third = (axis + 1) % 3, (axis + 2) % 3
        around = [a * axes[second] + b * axes[third] for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        faces += [face(*((signs + side * axes[axis], axis) for signs in around)) for side in (-1, 1)]
        if bevel:
            faces += [face((signs - axes[axis], second), (signs + axes[axis], second),
                           (signs + axes[axis], third), (signs - axes[axis], third)) for signs in around]
    if bevel:
        faces += [face(*((np.array(signs), axis) for axis in range(3))) for signs in product((-1, 1), repeat=3)]
    return join(faces)


def block(low, high, bevel=0):
    """A box between two opposite corners."""
    return box(np.abs(np.subtract(high, low)), bevel).moved(*np.add(low, high) / 2)


def lathe(profile, sides=12, region=None, arc=(0, 360)):
    """A (radius, y) profile, listed from the bottom up, turned about y. Repeat a point to make a sharp edge there.

    The turn starts at the back (-z) and passes +x, so a picture's middle faces forward.
    """
    angles = np.radians(np.linspace(*arc, sides + 1))
    profile = np.asarray(profile, float)
    grid = np.stack([np.outer(profile[:, 0], np.sin(angles)), np.outer(profile[:, 1], np.ones_like(angles)),
                     np.outer(profile[:, 0], -np.cos(angles))], axis=-1)
    creases = np.flatnonzero((profile[1:] == profile[:-1]).all(axis=1)) + 1
    bands = np.split(np.arange(len(profile)), creases)
    if region is None:
        return join(surface(grid[rows]) for rows in bands)
    heights = np.linspace(region[3], region[1], len(profile))
    return join(surface(grid[rows], (region[0], heights[rows[-1]], region[2], heights[rows[0]])) for rows in bands)


def cylinder(radius, height, sides=10, top_radius=None):
    """A closed cylinder or cone standing on the origin."""
    top = radius if top_radius is None else top_radius
    lid = [(top, height), (0, height)] if top else []
    return lathe([(0, 0), (radius, 0), (radius, 0), (top, height), *lid], sides)


def ellipsoid(radii, sides=12, rings=8, region=None, squareness=0):
    """An ellipsoid about the origin. Squareness, from 0 to nearly 1, swells it towards a rounded box."""
    angles = np.linspace(0, np.pi, rings + 1)
    ball = lathe(np.stack([np.sin(angles).round(9), -np.cos(angles)], axis=1), sides, region)
    if squareness:
        order = 2 / (1 - squareness)
        ball = ball.deformed(lambda points: points / np.linalg.norm(points, order, axis=1, keepdims=True))
    return ball.scaled(*np.broadcast_to(radii, 3))


def torus(radius, thickness, sides=16, rings=6):
    """A ring lying flat about the origin; `thickness` is the radius of its section."""
    angles = np.linspace(0, 2 * np.pi, rings + 1)
    return lathe(np.stack([radius + thickness * np.cos(angles), thickness * np.sin(angles)], axis=1), sides)


def tube(path, radii, sides=8, capped=True):
    """A round tube along a path, with one radius or one for each point."""
    path = np.asarray(path, float)
    steps = unit(np.diff(path, axis=0))
    tangents = unit(np.vstack([steps[:1], steps[:-1] + steps[1:], steps[-1:]]))
    across = np.identity(3)[np.argmin(np.abs(tangents[0]))]
    angles = np.linspace(0, 2 * np.pi, sides + 1)[:, None]
    rings = []
    for point, tangent, radius in zip(path, tangents, np.broadcast_to(radii, len(path))):
        across = unit(across - tangent * (across @ tangent))
        rings.append(point + radius * (np.cos(angles) * across + np.sin(angles) * np.cross(across, tangent)))
    caps = [polygon(rings[0][:-1]), polygon(rings[-1][:0:-1])] if capped else []
    return join(surface(rings), caps)


def extrusion(outline, depth, bevel=0, smooth=False):
    """An (x, y) outline without holes, concave or not, given a depth along z about the origin."""
    outline = np.asarray(outline, float)
    following = np.roll(outline, -1, axis=0)
    if np.sum(outline[:, 0] * following[:, 1] - outline[:, 1] * following[:, 0]) < 0:
        outline = outline[::-1]
    face = inset(outline, bevel)
    half = depth / 2
    layers = [(face, half), (outline, half - bevel), (outline, bevel - half), (face, -half)]
    rings = np.array([np.column_stack([points, np.full(len(points), z)]) for points, z in layers])
    walls = surface(np.concatenate([rings, rings[:, :1]], axis=1)[slice(None) if bevel else slice(1, 3)])
    triangles = _ear_triangles(face)
    return join(walls if smooth else walls.faceted(), from_triangles(rings[0], triangles),
                from_triangles(rings[-1], triangles[:, ::-1]))


def inset(outline, distance):
    """An anticlockwise outline with every edge moved inwards."""
    edges = unit(np.roll(outline, -1, axis=0) - outline)
    after = np.stack([-edges[:, 1], edges[:, 0]], axis=1)
    before = np.roll(after, 1, axis=0)
    return outline + distance * (before + after) / np.maximum(1 + (before * after).sum(axis=1, keepdims=True), 0.4)


def _ear_triangles(points):
    def turn(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

    def is_ear(corner):
        a, b, c = (points[i] for i in corner)
        return turn(a, b, c) > 1e-12 and not any(
            min(turn(a, b, points[i]), turn(b, c, points[i]), turn(c, a, points[i])) >= 0
            for i in remaining if points[i] not in (a, b, c))

    points = [tuple(point) for point in points.tolist()]
    remaining, triangles = list(range(len(points))), []
    while len(remaining) > 2:
        corners = [(remaining[i - 2], remaining[i - 1], remaining[i]) for i in range(len(remaining))]
        ear = next(filter(is_ear, corners), corners[0])
        triangles.append(ear)
        remaining.remove(ear[1])
    return np.array(triangles)
