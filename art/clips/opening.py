"""The front screen and the start of a run: the runner at the wall, the getaway, and the camera that follows it."""

import numpy as np

from clips.idles import EASY
from clips.posing import HAND_ON_HIP, ZERO, pose
from clips.running import CROUCH, STAR, STRIDE
from kit.clip import Motion, beats, loop
from kit.rig import X, Y, apply, inverse, turn

INTRO_FRAMES = 50
AT_WALL = (-24, -28, 205)

# Where the game holds the camera in its rig while the menu is staged.
CAMERA_OFFSET, CAMERA_PITCH = np.array([0, 33.8, -33]), 21.50143
MENU_VIEW = dict(eye=(-15.5, 9.5, -52), aim=(-28.5, 8, -30))

READY = pose(EASY, at=AT_WALL, armR=(20, 25, 0, 75))


def _spraying(start, end, height):
    def stroke(sweep):
        return pose(READY, hips=(0.3, -0.25 + height / 250, 0), spine=(0, 12 + 8 * sweep, 3),
                    head=(-height / 3, 14 + 8 * sweep, 0),
                    armR=(80 + height, 50 + 18 * sweep, -20, 24 - 8 * sweep), handR=(12, 0, 0))
    return beats(start, 7, (end - start) // 7 + 1, stroke(-1), stroke(1))


def _shaking(start):
    glance = pose(READY, head=(4, -36, 5), spine=(0, -14, -4))
    return beats(start, 2, 9, pose(glance, armR=(30, 32, -10, 105)), pose(glance, armR=(18, 28, -10, 65)))


def _painting():
    admire = pose(READY, armL=HAND_ON_HIP, spine=(-8, 12, 0), head=(-8, 38, 12))
    grin = pose(READY, armL=HAND_ON_HIP, spine=(-4, -22, -4), head=(-2, -36, -6))
    keys = (_spraying(0, 21, 0) | _shaking(28) | {54: grin, 72: pose(grin, head=(-2, -32, 8)), 84: admire, 93: admire}
            | _shaking(100) | {126: grin, 140: grin} | _spraying(150, 178, 38) | {189: admire}
            | _spraying(200, 221, -14) | {229: READY} | _spraying(237, 251, 8) | _shaking(260)
            | {286: grin, 300: pose(grin, head=(2, -40, 6))} | _spraying(310, 331, 20) | {341: READY}
            | _spraying(350, 371, -8))
    return Motion(keys | {380: keys[0]}, "loop")


def _getaway():
    startled = pose(STAR, lift=(0, 1.8, 0), stretch=1.1, head=(-6, -20, 0), feet=(1.3, 1.2, 0.3, 30, 20))
    x, z, heading = AT_WALL
    keys = {0: READY, 4: pose(CROUCH, head=(-28, -25, 0)), 8: startled, 11: startled, 15: CROUCH,
            **beats(17.5, 1.25, 27, *STRIDE[6:], *STRIDE[:6])}
    return Motion(keys, at={0: AT_WALL, 8: (x, z, heading - 35), 16: (x, z, 60), 26: (-17, -22, 48), 38: (-4, -10, 28),
                            46: (0, -1.5, 3), INTRO_FRAMES: ZERO})


def motions():
    return {"idlePaint": _painting(), "introRun": _getaway()}


def camera_motions():
    ahead = CAMERA_OFFSET + 40 * np.array([0, -np.sin(np.radians(CAMERA_PITCH)), np.cos(np.radians(CAMERA_PITCH))])
    drifted = dict(MENU_VIEW, eye=np.add(MENU_VIEW["eye"], (0.6, 0.4, 0.3)))
    return {"menuIdle": loop(250, MENU_VIEW, drifted),
            "startPan": Motion({0: MENU_VIEW, 12: dict(eye=(-12, 11.5, -53), aim=(-24, 8, -28)),
                                30: dict(eye=(-5, 22, -50), aim=(-11, 11, -16)),
                                INTRO_FRAMES - 1: dict(eye=CAMERA_OFFSET, aim=ahead)}, "once")}


def solve_camera(channels, _):
    """Moves the rig so that the camera in it stands at `eye` and looks at `aim`."""
    x, y, z = (channels["aim"] - channels["eye"]).T
    view = turn(Y, np.degrees(np.arctan2(x, z))) @ turn(X, np.degrees(np.arctan2(-y, np.hypot(x, z))))
    rig = view @ inverse(turn(X, CAMERA_PITCH))
    return {("CameraRig", "rotation"): rig, ("CameraRig", "translation"): channels["eye"] - apply(rig, CAMERA_OFFSET)}
