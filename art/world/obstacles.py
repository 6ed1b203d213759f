"""What stands in the lanes besides trains. Sizes match the colliders in content/prefabs/Obstacles."""

from random import Random

from kit.gltf import Material, write_mesh
from kit.jobs import Job
from kit.mesh import block, cylinder, ellipsoid, extrusion, join, lathe, panel, polygon
from kit.paint import Atlas, write_texture
from kit.space import darker, lighter
from world.facades import masonry
from world.palette import BRICK, GOLD, HAZARD, INK, IRON, LEAF, PAPER, RED, STONE, TIMBER, WHITE
from world.pictures import TOWN
from world.props import foliage
from world.shadows import SHADOW, contact_shadow
from world.shapes import ROW, beam, board, daylit, flat, fused, seen_from_track, swept

OBSTACLES = Material("Obstacles", "World/Obstacles")
HALF = 8.5
RAMP_SLOPE, RAMP_LENGTH, RAMP_HEIGHT = 52, 60, 29
PLATFORM_SLOPE, PLATFORM_LENGTH, PLATFORM_HEIGHT = 30, 300, 8.8


def _stripes(canvas):
    for x in range(-64, canvas.width, 64):
        canvas.polygon([(x, canvas.height), (x + 36, 0), (x + 68, 0), (x + 32, canvas.height)], HAZARD)


def _chevron(canvas, x, y, reach, drop, colour, thickness):
    canvas.polygon([(x - reach, y), (x, y + drop), (x + reach, y), (x + reach, y + thickness),
                    (x, y + drop + thickness), (x - reach, y + thickness)], colour)


def _duck_sign(canvas):
    canvas.rectangle((6, 6, 186, 122), HAZARD, 10)
    for y in (16, 56):
        _chevron(canvas, 96, y, 56, 32, WHITE, 22)


def _ramp_deck(canvas):
    random = Random(1)
    canvas.rectangle((0, 0, 128, 384), darker(TIMBER, 0.4))
    for y in range(0, 384, 24):
        canvas.rectangle((0, y + 1, 128, y + 22), lighter(TIMBER, random.uniform(0.05, 0.3)), 2)
    for y in (80, 200, 320):
        _chevron(canvas, 64, y, 38, -40, PAPER, 30)
    for left in (0, 116):
        canvas.rectangle((left, 0, left + 12, 384), GOLD)
        for y in range(0, 384, 48):
            canvas.rectangle((left, y, left + 12, y + 24), INK)


def _tread_plate(canvas):
    canvas.rectangle((0, 0, 128, 84), GOLD).rectangle((6, 5, 122, 79), "#A9B6CA", 3)
    for row, y in enumerate(range(14, 76, 14)):
        for x in range(16 + row % 2 * 8, 116, 16):
            lean = 4 if row % 2 else -4
            canvas.line([(x - 4, y - lean), (x + 4, y + lean)], "#DDE4EA", 3)


def _ramp_side(canvas):
    canvas.rectangle((0, 0, 256, 128), "#34405A")
    canvas.line([(x, 128 if x % 86 else -10) for x in range(0, 302, 43)], "#6C86A8", 9)
    canvas.rectangle((0, 112, 256, 128), "#6C86A8")


def _platform_top(canvas):
    masonry(canvas, lighter(STONE, 0.25), 36, 32, radius=2)
    for left, line in ((0, 13), (128, 122)):
        canvas.rectangle((left, 0, left + 12, 256), WHITE).rectangle((line, 0, line + 5, 256), GOLD)


def _platform_side(canvas):
    masonry(canvas, BRICK, 20, 10, mortar=lighter(BRICK, 0.25))
    canvas.gradient((0, 10, 192, 30), "#2A2A6060", "#2A2A6000").rectangle((0, 0, 192, 10), WHITE)


# A trackside cabinet is something that trips the runner, so it is painted as strongly as the other obstacles: a
# soft grey would pass for part of the viaduct or the docks until too late.
CABINET = "#2F8F57"


def _cabinet(canvas):
    canvas.rectangle((0, 0, 160, 80), CABINET)
    for left in (4, 82):
        canvas.rectangle((left, 4, left + 74, 76), lighter(CABINET, 0.3), 4)
    for y in range(16, 64, 10):
        canvas.rectangle((96, y, 144, y + 5), darker(CABINET, 0.3), 2)
    canvas.polygon([(41, 10), (72, 68), (10, 68)], INK).polygon([(41, 17), (66, 64), (16, 64)], GOLD)
    canvas.polygon([(44, 30), (33, 49), (40, 49), (37, 62), (49, 44), (42, 44)], INK)


PICTURES = Atlas(1024, 512, {
    "stripes": (256, 64, _stripes), "duck": (192, 128, _duck_sign), "ramp deck": (128, 384, _ramp_deck),
    "ramp side": (256, 128, _ramp_side), "platform top": (140, 256, _platform_top),
    "platform side": (192, 56, _platform_side), "cabinet": (160, 80, _cabinet),
    "tread plate": (128, 84, _tread_plate)})


def _plank(low, high, picture="stripes", half=HALF):
    return join(block((-half, low, 0), (half, high, 1.4), 0.35),
                board(2 * half - 0.7, high - low - 0.7, PICTURES[picture]).moved(0, (low + high) / 2, -0.06))


def _beacon():
    return join(lathe([(1, 0.5), (1.2, 1.8), (0, 2.6)], 6).graded("#FF9A1F", "#FFF08A"),
                lathe([(0.9, 0), (1.05, 0.5)], 6).coloured(INK))


def _posts(height):
    return join(block((6.7, 0, 1.2), (8.1, height, 2.6)).graded("#AEB8C8", WHITE),
                block((6, 0, -0.6), (8.8, 1.4, 4.4)).coloured(IRON), _beacon().moved(7.4, height, 1.9)).with_mirror()


def hurdle():
    """A bar on legs: jump it or roll under it."""
    return join(_plank(7.4, 12), _posts(12))


def roadblock():
    """Solid to the ground: jump it."""
    body = extrusion([(-3, 0), (3, 0), (3, 1.8), (1.3, 4), (1.1, 10), (-1.1, 10), (-1.3, 4), (-3, 1.8)], 2 * HALF, 0.4)
    return join(body.rotated(y=90).graded(darker(HAZARD, 0.15), lighter(HAZARD, 0.15)).moved(z=1),
                board(15.4, 4.6, PICTURES["stripes"]).moved(0, 6.9, -0.4), _beacon().moved(0, 10, 1))


def low_bridge():
    """Too tall to jump: roll under it."""
    return join(_plank(8, 12), _plank(13, 23, "duck", 7.4), _plank(24, 27), _posts(27))


def bush():
    leaves = [foliage((radius, radius * 0.9, radius * 0.8), colour, 8, 5).moved(x, radius * 0.6, z)
              for x, z, radius, colour in ((-4.5, 3, 4, LEAF), (4.6, 3, 3.8, "#48A862"), (0, 2.5, 5, "#7CC24E"))]
    berries = [ellipsoid(0.6, 5, 2).coloured(RED).moved(*at)
               for at in ((-5, 4.4, 0.4), (-1.5, 5.4, -0.6), (1.8, 3.4, -1.2), (0.8, 7, 0.8), (5.4, 4, 0.6))]
    return join(fused(*leaves), berries).without_facing((0, -1, 0))


def power_box():
    return join(
        block((-7.4, 0, -0.6), (7.4, 1, 5.6)).coloured(STONE),
        block((-6.5, 1, 0), (6.5, 7, 5)).coloured(CABINET),
        block((-7.2, 6.8, -0.7), (7.2, 8, 5.7), 0.4).coloured(lighter(CABINET, 0.35)),
        board(13, 5.8, PICTURES["cabinet"]).moved(0, 3.9, -0.06))


def signal():
    lens = lathe([(1.15, 0), (0, 0.6)], 8).rotated(x=-90)
    lenses = [
        lens.coloured(colour).moved(0, y, -1.2)
        for colour, y in (("#FF4A4A", 25.4), ("#7A6A30", 22.6), ("#5CF08A", 19.8))
    ]
    return join(lathe([(0.55, 0), (0.55, 18)], 6).coloured(WHITE), cylinder(1.3, 3, 6, 0.8).coloured(IRON),
                block((-1.8, 17.8, -1.2), (1.8, 27.4, 1), 0.6).coloured(INK), lenses)


def ramp():
    deck = panel((-HALF, 0.3, 0), (2 * HALF, 0, 0), (0, RAMP_HEIGHT - 0.3, RAMP_SLOPE), PICTURES["ramp deck"], rows=2)
    lip = flat(2 * HALF, RAMP_LENGTH - RAMP_SLOPE + 3, PICTURES["tread plate"]).moved(0, RAMP_HEIGHT + 0.1, RAMP_SLOPE)
    outline = [(0, 0), (RAMP_HEIGHT, RAMP_SLOPE), (RAMP_HEIGHT, RAMP_LENGTH), (0, RAMP_LENGTH)]
    side = polygon([(HALF - 0.3, y, z) for y, z in outline]).projected((0, 0, 1), (0, 1, 0), PICTURES["ramp side"])
    stringer = beam((HALF, 0, 0), (HALF, RAMP_HEIGHT - 0.4, RAMP_SLOPE), 1.3).coloured(GOLD)
    return join(deck, lip, join(side, stringer).with_mirror())


def platform():
    height, level = PLATFORM_HEIGHT, PLATFORM_LENGTH - PLATFORM_SLOPE
    tops = [panel((-HALF, height, z), (2 * HALF, 0, 0), (0, 0, ROW), PICTURES["platform top"])
            for z in range(PLATFORM_SLOPE, PLATFORM_LENGTH, ROW)]
    slope = panel((-HALF, 0.3, 0), (2 * HALF, 0, 0), (0, height - 0.3, PLATFORM_SLOPE), PICTURES["ramp deck"])
    cheek = polygon([(HALF, 0, 0), (HALF, height, PLATFORM_SLOPE), (HALF, 0, PLATFORM_SLOPE)]).coloured(BRICK)
    side = swept([(-HALF, 0), (-HALF, height)], level, PICTURES["platform side"], PLATFORM_SLOPE)
    return join(tops, slope, join(cheek, side).with_mirror())


# name: (builder, material, width and length of its shadow)
MODELS = {
    "Hurdle": (hurdle, OBSTACLES, (15, 4)),
    "Roadblock": (roadblock, OBSTACLES, (17, 5)),
    "LowBridge": (low_bridge, OBSTACLES, (15, 5)),
    "Bush": (bush, TOWN, (14, 6)),
    "PowerBox": (power_box, OBSTACLES, (14, 6)),
    "Signal": (signal, OBSTACLES, None),
    "Ramp": (ramp, OBSTACLES, (17, RAMP_LENGTH - 3)),
    "Platform": (platform, OBSTACLES, (17, PLATFORM_LENGTH)),
}


def bake_obstacles(out):
    write_texture(out, OBSTACLES.texture, PICTURES)
    for name, (build, material, shadow) in MODELS.items():
        parts = {material: seen_from_track(daylit(build()))}
        write_mesh(out, f"Obstacles/{name}", {**parts, SHADOW: contact_shadow(*shadow)} if shadow else parts)


def jobs():
    return [Job("world/obstacles", bake_obstacles)]
