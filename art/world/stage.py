"""The menu stage: the corner behind the start line, with the wall that the runner paints."""

from random import Random

from kit.gltf import Material, write_mesh
from kit.jobs import Job
from kit.mesh import block, cylinder, join, panel
from kit.paint import Canvas, write_texture
from kit.space import lighter
from world import buildings, props
from world.districts import boundary_wall, row_of
from world.facades import masonry
from world.ground import BED, GROUND, level, strip, track_bed
from world.palette import BRICK, GOLD, HAZARD, INK, PAPER, RED, STONE, TEAL, WHITE
from world.pictures import PICTURES, TOWN
from world.shapes import LEFT, RIGHT, SHADE, STRETCH, swept

MURAL = Material("Mural", "World/Mural")
WALL_X, WALL_HEIGHT = -30, 18
MURAL_START, MURAL_END = -60, -6
MURAL_CENTRE = -29.5
PIXELS_PER_UNIT = 22
APRON_EDGE = -10

# The menu camera looks back at the start line, so the stage is lit from ahead.
STAGE_SUN = (0.6, 0.65, 0.45)


def _waves(canvas, x, y):
    for row, colour in enumerate(("#7FE0E8", "#2DB0D2", "#1F7FB8")):
        crests = [(x - 255 + step * 62 + row % 2 * 31, y + row * 30) for step in range(9 - row % 2)]
        for radius, paint in ((43, WHITE), (36, colour)):
            for left, top in crests:
                canvas.ellipse((left - radius, top - radius + 8, left + radius, top + radius - 8), paint)


def _gull(canvas, x, y, size):
    wings = [(x - size, y), (x - size / 2, y - size * 0.4), (x, y + size * 0.1), (x + size / 2, y - size * 0.4),
             (x + size, y)]
    canvas.line(wings, INK, 11).line(wings, WHITE, 6)


def paint_mural():
    canvas = Canvas((MURAL_END - MURAL_START) * PIXELS_PER_UNIT, WALL_HEIGHT * PIXELS_PER_UNIT)
    masonry(canvas, lighter(BRICK, 0.1), 56, 24, mortar=lighter(BRICK, 0.4), radius=3)
    random, x = Random(6), (MURAL_CENTRE - MURAL_START) * PIXELS_PER_UNIT
    puffs = [(x + offset, random.uniform(150, 190), random.uniform(92, 112)) for offset in range(-220, 221, 55)]
    for margin, colour in ((13, INK), (7, WHITE), (0, "#FF8FB0")):
        for left, top, radius in puffs:
            canvas.circle(left, top, radius + margin, colour)
    canvas.circle(x + 150, 140, 80, "#FFB45A").circle(x + 150, 140, 60, GOLD)
    for offset in range(-250, 251, 42):
        drip = random.uniform(335, 372)
        canvas.line([(x + offset, 300), (x + offset, drip)], "#1F7FB8", 6).circle(x + offset, drip, 5, "#1F7FB8")
    _waves(canvas, x, 240)
    for index, letter in enumerate("DASH!"):
        left, top = x - 190 + index * 100 - (letter == "!") * 18, 168 + (-9, 9)[index % 2]
        canvas.text(left + 7, top + 9, letter, 160, INK, INK, 10)
        canvas.text(left, top, letter, 160, (PAPER, GOLD)[index % 2], INK, 8)
    _gull(canvas, x - 215, 80, 30)
    _gull(canvas, x - 140, 66, 20)
    for y in range(0, canvas.height, 24):
        canvas.line([(0, y), (canvas.width, y)], "#40203018", 2)
    canvas.gradient((0, 0, canvas.width, 34), "#2A2A6070", "#2A2A6000")
    return canvas.gradient((0, canvas.height - 50, canvas.width, canvas.height), "#2A2A6000", "#2A2A6060")


def _paint_tin(colour):
    return join(cylinder(0.9, 1.9, 10).coloured("#DDE4EA"), cylinder(0.93, 1, 10).coloured(colour).moved(y=0.4),
                cylinder(0.75, 0.05, 10).coloured(colour).moved(y=1.9))


def _corner(random):
    """The wall, and what lies about it."""
    older_wall = swept([(WALL_X, WALL_HEIGHT), (WALL_X, 0)], STRETCH + MURAL_START, PICTURES["bricks"], -STRETCH)
    coping = [block((WALL_X - 3.5, WALL_HEIGHT, z), (WALL_X + 0.7, WALL_HEIGHT + 1.4, z + 5.9), 0.3).coloured(STONE)
              for z in range(-96, MURAL_END, 6)]
    piers = [block((WALL_X - 4, 0, z - 2), (WALL_X + 1.2, WALL_HEIGHT + 3, z + 2), 0.4).coloured(STONE)
             for z in (MURAL_START, MURAL_END)]
    tins = [
        _paint_tin(colour).moved(*at) for colour, at in ((HAZARD, (-28.4, 0, -23.5)), (TEAL, (-27.6, 0, -35)),
                                                         (GOLD, (-28.6, 0, -36.8)), ("#FF8FB0", (-28.2, 1.95, -35.9)))
    ]
    return [older_wall, coping, piers, tins, props.packing_case(4.6).rotated(y=80).moved(-29.6, 0, -45),
            props.barrel(RED).scaled(0.7).moved(-27.4, 0, -51), props.lamp_post().moved(-27.5, 0, -56),
            props.tree(random, 0.95, props.BLOSSOM).moved(-42, 0, -18), props.tree(random, 1.1).moved(-44, 0, -72),
            [props.shrub(random).scaled(0.8).moved(-36, 15, z) for z in (-31, -52)],
            props.bunting(random, 38, 0).scaled(0.42).rotated(y=-90).moved(-31, 27, -40).two_sided()]


def bake_stage(out):
    random = Random(11)
    write_texture(out, MURAL.texture, paint_mural())
    street = join(row_of(random, LEFT, 78, buildings.house), row_of(random, RIGHT, 50, buildings.house),
                  boundary_wall(RIGHT, 7, "garden wall")).moved(z=-STRETCH)
    lanes = track_bed().without(lambda centres, _: centres[:, 0] < APRON_EDGE)
    apron = join(strip("cobbles", (WALL_X, 0), (APRON_EDGE, 0)), strip("paving", (-BED * 3, 0), (WALL_X, 0)))
    ground = join(lanes, apron, level("paving", RIGHT, BED, 76)).moved(z=-STRETCH)
    mural = panel((WALL_X, 0, MURAL_START), (0, 0, MURAL_END - MURAL_START), (0, WALL_HEIGHT, 0),
                  (0, 0.004, 1, 0.996), columns=2)
    write_mesh(out, "Scenery/Stage",
               {MURAL: mural, TOWN: join(_corner(random), street).lit(STAGE_SUN, SHADE), GROUND: ground})


def jobs():
    return [Job("world/stage", bake_stage)]
