"""Hair styles, in the head bone's space. Those named for hats keep flat on top."""

from dataclasses import replace

import numpy as np

from cast.head import CENTRE, on_head
from cast.look import REGIONS
from cast.shapes import ball, cord, hoop
from kit.mesh import ellipsoid, join, surface, tube
from kit.rig import chain
from kit.space import darker, lighter, mix, unit

# How far down the hair comes, by the angle from the middle of the face.
HAIRLINE = {0: 37, 28: 35, 54: 24, 68: -14, 80: 2, 102: 0, 120: -32, 150: -46, 180: -50}
CLOSE = 0.17
STRAND = np.add(REGIONS["locks"], (0.02, 0, -0.17, 0))


def paint_locks(canvas, look):
    """Roots at the top, with a band of shine below them."""
    colour, width, height = look.hair_colour, canvas.width, canvas.height
    canvas.gradient((0, 0, width, height * 0.5), colour, colour)
    canvas.gradient((0, height * 0.5, width, height), colour, darker(colour, 0.25))
    for index, x in enumerate(range(0, width, 4)):
        top = height * 0.27 + (index * 5) % 7
        canvas.ellipse((x, top, x + 3.5, top + 9 + (index * 3) % 8), lighter(colour, 0.17))
    for index, x in enumerate(range(3, width, 8)):
        canvas.polygon([(x, height * (0.4 + 0.12 * (index % 3))), (x + 1, height), (x - 1, height)],
                       mix(colour, darker(colour, 1), 0.33))


def scalp(volume=0.22):
    half = list(HAIRLINE)
    around = np.array(half[:0:-1] + [-angle for angle in half])
    edge = np.array([HAIRLINE[abs(angle)] for angle in around])
    rows = [(0, -0.06), (0.04, volume), (0.26, volume + 0.04), (0.52, volume * 1.1), (0.76, volume * 1.1), (1, volume)]
    return surface([on_head(around, edge + (90 - edge) * share, lift) for share, lift in rows], REGIONS["locks"])


def lock(start, end, width, lift=0.1, arch=0.2, root=0.1):
    """A pointed tress from one place on the head to another, whose tip stands `lift` off the skin."""
    t = np.array([1, 0.75, 0.4, 0])
    places = np.outer(1 - t, start) + np.outer(t, end)
    spine = on_head(*places.T, root * (1 - t) + lift * t ** 1.5 + arch * np.sin(np.pi * t))
    along = unit(np.gradient(spine, axis=0))
    across = unit(np.cross(along, unit(spine - CENTRE)))
    outward = np.cross(across, along)
    girths = np.array([0, 0.68, 1, 0.7])[:, None] * width
    ring = [(0, -0.4), (-1, 0), (0, 0.5), (1, 0), (0, -0.4)]
    grid = np.stack([spine + girths * (across * x + outward * y) for x, y in ring], axis=1)
    mesh = surface(grid, STRAND)
    # Shaded mostly as the head is, so that the tresses read as one mass.
    return replace(mesh, normals=unit(mesh.normals + 1.2 * unit(mesh.positions - CENTRE)))


def curtain(length, flare=0.1):
    """Hair that hangs round the sides and back, to `length` below the middle of the head."""
    around = np.linspace(298, 62, 13)
    ragged = np.resize([0, 0.2], len(around))[:, None] * (0, 1, 0)
    behind = np.clip(-np.cos(np.radians(around)) + 0.55, 0, 1)[:, None]
    fall = (0, -1, 0) * (min(length, 1.35) + max(length - 1.35, 0) * behind)
    rows = [on_head(around, 0, -0.7) + fall * 0.7, on_head(around, 0, flare) + fall + ragged,
            on_head(around, 0, flare + 0.26) + fall * 0.62, on_head(around, 2, 0.3), on_head(around, 40, 0.2)]
    grid = np.array(rows)
    grid[1:, [0, -1]] += unit((CENTRE - grid[1:, [0, -1]]) * (1, 0, 1)) * 0.33
    return surface(grid, np.add(REGIONS["locks"], (0, 0.09, 0, 0)))


def tress(path, radii, sides=6):
    """A hanging rope of hair."""
    mesh = tube(path, radii, sides, capped=False)
    down = np.linalg.norm(mesh.positions - path[0], axis=1)
    across = 0.5 + 0.5 * mesh.normals[:, 0]
    return replace(mesh, uvs=np.column_stack([across, down / down.max()])).in_region(STRAND)


def puff(radius, at, sides=9):
    mesh = ellipsoid(radius, sides, 6, REGIONS["locks"])
    return mesh.deformed(lambda p: p * (1 + 0.06 * np.sin(p / radius * 7).sum(axis=1, keepdims=True))).moved(*at)


def swinging(mesh, start, end):
    """Trailing from the head, more and more between two heights."""
    return mesh.weighted(chain("Head", (start, end, "Hair")))


def still(*parts):
    return join(parts).bound_to("Head")


def swept_fringe(top=62):
    return [lock((38, top), (12, 21), 0.5), lock((18, top), (-22, 22), 0.58), lock((-8, top), (-54, 10), 0.55),
            lock((48, top - 8), (60, 4), 0.42)]


def straight_fringe(top=58):
    return [lock((around * 0.7, top), (around, 20 - abs(around) * 0.2), 0.52, arch=0.16)
            for around in (-50, -25, 0, 25, 50)]


def nape():
    return [lock((around, 5), (180 + (around - 180) * 1.05, -50), 0.58, 0.32, 0.18) for around in (132, 164, 196, 228)]


def tousled():
    crown = [lock((around * 0.75, 80), (around, up), 0.62, lift, 0, 0) for around, up, lift in
             ((180, 64, 0.95), (125, 46, 0.8), (-125, 46, 0.8), (70, 50, 0.75), (-70, 50, 0.75))]
    return still(scalp(), swept_fringe(), nape(), crown)


def short_under_hat():
    return still(scalp(CLOSE), swept_fringe(48), nape())


def cropped():
    return still(scalp(CLOSE))


def fringe_only():
    return still(straight_fringe(50))


def spiky():
    spikes = [lock((around, up), (around * 1.05, up + rise), 0.6, 1.15, 0, -0.1)
              for around, up, rise in ((0, 38, 14), (38, 36, 12), (-38, 36, 12), (85, 35, 4), (-85, 35, 4), (60, 66, 8),
                                       (-60, 66, 8), (180, 68, 4), (140, 35, -6), (220, 35, -6), (180, 22, -16))]
    return still(scalp(), spikes, nape())


def twists():
    places = [(around, 48) for around in range(0, 360, 45)] + [(around, 74) for around in (20, 140, 260)]
    return still(scalp(CLOSE), [cord("hair", [on_head(*place, lift) + (0, rise, 0) for lift, rise in
                                             ((0, 0), (0.4, 0.25), (0.55, 0.4))], (0.42, 0.36, 0)) for place in places])


def bob():
    return still(scalp(), straight_fringe(), curtain(1.3))


def flowing():
    return join(still(scalp(), swept_fringe(52)), swinging(curtain(2.7, 0.05), 1, -3))


def ponytail():
    path = np.array([(0, 2.5, -1.2), (0, 3, -1.95), (0.1, 2.8, -2.7), (0.3, 1.7, -3), (0.6, 0.7, -2.85), (1, 0, -3.1)])
    tie = hoop("trim", 0.38, 0.16, 7, 3).rotated(x=-55).moved(0, 2.85, -1.72)
    return join(still(scalp(), swept_fringe(), tie, lock((62, 36), (72, -46), 0.4, 0.25).with_mirror()),
                swinging(tress(path, (0.3, 0.36, 0.68, 0.72, 0.45, 0)), 3, 1.6))


def braids():
    path = np.linspace((1.45, 1.1, -0.75), (2.05, -1.2, -1), 8)
    braid = join(tress(path, (0.45, 0.28, 0.44, 0.25, 0.38, 0.16, 0.32, 0), 5), ball("band", 0.26, path[5], 5))
    return join(still(scalp(CLOSE), swept_fringe(48)), swinging(braid.with_mirror(), 1, -2))


def bunches():
    path = np.array([(1.3, 2.6, -0.4), (1.95, 3, -0.5), (2.65, 2.6, -0.6), (2.85, 1.6, -0.7), (2.6, 0.4, -0.8)])
    tie = ball("band", 0.42, path[1] - (0.15, 0.05, 0), 6)
    return join(still(scalp(), straight_fringe(), tie.with_mirror()),
                swinging(tress(path, (0.3, 0.36, 0.66, 0.6, 0)).with_mirror(), 3, 0))


def puffs():
    return still(scalp(CLOSE), puff(0.98, (1.65, 3.15, -0.3)).with_mirror())


def topknot():
    return still(scalp(), swept_fringe(), puff(0.8, (0, 3.65, -0.7)))


def low_bun():
    return still(scalp(CLOSE), swept_fringe(48), puff(0.72, (0, 0.85, -1.85)))


def curls():
    return still(scalp(CLOSE), [puff(0.74, on_head(around, up, 0.15), 6) for around, up in
                               ((78, 14), (-78, 14), (118, -14), (-118, -14), (158, -18), (-158, -18))])


def moustache():
    path = on_head(np.array([0, 12, 26, 38, 44]), np.array([-28, -31, -33, -28, -19]), 0.1)
    return cord("hair", path, (0.12, 0.27, 0.22, 0.12, 0)).with_mirror()
