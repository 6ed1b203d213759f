"""The skeleton that the runners and the guard share, 11 tall, and the dog's. Both face +z; their left is -x."""

from kit.rig import Skeleton
from kit.space import euler, matrix

SIDES = {"L": -1, "R": 1}
UPPER_ARM, FOREARM = 1.4, 1.25
THIGH, SHIN = 1.7, 1.65
ANKLE_HEIGHT = 0.9
ARM_SPREAD = 50
GUARD_SCALE = 1.2


def _limbs(side, sign):
    return {
        f"Arm{side}": ("Chest", (sign * 1.27, 0.8, 0), (0, 0, sign * ARM_SPREAD)),
        f"Forearm{side}": (f"Arm{side}", (0, -UPPER_ARM, 0)),
        f"Hand{side}": (f"Forearm{side}", (0, -FOREARM, 0)),
        f"Grip{side}": (f"Hand{side}", (-sign * 0.2, -0.62, 0)),
        f"Thigh{side}": ("Hips", (sign * 0.62, -0.25, 0)),
        f"Shin{side}": (f"Thigh{side}", (0, -THIGH, 0)),
        f"Foot{side}": (f"Shin{side}", (0, -SHIN, 0)),
        f"Jet{side}": ("Chest", (sign * 0.85, -2.1, -1.9)),
    }


def _thruster_anchor(foot, mount, angles):
    """The game mounts a thruster at an odd offset and angle; this undoes both, leaving it upright under the sole."""
    return foot, (0, -ANKLE_HEIGHT, 0.3) - matrix(rotation=euler(*angles))[:3, :3] @ mount, angles


SKELETON = Skeleton({
    "Root": (None, (0, 0, 0)),
    "Figure": ("Root", (0, 0, 0)),
    "Board": ("Figure", (0, 0, 0)),
    "Pogo": ("Figure", (0, 0, 0)),
    "PogoTip": ("Pogo", (0, -3.4, 1.7)),
    "Hips": ("Figure", (0, 4.5, 0)),
    "Tail": ("Hips", (0, 0, -0.8)),
    "jLowerSpine": ("Hips", (0, 0.5, 0)),
    "Chest": ("jLowerSpine", (0, 1.1, 0)),
    "Pack": ("Chest", (0, 0.9, -0.9)),
    "Cape": ("Chest", (0, 1.2, -0.8)),
    "Head": ("Chest", (0, 1.6, 0)),
    "Hair": ("Head", (0, 1.9, -1.6)),
    "Mouth": ("Head", (0, 0.55, 1.5)),
    "Gaze": ("Head", (0, 1.4, 0), (0, 180, 0)),
    "jAfro_3": ("Head", (0, 3.7, 0)),
    **_limbs("L", -1),
    **_limbs("R", 1),
    "ThrusterL": _thruster_anchor("FootL", (0, 0.25, -0.8), (-35, -90, 0)),
    "ThrusterR": _thruster_anchor("FootR", (0, -0.25, 0.8), (-35, 90, 0)),
})

DOG_SKELETON = Skeleton({
    "Root": (None, (0, 0, 0)),
    "Figure": ("Root", (0, 0, 0)),
    "Trunk": ("Figure", (0, 2.4, 0)),
    "Head": ("Trunk", (0, 1.1, 1.7)),
    "Jaw": ("Head", (0, 0, 0.9)),
    "Ears": ("Head", (0, 1.6, 0.2)),
    "Tail": ("Trunk", (0, 0.6, -1.8)),
    **{bone: joint for end, z in (("Fore", 1.2), ("Hind", -1.3)) for side, sign in SIDES.items() for bone, joint in (
        (f"{end}Leg{side}", ("Trunk", (sign * 0.68, -0.3, z))),
        (f"{end}Paw{side}", (f"{end}Leg{side}", (0, -1.1, 0))))},
})
