"""Headwear, in the head bone's space, in the "hat" and "band" colours."""

import numpy as np

from cast.head import on_head
from cast.look import CREAM, GOLD, INK, LEATHER, STEEL, dyed
from cast.shapes import ball, banded, brick, cord, cutout, disc, gored, hoop, leaf, oval, star_outline, turned
from kit.mesh import join, surface
from kit.space import smoothstep

DOME = [(1.98, 0), (1.86, 0.6), (1.4, 1.15), (0.7, 1.45), (0, 1.52)]
GLASS, GREEN = "#9BE7F5", "#4FAE54"


def _worn(*parts, back=14, side=0, rise=0):
    """Parts modelled about a hat's brim, set on the head and pushed back."""
    return join(parts).scaled(1, 1, 0.96).rotated(x=-back, z=side).moved(0, 2.3 + rise, -0.08)


def _at(mesh, around, up, lift=0.2):
    """A part that faces +z, laid on the head."""
    return mesh.rotated(x=-up, y=around).moved(*on_head(around, up, lift))


def _brim(colour, radius, droop, inner=1.85):
    return turned(colour, [(inner - 0.3, -0.05), (radius, -droop - 0.07), (radius, 0.07 - droop), (inner, 0.14)], 14)


def _peak(colour, reach=1.1):
    return ball(colour, (1.45, 0.12, reach), sides=8).rotated(x=12).moved(0, 0, 1.85)


def _band(colour, radius=1.98, height=0.42):
    return turned(colour, [(radius - 0.25, -0.06), (radius + 0.08, -0.04), (radius + 0.05, height),
                           (radius - 0.2, height + 0.04)])


def _goggles(up, lift):
    lens = join(hoop("band", 0.43, 0.15, 8, 3).rotated(x=90), disc(GLASS, 0.42, 8, 0.4))
    return _at(lens, 19, up, lift).with_mirror()


def _flower(colour, radius=0.5):
    return join(cutout(colour, star_outline(radius, 5, 0.68), 0.14), disc(GOLD, radius * 0.4, 5, 0.6).moved(z=0.08))


def _hood(colour, rim_colour, rim=0.16):
    """Close round the head, with an opening for the face."""
    angles = np.linspace(0, 2 * np.pi, 13)
    rows = []
    for opening, lift in ((180, 0.3), (152, 0.3), (122, 0.3), (92, 0.32), (62, 0.26)):
        across, ahead = np.sin(np.radians(opening)), np.cos(np.radians(opening))
        x, y = -across * np.cos(angles), across * np.sin(angles) * (0.86 if opening < 90 else 1) - 0.1 * max(ahead, 0)
        rows.append(on_head(np.degrees(np.arctan2(x, ahead)), np.degrees(np.arctan2(y, np.hypot(x, ahead))), lift))
    return join(dyed(surface(rows), colour), cord(rim_colour, rows[-1], rim, 5))


def goggles():
    strap = turned("hat", [(1.7, -0.02), (1.93, 0.04), (1.8, 0.42), (1.5, 0.46)])
    return join(_worn(strap, back=22, rise=-0.1), _goggles(44, 0.48))


def beanie():
    return _worn(turned("hat", [*DOME[:2], (1.5, 1.25), (0.8, 1.75), (0, 1.85)]), _band("band", height=0.55), back=18)


def bobble_hat():
    return join(beanie(), ball("band", 0.62, (0, 4.45, -0.8), 7))


def propeller_cap():
    blades = leaf("band", 1.4, 0.3, sides=4).rotated(x=70).rotated(y=90).moved(y=2).with_mirror()
    return _worn(gored(("hat", "band", "kit"), DOME), _peak("hat", 0.85), cord(STEEL, [(0, 1.4, 0), (0, 2.2, 0)], 0.09),
                 blades.rotated(y=25))


def sun_hat():
    return _worn(turned("hat", DOME), _brim("hat", 3.1, 0.3), _band("band"), back=20)


def rain_hat():
    return _worn(turned("hat", DOME), _brim("hat", 2.55, 0.45).scaled(1, 1, 1.12).moved(z=-0.3),
                 _band("band", height=0.2), back=24)


def scout_hat():
    return _worn(turned("hat", [(1.95, 0), (1.7, 0.9), (0.9, 1.7), (0, 1.8)], 8), _brim("hat", 2.9, 0), _band("band"),
                 leaf("trim", 2, 0.36).rotated(x=-35, z=-15).moved(1.9, 0.2, 0))


def peaked_cap():
    top = turned("hat", [(1.95, 0.4), (2.2, 0.95), (1.9, 1.3), (0, 1.6)])
    return _worn(top, ball("#E5484D", 0.45, (0, 1.7, 0), 7), _band("band", height=0.5), _peak(INK),
                 disc(GOLD, 0.36, 6, 0.4).rotated(x=12).moved(0, 0.68, 2.17), back=10)


def flat_cap():
    return _worn(ball("hat", (2.2, 0.9, 2.3), (0, 0.68, 0.12), 12), _peak("band", 0.85),
                 ball("band", 0.22, (0, 1.6, 0), 5), side=-6)


def beret():
    return _worn(ball("hat", (2.35, 0.8, 2.25), (0.25, 0.8, 0), 12), _band("band", 1.85, 0.3),
                 cord("hat", [(0.25, 1.5, 0), (0.35, 2, 0), (0.4, 2.05, 0)], (0.14, 0.1, 0)), side=-13)


def headphones():
    arch = np.column_stack([oval(0, 1.4, 2.05, 2.45, 0, 180, 8), np.zeros(9)])
    cup = join(turned("hat", [(0.6, 0), (0.78, 0.2), (0.66, 0.52)], 9), turned("band", [(0.66, 0.52), (0, 0.66)], 9))
    return join(cord("hat", arch, 0.2, 4), cup.rotated(z=-90).moved(1.68, 1.25, 0).with_mirror())


def sweatband():
    return _worn(_band("hat", 1.82, 0.45), turned("band", [(1.93, 0.12), (1.92, 0.28)]), rise=-0.1)


def bandana():
    knot = leaf("hat", 1.4, 0.4).rotated(x=-125, y=28).moved(0, 0.2, -1.9).with_mirror()
    return _worn(turned("hat", DOME), _band("band", 1.95, 0.22), knot, back=20, rise=-0.08)


def hair_bow():
    wing = turned("hat", [(0.15, 0), (0.65, 0.9), (0.55, 1.25), (0, 1.3)], 6).scaled(1, 1, 0.5).rotated(z=-80)
    return join(wing.with_mirror(), ball("band", 0.34, sides=6)).rotated(z=-14).moved(0.4, 3.55, 0.35)


def star_clip():
    return _at(cutout("hat", star_outline(0.95), 0.3, 0.1), 42, 42, 0.5)


def feelers():
    stalk = cord("hat", [(0.55, 2.9, 0.4), (0.75, 3.9, 0.5), (1.25, 4.5, 0.7)], (0.14, 0.09, 0.08), 4)
    return join(stalk, ball("band", 0.38, (1.35, 4.6, 0.75), 7)).with_mirror()


def fin_ears():
    return leaf("skin", 1.6, 0.55).rotated(z=-68).moved(1.5, 1.3, 0).with_mirror()


def bicorne():
    crest = oval(0, 0, 2.2, 2.1, 20, 160, 6)
    outline = np.vstack([[(3.1, -0.1)], crest, [(-3.1, -0.1)]])
    edge = np.column_stack([outline, np.zeros(len(outline))])
    return _worn(turned("hat", DOME), cutout("hat", outline, 1, 0.3).moved(z=0.9),
                 cord("band", edge, 0.2, 4).moved(z=1.2), _flower("band", 0.55).moved(0, 1.4, 1.5))


def tricorne():
    def cock(points):
        spread = np.hypot(points[:, 0], points[:, 2])
        fold = smoothstep(1.9, 3, spread) * (1 - np.cos(3 * np.arctan2(points[:, 0], points[:, 2]))) / 2
        return points * (1 - np.outer(fold, (0.25, 0, 0.25))) + np.outer(fold, (0, 1.2, 0))

    brim = join(turned("hat", [(1.8, 0), (2.8, 0.1)], 18), turned("band", [(2.8, 0.1), (3.05, 0.14)], 18))
    return _worn(turned("hat", DOME), brim.deformed(cock).two_sided())


def sailor_cap():
    return _worn(turned("hat", DOME), turned("hat", [(1.9, 0), (2.3, 0.8), (2.1, 0.8), (1.8, 0.3)]),
                 _band("band", 2, 0.2), side=8)


def toque():
    puffs = [ball("hat", 1.12, (1.05, 2, 0), 7).rotated(y=angle) for angle in range(0, 360, 90)]
    return _worn(turned("hat", [(1.95, 0), (1.75, 1.7)]), _band("band", height=0.25), puffs)


def boater():
    return _worn(turned("hat", [(1.9, 0), (1.8, 1.3), (1.8, 1.3), (0, 1.4)]), _brim("hat", 2.8, 0),
                 _band("band", 1.9, 0.6))


def shark_hood():
    fin = cutout("hat", [(-0.9, 0), (1, 0), (1.25, 1.6), (0.1, 1.1)], 0.4, 0.14).rotated(y=90).rotated(x=-14)
    teeth = [_at(cutout(CREAM, [(-0.22, 0), (0, -0.45), (0.22, 0)], 0.1), around, up, 0.42)
             for around, up in ((-48, 28), (-26, 39), (0, 42), (26, 39), (48, 28))]
    eye = _at(join(disc(CREAM, 0.34, 7), disc(INK, 0.22, 7).moved(z=0.05)), 58, 50, 0.33)
    return join(_hood("hat", "band"), fin.moved(0, 3.15, -0.4), teeth, eye.with_mirror())


def fur_hood():
    return join(_hood("hat", "band", 0.42), ball("band", 0.5, (1.3, 3.25, -0.3), 6).with_mirror())


def hard_hat():
    ridge = np.column_stack([np.zeros(7), oval(0, 0, 1.9, 1.5, 15, 165, 6)[:, ::-1]])
    lamp = join(hoop("band", 0.36, 0.16, 8, 3).rotated(x=90), disc("#FFF6B8", 0.36, 8, 0.5)).moved(0, 0.68, 1.98)
    return _worn(turned("hat", DOME), _brim("hat", 2.3, 0.05).moved(z=0.15), cord("hat", ridge, 0.26, 4), lamp)


def welding_mask():
    shield = turned("hat", [(1.75, -0.9), (2.05, -0.3), (2.05, 0.7), (1.7, 1.2)], 6, (115, 245)).two_sided()
    raised = join(shield, brick("band", (1.7, 0.65, 0.25), (0, 0.25, 2), 0.08)).rotated(x=-42).moved(y=0.35)
    return _worn(turned("band", DOME), raised, back=8)


def beacon_helmet():
    beacon = turned("band", [(0.65, 1.4), (0.6, 2.1), (0.35, 2.4), (0, 2.45)], 8)
    return _worn(turned("hat", DOME), _brim("hat", 2.5, 0.2).moved(z=-0.25), beacon)


def pointed_hat():
    cone = cord("hat", [(0, 0, 0), (0, 1.3, -0.1), (0, 2.4, -0.4), (0.3, 3, -1.1), (0.6, 2.8, -1.9)],
                (1.98, 1.35, 0.7, 0.36, 0), 10)
    return _worn(cone, _brim("hat", 3.1, 0.1), turned("band", [(2, 0.1), (1.76, 0.62)]),
                 cutout(GOLD, star_outline(0.45), 0.14).moved(0, 0.45, 1.95), back=17)


def horns():
    return cord("band", [(0.9, 2.8, 0.4), (1.45, 3.45, 0.5), (1.35, 4.25, 0.5)], (0.45, 0.33, 0), 6).with_mirror()


def flower_crown():
    flowers = [_flower(("hat", "band")[index % 2], 0.62).rotated(x=-20).moved(0, 0.25, 2).rotated(y=index * 360 / 7)
               for index in range(7)]
    return _worn(hoop(GREEN, 1.85, 0.16, 10, 3), flowers, rise=0.1)


def big_blossom():
    petals = [leaf("hat", 1.1, 0.42, sides=4).rotated(z=angle) for angle in range(0, 360, 60)]
    return _at(join(petals, ball("band", 0.32, sides=6)), 52, 38, 0.5)


def snorkel():
    pipe = cord("band", [(1.5, 0.5, 1), (2.05, 0.9, 0.4), (2.15, 2.2, 0), (2.1, 4, -0.2), (2.1, 4.3, -0.6)], 0.2)
    mask = join(brick("hat", (2.1, 0.95, 0.5), bevel=0.22), brick(GLASS, (1.65, 0.55, 0.2), (0, 0, 0.2), 0.08))
    return join(_worn(_band("hat", 1.86, 0.25), back=22), _at(mask, 0, 44, 0.45), pipe)


def top_hat():
    crown = turned("hat", [(1.4, 0), (1.35, 1.2), (1.6, 2.3), (1.6, 2.3), (0, 2.35)])
    return _worn(crown, _brim("hat", 2.3, -0.12, 1.4), _band("band", 1.38, 0.6), side=-7, rise=0.5, back=9)


def bowler():
    return _worn(turned("hat", [(1.85, 0), (1.8, 0.9), (1.3, 1.65), (0, 1.95)]), _brim("hat", 2.4, -0.2),
                 _band("band", 1.85), rise=0.1, side=6)


def crown():
    points = [join(cutout(GOLD, [(-0.5, 0), (0.5, 0), (0, 1)], 0.14), ball("band", 0.19, (0, 1, 0), 4))
              .rotated(x=14).moved(0, 0.4, 1.14).rotated(y=angle) for angle in range(0, 360, 60)]
    return _worn(_band(GOLD, 1.2, 0.5), points, ball("hat", (1.05, 0.75, 1.05), (0, 0.45, 0), 6), rise=0.75, side=-6,
                 back=8)


def pumpkin():
    lobes = [ball("hat", (0.95, 1.05, 1.3), (0, 0.75, 0.9), 7).rotated(y=angle) for angle in range(0, 360, 60)]
    stalk = cord("band", [(0, 1.3, 0), (0, 2.2, 0), (0.45, 2.6, 0), (0.55, 2.6, 0)], (0.42, 0.24, 0.2, 0))
    return _worn(lobes, stalk, leaf("band", 1.4, 0.55).rotated(x=80, y=-50).moved(y=1.9), rise=0.05)


def antlers():
    beam = cord("hat", [(0.8, 2.9, 0), (1.3, 3.8, 0), (2.1, 4.4, -0.1), (2.3, 5.3, -0.2)], (0.24, 0.22, 0.2, 0.03))
    tines = [cord("hat", path, (0.19, 0.16, 0), 4) for path in ([(1.3, 3.8, 0), (1.1, 4.5, 0.1), (1.15, 4.95, 0.1)],
                                                                 [(2, 4.3, 0), (2.7, 4.35, 0), (3.1, 4.7, 0)])]
    return join(beam, tines, leaf("hat", 1.1, 0.4).rotated(z=-70).moved(1.5, 2.5, 0.1)).with_mirror()


def carnival_mask():
    """Pushed up on the forehead, with plumes curling from one side."""
    def plume(colour, length, lean):
        curled = leaf(colour, length, 0.6, 0.3, 5).deformed(lambda p: p + np.outer(p[:, 1] ** 2, (0.12, -0.04, -0.05)))
        return curled.rotated(z=lean).moved(1.1, 2.7, 0.5)

    half = join(cutout("band", [(0, -0.2), (0.6, -0.42), (1.15, -0.1), (1.45, 0.6), (0.6, 0.42), (0, 0.25)], 0.2),
                ball(INK, (0.3, 0.16, 0.06), (0.62, 0, 0.1), 6))
    return join(_at(half.rotated(y=24).with_mirror(), 0, 40, 0.52), plume("hat", 3.4, 32), plume("kit", 3.2, 2),
                plume("band", 2.5, -28))


def _ear(length, width):
    return join(leaf("hat", length, width),
                leaf("band", length * 0.8, width * 0.6, sides=4).moved(0, 0.1, width * 0.24))


def rabbit_ears():
    flopped = _ear(2.9, 0.58).deformed(lambda p: p + np.outer(smoothstep(1.3, 3.4, p[:, 1]), (1.1, -0.8, 0.5)))
    return join(_ear(3, 0.58).rotated(z=10).moved(-0.65, 2.9, 0), flopped.rotated(z=-8).moved(0.65, 2.9, 0))


def fox_ears():
    return _ear(1.9, 0.72).rotated(z=-22).moved(0.95, 2.5, 0.1).with_mirror()


def starred_fox_ears():
    return join(fox_ears(), _at(cutout(GOLD, star_outline(0.6), 0.2), -12, 48, 0.45))


def acorn_cap():
    return _worn(banded(("hat", "band"), [(1.3, -0.05), *DOME]),
                 cord(LEATHER, [(0, 1.4, 0), (0.3, 2.2, 0)], (0.2, 0.1)),
                 leaf("trim", 1.4, 0.45).rotated(z=55).moved(y=1.6), rise=0.25).scaled(0.82, 1, 0.95)


def aviator_cap():
    flap = leaf("hat", 2.1, 0.72, 0.26).rotated(y=90).rotated(z=186).moved(1.78, 2.3, 0)
    return join(_worn(turned("hat", DOME), _band(CREAM, 1.95, 0.25), back=20), flap.with_mirror(), _goggles(52, 0.68))


def ice_cream():
    cone = turned("#E3A857", [(1.15, 0.9), (0, 3.3)], 8)
    drips = [ball("hat", (0.55, 0.6, 0.55), (1.4, 0.2, 0), 6).rotated(y=angle) for angle in range(20, 360, 72)]
    return _worn(ball("hat", (1.65, 1.1, 1.65), (0, 0.45, 0), 10), drips, cone,
                 hoop("band", 1.12, 0.2, 8, 3).moved(y=1.25), rise=0.45, side=-14)


def horned_helmet():
    horn = cord(CREAM, [(1.6, 0.7, 0), (2.5, 0.95, 0), (2.95, 1.7, 0), (2.75, 2.6, 0)], (0.5, 0.42, 0.3, 0), 6)
    return _worn(turned("hat", DOME), _band("band"), horn.with_mirror())


def space_helmet():
    pod = turned("band", [(0.7, 0), (0.62, 0.35), (0, 0.45)], 8).rotated(z=-90).moved(1.92, 1.3, -0.1)
    aerial = join(cord(STEEL, [(2.2, 1.5, -0.1), (2.3, 3.9, -0.3)], 0.07, 3), ball("trim", 0.25, (2.3, 4, -0.3), 5))
    crest = np.array([on_head(0, up, 0.3) for up in range(52, 200, 24)])
    return join(_hood("hat", "band", 0.22), pod.with_mirror(), aerial, cord("band", crest, 0.22, 4))


def visor():
    return _worn(_band("hat", 1.88, 0.35), _peak("band", 1.25), back=18)


def bulbous_nose():
    return ball("skin", (0.42, 0.34, 0.4), on_head(0, -18, 0.15)).tinted("#FFD2C8")


def spectacles():
    rim = _at(hoop(GOLD, 0.5, 0.05, 10, 3).rotated(x=90), 24, -5, 0.16)
    return join(rim.with_mirror(), cord(GOLD, on_head(np.array([-8, 0, 8]), np.array([-3, 0, -3]), 0.18), 0.05, 3))
