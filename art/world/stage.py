"""The menu stage: the corner behind the start line, with the wall that the runner paints."""

from random import Random

import numpy as np

from kit.gltf import Material, write_mesh
from kit.jobs import Job
from kit.mesh import block, cylinder, join, lathe, panel, polygon
from kit.paint import Canvas, write_texture
from kit.space import lighter
from world import buildings, props
from world.districts import boundary_wall
from world.facades import masonry
from world.ground import BED, GROUND, level, strip, track_bed
from world.palette import BRICK, GOLD, HAZARD, INK, PAPER, RED, STONE, TEAL, WHITE
from world.pictures import PICTURES, TOWN
from world.shapes import LEFT, RIGHT, SHADE, STRETCH, beside, disc, fused, swept

MURAL = Material("Mural", "World/Mural")
WALL_X, WALL_HEIGHT = -30, 18
MURAL_START, MURAL_END = -60, -6
MURAL_CENTRE = -30.5
PIXELS_PER_UNIT = 22
APRON_EDGE = -10
PINK = "#FF8FB0"

# A paper windmill stands in the gold tin, its sails facing the line. They turn as a model of their own.
PINWHEEL_TIN = (-28.7, 0, -36.3)
PINWHEEL_HUB_HEIGHT = 7.2

# How far past the start line the stage's paving lies over the first chunk's ground.
FORECOURT = 60

# The wall is on the side that the town's sun leaves in shade, so the stage has a sun of its own.
STAGE_SUN = (0.65, 0.6, -0.35)


def _waves(canvas, x, y):
    for row, colour in enumerate(("#7FE0E8", "#2DB0D2", "#1F7FB8")):
        crests = [(x - 255 + step * 62 + row % 2 * 31, y + row * 30) for step in range(9 - row % 2)]
        for radius, paint in ((43, WHITE), (36, colour)):
            for left, top in crests:
                canvas.ellipse((left - radius, top - radius + 8, left + radius, top + radius - 8), paint)


def paint_mural():
    canvas = Canvas((MURAL_END - MURAL_START) * PIXELS_PER_UNIT, WALL_HEIGHT * PIXELS_PER_UNIT)
    masonry(canvas, lighter(BRICK, 0.1), 56, 24, mortar=lighter(BRICK, 0.4), radius=3)
    random, x = Random(6), (MURAL_CENTRE - MURAL_START) * PIXELS_PER_UNIT
    puffs = [(x + offset, random.uniform(150, 190), random.uniform(92, 112)) for offset in range(-220, 221, 55)]
    for margin, colour in ((13, INK), (7, WHITE), (0, PINK)):
        for left, top, radius in puffs:
            canvas.circle(left, top, radius + margin, colour)
    canvas.circle(x + 150, 140, 80, "#FFB45A").circle(x + 150, 140, 60, GOLD)
    for offset in range(-250, 251, 42):
        drip = random.uniform(335, 372)
        canvas.line([(x + offset, 300), (x + offset, drip)], "#1F7FB8", 6).circle(x + offset, drip, 5, "#1F7FB8")
    _waves(canvas, x, 240)
    for index, letter in enumerate("DASH!"):
        left, top = x - 150 + index * 84 - (letter == "!") * 15, 168 + (-9, 9)[index % 2]
        canvas.text(left + 7, top + 9, letter, 134, INK, INK, 10)
        canvas.text(left, top, letter, 134, (PAPER, GOLD)[index % 2], INK, 8)
    for y in range(0, canvas.height, 24):
        canvas.line([(0, y), (canvas.width, y)], "#40203018", 2)
    canvas.gradient((0, 0, canvas.width, 34), "#2A2A6070", "#2A2A6000")
    return canvas.gradient((0, canvas.height - 50, canvas.width, canvas.height), "#2A2A6000", "#2A2A6060")


def _paint_tin(colour):
    tin = join(lathe([(0.9, 0), (0.9, 1.9)], 9), disc(0.9, 9).rotated(x=90).rotated(y=90).moved(y=1.9))
    paint = join(lathe([(0.93, 0.4), (0.93, 1.4)], 9), disc(0.75, 9).rotated(x=90).rotated(y=90).moved(y=1.95))
    return join(tin.coloured("#DDE4EA"), paint.coloured(colour)).scaled(0.75)


def _wall():
    older = swept([(WALL_X, WALL_HEIGHT), (WALL_X, 0)], STRETCH + MURAL_START, PICTURES["bricks"], -STRETCH)
    coping = [block((WALL_X - 3.5, WALL_HEIGHT, z), (WALL_X + 0.7, WALL_HEIGHT + 1.4, z + 5.9))
              for z in range(MURAL_START, MURAL_END, 6)]
    piers = [block((WALL_X - 4, 0, z - 1.5), (WALL_X + 1, WALL_HEIGHT + 3, z + 1.5))
             for z in (MURAL_START, MURAL_END)]
    return [older, join(coping, join(piers).without_facing((0, -1, 0))).coloured(STONE)]


def _pinwheel_stick():
    x, _, z = PINWHEEL_TIN
    stick = cylinder(0.13, PINWHEEL_HUB_HEIGHT, 5).coloured(PAPER).moved(x, 0, z)
    return join(stick, cylinder(0.35, 0.5, 6).rotated(z=-90).coloured(INK).moved(x, PINWHEEL_HUB_HEIGHT, z))


def pinwheel():
    """Four sails about its x axis, each folded forwards at its tip, as a paper windmill's are. Each has an ink edge,
    a larger sail just behind it, so that it stands out from the mural."""
    length, fold, edge = 2.8, 1.0, 0.16
    corners = np.array([(0, 0, 0), (0, 0, length), (fold, length, length)], float)
    # Grown about the centre of its inscribed circle, an edge is as wide all round.
    sides = np.linalg.norm(np.roll(corners, -1, axis=0) - np.roll(corners, 1, axis=0), axis=1)
    centre = sides @ corners / sides.sum()
    radius = np.linalg.norm(np.cross(corners[1] - corners[0], corners[2] - corners[0])) / sides.sum()
    inked = centre + (corners - centre) * (1 + edge / radius) - (0.06, 0, 0)
    sails = []
    for turn, colour in zip(range(0, 360, 90), (PINK, TEAL, WHITE, RED)):
        sails += [polygon(corners).two_sided().coloured(colour).rotated(x=turn),
                  polygon(inked).two_sided().coloured(INK).rotated(x=turn)]
    hub = cylinder(0.32, 0.3, 6).rotated(z=-90).coloured(GOLD)
    return join(sails, hub)


def _overhanging_tree(random):
    """Seen from close by, so its crown is many small clumps."""
    clumps = [props.foliage(random.uniform(3.2, 4.6), random.choice(props.FOLIAGE), 8, 4)
              .moved(y=6).rotated(x=random.uniform(20, 110), y=turn) for turn in range(0, 720, 80)]
    return fused(props.foliage(7, props.FOLIAGE[0], 9, 5), *clumps)


def _clutter(random):
    tins = [(HAZARD, (-28.6, 0, -22)), (TEAL, (-27.9, 0, -35)), (GOLD, (-28.7, 0, -36.3)), (PINK, (-28.4, 1.45, -35.6))]
    return [[_paint_tin(colour).moved(*at) for colour, at in tins],
            props.packing_case(4).rotated(y=85).moved(-29.8, 0, -16), props.barrel(RED).scaled(0.6).moved(-28, 0, -54),
            _pinwheel_stick(), _overhanging_tree(random).moved(-40, 22, -20),
            props.bunting(random, 38, 0).scaled(0.42).rotated(y=-90).moved(-29, 25, -25).two_sided()]


def _corner_houses(random):
    """They close the menu's view up the line, where no track lies until a run begins."""
    return [beside(LEFT, -WALL_X + 1, MURAL_END + 16.5 + 30 * plot, buildings.house(random, index).scaled(1, 1, 0.6))
            for plot, index in enumerate((1, 3))]


def bake_stage(out):
    random = Random(11)
    write_texture(out, MURAL.texture, paint_mural())
    town = join(_wall(), _clutter(random), _corner_houses(random),
                boundary_wall(RIGHT, 7, "garden wall").moved(z=-STRETCH)).without_facing((-1, 0, 0), (0, 0, 1))
    lanes = track_bed("setts", STRETCH + FORECOURT).moved(y=0.06, z=-STRETCH).without(
        lambda centres, _: (centres[:, 0] < APRON_EDGE) & (centres[:, 2] < 0))
    apron = join(strip("cobbles", (WALL_X - 1, 0), (APRON_EDGE, 0)), level("paving", RIGHT, BED, 76)).moved(z=-STRETCH)
    mural = panel((WALL_X, 0, MURAL_START), (0, 0, MURAL_END - MURAL_START), (0, WALL_HEIGHT, 0),
                  (0, 0.004, 1, 0.996), columns=2)
    write_mesh(out, "Scenery/Stage", {MURAL: mural, TOWN: town.lit(STAGE_SUN, SHADE), GROUND: join(lanes, apron)})
    write_mesh(out, "Scenery/Pinwheel", {TOWN: pinwheel()})


def jobs():
    return [Job("world/stage", bake_stage)]
