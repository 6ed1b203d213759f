"""The harbour guard, who is heavier on his feet. He catches a runner who is about 5 behind where they fell."""

from cast.skeleton import GUARD_SCALE
from clips.opening import INTRO_FRAMES
from clips.posing import STAND, ZERO, mirrored_keys, pose
from clips.running import CROUCH, FALL, LAUNCH, LEAP, flung_at_camera, stride
from kit.clip import Motion, beats, loop

PLOD = [pose(key, spin=(0, 0, 5 * sway)) for key, sway in
        zip(stride(lean=8, swing=0.9, bounce=0.9, step=0.85, elbows=44), (0.4, 1, 0.8, 0.2, -0.4, -1, -0.8, -0.2))]
STOUT = pose(STAND, spine=(-8, 0, 0), arms=(-5, 34, 20, 30), feet=(1, 0, 0, 0, 22))
AKIMBO = (-25, 58, 75, 85)


def _spot(x, z, heading):
    return x / GUARD_SCALE, z / GUARD_SCALE, heading


def _shaking_fist(frames, **channels):
    fist = beats(3, 3, frames // 3 - 1, (-25, 100, -70, 70), (-35, 120, -70, 25))
    return Motion(beats(0, 1.5, round(frames / 1.5) + 1, *PLOD),
                  armR={0: PLOD[0]["armR"], **fist, frames: PLOD[0]["armR"]}, **channels)


def _dodge_left():
    return {0: PLOD[5], 4: pose(LEAP, lift=(0, 0.6, 0), spin=(0, -14, 20), arms=(0, 70, 0, 40)), 10: PLOD[0]}


def _hoisting():
    spot = _spot(-4.2, -2.2, 135)
    holding = pose(STOUT, at=spot, spine=(-10, 0, 10), head=(0, -10, -6), armL=(88, -6, 0, 8), armR=AKIMBO)
    return Motion({0: PLOD[0], 6: pose(PLOD[4], at=spot), 11: pose(CROUCH, at=spot, armL=(70, 15, 0, 15)), 20: holding,
                   **beats(26, 5, 7, pose(holding, head=(4, 14, 0)),
                           pose(holding, head=(4, -22, 0), hips=(0, -0.2, 0)))}, "hold")


def _scolding():
    spot = _spot(-7.5, -6.5, 80)
    stern = pose(STOUT, at=spot, spine=(14, 0, 0), head=(2, 0, 0), armL=AKIMBO)
    return Motion({0: PLOD[0], 6: pose(PLOD[4], at=spot), 12: pose(STOUT, at=spot),
                   **beats(18, 3, 12, pose(stern, armR=(60, 25, 0, 85)), pose(stern, armR=(60, 25, 0, 45))),
                   60: pose(STOUT, at=spot, arms=AKIMBO)}, "hold")


def motions():
    duck = pose(CROUCH, hips=(0, -2.2, -0.6), pelvis=(40, 0, 0), spine=(30, 0, 0), arms=(-30, 60, 0, 20))
    return {
        "Guard_Run": loop(12, *PLOD),
        "Guard_Intro": _shaking_fist(INTRO_FRAMES - 2, at={0: _spot(-15, -62, 0), 26: _spot(-15, -28, 15),
                                                           40: _spot(-5, -8, 25), INTRO_FRAMES - 2: ZERO}),
        "Guard_CatchUp": _shaking_fist(24),
        "Guard_Jump": Motion({0: CROUCH, 3: LAUNCH, 8: LEAP, 13: FALL, 16: CROUCH, 20: PLOD[0]}),
        "Guard_Roll": Motion({0: PLOD[0], 4: duck, 11: duck, 16: PLOD[0]}),
        "Guard_DodgeLeft": Motion(_dodge_left()),
        "Guard_DodgeRight": Motion(mirrored_keys(_dodge_left())),
        "Guard_Caught": _hoisting(),
        "Guard_Caught2": _scolding(),
        "Guard_death_movingTrain": flung_at_camera(GUARD_SCALE),
    }
