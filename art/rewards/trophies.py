"""The eight trophies, and the medals with their stars."""

import numpy as np

from kit.gltf import write_mesh
from kit.jobs import Job
from kit.mesh import block, box, ellipsoid, extrusion, join, lathe
from rewards.finish import (BLUE, BRONZE, COAL, CREAM, GOLD, GREEN, INK, ORANGE, RED, SAPPHIRE, SILVER, WHITE, anchor,
                            arc, ball, both_faces, disc, hoop, inked, metal, paint, star, wire)
from rewards.prizes import DULL_GOLD

METALS = {"Bronze": BRONZE, "Silver": SILVER, "Gold": GOLD}


def diamond():
    cut = lathe([(0, -2.7), (1.7, -0.9), (3.1, 0.8), (3.1, 1), (1.9, 2.2), (0, 2.2)], 10)
    return metal(cut.rotated(x=-12).faceted(), SAPPHIRE)


def gold_bar():
    bar = box((6, 1.9, 3), 0.16).deformed(lambda points: points * (1 - points[:, [1]] * (0.07, 0, 0.14)))
    stamp = join(metal(box((3.8, 0.1, 1.6), 0.04), DULL_GOLD), metal(anchor(0.65).rotated(x=90).moved(y=0.06)))
    return join(metal(bar.faceted()), stamp.moved(y=0.94)).rotated(-32, 0, 12)


def on_chain(pendant):
    loop = arc(1.75, -70, 250, 15, y=1.6) * (1.15, 1)
    links = [hoop(0.27, 0.11, 8).scaled(1.45, 1, 1).rotated(x=35 + 70 * (index % 2)).rotated(z=20 + index * 320 / 14)
             .moved(x, y) for index, (x, y) in enumerate(loop)]
    case = join(hoop(1.75, 0.26), disc(1.75, 0.5), box((0.8, 0.6, 0.5), 0.15).moved(y=2))
    return join(metal(join(links)).moved(y=0.5), join(metal(case), both_faces(pendant.moved(z=-0.28))).moved(y=-1.7))


def pocket_watch():
    marks = [ball(0.09, x, y, -0.05, detail=3) for x, y in arc(1.2, 0, 330, 12)]
    hands = join(wire([(0, 0), (0, 0.95)], 0.08, -0.1), wire([(0, 0), (0.6, -0.35)], 0.1, -0.1))
    return on_chain(join(disc(1.5, 0.1).coloured(CREAM), join(marks, hands).coloured(INK)))


def dollar_chain():
    curve = np.vstack([arc(0.42, 25, 250, 7, y=0.42), arc(0.42, 70, -155, 7, y=-0.42)]) * (1.25, 1)
    sign = join(wire(curve, 0.17, -0.12), wire([(0, -1.15), (0, 1.15)], 0.1, -0.1))
    return on_chain(join(paint(disc(1.5, 0.1), GREEN), metal(sign)))


def skull():
    bone = join(ellipsoid((2.5, 2.3, 2.4), 20, 12, squareness=0.15).moved(y=0.7),
                box((2.7, 1.6, 2.4), 0.45).moved(0, -1.5, -0.7),
                [box((0.55, 0.9, 0.5), 0.18).moved(x, -2.2, -1.75) for x in (-0.93, -0.31, 0.31, 0.93)])
    socket = ball((0.72, 0.8, 0.3)).rotated(y=-20).moved(1, 0.3, -2.15)
    nose = extrusion([(-0.35, -1.05), (0.35, -1.05), (0, -0.4)], 0.6, 0.08).moved(z=-1.95)
    ruby = ball(0.3, 1.05, 0.3, -2.4, detail=3).faceted()
    return join(metal(bone), join(socket.with_mirror(), nose).coloured(INK), paint(ruby.with_mirror(), RED))


def headphones():
    cup = join(paint(ball((0.7, 1.25, 1.25), 2.45), RED), paint(hoop(0.9, 0.42, 16).rotated(y=90).moved(x=1.8), COAL),
               metal(disc(0.55, 0.2).rotated(y=90).moved(x=3.1)))
    band = wire(arc(2.55, -10, 190, 15, y=0.2), 0.2).scaled(1, 1, 2)
    pad = wire(arc(2.55, 50, 130, 7, y=0.2), 0.38, sides=8).scaled(1, 1, 1.6)
    return join(cup.moved(y=-1.3).with_mirror(), metal(band, SILVER), paint(pad, RED))


def record():
    face = disc(3.2, 0.22, 32)
    sheen = np.abs(np.sin(np.arctan2(face.positions[:, 1], face.positions[:, 0]) - 0.7)) ** 3
    grooves = [lathe([(radius, -0.125), (radius + 0.06, -0.125)], 32).rotated(x=90) for radius in (1.6, 2, 2.4, 2.8)]
    return join(face.coloured(WHITE).tinted("#93A7C0", 1 - sheen), both_faces(join(grooves)).coloured("#8497AD"),
                paint(disc(1.15, 0.32), COAL), metal(hoop(1.15, 0.2)), disc(0.2, 0.4, 10).coloured(WHITE))


def cassette():
    reel = join(disc(0.42, 0.2, 12).coloured(WHITE), disc(0.2, 0.26, 6).coloured(INK)).moved(1.15, 0.15, -0.14)
    side = join(box((5.2, 2.5, 0.1), 0.04).moved(y=0.4).coloured(CREAM), box((5.2, 0.9, 0.16)).coloured(ORANGE),
                box((3.5, 1.15, 0.3), 0.14).moved(y=0.15).coloured(INK), reel.with_mirror(),
                wire([(-2.1, 1.2), (0.9, 1.2)], 0.05, -0.06).coloured(BLUE),
                paint(extrusion([(-1.9, -1.95), (1.9, -1.95), (1.5, -1.1), (-1.5, -1.1)], 0.3, 0.08), "#7C879C"))
    return join(paint(box((6.2, 4, 0.8), 0.22), COAL), both_faces(side.moved(z=-0.4))).rotated(z=10)


def medal(tones):
    """Its stars lie about (0, 1.25), at z = -0.31."""
    tail = extrusion([(-0.9, 0), (-0.9, -4.2), (0, -3.5), (0.9, -4.2), (0.9, 0)], 0.16, 0.04)
    stripe = block((-0.22, -3.45, -0.12), (0.22, 0, 0.12))
    ribbon = join(paint(tail, RED), paint(stripe, CREAM)).rotated(z=20).moved(0.3, 0, 0.4).with_mirror()
    field = metal(disc(2.5, 0.4, 28), (tones[0], tones[0], tones[1]))
    return join(metal(hoop(2.55, 0.28, 28), tones), field, ribbon).moved(y=1.25)


TROPHIES = {"diamond": diamond, "goldbar": gold_bar, "goldChainClock": pocket_watch, "goldChainDollar": dollar_chain,
            "goldSkull": skull, "headphones": headphones, "lpBlack": record, "tapeBlack": cassette}


def bake(out):
    for name, make in TROPHIES.items():
        write_mesh(out, f"Trophies/{name}", inked(make(), 0.07))
    for name, tones in METALS.items():
        write_mesh(out, f"Medals/{name}", inked(medal(tones)))
        write_mesh(out, f"Medals/{name}Star", metal(star(1, 0.5), tones))


def jobs():
    return [Job("rewards/trophies", bake)]
