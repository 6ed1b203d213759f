"""What the runner collects. Each is one mesh about the origin that spins about y, so it reads from both sides."""

from string import ascii_uppercase

import numpy as np

from kit.gltf import Material, write_mesh
from kit.jobs import Job
from kit.mesh import block, box, cylinder, ellipsoid, extrusion, join, lathe, torus, tube
from kit.paint import Atlas, write_texture
from kit.space import darker, lighter
from world.palette import GOLD, HAZARD, INK, IRON, PAPER, RAIL, RED, TEAL, TIMBER, WHITE
from world.shapes import SIDES, arc, board, disc

PICKUPS = Material("Pickups", "World/Pickups")
DEEP_GOLD = "#E8890C"
VIOLET = "#8E5BE0"
BLUE = "#2F8FF0"
GREEN = "#35C46A"
LAGOON = "#22B0B8"


def _star(outer, inner, points=5):
    angles = np.arange(2 * points) * np.pi / points
    radii = np.where(np.arange(2 * points) % 2, inner, outer)
    return np.column_stack([radii * np.sin(angles), radii * np.cos(angles)])


def _anchor(canvas, x, y, colour):
    canvas.line([(x, y - 20), (x, y + 30)], colour, 9).line([(x - 15, y - 8), (x + 15, y - 8)], colour, 8)
    canvas.line(arc(25, 24, 0, 180, 10) + (x, y + 7), colour, 9).line(arc(7, 7, 0, 380, 12) + (x, y - 26), colour, 6)
    for side in SIDES:
        canvas.polygon([(x + side * 26, y - 2), (x + side * 35, y + 14), (x + side * 16, y + 12)], colour)


def _coin_face(canvas):
    canvas.gradient((0, 0, 128, 128), "#FFF29A", "#FFB81F")
    canvas.circle(64, 64, 51, DEEP_GOLD).circle(64, 66, 48, GOLD)
    _anchor(canvas, 65, 68, DEEP_GOLD)
    _anchor(canvas, 64, 64, "#FFF8C4")


def _bolt(canvas):
    points = [(58, 10), (26, 54), (45, 54), (38, 86), (71, 40), (51, 40)]
    canvas.gradient((0, 0, 96, 96), lighter(VIOLET, 0.25), VIOLET)
    canvas.line(points + points[:2], INK, 7).polygon(points, GOLD)


def _emblem(text, size, paper, ink, outline=None):
    def paint(canvas):
        canvas.gradient((0, 0, canvas.width, canvas.height), lighter(paper, 0.25), paper)
        canvas.text(canvas.width / 2, canvas.height / 2, text, size, ink, outline, 4 if outline else 0)

    return paint


def _trunk_side(colour, mark):
    def paint(canvas):
        _emblem("?", 84, colour, mark, INK)(canvas)
        for edge, corner in ((0, -8), (87, 72)):
            canvas.rectangle((edge, 0, edge + 9, 96), GOLD).rectangle((corner, 74, corner + 32, 104), GOLD, 7)
            canvas.circle(corner + 16 + (3 if corner < 0 else -3), 85, 3.5, DEEP_GOLD)

    return paint


PICTURES = Atlas(1024, 512, {
    "coin": (128, 128, _coin_face), "double": (128, 128, _emblem("2x", 84, BLUE, WHITE, INK)),
    "mystery": (96, 96, _bolt), "box": (96, 96, _trunk_side(LAGOON, WHITE)),
    "super box": (96, 96, _trunk_side(VIOLET, GOLD)),
    **{letter: (80, 80, _emblem(letter, 80, PAPER, INK)) for letter in ascii_uppercase}})


def _front_and_back(face):
    return join(face, face.rotated(y=180))


def _medal_face(radius, depth, picture, sides=12):
    return _front_and_back(disc(radius, sides, PICTURES[picture]).moved(z=-depth))


def _shaded(*parts):
    """Lit from above alone, since it spins."""
    return join(parts).lit((0, 1, 0), (0.84, 0.76, 0.8)).centred()


def coin():
    edge = lathe([(3, -0.5), (3, 0.5)], 12).rotated(x=90).graded(DEEP_GOLD, "#FFD84A")
    return join(_medal_face(3, 0.5, "coin"), edge)


def magnet():
    def horseshoe(radius):
        return arc(radius, radius, 180, 360, 8)

    outline = [(-4.4, 2.4), *horseshoe(4.4), (4.4, 2.4), (1.7, 2.4), *horseshoe(1.7)[::-1], (-1.7, 2.4)]
    tips = box((2.8, 2.3, 2.9), 0.4).coloured(WHITE).moved(3.05, 3.4).with_mirror()
    return _shaded(extrusion(outline, 2.8, 0.45).coloured("#FF4048"), tips).rotated(z=-18)


def sneaker():
    upper = extrusion([(-4, 0), (4.4, 0), (4.4, 1.2), (3.4, 2.2), (0.8, 2.9), (-0.2, 5.6), (-4, 5.6)], 3.6, 0.7,
                      smooth=True)
    laces = [box((0.5, 0.5, 2.6)).rotated(z=-30).moved(x, y) for x, y in ((1.7, 2.75), (0.65, 3.5), (0.25, 4.5))]
    wing = extrusion([(0, 0), (-2.4, 0), (-4.4, 1.3), (-3.2, 1.5), (-5, 3.2), (-3.4, 3), (-4.4, 4.9), (-1, 2.8)], 0.5)
    return _shaded(upper.coloured(GREEN), block((-4.3, -1.2, -2), (4.8, 0.3, 2), 0.5), laces,
                   ellipsoid((1.6, 1.4, 1.85), 8, 4).moved(3.3, 0.5),
                   cylinder(1.6, 0.5, 8).coloured(INK).moved(-2.1, 5.3),
                   [wing.coloured(GOLD).moved(-1, 2, side * 2) for side in SIDES]).rotated(z=12)


def multiplier():
    return join(_shaded(extrusion(_star(5.6, 4.2, 10), 1.8, 0.4).coloured(GOLD)), _medal_face(3.7, 1, "double", 16))


def jetpack():
    tank = join(
        lathe([(0, -3), (1.9, -2.6), (2.1, -2), (2.1, 2)], 10).coloured(RAIL),
        lathe([(2.15, -0.9), (2.15, 0.7)], 10).coloured(TEAL),
        lathe([(2.2, 2), (1.7, 3.6), (0, 5.2)], 10).coloured(RED),
        cylinder(1.6, 1.3, 8, 1).coloured(IRON).moved(y=-4),
        lathe([(0, -7), (1.3, -4.8), (1, -4)], 6).graded(HAZARD, "#FFF08A"),
        extrusion([(2, -2.6), (3.8, -3.6), (3.6, -1.2), (2, 0.6)], 0.6).coloured(RED))
    return _shaded(tank.moved(2.3).with_mirror(), box((2, 4, 2.6), 0.4).coloured(GOLD)).scaled(0.88)


def pogo():
    turns = np.linspace(0, 7 * np.pi, 26)
    spring = tube(np.column_stack([1.3 * np.cos(turns), turns * 0.15 - 5, 1.3 * np.sin(turns)]), 0.36, 4, capped=False)
    grips = join(
        tube([(1.4, 5, 0), (3.8, 5.3, 0)], 0.8, 6).coloured(HAZARD),
        block((0, -1.6, -1), (3.3, -0.7, 1), 0.3).coloured(GOLD))
    return _shaded(spring.coloured(WHITE),
                   cylinder(1, 6.4, 8).coloured(VIOLET).moved(y=-1.5), grips.with_mirror(),
                   tube([(-2, 5, 0), (2, 5, 0)], 0.55, 6).coloured(RAIL),
                   cylinder(0.45, 5, 5).coloured(IRON).moved(y=-6),
                   ellipsoid((1.2, 0.9, 1.2), 8, 4).coloured(HAZARD).moved(y=-6)).rotated(z=-16).scaled(0.9)


def trunk(picture, colour, crest):
    """The mystery box as it is later opened: a strapped trunk with brass corners."""
    faces = [board(7, 6, PICTURES[picture]).moved(0, -0.5, -3.5).rotated(y=turn) for turn in range(0, 360, 90)]
    lid = block((-3.9, 2.2, -3.9), (3.9, 4, 3.9), 0.45).coloured(lighter(colour, 0.2))
    straps = block((1.7, 2.1, -4), (2.8, 4.1, 4)).coloured(GOLD).with_mirror()
    return _shaded(faces, board(7, 7).rotated(x=-90).moved(y=-3.5).coloured(colour), lid, straps, crest.moved(y=4))


def mystery_box():
    handle = tube([(x, y, 0) for x, y in arc(1.3, 1.6, 180, 0, 5)], 0.4, 5, capped=False)
    return trunk("box", LAGOON, handle.coloured(TIMBER))


def super_mystery_box():
    return trunk("super box", VIOLET, extrusion(_star(2, 1), 0.9).coloured(GOLD).moved(y=1.5))


def key():
    bit = [block((0, y, -0.55), (reach, y + 1.1, 0.55), 0.25) for y, reach in ((-5, 2.7), (-3.3, 2.1))]
    metal = join(torus(2, 0.85, 12, 6).rotated(x=90).moved(y=3), cylinder(0.8, 6.6, 8).moved(y=-5.3), bit,
                 torus(0.9, 0.4, 8, 4).moved(y=0.2))
    return _shaded(metal.graded(BLUE, "#7FE0FF")).rotated(z=-20)


def mystery_powerup():
    return join(_shaded(torus(3.9, 0.9, 16, 6).rotated(x=90).coloured(GOLD)), _medal_face(3.5, 0.5, "mystery", 16))


def hunt_token():
    """A scallop shell."""
    rib = lathe([(0.3, 0), (1.3, 6.6), (1, 7.6), (0, 8.1)], 6).scaled(1, 1, 1.15)
    ribs = [rib.graded(PAPER, ("#FF4F8B", "#FF86AE")[index % 2]).scaled(1 - (angle / 125) ** 2).rotated(z=angle)
            for index, angle in enumerate(np.linspace(-48, 48, 7))]
    hinge = extrusion([(-1.9, -0.6), (1.9, -0.6), (2.6, 1.7), (-2.6, 1.7)], 1, 0.3).coloured("#FF4F8B")
    return _shaded(ribs, hinge, ellipsoid(1.25, 8, 4).graded("#CFE6FF", WHITE).moved(y=1))


def letter_tag(letter):
    """A luggage tag."""
    outline = [(-3.9, -4.2), (3.9, -4.2), (3.9, 3.4), (2, 5.4), (-2, 5.4), (-3.9, 3.4)]
    tag = extrusion(outline, 1.4, 0.35).coloured(HAZARD)
    body = join(tag, torus(1, 0.32, 8, 4).rotated(x=90).coloured(GOLD).moved(y=5.6)).lit((0, 1, 0), (0.8, 0.74, 0.8))
    return join(body, _front_and_back(board(6.4, 6.6, PICTURES[letter]).moved(0, -0.2, -0.76)))


def arrow():
    outline = np.array([(-0.8, -2.5), (0.8, -2.5), (0.8, 0.2), (2, 0.2), (0, 2.5), (-2, 0.2), (-0.8, 0.2)])
    return join(extrusion(outline, 0.5, 0.24).coloured(INK).scaled(1.18, 1.14, 0.6).moved(y=0.03),
                extrusion(outline, 0.5, 0.12).graded(darker(GOLD, 0.05), lighter(GOLD, 0.7)))


def bake_pickups(out):
    write_texture(out, PICKUPS.texture, PICTURES)
    models = {
        "Coin": coin(), "Magnet": magnet(), "Sneakers": sneaker(), "Multiplier": multiplier(), "Jetpack": jetpack(),
        "Pogo": pogo(), "MysteryBox": mystery_box(), "SuperMysteryBox": super_mystery_box(), "Key": key(),
        "MysteryPowerup": mystery_powerup(), "HuntToken": hunt_token()
    }
    for name, mesh in models.items():
        write_mesh(out, f"Pickups/{name}", mesh, PICKUPS)
    for letter in ascii_uppercase:
        write_mesh(out, f"Letters/{letter}", letter_tag(letter), PICKUPS)
    write_mesh(out, "World/Arrow", arrow())


def jobs():
    return [Job("world/pickups", bake_pickups)]
