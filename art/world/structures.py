"""The tunnel and the station, each of which takes the place of two stretches of scenery."""

from random import Random

import numpy as np

from kit.gltf import write_mesh
from kit.jobs import Job
from kit.mesh import block, join, panel, polygon, surface, tube
from kit.space import darker, smoothstep
from world import buildings, props
from world.districts import both_walls, land, sea_wall
from world.ground import BED, FAR, GROUND, strip, track_bed
from world.palette import GRASS, IRON, PAPER, STONE, TEAL
from world.pictures import PICTURES, POSTERS, TOWN
from world.scenery import street_parts
from world.shapes import (ROW, SIDES, STRETCH, arc, beam, beside, board, crate, daylit, disc, on_side, seen_from_track,
                          swept)

LENGTH = 2 * STRETCH
SPRING, CROWN, HILLTOP = 44, 70, 82
PORTAL_HALF = 66
HILL = [(0, HILLTOP), (PORTAL_HALF, HILLTOP), (150, 62), (FAR, 10)]
TUNNEL_GLOOM = (0.6, 0.54, 0.7)


def _arch(margin=0):
    """The vault from its right foot to its left, which is the order that faces inwards."""
    return arc(BED + margin, CROWN - SPRING + margin, 0, 180, 10) + (0, SPRING)


def _lining():
    """Tiled walls under a brick vault."""
    bays = [swept(on_side(side, [(BED, 0), (BED, SPRING)]), LENGTH, PICTURES["tunnel wall"]) for side in SIDES]
    return join(bays, swept(_arch()[::-1], LENGTH, PICTURES["vault"]).inside_out())


def _rib(z):
    inner, outer = ([(BED + margin, 0), *_arch(margin), (-BED - margin, 0)] for margin in (-2.5, 0.5))
    return surface([[(x, y, z) for x, y in ring] for ring in (outer, inner)]).coloured("#5CC8D8")


def _in_lamplight(mesh):
    """Dark between the portals, with a pool of light at every pair of lamps."""
    _, y, z = mesh.positions.T
    depth = smoothstep(-20, 40, np.minimum(z, LENGTH - z))
    pools = (np.round(z / ROW) % 2 == 1) * (1 - smoothstep(SPRING, CROWN, y))
    return mesh.tinted(TUNNEL_GLOOM, depth * (1 - pools)).tinted((1, 0.9, 0.68), depth * pools)


def _portal():
    ring, rim = _arch(), _arch(6)
    stones = [polygon([(*ring[n], -2), (*ring[n + 1], -2), (*rim[n + 1], -2), (*rim[n], -2)])
              .coloured(PAPER if n % 2 else darker(STONE, 0.1)) for n in range(len(ring) - 1)]
    spandrels = join(
        polygon([(*a, 0), (*b, 0), (b[0], HILLTOP, 0), (a[0], HILLTOP, 0)]) for a, b in zip(ring, ring[1:]))
    wing = [board(30, HILLTOP / 3, PICTURES["bricks"]).moved(BED + 15, HILLTOP * (tier + 0.5) / 3) for tier in range(3)]
    pier = [crate(8, SPRING / 2, 3, PICTURES["ashlar"]).moved(BED + 3.9, y, -3) for y in (0, SPRING / 2)]
    slope = polygon([(PORTAL_HALF, 0, 0), *((x, y, 0) for x, y in HILL[1:]),
                     (FAR, 0, 0)]).graded(darker(GRASS, 0.3), GRASS)
    return join(stones, spandrels.projected((1, 0, 0), (0, 1, 0), PICTURES["bricks"]),
                join(wing, pier, slope).with_mirror(),
                block((-PORTAL_HALF - 2, HILLTOP - 1, -3), (PORTAL_HALF + 2, HILLTOP + 3, 3)).coloured(STONE),
                props.name_board(30).moved(0, HILLTOP - 4, -3.2))


def bake_tunnel(out):
    random = Random(4)
    lamp = join(props.lantern().moved(z=-3.5), beam((0, -3, 0), (0, 0.3, -3.5), 0.8).coloured(IRON))
    lamps = [beside(side, BED, z, lamp, 30)
             for side in SIDES for z in range(ROW, LENGTH, 2 * ROW)]
    posters = [beside(side, BED - 0.4, z, board(24, 14, PICTURES[f"poster{random.randrange(len(POSTERS))}"]), 17)
               for side in SIDES for z in (90, 210, 330)]
    inside = _in_lamplight(join(_lining(), [_rib(z) for z in range(2 * ROW, LENGTH + 1, 2 * ROW)], posters))
    trees = [props.distant_tree(random).moved(side * x, np.interp(x, *zip(*HILL)) - 4, z + random.uniform(-10, 10))
             for side in SIDES for x in (85, 150) for z in range(20, LENGTH, 80)]
    thicket = [props.distant_tree(random).moved(side * (x + y / 6), y, 2)
               for side in SIDES for x, y in ((80, 0), (76, 32), (112, 14), (150, 0))]
    hill = [strip("grass", *on_side(side, edge), LENGTH) for side in SIDES for edge in zip(HILL, HILL[1:])]
    write_mesh(
        out, "Scenery/Tunnel", {
            TOWN: seen_from_track(join(inside, lamps, daylit(_portal(), trees, thicket, sea_wall()))), GROUND: join(
                _in_lamplight(track_bed("granite", LENGTH)), daylit(hill))
        })


def _shed_frame():
    """One iron arch of the train shed."""
    vault = arc(BED + 2, 26, 0, 180, 8) + (0, 52)
    column = join(crate(3, 52, 3).moved(BED + 2, 0, -1.5), crate(5, 3, 5).moved(BED + 2, 49, -2.5))
    return join(tube([(x, y, 0) for x, y in vault], 2, 4, capped=False).faceted(), column.with_mirror()).coloured(TEAL)


def _shed_roof():
    """Glazed at the haunches and open at the crown, so the sun comes in and a runner in flight sees the platforms."""
    haunch = [(x, y + 53) for x, y in arc(BED + 3, 27, 50, 0, 2)]
    panes = [panel((*low, z), (0, 0, ROW), (*np.subtract(high, low), 0), PICTURES["glass roof"])
             for high, low in zip(haunch, haunch[1:]) for z in range(0, LENGTH - ROW, ROW)]
    return join(panes).two_sided().with_mirror().moved(z=ROW / 2)


def bake_station(out):
    random = Random(9)
    parts = [[_shed_frame().moved(z=z) for z in np.linspace(ROW / 2, LENGTH - ROW / 2, 6)],
             _shed_roof(),
             props.name_board(46).moved(0, 75, ROW / 2 - 2.5),
             disc(6, 12, PICTURES["clock"]).moved(0, 85, ROW / 2 - 2.7)]
    for side in SIDES:
        parts += [
            [beside(side, 50, z, buildings.station_hall()) for z in range(ROW, LENGTH, 2 * ROW)],
            [beside(side, 42, z, props.bench(), 4) for z in (50, 180, 310)],
            [props.shrub(random).moved(side * 43, 5, z) for z in (110, 245)],
            [beside(side, x, z, buildings.distant_house(random)) for x in (105, 180) for z in range(45, LENGTH, 90)]
        ]
    fixed = [daylit(both_walls(4, "garden wall", PAPER)).moved(z=z) for z in (0, STRETCH)]
    ground = [join(track_bed("granite"), daylit(land("paving", "grass"))).moved(z=z) for z in (0, STRETCH)]
    street = street_parts(out, "Station", join(daylit(parts, sea_wall()), fixed), LENGTH)
    write_mesh(out, "Scenery/Station", {GROUND: join(ground), **street})


def jobs():
    return [Job("world/tunnel", bake_tunnel), Job("world/station", bake_station)]
