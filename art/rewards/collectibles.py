"""The tokens that unlock characters, and the things that the hunts are for."""

import numpy as np

from kit.gltf import write_mesh
from kit.jobs import Job
from kit.mesh import block, box, cylinder, extrusion, join, lathe, tube
from rewards.finish import (BLUE, COAL, CREAM, HONEY, ICE, INK, PINK, RED, SILVER, SKIN, TEAL, VIOLET, WHITE, WOOD,
                            YELLOW, arc, ball, both_faces, disc, hoop, inked, metal, paint, wire)


def striped(profile, colours, sides=16):
    """A turned shape with one colour for each step of its profile."""
    return join(paint(lathe(profile[step:step + 2], sides), colour) for step, colour in enumerate(colours))


def sun_hat():
    straw = lathe([(0, -0.1), (1.7, -0.1), (3.2, -0.6), (3.4, -0.45), (3.2, -0.3), (1.8, 0.2), (1.75, 0.3),
                   *arc(1.7, 5, 90, 6, y=0.8)], 24)
    band = lathe([(1.75, 0.15), (1.88, 0.2), (1.82, 0.85), (1.7, 0.9)], 24)
    flower = join([paint(ball((0.3, 0.3, 0.14), x, y, detail=4), WHITE) for x, y in arc(0.42, 0, 288, 5)],
                  paint(ball(0.25, z=-0.1, detail=4), YELLOW))
    return join(paint(straw, RED), paint(band, CREAM), flower.moved(0, 0.7, -1.95).rotated(y=-30)).rotated(-18, 0, 10)


def stereo():
    speaker = join(metal(hoop(0.95, 0.16), SILVER), paint(disc(0.95, 0.1), COAL), metal(ball((0.36, 0.36, 0.25))))
    front = join(speaker.moved(1.85, -0.45).with_mirror(), paint(box((3.6, 0.55, 0.2), 0.08).moved(y=1.1), ICE),
                 paint(box((1.1, 1.3, 0.2), 0.08).moved(y=-0.45), CREAM),
                 box((0.12, 0.5, 0.3)).moved(0.6, 1.1).coloured(RED))
    handle = wire([(-2, 1.6), (-2, 2.3), (-1.7, 2.6), (1.7, 2.6), (2, 2.3), (2, 1.6)], 0.2)
    keys = [paint(box((0.5, 0.4, 0.7), 0.1).moved(0.6 * index - 0.9, 1.8), colour)
            for index, colour in enumerate((RED, CREAM, CREAM, CREAM))]
    return join(paint(box((6.4, 3.5, 1.9), 0.35), TEAL), both_faces(front.moved(z=-0.95)), metal(handle, SILVER), keys)


def guitar():
    side = np.vstack([arc(1.65, -80, 40, 7, y=-1.9), [(1.02, -0.4)], arc(1.15, -5, 75, 5, y=0.1)])
    body = extrusion(np.vstack([side, side[::-1] * (-1, 1)]), 0.95, 0.14, smooth=True)
    strings = [block((x - 0.025, -2.3, -0.68), (x + 0.025, 3.2, -0.64)) for x in (-0.16, 0, 0.16)]
    pegs = [ball(0.17, 0.62, y, -0.3, detail=3).with_mirror() for y in (3.45, 3.95)]
    return join(paint(body, HONEY), paint(block((-0.3, 0.2, -0.62), (0.3, 3.3, -0.1), 0.08), "#6E4B3A"),
                paint(block((-0.48, 3.1, -0.58), (0.48, 4.3, -0.1), 0.14), HONEY), metal(join(pegs), SILVER),
                disc(0.58, 0.1).moved(0, -0.55, -0.48).coloured(INK),
                paint(hoop(0.62, 0.07).moved(0, -0.55, -0.48), CREAM),
                paint(box((1.3, 0.35, 0.3), 0.08).moved(0, -2.35, -0.55), "#6E4B3A"),
                join(strings).coloured(CREAM)).centred().rotated(z=-35)


def saucer():
    hull = lathe([(0, -1), (1.5, -0.9), (3.1, -0.3), (3.3, 0), (3.1, 0.25), (1.6, 0.8), (0, 0.8)], 24)
    lamps = [ball(0.27, x, 0.42, z, detail=4) for x, z in arc(2.55, 0, 320, 9)]
    legs = [join(tube([(1.2, -0.8, 0), (1.8, -1.8, 0)], 0.13), ball(0.32, 1.8, -1.8, detail=4)).rotated(y=turn)
            for turn in (30, 150, 270)]
    return join(paint(hull, VIOLET), paint(ball((1.55, 1.5, 1.55), y=0.7, detail=8), "#9BF0D5"), metal(join(lamps)),
                metal(join(legs, hoop(1.6, 0.15).rotated(x=90).moved(y=0.8)), SILVER)).rotated(-14, 0, 12)


def egg():
    angles = np.linspace(0, np.pi, 13)
    profile = np.column_stack([1.9 * np.sin(angles) * (1 + 0.16 * np.cos(angles)), -2.5 * np.cos(angles)])
    around = arc(2, 0, 360, 17)
    zigzag = tube([(x, -0.2 + 0.3 * (-1) ** index, z) for index, (x, z) in enumerate(around * 0.96)], 0.22, 6, False)
    dots = [ball(0.22, x, y, z, detail=3) for radius, y in ((1.68, -1.4), (1.48, 1.15))
            for x, z in arc(radius, 0, 315, 8)]
    return join(paint(lathe(profile, 16), PINK), metal(zigzag), paint(join(dots), WHITE))


def sailor_doll():
    """Faces +z, as the runners do."""
    body = [(0, -2.6), (1.2, -2.6), (1.5, -2.1), (1.58, -1.7), (1.55, -1.3), (1.45, -0.9), (1.27, -0.5), (0.7, 0.2)]
    cap = lathe([(1.05, 1.6), (1.1, 1.95), (1.45, 2.3), (1.3, 2.5), (0, 2.6)], 16)
    knot = extrusion([(-0.5, 0), (0, -0.85), (0.5, 0)], 0.2).rotated(x=-32).moved(z=0.95)
    return join(striped(body, (BLUE, BLUE, CREAM, BLUE, CREAM, BLUE, CREAM)), paint(ball(1.25, y=1, detail=8), SKIN),
                paint(cap, BLUE), paint(join(ball(0.32, y=2.75, detail=4), hoop(0.8, 0.2, 14).rotated(x=90), knot),
                                        RED))


def doll_face():
    eyes = ball((0.13, 0.19, 0.1), 0.43, 1.15, 1.12, detail=4).with_mirror()
    cheeks = ball((0.2, 0.14, 0.06), detail=4).rotated(y=35).moved(0.7, 0.8, 1).with_mirror()
    return join(join(eyes, wire(arc(0.3, 215, 325, 5, y=0.92), 0.045, 1.2)).coloured(INK), cheeks.coloured("#FF7F78"))


def bottle():
    glass = lathe([(0, -2.7), (1, -2.7), (1.25, -2.4), (1.25, 0.3), (1, 0.9), (0.5, 1.4), (0.48, 2.1), (0.66, 2.2),
                   (0.66, 2.5), (0, 2.5)], 16)
    label = striped([(1.3, -1.9), (1.3, -1.2), (1.3, -0.8), (1.3, -0.1)], (CREAM, RED, CREAM))
    return join(paint(glass, TEAL), label, paint(cylinder(0.38, 0.7, 10, 0.46).moved(y=2.5), WOOD),
                both_faces(metal(disc(0.45, 0.2).moved(0, -1, -1.3)))).rotated(z=-20)


COLLECTIBLES = {"runner01": sun_hat, "runner02": stereo, "runner03": guitar, "runner04": saucer,
                "Egg": egg, "Bottle": bottle}


def bake(out):
    for name, make in COLLECTIBLES.items():
        write_mesh(out, f"Tokens/{name}", inked(make(), 0.07))
    write_mesh(out, "Tokens/Doll", join(inked(sailor_doll(), 0.07), doll_face()))


def jobs():
    return [Job("rewards/collectibles", bake)]
