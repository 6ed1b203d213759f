"""The boxes that the player taps open, and the jackpot chest, with their clips."""

import numpy as np

from kit.gltf import Clip, Node, write_mesh, write_model
from kit.jobs import Job
from kit.mesh import block, box, extrusion, join
from kit.space import darker, euler
from rewards.finish import (CREAM, GOLD, INK, RED, SAPPHIRE, SILVER, TEAL, VIOLET, WOOD, arc, ball, disc, hoop, inked,
                            metal, paint, star, wire)
from rewards.prizes import DULL_GOLD, coin

# The celebration popup draws these more than a thousand times their size.
POPUP_SCALE = 0.018
HALF, RIM = 2.6, 1.5


def four_sides(mesh):
    return join(mesh.rotated(y=turn) for turn in (0, 90, 180, 270))


def question_mark():
    hook = np.vstack([arc(0.68, 170, -50, 9, y=0.6), [(0.08, -0.2), (0, -0.5)]])
    return join(wire(hook, 0.29, sides=8), ball(0.34, y=-1.3, detail=4)).scaled(1, 1, 0.6)


def open_box(colour):
    """Its inside is dark at the rim and glows at the bottom."""
    walls = box((2 * HALF, RIM + HALF, 2 * HALF), 0.2).moved(y=(RIM - HALF) / 2)
    well = block((0.2 - HALF, -0.5, 0.2 - HALF), (HALF - 0.2, RIM, HALF - 0.2)).without_facing((0, 1, 0)).inside_out()
    lip = four_sides(block((-HALF, RIM - 0.3, -HALF - 0.04), (HALF, RIM + 0.04, 0.3 - HALF), 0.08))
    return paint(join(walls.without_facing((0, 1, 0)), lip), colour), well.graded(GOLD[2], darker(colour, 0.5))


def trunk(colour, is_super=False):
    walls, well = open_box(colour)
    corner = box(1.2, 0.22).moved(HALF - 0.45, 0.45 - HALF, HALF - 0.45)
    post = block((HALF - 0.45, -HALF, HALF - 0.45), (HALF + 0.07, RIM, HALF + 0.07), 0.1)
    mark = four_sides(question_mark().moved(0, -0.5, -HALF - 0.05))
    body = join(walls, metal(four_sides(join(corner, post))), metal(mark) if is_super else paint(mark, CREAM))
    straps = block((1.2, -0.15, -HALF - 0.4), (1.95, 1.35, HALF + 0.4), 0.12).with_mirror()
    if is_super:
        gems = four_sides(ball((0.42, 0.42, 0.25), 0, 0.6, -HALF - 0.3, detail=3).faceted())
        top = join(metal(star(1.35, 0.9).rotated(y=90).moved(y=2.3)), metal(gems, SAPPHIRE))
    else:
        top = paint(wire(arc(0.85, 0, 180, 8, y=1.25), 0.22).rotated(y=90), WOOD)
    lid = join(paint(box((2 * HALF + 0.6, 1.3, 2 * HALF + 0.6), 0.25).moved(y=0.6), colour), metal(straps), top)
    return join(inked(body), well), inked(lid)


def present():
    walls, well = open_box(RED)
    body = join(walls, metal(four_sides(box((1.1, RIM + HALF, 0.2), 0.06).moved(0, (RIM - HALF) / 2, -HALF))))
    band = box((1.1, 1.35, 2 * HALF + 0.7), 0.15).moved(y=0.6)
    bow = four_sides(hoop(0.6, 0.24, 12).scaled(1.5, 1, 2.2).rotated(z=28).moved(1.15, 1.95)).rotated(y=45)
    lid = join(paint(box((2 * HALF + 0.5, 1.2, 2 * HALF + 0.5), 0.2).moved(y=0.6), RED),
               metal(join(band, band.rotated(y=90), bow, ball(0.55, y=1.6))))
    return join(inked(body), well), inked(lid)


def keyed(*keys):
    """A track from (seconds, value) keys."""
    return tuple(zip(*keys))


def box_clips():
    squashed, rest = (1.14, 0.78, 1.14), (1, 1, 1)
    down = Clip("down", {("Box", "scale"): keyed((0, rest), (0.08, (1.17, 0.74, 1.17)), (0.16, squashed))}, "hold")
    up = Clip("up", {
        ("Box", "scale"): keyed((0, squashed), (0.12, (0.86, 1.26, 0.86)), (0.28, (1.08, 0.9, 1.08)),
                                (0.44, (0.97, 1.04, 0.97)), (0.6, rest), (0.8, rest)),
        ("Lid", "translation"): keyed((0, (0, RIM, 0)), (0.1, (0, RIM, 0)), (0.2, (0.3, 5, 0.5)), (0.4, (1.2, 9, 2.5)),
                                      (0.6, (2, 11, 5)), (0.8, (3, 11.5, 8))),
        ("Lid", "rotation"): keyed((0.1, euler()), (0.4, euler(50, 30)), (0.6, euler(100, 50)), (0.8, euler(150, 70))),
        ("Lid", "scale"): keyed((0.5, rest), (0.8, (0.01,) * 3)),
    }, "hold")
    return [down, up]


def for_popup(name, node):
    return Node(name, children=[Node("Size", scale=(POPUP_SCALE,) * 3, children=[node])])


def write_box(out, name, body, lid):
    node = Node("Box", body, children=[Node("Lid", lid, position=(0, RIM, 0))])
    write_model(out, f"Rewards/{name}", for_popup(name, node), box_clips())


def treasure():
    random = np.random.default_rng(3)
    spots = [(x + random.uniform(-0.3, 0.3), z) for z in (-1.2, 0, 1.2) for x in np.linspace(-2.5, 2.5, 6)]
    heap = [disc(0.7, 0.2, 10).rotated(random.uniform(-75, -25), random.uniform(-50, 50))
            .moved(x, 1.75 - 0.14 * x * x - 0.3 * z * z, z) for x, z in spots]
    gold = join(metal(join(heap), (*GOLD[:2], "#FFDB55")), metal(ball((3.2, 1.5, 1.9)), DULL_GOLD))
    return join(inked(gold, 0.04), coin(1).rotated(x=-10).moved(0, 2.5, 0.2))


def chest():
    """Faces +z, since the popup turns it round. Its lid is hinged at the origin of the lid's mesh."""
    planks = [paint(box((7, 1.15, 4.4), 0.15).moved(y=-0.55 - 1.1 * row), WOOD) for row in range(3)]
    bands = block((2.3, -3.4, -2.3), (3.1, 0, 2.3), 0.12).with_mirror()
    lock = join(metal(box((1.3, 1.5, 0.4), 0.18), SILVER), ball((0.22, 0.34, 0.1), z=0.2).coloured(INK))
    body = join(planks, metal(join(bands, box((7.3, 0.5, 4.7), 0.14).moved(y=-0.15))), lock.moved(0, -0.7, 2.4))

    def vault(radius, width):
        return extrusion(arc(radius, 0, 180, 9) * (1, 0.8), width, 0.12).rotated(y=90)

    lid = join(paint(vault(2.2, 7), WOOD), metal(vault(2.38, 0.8).moved(2.7, -0.05).with_mirror()),
               box((4.4, 0.1, 3.4)).coloured("#B92D42"))
    return inked(body), inked(lid.moved(0, 0.15, 2.2))


def write_jackpot(out):
    body, lid = chest()
    parts = [Node("Lid", lid, position=(0, 0, -2.2)), Node("Treasure", treasure(), scale=(0.9, 0.3, 0.8))]
    opening = Clip("open_superJackpot", {
        ("Chest", "scale"): keyed((0, (1, 1, 1)), (0.4, (1.1, 0.85, 1.1)), (0.55, (0.94, 1.12, 0.94)),
                                  (0.8, (1, 1, 1))),
        ("Lid", "rotation"): keyed((0.4, euler()), (0.6, euler(-122)), (0.75, euler(-96)), (0.9, euler(-108))),
        ("Treasure", "scale"): keyed((0.45, (0.9, 0.3, 0.8)), (0.7, (1, 1.3, 1)), (0.9, (1, 0.94, 1)),
                                     (1.1, (1, 1, 1))),
    }, "hold")
    node = Node("Chest", body, position=(0, 3, 0), rotation=euler(16), children=parts)
    write_model(out, "Rewards/Jackpot", for_popup("Jackpot", node), [opening])


def bake(out):
    write_box(out, "MysteryBox", *trunk(TEAL))
    write_box(out, "SuperMysteryBox", *trunk(VIOLET, is_super=True))
    body, lid = present()
    write_box(out, "HiddenPrize", body, lid)
    write_mesh(out, "Rewards/Present", join(body, lid.moved(y=RIM)).centred().scaled(0.6))
    write_jackpot(out)


def jobs():
    return [Job("rewards/boxes", bake)]
