"""The guard's terrier: wiry white, with a tan saddle, a beard and a red neckerchief."""

from cast.look import GOLD
from cast.shapes import ball, banded, blob_shadow, cord, cutout, hoop, leaf, shaded, turned
from cast.skeleton import DOG_SKELETON, SIDES
from kit.gltf import Node, write_model
from kit.jobs import Job
from kit.mesh import join
from kit.rig import chain

COAT, TAN, DARK, RED = "#FFF6E4", "#D58A3E", "#2B2230", "#E5484D"


def jobs():
    return [Job("cast/dog", bake)]


def bake(out):
    parts = {"Trunk": _trunk(), "Head": _head(), "Jaw": _jaw(), "Ears": _ear().with_mirror(), "Tail": _tail(),
             **{f"{end}Leg{side}": _leg(end, side) for end in ("Fore", "Hind") for side in SIDES}}
    mesh = shaded(join(DOG_SKELETON.placed(bone, part) for bone, part in parts.items()))
    write_model(out, "Cast/Dog", [DOG_SKELETON.nodes({"Root": [blob_shadow(2, 3.4)]}), Node("Body", mesh)])


def _trunk():
    barrel = banded((COAT, COAT, TAN, TAN, COAT, COAT, COAT),
                    [(0, -2.1), (0.8, -1.8), (1, -1.2), (0.96, -0.4), (1.06, 0.4), (1.14, 1), (0.9, 1.7), (0, 2.1)], 10)
    neck = join(turned(COAT, [(0.85, -0.5), (0.7, 1)], 8), hoop(RED, 0.82, 0.22, 9).moved(y=0.3),
                cutout(RED, [(-0.75, 0.3), (0, -0.9), (0.75, 0.3)], 0.16).rotated(x=28).moved(z=-1.05),
                ball(GOLD, 0.22, (0, 0.05, 1.02), 5))
    return join(barrel.rotated(x=90), neck.rotated(x=35).moved(0, 0.5, 1.35))


def _head():
    eye = join(ball("#FFFFFF", (0.31, 0.36, 0.16), sides=8), ball(DARK, (0.21, 0.26, 0.12), (-0.04, 0, 0.1), 7),
               ball("#FFFFFF", 0.07, (0.03, 0.1, 0.21), 4),
               ball(COAT, (0.4, 0.15, 0.2), sides=6).rotated(z=14).moved(y=0.46))
    whiskers = leaf(COAT, 1.1, 0.6, 0.3).rotated(y=90).rotated(z=-158).moved(0.4, 0.65, 1.65)
    side = join(eye.rotated(y=24, x=-8).moved(0.52, 1.08, 1.3), whiskers)
    return join(ball(TAN, (1.2, 1.1, 1.15), (0, 0.8, 0.3), 10, 0.15),
                ball(COAT, (0.66, 0.46, 0.95), (0, 0.42, 1.5), 8, 0.35),
                ball(COAT, (0.26, 0.8, 0.8), (0, 1.17, 0.76), 8), ball(DARK, (0.33, 0.25, 0.24), (0, 0.72, 2.38), 7),
                side.with_mirror())


def _jaw():
    return join(ball(COAT, (0.48, 0.26, 0.8), (0, -0.1, 0.5), 7), ball("#F47C86", (0.3, 0.1, 0.7), (0, 0.12, 0.85), 6))


def _ear():
    flap = cord("#8F5330", [(0, -0.2, 0), (0, 0.6, 0), (0, 0.9, 0.35), (0, 0.45, 0.85)], (0.36, 0.3, 0.26, 0), 6)
    return flap.scaled(1.45, 1, 1).rotated(z=-26).moved(x=0.72)


def _tail():
    return cord(TAN, [(0, -0.2, 0.2), (0, 0.6, -0.35), (0, 1.3, -0.35), (0, 1.9, 0)], (0.3, 0.32, 0.25, 0), 6)


def _leg(end, side):
    haunch = 0.62 if end == "Hind" else 0.46
    limb = turned(COAT, [(0.36, -1.9), (0.33, -1.1), (haunch, -0.2), (haunch * 0.7, 0.35), (0, 0.5)], 7)
    paw = ball(COAT, (0.44, 0.3, 0.56), (0, -1.82, 0.16), 7)
    return join(limb, paw).weighted(chain(f"{end}Leg{side}", (-0.8, -1.4, f"{end}Paw{side}")))
