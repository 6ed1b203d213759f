"""Houses, shops, warehouses and towers, each modelled from its front."""

import numpy as np

from kit.mesh import block, cylinder, join, lathe, panel, polygon
from kit.space import darker
from world.palette import BRICK, HOUSE_COLOURS, IRON, MINT, PAPER, SLATE, STONE, TEAL, TERRACOTTA
from world.pictures import ACCENTS, FIRMS, PICTURES
from world.shapes import beam, board, crate, disc, flat, walls

FRONTAGE = 30
ROOF_COLOURS = (TERRACOTTA, TERRACOTTA, SLATE, "#C9695C")


def pitched_roof(width, depth, rise, tiles, gable):
    """A roof whose gable is at the front, on eaves at y = 0."""
    half, reach = width / 2 + 1.5, depth + 0.8
    slope = panel((half, 0, -0.4), (0, 0, reach), (-half, rise, 0), PICTURES["tiles"]).coloured(tiles)
    fascia = panel((half, -1.4, -0.4), (0, 0, reach), (0, 1.4, 0)).coloured(PAPER)
    barge = panel((0, rise - 2, -0.4), (half, -rise + 0.6, 0), (0, 2, 0)).coloured(PAPER)
    end = polygon([(-width / 2, 0, 0), (0, rise - 0.5, 0), (width / 2, 0, 0)]).graded(darker(gable, 0.18), gable)
    attic = disc(2.5, 6).moved(0, rise * 0.36, -0.3).coloured("#4C78A8")
    front = join(end, attic, barge.with_mirror())
    return join(join(slope, fascia).with_mirror(), front, front.rotated(y=180).moved(z=depth))


def ridged_roof(width, depth, rise, tiles, gable):
    """A roof whose ridge runs along the frontage."""
    return pitched_roof(depth, width, rise, tiles, gable).moved(z=-width / 2).rotated(y=90).moved(z=depth / 2)


def _chimney():
    return join(walls(5, 13.4, 4, PICTURES["chimney"], PICTURES["chimney"]), flat(5, 4).coloured(STONE).moved(y=13.4),
                crate(2, 3, 2).coloured(TERRACOTTA).moved(y=13.4, z=1))


def _shell(random, picture, colour, height):
    depth, tiles = 30, random.choice(ROOF_COLOURS)
    body = walls(FRONTAGE, height, depth, picture, PICTURES["flank"])
    build_roof = random.choice((pitched_roof, pitched_roof, ridged_roof))
    roof = build_roof(FRONTAGE, depth, random.uniform(12, 17), tiles, colour)
    return join(body.tinted(colour, np.abs(body.normals[:, 0])), roof.moved(y=height),
                _chimney().moved(random.choice((-8, 8)), height + 6, 10))


def house(random, index):
    colour, height = HOUSE_COLOURS[index], random.choice((42, 47, 53))
    bay = join(walls(13, 13, 4, PICTURES["cabin"], PICTURES["cabin"]).moved(z=-4),
               crate(15, 1.5, 5).moved(y=13, z=-5).coloured(ACCENTS[index])).moved(x=6)
    return join(_shell(random, PICTURES[f"house{index}"], colour, height), bay if index % 2 == 0 else [])


def awning(width, reach, index):
    """A striped canopy that hangs from y = 0, with a toothed edge."""
    half, drop, stripe = width / 2, reach * 0.42, width / 9
    cloth = panel((-half, -drop, -reach), (width, 0, 0), (0, drop, reach), PICTURES[f"awning{index}"])
    tooth = polygon([(0, 0, 0), (stripe, 0, 0), (stripe / 2, -2.2, 0)])
    edge = [
        tooth.coloured(PAPER if n % 2 else ACCENTS[index]).moved(n * stripe - half, -drop, -reach) for n in range(9)
    ]
    cheek = polygon([(half, -drop, -reach), (half, 0, 0), (half, -drop, 0)]).coloured(ACCENTS[index])
    return join(cloth, edge, cheek.with_mirror())


def shop(random, index):
    height = random.choice((48, 52, 58))
    return join(_shell(random, PICTURES[f"shop{index}"], HOUSE_COLOURS[index], height),
                awning(27, 9, index).moved(y=height * 0.305))


def distant_house(random):
    """A few faces, for the streets that are seen only from the air."""
    width, height, colour = random.uniform(34, 48), random.uniform(36, 62), random.choice(HOUSE_COLOURS)
    half = width / 2
    slope = panel((half + 1, 0, -1), (0, 0, 38), (-half - 1, 14, 0), PICTURES["tiles"])
    gable = polygon([(-half, 0, 0), (0, 14, 0), (half, 0, 0)])
    return join(
        join(walls(width, height, 36, PICTURES["flank"], PICTURES["flank"]), gable.moved(y=height)).coloured(colour),
        slope.with_mirror().coloured(random.choice(ROOF_COLOURS)).moved(y=height))


def warehouse(random):
    height, depth = random.choice((42, 48, 56)), 45
    front, flank = (PICTURES[f"warehouse{index}"] for index in random.sample(range(len(FIRMS)), 2))
    roof = pitched_roof(22.5, depth, 11, random.choice((SLATE, "#8FA3C8", "#6FB3A8")), BRICK)
    hoist = join(beam((0, height - 13, 0), (0, height - 13, -9), 1.4),
                 beam((0, height - 13, -8), (0, height - 22, -8), 0.4))
    return join(walls(45, height, depth, front, flank), roof.moved(-11.25, height), roof.moved(11.25, height),
                hoist.coloured(IRON))


def clock_tower():
    spire = lathe([(16, 0), (8, 7), (0, 28)], 4).rotated(y=45).faceted().coloured(TEAL)
    return join(walls(20, 58, 20, PICTURES["ashlar"], PICTURES["ashlar"]), block((-11.5, 56, -1.5), (11.5, 59, 21.5)),
                walls(19, 19, 19, PICTURES["clock"], PICTURES["clock"]).moved(y=59, z=0.5), spire.moved(y=78, z=10))


def factory_chimney():
    return join(lathe([(7, 0), (5.8, 45), (4.6, 90)], 8, PICTURES["bricks"]),
                lathe([(4.6, 90), (6.2, 93), (6.2, 96), (4, 96), (0, 94)], 8).coloured(STONE))


def water_tower():
    feet = [(x, z) for x in (-8, 8) for z in (-8, 8)]
    legs = [beam((x, 0, z), (x * 0.75, 36, z * 0.75), 1.6) for x, z in feet]
    braces = [beam((x, 2, z), (-z * 0.75, 32, x * 0.75), 0.8) for x, z in feet]
    tank = lathe([(0, 35), (11, 36), (11, 36), (11, 54)], 10).graded(darker(MINT), MINT)
    return join(join(legs, braces).coloured(IRON), tank, cylinder(12.5, 7, 10, 0).coloured(TERRACOTTA).moved(y=54),
                board(15, 4, PICTURES["name board"]).moved(0, 46, -11.2))


def station_hall():
    return join(walls(60, 44, 30, PICTURES["booking hall"], PICTURES["ashlar"]),
                ridged_roof(60, 30, 13, SLATE, STONE).moved(y=44))


def signal_box():
    return join(walls(24, 17, 16, PICTURES["bricks"], PICTURES["bricks"]),
                walls(26, 13, 18, PICTURES["cabin"], PICTURES["cabin"]).moved(y=17, z=-1),
                ridged_roof(26, 18, 8, SLATE, PAPER).moved(y=30, z=-1))
