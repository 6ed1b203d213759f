"""Street furniture, plants, dock gear and boats."""

import numpy as np

from kit.mesh import block, cylinder, ellipsoid, join, lathe, panel, polygon, surface
from kit.space import darker, lighter
from world.buildings import awning
from world.palette import (AMBER, GOLD, HOUSE_COLOURS, IRON, LAMPLIGHT, LEAF, PAPER, RED, SLEEPER, TEAL, TIMBER, WHITE)
from world.pictures import ACCENTS, BLOOMS, PICTURES, POSTERS
from world.shapes import SIDES, beam, board, crate, disc, fused, post, sagging, wire

FOLIAGE = (LEAF, "#7CC24E", "#48A862", "#A3CC4E")
BLOSSOM = "#FFC2D4"
CONTAINER_COLOURS = ("#F08F78", "#6FC0CF", "#F7CF72", "#8FA6E0", "#8FD0A4", "#F4EAD8")
CONTAINER = (42, 16, 16)

# Whatever spans the track clears the camera of a runner on the roofs, and lies below one in flight.
OVERHEAD = 80
BUNTING_HEIGHT = 78


def foliage(radii, colour, sides=7, rings=4):
    return ellipsoid(radii, sides, rings, PICTURES["leaves"]).graded(darker(colour, 0.18), lighter(colour, 0.35))


def tree(random, size=1.0, colour=None):
    colour = colour or random.choice(FOLIAGE)
    trunk = lathe([(1.9, 0), (1, 20)], 5).coloured(lighter(SLEEPER, 0.15))
    crown = fused(foliage((11, 10, 11), colour, 8, 5).moved(y=28), foliage((8, 6.5, 8), colour, 6).moved(-7, 21, -2),
                  foliage((7.5, 6.5, 7.5), colour, 6).moved(7, 22, 2))
    return join(trunk, crown).rotated(y=random.uniform(-40, 40)).scaled(size)


def distant_tree(random):
    radius = random.uniform(15, 23)
    crown = foliage((radius, radius * 1.1, radius), random.choice(FOLIAGE), 6, 4).moved(y=radius * 0.8)
    return crown.without_facing((0, -1, 0))


def pine(size):
    tiers = [
        lathe([(radius, y), (0, y + 19)], 7).graded("#2F8560", "#6CC077") for radius, y in ((11, 6), (8.5, 16), (6, 26))
    ]
    return join(lathe([(1.5, 0), (1.5, 8)], 4).coloured(SLEEPER), tiers).scaled(size)


def shrub(random):
    radius = random.uniform(4.5, 6.5)
    flowers = PICTURES[f"blooms{random.randrange(len(BLOOMS))}"]
    dome = lathe([(0.85, -0.3), (1, 0.55), (0.62, 1.15), (0, 1.35)], 5, flowers)
    return dome.scaled(radius).graded(darker(WHITE, 0.2), WHITE)


def lantern():
    glass = lathe([(1, 0), (2.3, 4.5)], 4).graded(AMBER, lighter(LAMPLIGHT, 0.6))
    return join(glass, lathe([(0, 4.4), (3, 4.5), (0, 7.5)], 4).coloured(IRON)).rotated(y=45).faceted()


def lamp_post():
    return join(post(lathe([(0.9, 0), (0.42, 26)], 4).coloured(IRON)), lantern().moved(y=26))


def bunting(random, reach, height=BUNTING_HEIGHT):
    line = sagging((-reach, height, 0), (reach, height, 0), 9, 16)
    colours = (RED, GOLD, PAPER, TEAL, "#FF8FB0")
    first = random.randrange(len(colours))
    flags = [polygon([start, end, (start + end) / 2 - (0, 6, 0)]).coloured(colours[(first + index) % len(colours)])
             for index, (start, end) in enumerate(zip(line, line[1:]))]
    return join(wire(line, 0.4, IRON).moved(z=-0.1), flags)


def gantry(colour):
    """A lattice bridge over the track."""
    leg = join(crate(2.6, OVERHEAD, 2.6), crate(4.4, 5, 4.4).moved(z=-0.9)).moved(38.5)
    span = [crate(26.6, 5, 2.6, PICTURES["lattice"]).moved(x, OVERHEAD - 5) for x in (-26.6, 0, 26.6)]
    knee = beam((38.5, OVERHEAD - 16, 1.3), (27, OVERHEAD - 5, 1.3), 1.3)
    return join(join(leg, knee).with_mirror(), [part.moved(z=-0.2) for part in span]).coloured(colour)


def hoarding(random):
    """A poster on legs that looks down the track."""
    legs = beam((9, 0, 1), (9, 18, 1), 1.4).with_mirror().coloured(IRON)
    return join(legs, crate(28, 17, 1, PICTURES[f"poster{random.randrange(len(POSTERS))}"]).moved(y=17, z=-0.5))


def stall(random):
    poles = [beam((x, 0, 0), (x, 15, 0), 0.6) for x in (-8, 8)]
    counter = crate(16, 5.5, 7, PICTURES["planks"], PICTURES["planks"])
    display = panel((-8, 5.6, 0), (16, 0, 0), (0, 3, 7), PICTURES["fruit"])
    return join(
        join(poles).coloured(TIMBER), counter, display,
        awning(18, 9, random.randrange(len(ACCENTS))).moved(y=18.5, z=8))


def parasol(colour):
    gores = [lathe([(8, 13), (4.5, 16), (0, 17)], 1, arc=(45 * n, 45 * n + 45)).coloured(PAPER if n % 2 else colour)
             for n in range(8)]
    return join(gores, beam((0, 0, 0), (0, 14, 0), 0.5), disc(3.5, 6).rotated(x=90).moved(y=6))


def packing_case(size):
    return crate(size, size, size, *[PICTURES["planks"]] * 3)


def barrel(colour):
    return lathe([(2.6, 0), (3.2, 3.5), (2.6, 7), (2.6, 7), (0, 7)], 6).graded(darker(colour), colour)


def cargo(random):
    """A heap of cases and barrels."""
    return join(packing_case(9),
                packing_case(7).rotated(y=15).moved(9, 0, 0),
                packing_case(6).rotated(y=-20).moved(1, 9, 1),
                barrel(random.choice(CONTAINER_COLOURS)).moved(-9, 0, 2))


def container(colour):
    side = PICTURES["container side"]
    ribs = (side[0], side[1], side[0] + (side[2] - side[0]) * 0.25, side[3])
    return crate(*CONTAINER, side, PICTURES["container end"], ribs).coloured(colour)


def container_stack(random, height):
    return join(container(random.choice(CONTAINER_COLOURS)).moved(random.uniform(-1.5, 1.5), tier * CONTAINER[1])
                for tier in range(height))


def dock_crane(colour):
    """A crane on a portal, whose jib reaches out over its front."""
    legs = [beam((x, 0, z), (x * 0.55, 46, z * 0.55), 2.8) for x in (-11, 11) for z in (-11, 11)]
    braces = [beam((x * 10, 8, z * 10), (-z * 7, 38, x * 7), 1.3) for x in SIDES for z in SIDES]
    tip = (0, 100, -52)
    jib = [beam((0, 54, -6), tip, 3.2), beam((0, 60, 4), (0, 88, 8), 2), beam((0, 88, 8), tip, 0.8),
           beam((0, 88, 8), (0, 58, 19), 0.8)]
    steel = join(legs, braces, jib, block((-9, 44, -9), (9, 48, 9))).coloured(colour)
    cabin = crate(15, 13, 20, PICTURES["cabin"], PICTURES["cabin"]).moved(0, 48, -9)
    hook = join(beam(tip, (0, 80, -52), 0.5), block((-7, 50, 11), (7, 59, 21))).coloured(IRON)
    return join(steel, cabin, hook, packing_case(9).moved(0, 71, -56.5))


def hull(length, beam_width, height, colour):
    """A hull along x with its bow at +x, afloat at y = 0."""
    plan = np.array([(-0.5, -0.4), (0.2, -0.5), (0.5, 0), (0.2, 0.5), (-0.5, 0.4), (-0.5, -0.4)]) * (length, beam_width)
    rings = [[(x * scale, y, z * scale)
              for x, z in plan]
             for scale, y in ((0.82, 0), (0.97, height * 0.75), (1, height))]
    return join(surface(rings[:2]).faceted().coloured(colour), surface(rings[1:]).faceted().coloured(PAPER),
                polygon(rings[2][:0:-1]).coloured(lighter(TIMBER)))


def sailing_boat(random):
    colour = random.choice((RED, TEAL, AMBER))
    main = polygon([(1, 8, 0), (-15, 8, 2), (1, 46, 0)]).coloured(WHITE)
    jib = polygon([(3, 7, 0), (17, 7, 1), (2, 40, 0)]).coloured(random.choice(HOUSE_COLOURS[:2] + (RED,)))
    return join(hull(36, 13, 5, colour),
                beam((1.5, 4, 0), (1.5, 48, 0), 0.8).coloured(TIMBER),
                join(main, jib).two_sided())


def steamer(random):
    decks = [crate(26, 11, 22, PICTURES["cabin"], PICTURES["cabin"]).moved(-30, y, -11) for y in (22, 33)]
    load = [
        container(random.choice(CONTAINER_COLOURS)).scaled(0.8).moved(4, y, z) for y in (22, 34.8) for z in (-13, 0)
    ]
    return join(hull(110, 36, 22, random.choice(("#4A66A8", "#D8645A"))), decks, load,
                cylinder(4.5, 14, 7).coloured(RED).moved(-33, 44))


def buoy():
    return join(lathe([(3.5, 0), (3.5, 2), (1.6, 4)], 6).coloured(RED), lathe([(1.6, 4), (1.1, 8)], 6).coloured(PAPER),
                lathe([(1.8, 8), (0, 11.5)], 6).coloured(RED))


def bollard():
    return lathe([(1.4, 0), (1.1, 3), (2, 4), (0, 5)], 5).coloured(IRON)


def bench():
    seat = join(block((-7, 3, -2), (7, 3.8, 2)), block((-7, 4.6, 1.6), (7, 8, 2.3))).coloured(TIMBER)
    return join(seat, block((5, 0, -1.6), (6, 3, 2.2)).with_mirror().coloured(IRON))


def name_board(width):
    return board(width, width * 0.22, PICTURES["name board"])
