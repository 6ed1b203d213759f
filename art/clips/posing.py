"""Poses of the shared skeleton. Angles are degrees, and both sides are described as if they were the right.

    at       (x, z, heading) of the spot on the ground
    lift     (x, y, z) and `spin` (pitch, yaw, roll) of the whole figure about its middle; `stretch` of its height
    corkscrew    its turn about its own length, and `size` its scale about its middle
    hips     (x, y, z) from standing, with the feet staying put
    pelvis, spine, head, hand    (pitch, yaw, roll)
    arm      (forward, out, twist inwards, elbow)
    foot     (out, up, forward, toe down, toe out), which the leg reaches for
    board    (x, y, z) and `deck` (pitch, yaw, roll) of the board, whose top is at the soles
    wind     how far hair and capes stream behind, from 0 to 1
"""

import numpy as np

from cast.skeleton import ANKLE_HEIGHT, FOREARM, SHIN, SIDES, SKELETON, THIGH, UPPER_ARM
from kit.rig import X, Y, Z, apply, inverse, limb, turn, turns

ZERO = (0, 0, 0)
MIDDLE = np.array([0, 4.5, 0])
PAIRS = {"arms": "arm", "hands": "hand", "feet": "foot"}
REST = dict(at=ZERO, lift=ZERO, spin=ZERO, stretch=1, hips=ZERO, pelvis=ZERO, spine=ZERO, head=ZERO, board=ZERO,
            deck=ZERO, corkscrew=0, size=1, wind=0)
TOE_LENGTH, HEEL_LENGTH = 1.35, 0.6
LAG_FRAMES = 1.5


def pose(base=REST, **changes):
    """`arms`, `hands` and `feet` set both sides."""
    both = {PAIRS[name] + side: changes[name] for name in PAIRS if name in changes for side in SIDES}
    return base | both | {name: value for name, value in changes.items() if name not in PAIRS}


def mirrored(source):
    result = dict(source)
    for part in PAIRS.values():
        result[part + "L"], result[part + "R"] = source[part + "R"], source[part + "L"]
    for name in ("spin", "pelvis", "spine", "head", "deck"):
        result[name] = np.multiply(source[name], (1, -1, -1))
    for name in ("lift", "hips", "board"):
        result[name] = np.multiply(source[name], (-1, 1, 1))
    result["at"] = np.multiply(source["at"], (-1, 1, -1))
    return result


def mirrored_keys(keys):
    return {frame: mirrored(key) for frame, key in keys.items()}


def reach(out, up, forward):
    """The arm that puts the wrist at a place by the upright body, below the shoulders' height or near it."""
    target = np.array([[out, up, forward]]) - SKELETON.rest("ArmR")[:3, 3]
    elbow_towards = np.array([[1, -0.7, -0.5]])
    # An elbow bends the opposite way to a knee, so the bones are turned half round.
    upper, lower = (rotation[0] * (-1, 1, -1) for rotation in
                    limb(target, np.cross(elbow_towards, target), UPPER_ARM, FOREARM))
    bend = np.arccos(np.clip(upper[:, Y] @ lower[:, Y], -1, 1))
    return tuple(np.degrees([-np.arctan2(upper[2, 1], upper[1, 1]), np.arcsin(-upper[0, 1]),
                             -np.arctan2(upper[0, 2], upper[0, 0]), bend]))


STAND = pose(hips=(0, -0.06, 0), arms=(-4, 15, 15, 20), hands=ZERO, feet=(0.8, 0, 0, 0, 12))
HAND_ON_HIP = reach(1.8, 5.1, -0.05)
ARM_RAISED = (-12, 132, -60, 18)


def placement(channels):
    """The tracks of the two bones that carry a whole figure about."""
    x, z, heading = channels["at"].T
    spin, stretch = turns(channels["spin"]) @ turn(Y, channels["corkscrew"][:, 0]), channels["stretch"]
    return {("Root", "translation"): np.column_stack([x, 0 * x, z]), ("Root", "rotation"): turn(Y, heading),
            ("Figure", "translation"): channels["lift"], ("Figure", "rotation"): spin,
            ("Figure", "scale"): channels["size"] * stretch ** np.array([-0.5, 1, -0.5])}


def solve(channels, motion):
    tracks = placement(channels)
    middle = channels["size"] * apply(tracks["Figure", "rotation"], MIDDLE)
    tracks["Figure", "translation"] = channels["lift"] + MIDDLE - middle
    hips = SKELETON.offset("Hips") + channels["hips"]
    pelvis, half_bend = turns(channels["pelvis"]), turns(channels["spine"] / 2)
    tracks |= {("Hips", "translation"): hips, ("Hips", "rotation"): pelvis, ("jLowerSpine", "rotation"): half_bend,
               ("Chest", "rotation"): half_bend, ("Head", "rotation"): turns(channels["head"]),
               ("Board", "translation"): channels["board"], ("Board", "rotation"): turns(channels["deck"])}
    for side, sign in SIDES.items():
        tracks |= _arm(channels, side, sign) | _leg(channels, side, sign, hips, pelvis)
    return tracks | _follow_through(channels, motion)


def _arm(channels, side, sign):
    forward, out, twist, elbow = channels["arm" + side].T
    return {("Arm" + side, "rotation"): turn(X, -forward) @ turn(Z, sign * out) @ turn(Y, -sign * twist),
            ("Forearm" + side, "rotation"): turn(X, -elbow),
            ("Hand" + side, "rotation"): turns(channels["hand" + side] * (1, sign, sign))}


def _leg(channels, side, sign, hips, pelvis):
    out, up, forward, pitch, yaw = channels["foot" + side].T
    tilt = np.radians(pitch)
    clearance = np.maximum(TOE_LENGTH * np.sin(tilt), -HEEL_LENGTH * np.sin(tilt)) + ANKLE_HEIGHT * np.cos(tilt)
    ankle = np.column_stack([sign * out, np.maximum(up + ANKLE_HEIGHT, clearance), forward])
    facing = turn(Y, sign * yaw)
    thigh, shin = limb(ankle - hips - apply(pelvis, SKELETON.offset("Thigh" + side)), facing[:, :, X], THIGH, SHIN)
    return {("Thigh" + side, "rotation"): inverse(pelvis) @ thigh, ("Shin" + side, "rotation"): inverse(thigh) @ shin,
            ("Foot" + side, "rotation"): inverse(shin) @ facing @ turn(X, pitch)}


def _follow_through(channels, motion):
    """Hair, packs, capes and tails trail a little behind the body's bounce and twist."""
    frames = channels["frame"] - LAG_FRAMES
    earlier = motion.at(frames % motion.frames if motion.wrap == "loop" else frames)
    drop = np.tanh((earlier["hips"] + earlier["lift"] - channels["hips"] - channels["lift"])[:, Y])
    twist = np.clip((earlier["pelvis"] - channels["pelvis"])[:, Y], -14, 14)
    wind = channels["wind"][:, 0]
    flutter = wind * np.sin(2 * np.pi * channels["frame"] / motion.frames * max(1, round(motion.frames / 5)))
    return {("Hair", "rotation"): turn(X, 20 * wind + 16 * drop) @ turn(Z, twist),
            ("Cape", "rotation"): turn(X, 24 * wind + 8 * drop + 4 * flutter) @ turn(Z, twist / 2),
            ("Tail", "rotation"): turn(Y, 1.5 * twist) @ turn(X, 20 * wind + 16 * drop),
            ("Pack", "translation"): SKELETON.offset("Pack") + np.outer(drop, (0, 0.22, 0))}
