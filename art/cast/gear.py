"""What power-ups put on a runner. Footwear is skinned; the rest is modelled in its bone's space."""

import numpy as np

from cast.body import shoe
from cast.look import CREAM, GOLD, INK, STEEL
from cast.shapes import ball, banded, blob_shadow, brick, cord, cutout, hoop, oval, shaded, turned
from cast.skeleton import SIDES, SKELETON
from kit.gltf import Clip, Node, write_model
from kit.jobs import Job
from kit.mesh import join

RED, TEAL, ORANGE, VIOLET = "#E5484D", "#1FB0B8", "#FF8324", "#8A63E0"
BUBBLE_SIZES = {0: 0, 0.5: 0.6, 0.7: 0.55, 1.3: 1, 1.42: 1.12, 1.46: 0}


def jobs():
    return [Job("cast/gear", bake)]


def bake(out):
    solids = {"Sneakers": _pair(_sneaker), "Boots": _pair(_boot), "Magnet": _magnet(), "Jetpack": _jetpack(),
              "PogoStick": _pogo_stick(), "SprayCan": _spray_can()}
    nodes = [Node(name, shaded(mesh)) for name, mesh in solids.items()]
    write_model(out, "Cast/Gear", [SKELETON.nodes(), *nodes, blob_shadow(3, 3)])
    swelling = (list(BUBBLE_SIZES), np.outer(list(BUBBLE_SIZES.values()), np.ones(3)))
    write_model(out, "Cast/Bubble", Node("Bubble", _bubble()), [Clip("blow", {("Bubble", "scale"): swelling})])


def _pair(make):
    return join(SKELETON.placed(f"Foot{side}", make().scaled(sign, 1, 1)) for side, sign in SIDES.items())


def _oversized(upper, sole, cuff):
    return join(shoe(upper, sole, CREAM).scaled(1.32, 1.3, 1.25).moved(y=0.22),
                turned(upper, [(0.66, -0.3), (0.62, 0.7)], 8), hoop(cuff, 0.6, 0.2, 8).moved(y=0.75))


def _sneaker():
    wing = cutout(CREAM, [(0, 0), (1.1, 0.1), (0.9, 0.4), (1.5, 0.6), (1.2, 0.85), (1.7, 1.3), (0.3, 0.7)], 0.14)
    return join(_oversized("#3FCB6A", GOLD, CREAM), wing.rotated(y=68).moved(0.68, -0.05, 0.2))


def _boot():
    booster = banded((ORANGE, STEEL, STEEL), [(0.34, -0.7), (0.24, -0.4), (0.32, 0.3), (0, 0.7)], 6)
    return join(_oversized(VIOLET, STEEL, ORANGE), booster.moved(0.5, 0, -0.7))


def _magnet():
    bend = np.column_stack([oval(0, -1.1, 0.85, 0.95, 0, 180, 6), np.zeros(7)])
    path = np.vstack([[(0.85, -1.8, 0)], bend, [(-0.85, -1.8, 0)]])
    return join(cord(RED, path, 0.38, 6), brick(STEEL, (0.78, 0.65, 0.78), (0.85, -2.05, 0), 0.1).with_mirror())


def _jetpack():
    tank = banded((INK, STEEL, STEEL, RED, CREAM, RED, GOLD),
                  [(0.3, -1.7), (0.62, -2.1), (0.4, -1.5), (0.82, -1.2), (0.82, -0.1), (0.82, 0.4), (0.7, 1.1),
                   (0, 1.9)], 10)
    fin = cutout(TEAL, [(1.5, 0.3), (1.5, -1), (2.9, -1.5), (2.7, -0.7)], 0.22, 0.06)
    return join(join(tank.moved(x=0.85), fin).with_mirror().moved(z=-1.9),
                brick(TEAL, (1.5, 2.2, 1.9), (0, 0, -1.6), 0.25))


def _pogo_stick():
    turns = np.linspace(0, 8 * np.pi, 25)
    spring = cord(GOLD, np.column_stack([0.42 * np.cos(turns), -0.4 - turns / 12, 0.42 * np.sin(turns)]), 0.12, 4)
    grip = cord(INK, [(0.5, 5, 0), (1.5, 5, 0), (1.55, 5, 0)], (0.2, 0.2, 0), 6)
    return join(turned(RED, [(0.3, -0.3), (0.3, 3.2), (0.18, 3.4), (0.18, 5)], 7),
                turned(STEEL, [(0.14, -3), (0.14, 0)], 5),
                cord(STEEL, [(-0.6, 5, 0), (0.6, 5, 0)], 0.14), grip.with_mirror(), spring,
                brick(TEAL, (2.9, 0.26, 0.9), (0, -0.14, 0), 0.08),
                ball(INK, (0.42, 0.4, 0.42), (0, -3, 0))).moved(z=1.7)


def _spray_can():
    """Upright in a hand that is held out level, its nozzle towards the fingertips."""
    can = banded((STEEL, "#FF5C9D", CREAM, "#FF5C9D", STEEL),
                 [(0, -0.8), (0.38, -0.76), (0.38, -0.2), (0.38, 0.25), (0.38, 0.65), (0, 0.95)], 8)
    return join(can, brick(CREAM, (0.2, 0.25, 0.26), (0, 1, 0))).rotated(x=90).moved(-0.15, -0.05, 0.1)


def _bubble():
    return shaded(join(ball("#FF9ED0", 1, (0, 0, 0.95), 12), ball("#FFFFFF", (0.2, 0.14, 0.1), (-0.4, 0.5, 1.68), 5)))
