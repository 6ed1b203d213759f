"""What comes out of a mystery box. A prize is about 6 across; the popups draw coins at half the scale of the rest."""

import numpy as np

from kit.gltf import write_mesh
from kit.jobs import Job
from kit.mesh import block, box, cylinder, extrusion, join, lathe
from rewards.finish import (BLUE, CREAM, GOLD, ICE, ORANGE, RED, SAPPHIRE, SILVER, TEAL, VIOLET, WHITE, YELLOW, anchor,
                            arc, ball, both_faces, disc, hoop, inked, metal, paint, star, wire)

DULL_GOLD = (GOLD[0], "#F2A115", GOLD[1])


def coin(radius):
    """Already inked, since a line round its badge would drown it."""
    blank = join(metal(hoop(0.88, 0.13, 16)), metal(disc(0.88, 0.14, 16), DULL_GOLD))
    return join(inked(blank, 0.05), both_faces(metal(anchor(0.58).moved(z=-0.08)))).scaled(radius)


def coin_stack(radius, count, seed):
    nudges = np.random.default_rng(seed).uniform(-0.09, 0.09, (count, 2)) * radius
    places = [(x, 0.27 * radius * index, z) for index, (x, z) in enumerate(nudges)]
    plain = cylinder(radius, 0.25 * radius, 14).graded(GOLD[0], "#FFE97A").lit(shade=(0.95, 0.75, 0.5))
    plain = inked(plain.centred(), 0.05 * radius)
    return join([plain.moved(*place) for place in places[:-1]], coin(radius).rotated(x=90).moved(*places[-1]))


def coins():
    stacks = [(0, 1.8, 12), (-4.8, 0.4, 8), (4.8, 0.8, 6), (-2.4, -3.6, 3)]
    return join([coin_stack(2.4, count, count).moved(x, 0, z) for x, z, count in stacks],
                coin(3.1).rotated(12, -25).moved(2.6, 2.7, -3.2)).centred()


def key():
    steel = join(hoop(1.05, 0.42).moved(y=1.9), wire([(0, 0.8), (0, -3)], 0.36, sides=10),
                 block((0, -2.8, -0.2), (1.45, -2.15, 0.2), 0.1), block((0, -1.75, -0.2), (1.2, -1.15, 0.2), 0.1))
    collar = disc(0.62, 0.45, 12).rotated(x=90).moved(y=0.3)
    return join(metal(steel, SAPPHIRE), metal(collar, SILVER)).rotated(z=25)


def hoverboard(colour, trim):
    """Standing on its tail, with its deck to the front."""
    side = [(0.5, -3.3), (0.95, -3), (1.2, -1.5), (1.25, 0), (1.1, 1.5), (0.75, 2.6), (0.3, 3.35)]
    deck = extrusion(side + [(0, 3.55)] + [(-x, y) for x, y in reversed(side)], 0.4, 0.14, smooth=True)
    chevron = extrusion([(0, 0.8), (0.95, 0), (0.95, -0.55), (0, 0.25), (-0.95, -0.55), (-0.95, 0)], 0.46)
    fans = [join(metal(hoop(0.6, 0.16, 12), SILVER), paint(disc(0.55, 0.2, 12), ICE)).moved(0, y, 0.32)
            for y in (-1.8, 1.4)]
    return join(paint(deck, colour), [paint(chevron.moved(y=y), trim) for y in (-0.2, 0.9)],
                metal(star(0.7, 0.3).moved(0, -1.8, -0.22)), fans)


def rocket():
    hull = lathe([(0, -1.7), (0.75, -1.7), (0.75, -1.7), (1.1, -0.6), (1.2, 0.5), (1, 1.7)], 16)
    nose = lathe([(1.02, 1.7), (0.75, 2.4), (0.35, 3.05), (0, 3.4)], 16)
    fin = extrusion([(0.9, 0), (1.8, -0.9), (2, -2.3), (0.7, -1.5)], 0.26, 0.08)
    flame = lathe([(0, -3.7), (0.4, -3), (0.65, -2.4), (0.5, -1.9)]).graded(ORANGE, "#FFF6B8")
    window = join(metal(hoop(0.52, 0.14, 14)), paint(ball((0.5, 0.5, 0.2)), BLUE)).moved(0, 0.6, -1.15)
    return join(metal(hull, SILVER), paint(nose, VIOLET), [paint(fin.rotated(y=turn), VIOLET) for turn in (0, 90, 180,
                                                                                                           270)],
                metal(cylinder(0.75, 0.4, 12, 0.55).moved(y=-2.05)), flame, both_faces(window))


def score_booster():
    bowl = arc(0.47, 125, -150, 9, 0.5, -0.25)
    strokes = join(wire([(-1.05, 0), (-0.3, 0)], 0.17), wire([(-0.68, -0.38), (-0.68, 0.38)], 0.17),
                   wire([(0.9, 0.7), (0.26, 0.7)], 0.17), wire([(0.26, 0.7), (0.22, 0.15)], 0.17), wire(bowl, 0.17))
    return join(metal(star(3.4, 1.3), SAPPHIRE), paint(disc(1.45, 1.6), "#2379C8"),
                both_faces(paint(strokes.moved(z=-0.88), WHITE)))


def sleigh_board():
    runner = wire(np.vstack([[(-2.2, -0.9)], arc(0.65, -90, 130, 8, 1.8, -0.25)]), 0.13, 0.8)
    struts = [wire([(x, -0.9), (x, -0.1)], 0.1, 0.8) for x in (-1.3, 0.9)]
    slats = [paint(box((3.9, 0.25, 0.58), 0.09).moved(-0.2, 0, z), colour)
             for z, colour in ((-0.62, RED), (0, CREAM), (0.62, RED))]
    side = join(runner, struts)
    return join(slats, metal(join(side, side.moved(z=-1.6))))


def event_power_up():
    """The mystery power-up as the event popup shows it."""
    bolt = extrusion([(0.5, 2), (-1.2, -0.3), (-0.2, -0.3), (-0.5, -2), (1.2, 0.45), (0.2, 0.45)], 0.5, 0.12)
    return join(paint(ball((2.7, 2.7, 1.1), detail=10), VIOLET), metal(hoop(2.7, 0.3, 24)),
                both_faces(metal(bolt.moved(z=-1))))


PRIZES = {
    "Key": key,
    "Hoverboard": lambda: hoverboard(ORANGE, CREAM).rotated(z=-30),
    "HoverboardLevel": lambda: hoverboard(ORANGE, CREAM).rotated(x=90).scaled(0.8),
    "SpecialBoard": lambda: hoverboard(TEAL, YELLOW).rotated(z=-30),
    "SleighBoard": sleigh_board,
    "Headstart": rocket,
    "ScoreBooster": score_booster,
    "MysteryPowerup": event_power_up,
}


def bake(out):
    write_mesh(out, "Rewards/Coins", coins())
    for name, make in PRIZES.items():
        write_mesh(out, f"Rewards/{name}", inked(make()))


def jobs():
    return [Job("rewards/prizes", bake)]
