"""The clothed body. A look's `cut` picks among: tee, shorts, skirt, boots, gloves, hood and scarf."""

from dataclasses import replace

import numpy as np

from cast.look import CREAM, REGIONS
from cast.shapes import ball, cord, hoop, turned
from cast.skeleton import FOREARM, SIDES, SKELETON, UPPER_ARM
from kit.mesh import join, lathe
from kit.rig import chain
from kit.space import smoothstep

HEM, COLLAR = 4.3, 7.6
DEPTH = 0.78
SPINE = chain("Hips", (4.6, 5.5, "jLowerSpine"), (5.5, 6.5, "Chest"))
TORSO = [(1, HEM), (1.27, HEM + 0.04), (1.24, 4.9), (1.17, 5.6), (1.2, 6.4), (1.24, 6.98), (0.85, 7.36), (0.35, COLLAR)]


def body(look):
    cut = look.cut.split()
    trunk = join(_torso(), _seat(), _collar(cut), [_skirt()] if "skirt" in cut else [])
    limbs = [(SKELETON.placed(f"Arm{side}", _arm(cut, side)),
              SKELETON.placed(f"Hand{side}", _hand("trim" if "gloves" in cut else "skin").scaled(sign, 1, 1)),
              _leg(cut, side).moved(x=sign * 0.62),
              SKELETON.placed(f"Foot{side}", shoe("shoes", CREAM, None if "boots" in cut else "band")))
             for side, sign in SIDES.items()]
    return join(fattened(trunk, look.girth), limbs)


def fattened(mesh, girth):
    """Swollen about the belly."""
    def swell(points):
        amount = (girth - 1) * np.exp(-((points[:, 1] - 5.2) / 1.6) ** 2)
        return points * (1 + np.outer(amount, (0.8, 0, 1.2))) + np.outer(amount, (0, 0, 0.45))
    return mesh if girth == 1 else mesh.deformed(swell)


def shoe(upper, sole, laces):
    """In the foot bone's space; the sole is 0.9 below it."""
    def last(points):
        toe = smoothstep(-0.3, 0.6, points[:, 2])
        points[:, 0] *= 0.88 + 0.2 * toe
        points[:, 1] *= 1 - 0.3 * toe
        points[:, 2] -= 0.45 * smoothstep(0.5, 1.25, points[:, 1])
        return points

    welt = turned(sole, [(0, 0), (0.98, 0), (1.05, 0.14), (0.97, 0.32)], 10)
    # The run shows the soles all the time, so they are lit as if they faced up, and have a warm tread.
    tread = np.linalg.norm(welt.positions, axis=1) < 0.1
    welt = replace(welt, normals=welt.normals * (1, -1, 1)).tinted("#E89A50", tread)
    vamp = turned(upper, [(0.97, 0.3), (0.93, 0.66), (0.68, 1.02), (0, 1.25)], 10)
    straps = [cord(laces, [(-0.33, y - 0.15, z), (0, y, z), (0.33, y - 0.15, z)], 0.09, 3)
              for y, z in ((0.93, 0.22), (0.8, 0.52)) if laces]
    return join(join(welt, vamp).scaled(0.6, 1, 1.12).deformed(last), straps).moved(0, -0.9, 0.38)


def _torso():
    mesh = lathe(TORSO, 12, (0, 0, 1, 1)).scaled(1, 1, DEPTH)
    uvs = np.column_stack([mesh.uvs[:, 0], (COLLAR - mesh.positions[:, 1]) / (COLLAR - HEM)])
    return replace(mesh, uvs=uvs).in_region(REGIONS["shirt"]).weighted(SPINE)


def _seat():
    return turned("legs", [(0, 3.55), (0.8, 3.7), (1.2, 4.1), (1.16, 4.5)], 8).scaled(1, 1, 0.68).bound_to("Hips")


def _collar(cut):
    parts = [turned("skin", [(0.42, 7.3), (0.4, 8)], 5)]
    if "scarf" in cut:
        parts.append(hoop("band", 0.72, 0.33, 9, 5).rotated(x=8).moved(y=7.45))
    elif "hood" in cut:
        parts += [hoop("top", 0.72, 0.27, 9).rotated(x=16).moved(0, 7.45, -0.05),
                  ball("top", (0.9, 0.5, 0.5), (0, 7.35, -0.9), 7)]
    else:
        parts.append(turned("trim", [(0.85, 7.36), (0.66, 7.66), (0.38, 7.66)], 9))
    return join(parts).bound_to("Chest")


def _skirt():
    def follow_thighs(points):
        pull = 0.7 * smoothstep(4.6, 3, points[:, 1])
        right = smoothstep(-0.9, 0.9, points[:, 0])
        return {"Hips": 1 - pull, "ThighL": pull * (1 - right), "ThighR": pull * right}

    cloth = join(turned("legs", [(1.78, 3.35), (1.5, 4.05), (1.15, 4.6)]),
                 turned("trim", [(0.9, 3.6), (1.84, 3.1), (1.84, 3.1), (1.78, 3.35)]))
    return cloth.scaled(1, 1, 0.86).weighted(follow_thighs)


def _arm(cut, side):
    elbow, wrist = -UPPER_ARM, -UPPER_ARM - FOREARM
    shoulder = [(0.45, -0.25), (0.33, 0.1), (0, 0.26)]
    if "tee" in cut:
        parts = [turned("top", [(0.25, -0.85), (0.5, -0.9), *shoulder], 7),
                 turned("skin", [(0.25, wrist - 0.1), (0.32, elbow - 0.35), (0.3, elbow), (0.33, elbow + 0.6)], 7),
                 turned("trim", [(0.24, wrist), (0.35, wrist + 0.06), (0.36, wrist + 0.3), (0.26, wrist + 0.36)], 7)]
    else:
        parts = [turned("top", [(0.41, wrist + 0.3), (0.42, elbow - 0.3), (0.39, elbow), (0.41, elbow + 0.3),
                                *shoulder], 7),
                 turned("trim", [(0.15, wrist), (0.36, wrist), (0.41, wrist + 0.3)], 7)]
    return join(parts).weighted(chain(f"Arm{side}", (elbow + 0.35, elbow - 0.35, f"Forearm{side}")))


def _hand(colour):
    """A right hand, loosely curled, with its palm towards -x."""
    fingers = [cord(colour, [(0.06, -0.5, z), (-0.02, -0.92, z * 1.15), (-0.27, -1.04, z * 1.15), (-0.38, -1, z * 1.1)],
                    (0.18, 0.17, 0.15, 0), 4) for z in (-0.26, 0, 0.26)]
    thumb = cord(colour, [(-0.05, -0.2, 0.2), (-0.26, -0.46, 0.52), (-0.32, -0.6, 0.6)], (0.2, 0.16, 0), 4)
    return join(ball(colour, (0.3, 0.46, 0.45), (0, -0.36, 0), 7), fingers, thumb)


def _leg(cut, side):
    bare = [(0.29, 1), (0.38, 2.1), (0.37, 2.55), (0.42, 3), (0.48, 4)]
    if "skirt" in cut:
        parts = [turned("skin", bare, 7)]
    elif "shorts" in cut:
        parts = [turned("skin", bare[:4], 7), turned("legs", [(0.3, 2.95), (0.62, 2.85), (0.6, 3.6), (0.52, 4.45)], 8)]
    else:
        parts = [turned("legs", [(0.3, 1.05), (0.47, 1.3), (0.48, 2.15), (0.47, 2.55), (0.52, 2.95), (0.58, 3.8),
                                 (0.5, 4.45)], 8)]
    if "boots" in cut:
        parts.append(turned("shoes", [(0.44, 0.6), (0.5, 1.7), (0.6, 1.78), (0.6, 2.02), (0.3, 2.06)], 8))
    elif "skirt" in cut or "shorts" in cut:
        parts += [turned(CREAM, [(0.37, 0.8), (0.4, 1.55)], 7),
                  turned("trim", [(0.4, 1.55), (0.42, 1.8), (0.3, 1.84)], 7)]
    return join(parts).weighted(chain(f"Thigh{side}", (2.95, 2.15, f"Shin{side}"), (1.2, 0.6, f"Foot{side}")))
