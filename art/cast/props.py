"""What runners wear on their backs and carry, mostly in the "kit" colour. Each comes placed and skinned."""

import numpy as np

from cast.body import SPINE
from cast.look import CREAM, GOLD, INK, LEATHER, STEEL, WOOD, dyed
from cast.shapes import ball, banded, brick, cord, cutout, disc, gored, hoop, leaf, oval, turned
from cast.skeleton import SKELETON
from kit.mesh import join, surface
from kit.rig import chain

STRAP = [(0.62, 7.1, -0.9), (0.74, 7.52, -0.05), (0.72, 7.08, 0.72), (0.8, 6.2, 0.76), (1.18, 5.5, 0.25)]


def _on_back(*parts, straps=LEATHER):
    harness = [cord(straps, STRAP, 0.13, 3).with_mirror().weighted(SPINE)] if straps else []
    return join(SKELETON.placed("Pack", join(parts)), harness)


def _carried(*parts):
    return SKELETON.placed("GripL", join(parts)).bound_to("HandL")


def _facing_back(mesh, y, z):
    return mesh.rotated(y=180).moved(0, y, z)


def _sheet(colour, rows, bone, start):
    """Cloth hanging behind, from rows of (half width, y, z) listed from the hem up."""
    across = np.linspace(-1, 1, 7)
    grid = [np.column_stack([across * half, y + 0 * across, z + 0.32 * half * across ** 2
                             + 0.06 * half * np.resize([1, -1], 7)]) for half, y, z in rows]
    return dyed(surface(grid), colour).two_sided().weighted(chain(bone[0], (start, start - 1, bone[1])))


def rucksack():
    roll = turned(CREAM, [(0, -1.15), (0.36, -1.1), (0.36, 1.1), (0, 1.15)], 6).rotated(z=90).moved(0, -2.25, -0.55)
    return _on_back(ball("kit", (1.02, 1.1, 0.62), (0, -1, -0.5), 8, 0.45),
                    brick("trim", (1.2, 0.75, 0.4), (0, -1.35, -1.12), 0.15), roll,
                    _facing_back(disc(GOLD, 0.17, 6), -1.2, -1.34), straps="kit")


def satchel():
    sling = hoop(LEATHER, 1.55, 0.11, 10, 3).scaled(1.08, 1, 0.68).rotated(z=48).moved(y=6.05).weighted(SPINE)
    bag = join(brick("kit", (1.6, 1.25, 0.6), bevel=0.2), brick(GOLD, (0.3, 0.35, 0.1), (0, 0, -0.33)))
    return join(sling, bag.rotated(y=28, z=10).moved(-0.7, 4.7, -1.15).bound_to("Hips"))


def guitar():
    half = [(0.5, -1.45), (1, -1.1), (1.1, -0.5), (0.68, 0.15), (0.8, 0.65), (0.45, 1.1)]
    outline = half + [(-x, y) for x, y in half[::-1]]
    instrument = join(cutout("kit", outline, 0.55, 0.1), brick(LEATHER, (0.32, 2.3, 0.2), (0, 1.9, -0.25)),
                      brick("kit", (0.55, 0.7, 0.22), (0, 3.3, -0.25)), _facing_back(disc(INK, 0.36), 0.2, -0.29),
                      brick(LEATHER, (0.75, 0.18, 0.1), (0, -0.75, -0.3)),
                      brick(CREAM, (0.12, 3.7, 0.03), (0, 1.1, -0.38)))
    return _on_back(instrument.rotated(z=-48).moved(-0.2, -1.5, -0.45))


def stereo():
    speaker = join(disc(CREAM, 0.48, 8), disc(INK, 0.36, 8).moved(z=0.05)).rotated(y=90)
    speakers = [speaker.moved(0.36, -1.1, z).with_mirror() for z in (-0.65, 0.65)]
    handle = cord(STEEL, [(0, -0.4, -0.8), (0, 0, -0.65), (0, 0, 0.65), (0, -0.4, 0.8)], 0.09, 4)
    return _carried(join(brick("kit", (0.7, 1.35, 2.5), (0, -1.02, 0), 0.14), speakers, handle).rotated(y=25))


def lantern():
    glass = turned("#FFF2A8", [(0.42, -1.5), (0.55, -1.1), (0.4, -0.7)], 6)
    caps = [turned("kit", profile, 6)
            for profile in ([(0, -1.75), (0.58, -1.75), (0.42, -1.5)], [(0.62, -0.72), (0, -0.25)])]
    return _carried(glass, caps, hoop(STEEL, 0.28, 0.06, 6, 3).rotated(z=90).moved(y=-0.1))


def rope_coil():
    return _on_back([hoop("#E0C08A", radius, 0.21, 9).rotated(x=90).moved(0, -1.1, z)
                     for radius, z in ((0.9, -0.25), (0.7, -0.55))])


def saucer():
    hull = banded(("kit", "trim", "kit"), [(0.7, 0), (1.5, 0.3), (1.45, 0.42), (0.7, 0.7)])
    dome = turned("#9BE7F5", [(0.72, 0.68), (0.5, 1.1), (0, 1.25)], 8)
    lamps = [ball(GOLD, 0.16, (1.12, 0.58, 0), 4).rotated(y=angle) for angle in range(0, 360, 60)]
    return _on_back(join(hull, dome, lamps).rotated(x=-90).moved(y=-1.1), straps="trim")


def frying_pan():
    pan = turned("#3A4256", [(0, 0.05), (1.15, 0), (1.15, 0), (0.95, 0.35), (0, 0.36)], 10).rotated(x=-90)
    egg = join(disc(CREAM, 0.62, 7), disc(GOLD, 0.27, 7, 0.7).moved(0.1, 0.05, 0.06))
    handle = brick(WOOD, (0.3, 1.6, 0.22), (0, 1.85, -0.15), 0.06)
    return _on_back(join(pan, _facing_back(egg, 0, -0.38), handle).rotated(z=48).moved(0.1, -1.3, -0.15))


def gas_bottles():
    bottle = join(banded(("kit", "kit", CREAM, "kit", "kit"),
                         [(0, -2.4), (0.52, -2.25), (0.52, -1.1), (0.52, -0.75), (0.48, -0.25), (0, 0.05)], 7),
                  brick(STEEL, (0.4, 0.3, 0.2), (0, 0.1, 0)))
    return _on_back(bottle.moved(0.56, 0, -0.5).with_mirror())


def cape():
    return _sheet("kit", [(1.9, 3.1, -1.75), (1.6, 4.6, -1.5), (1.3, 6.3, -1.25), (0.8, 7.45, -0.7)], ("Chest", "Cape"),
                  7.4)


def coat_tails():
    tail = leaf("top", 2.3, 0.6, 0.16).rotated(x=195).moved(0.5, 4.9, -0.8)
    return tail.with_mirror().weighted(chain("Hips", (4.6, 3.6, "Tail")))


def epaulettes():
    return ball(GOLD, (0.6, 0.2, 0.5), sides=6).rotated(z=-15).moved(1.3, 7.35, 0).with_mirror().bound_to("Chest")


def scarf_ends():
    ends = [brick("band", (0.55, length, 0.14), (0, -length / 2, 0), 0.05).rotated(x=14, z=tilt).moved(0.3, 7.4, -1)
            for length, tilt in ((2.5, 12), (1.9, -14))]
    return join(ends).bound_to("Cape")


def swim_ring():
    section = oval(1.62, 4.85, 0.5, 0.48, steps=6)
    duck = join(ball(CREAM, 0.42, (0, 5.55, 1.85), 6), ball("#FF8A2B", (0.24, 0.1, 0.3), (0, 5.5, 2.3), 4),
                ball(INK, 0.07, (0.22, 5.7, 2.14), 4).with_mirror())
    return join(gored(("kit", CREAM), section).scaled(0.92, 1, 0.92), duck).bound_to("Hips")


def wings():
    pair = [leaf("kit", length, width, 0.08).rotated(z=tilt, y=22).moved(0.15, -0.7, -0.2)
            for length, width, tilt in ((2.9, 0.8, -58), (2, 0.58, -112))]
    return _on_back(join(pair).with_mirror(), straps=None)


def _tail(mesh):
    return SKELETON.placed("Tail", mesh)


def sting():
    return _tail(banded(("top", "trim"), [(0.6, 0), (0.88, 0.45), (0.8, 0.9), (0.45, 1.35), (0, 1.9)],
                        8).rotated(x=-110))


def brush_tail():
    fur = banded(("hat", "hat", "hat", CREAM, CREAM),
                 [(0.2, 0), (0.6, 0.8), (0.85, 1.7), (0.72, 2.4), (0.4, 3), (0, 3.5)], 7)
    return _tail(fur.deformed(lambda p: p + np.outer(p[:, 1] ** 2, (0.03, 0, 0.14))).rotated(x=-108))


def cotton_tail():
    return _tail(ball(CREAM, 0.62, (0, 0, -0.5), 7))


def shark_tail():
    fluke = cutout("hat", [(0, -0.4), (1.3, -0.3), (2.1, -1), (1.85, 0), (2.4, 1.3), (1.2, 0.35), (0, 0.5)], 0.45, 0.16)
    return _tail(fluke.rotated(y=90).rotated(z=35))


def tail_feathers():
    return _tail(join(leaf(("hat", "band", "kit")[abs(index)], 2.9, 0.55, sides=4).rotated(z=index * 27)
                      for index in range(-2, 3)).rotated(x=-24).moved(z=-0.3))


def surfboard():
    board = join(leaf("kit", 6.2, 0.95, 0.2, 8), leaf(CREAM, 5.9, 0.2, 0.12, 4).moved(0, 0.15, -0.14))
    return _on_back(board.moved(y=-3).rotated(z=32).moved(0, -0.7, -1.05),
                    brick(LEATHER, (0.7, 0.7, 1), (0, -0.8, -0.4)))


def cool_box():
    return _on_back(brick("kit", (2, 1.6, 1.1), (0, -1.3, -0.6), 0.16),
                    brick(CREAM, (2.15, 0.4, 1.25), (0, -0.4, -0.6), 0.12),
                    _facing_back(disc("hat", 0.45), -1.3, -1.16))


def brushes():
    pot = turned("kit", [(0, -2.2), (0.55, -2.1), (0.65, -0.2), (0, -0.3)], 7)
    tips = [join(cord(WOOD, [(0, -0.5, 0), (0, 0.7, 0)], 0.09, 4), leaf(colour, 0.85, 0.24, 0.24, 5).moved(y=0.65))
            .rotated(z=tilt) for colour, tilt in (("#E5484D", -20), (GOLD, 2), ("#3FA7E8", 24))]
    return _on_back(join(pot, tips).moved(y=1).rotated(z=-42).moved(0, -1.2, -0.7))


def shield():
    face = join(gored(("kit", CREAM), [(1.35, 0.1), (0, 0.35)], 8, 2), hoop(STEEL, 1.35, 0.14, 12, 3).moved(y=0.1),
                turned(WOOD, [(0, 0), (1.35, 0.05)]), ball(STEEL, 0.36, (0, 0.32, 0), 6))
    return _on_back(face.rotated(x=-90).moved(0, -1.2, -0.15))


def basket():
    weave = banded((WOOD, "#E3B06B"), [(0, -2.2), (0.75, -2.15), (0.88, -1.65), (0.98, -1.15), (1.05, -0.65)], 8)
    load = [ball(colour, 0.52, (x, -0.5, z), 6)
            for colour, x, z in (("kit", -0.45, 0), ("hat", 0.45, 0.1), ("band", 0, -0.45))]
    return _on_back(join(weave, load).scaled(1, 1, 0.75).moved(z=-0.7))


def parcel():
    ribbons = [brick(GOLD, size) for size in ((0.32, 1.86, 1.26), (1.86, 0.32, 1.26))]
    return _on_back(join(brick("kit", (1.8, 1.8, 1.2), bevel=0.1), ribbons).rotated(z=8).moved(0, -1.3, -0.65))


def glider_wings():
    wing = cutout("kit", [(0, -0.6), (2.3, -0.1), (2.6, 0.3), (2.3, 0.55), (0, 0.6)], 0.24, 0.08)
    roundel = _facing_back(join(disc(CREAM, 0.3, 7), disc("band", 0.17, 7).moved(z=0.04)), 0.2, -0.13).moved(x=1.7)
    return _on_back(join(wing, roundel).with_mirror().moved(0, -1, -0.55),
                    ball(STEEL, (0.5, 1, 0.5), (0, -1.1, -0.5), 6))


def rocket_pack():
    hull = banded((INK, "kit", CREAM, "kit"), [(0.3, -2.6), (0.6, -2.2), (0.75, -1.5), (0.62, -0.6), (0, 0.3)], 8)
    fin = cutout("band", [(0.5, -1.3), (0.5, -2.2), (1.35, -2.7), (1.2, -1.9)], 0.16)
    return _on_back(join(hull, fin.with_mirror()).moved(z=-0.8), straps="trim")
