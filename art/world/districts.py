"""The six kinds of scenery. Each has a track bed, its ground, and a function that builds one of its streets."""

from collections import namedtuple
from functools import partial

from kit.mesh import block, join, panel, polygon, tube
from kit.space import darker
from world import buildings, props
from world.ground import BED, FAR, level, strip
from world.palette import GRASS, IRON, MINT, PAPER, RED, STONE, TEAL, TIMBER
from world.pictures import ACCENTS, PICTURES
from world.shapes import LEFT, RIGHT, ROW, SIDES, STRETCH, arc, beam, beside, crate, on_side, post, swept

District = namedtuple("District", "bed ground street")

SEA_LEVEL = -20
QUAY = 96
BANK_FOOT, BANK_TOP = (39, 13), (84, 38)
PLOTS = range(ROW // 2, STRETCH, ROW)


def boundary_wall(side, height, picture, coping=STONE):
    face = swept(on_side(side, [(BED, 0), (BED, height)]), STRETCH, PICTURES[picture])
    top = swept(on_side(side, [(BED - 0.5, height - 0.2), (BED - 0.5, height + 1), (BED + 3, height + 1)]), STRETCH)
    end = panel((side * (BED + 1.5) - 1.5, 0, 0), (3, 0, 0), (0, height + 1, 0))
    return join(face, join(top, end).coloured(coping))


def both_walls(height, picture, coping=STONE):
    return [boundary_wall(side, height, picture, coping) for side in SIDES]


def sea_wall(left=-FAR, right=FAR):
    """The near end of a stretch of land, which shows where it follows water."""
    return panel((left, SEA_LEVEL, 0), (right - left, 0, 0), (0, -SEA_LEVEL - 0.3, 0)).graded(darker(STONE, 0.4), STONE)


def back_streets(random, side):
    houses = [beside(side, distance + random.uniform(-8, 8), z, buildings.distant_house(random))
              for distance in (100, 175) for z in (30, 90, 150)]
    return houses + [props.distant_tree(random).moved(side * random.choice((88, 155)), 0, random.choice((60, 120)))]


def row_of(random, side, distance, build, gap=None):
    """Six buildings in as many colours, less the one whose plot is left as a gap."""
    colours = random.sample(range(len(ACCENTS)), len(PLOTS))
    return [beside(side, distance + random.choice((0, 2, 5)), z, build(random, index))
            for z, index in zip(PLOTS, colours) if z != gap]


def terraces(random, variant):
    parts = [both_walls(7, "garden wall"), sea_wall(), props.gantry(MINT).moved(z=88) if variant % 2 == 0 else []]
    for side in SIDES:
        garden = random.choice(PLOTS[1:-1])
        parts += [row_of(random, side, 50, buildings.house, garden), back_streets(random, side),
                  props.tree(random, 1.3, random.choice((props.BLOSSOM, None))).moved(side * 52, 0, garden),
                  [props.lamp_post().moved(side * 41, 0, z) for z in (30, 120)],
                  [props.shrub(random).moved(side * 43, 5, z) for z in random.sample(PLOTS, 2)]]
    return parts


def docks(random, variant):
    parts = [beside(LEFT, distance, z, props.container_stack(random, random.randint(*tiers)))
             for distance, tiers in ((46, (1, 2)), (64, (2, 4)), (110, (1, 3)), (160, (2, 3)), (215, (2, 4)))
             for z in (23, 68, 113, 158) if random.random() < 0.85]
    crane = props.dock_crane(("#F7C25A", "#EF8468", "#6FC0CF")[variant % 3])
    parts += [
        beside(RIGHT, QUAY - 13, 125, crane),
        beside(RIGHT, 46, 30, props.container_stack(random, 1 + variant % 2)),
        [beside(RIGHT, 42, z, props.cargo(random)) for z in (80, 150)],
        [props.bollard().moved(QUAY - 3, 0, z) for z in PLOTS[::2]],
        [props.lamp_post().moved(-41, 0, z) for z in (45, 135)]
    ]
    boat = props.steamer(random) if variant % 2 else props.sailing_boat(random)
    return [parts, boat.rotated(y=70).moved(QUAY + 45, SEA_LEVEL, 90), both_walls(3.5, "kerb"), sea_wall(right=QUAY)]


def market(random, variant):
    parts = [both_walls(2.5, "garden wall"), sea_wall(), [props.bunting(random, 54).moved(z=z) for z in (30, 120)]]
    for side in SIDES:
        square = PLOTS[3] if (variant, side) in ((0, LEFT), (1, RIGHT)) else None
        parts += [
            row_of(random, side, 52, buildings.shop, square),
            back_streets(random, side),
            [post(beam((side * 54, 40, z), (side * 54, props.BUNTING_HEIGHT, z), 0.9).coloured(IRON))
             for z in (30, 120)],
            beside(side, 39.5, random.choice((20, 60)), props.stall(random)),
            props.parasol(random.choice(ACCENTS)).moved(side * 45, 0, random.choice((95, 150))),
            props.lamp_post().moved(side * 40, 0, 125)
        ]
        if square:
            parts.append(beside(side, 50, square, buildings.clock_tower()))
    return parts


def bowstring(colour):
    """A steel arch each side of the track, braced across the top."""
    rib = [(BED + 3, y, z + STRETCH / 2) for z, y in arc(STRETCH / 2 - 4, 84, 180, 0, 10)]
    hangers = [beam((x, 8, z), (x, y, z), 1) for x, y, z in rib[2:-2]]
    ties = [crate(26, 4.5, 2, PICTURES["lattice"]).moved(x, y - 2.5, z) for _, y, z in rib[4:7] for x in (-26, 0, 26)]
    return join(join(tube(rib, 3, 4, capped=False).faceted(), hangers).with_mirror(), ties).coloured(colour)


def viaduct(random, variant):
    pier = join(crate(7, 32, 7, PICTURES["ashlar"], PICTURES["ashlar"]).moved(y=SEA_LEVEL, z=-3.5),
                block((-4.2, 12, -4.2), (4.2, 13.5, 4.2)).coloured(PAPER), props.lamp_post().scaled(0.75).moved(y=13))
    parts = [both_walls(7, "balustrade", PAPER),
             bowstring("#EE8570") if variant % 2 == 0 else props.bunting(random, 40).moved(z=94)]
    for side in SIDES:
        parts += [pier.moved(side * 40, 0, z) for z in ((4,) if variant % 2 == 0 else (4, 94))]
        parts += [beam((side * 40, 36, 94),
                       (side * 40, props.BUNTING_HEIGHT, 94), 0.8).coloured(IRON)] if variant % 2 else []
        parts += [props.sailing_boat(random).scaled(1.25).rotated(y=random.uniform(-35, 35) + random.choice((0, 180)))
                  .moved(side * random.uniform(*reach), SEA_LEVEL, random.uniform(20, 160))
                  for reach in ((90, 130), (170, 260))]
        parts.append(props.buoy().moved(side * random.uniform(70, 150), SEA_LEVEL, random.uniform(0, STRETCH)))
    return parts + ([props.steamer(random).rotated(y=200).moved(-210, SEA_LEVEL, 90)] if variant == 1 else [])


def bank_height(distance):
    share = min(1, (distance - BANK_FOOT[0]) / (BANK_TOP[0] - BANK_FOOT[0]))
    return BANK_FOOT[1] + share * (BANK_TOP[1] - BANK_FOOT[1])


def bank_ends():
    """The near ends of the banks, which show where a cutting begins."""
    outline = [(BANK_FOOT[0], 0), BANK_FOOT, BANK_TOP, (FAR, BANK_TOP[1]), (FAR, 0)]
    return polygon([(x, y, 0) for x, y in outline]).graded(darker(GRASS, 0.3), GRASS).with_mirror()


def footbridge():
    deck = [crate(28, 7, 9, PICTURES["lattice"]).moved(x, props.OVERHEAD - 4) for x in (-56, -28, 0, 28, 56)]
    tower = crate(12, 58, 12, PICTURES["ashlar"], PICTURES["ashlar"]).moved(56, 20, -1.5)
    return join(join(deck).coloured(PAPER), tower.with_mirror())


def cutting(random, variant):
    def planted(side, distance, z, plant):
        return plant.moved(side * distance, bank_height(distance) - 1, z)

    parts = [both_walls(BANK_FOOT[1] - 1, "stone wall"), bank_ends(), sea_wall(),
             footbridge().moved(z=80) if variant == 0 else []]
    for side in SIDES:
        parts += [
            planted(side, random.uniform(50, 62), z + random.uniform(-12, 12),
                    props.tree(random, random.uniform(1.1, 1.5))) for z in (45 + side * 20, 135 + side * 20)
        ]
        parts += [planted(side, random.uniform(70, 90), z, props.pine(random.uniform(1, 1.5))) for z in (5, 65, 125)]
        parts += [planted(side, random.uniform(42, 47), z, props.shrub(random)) for z in random.sample(PLOTS, 4)]
        parts += [
            planted(side, distance + random.uniform(-15, 15), z + random.uniform(-25, 25), props.distant_tree(random))
            for distance in (125, 205)
            for z in (45, 135)
        ]
    return parts


def goods_yard(random, variant):
    landmarks = (buildings.water_tower().moved(z=10), buildings.signal_box(), props.hoarding(random).moved(z=12))
    parts = [both_walls(4, "garden wall"), sea_wall(), props.gantry("#8FA0BE").moved(z=44) if variant != 1 else []]
    for side in SIDES:
        plots = [22.5, 67.5, 112.5, 157.5]
        yard = plots.pop(random.randrange(1, 4))
        landmark = landmarks[(variant + (side == LEFT)) % len(landmarks)]
        parts += [beside(side, random.choice((50, 54, 60)), z, buildings.warehouse(random)) for z in plots]
        parts += [landmark.moved(side * 57, 0, yard - 12), beside(side, 40, random.choice(plots), props.cargo(random)),
                  buildings.factory_chimney().moved(side * random.uniform(85, 110), 0, yard),
                  [beside(side, distance, z, buildings.warehouse(random).scaled(1.3, 1, 1.2))
                   for distance, z in ((125, 50), (200, 130))],
                  [props.barrel(random.choice((TEAL, RED, TIMBER))).moved(side * 42, 0, z + 8) for z in plots[:2]]]
    return parts


def land(near, far):
    return [[level(near, side, BED, 76), level(far, side, 76, FAR)] for side in SIDES]


def quayside():
    return [level("concrete", LEFT, BED, FAR), level("concrete", RIGHT, BED, QUAY),
            level("water", RIGHT, QUAY - 20, FAR, SEA_LEVEL)]


def bay():
    return [level("water", side, BED, FAR, SEA_LEVEL) for side in SIDES]


def banks():
    return [[strip("grass", *on_side(side, [BANK_FOOT, BANK_TOP])), level("grass", side, BANK_TOP[0], FAR, BANK_TOP[1])]
            for side in SIDES]


DISTRICTS = {
    "Terraces": District("ballast", partial(land, "paving", "grass"), terraces),
    "Docks": District("granite", quayside, docks),
    "Market": District("setts", partial(land, "cobbles", "concrete"), market),
    "Viaduct": District("decking", bay, viaduct),
    "Cutting": District("overgrown", banks, cutting),
    "Yard": District("cinders", partial(land, "cobbles", "concrete"), goods_yard),
}
