"""The runner under a jetpack and on the pogo stick."""

from clips.posing import STAND, mirrored, pose, reach
from kit.clip import Motion, loop

FLY = pose(STAND, wind=1, spin=(62, 0, 0), spine=(-14, 0, 0), head=(-36, 0, 0), arms=(-18, 58, 0, 18),
           footL=(0.7, 0.2, -0.5, 75, 5), footR=(0.7, 1.3, -1.3, 105, 5))
POGO = pose(STAND, wind=0.5, hips=(0, -0.6, 0), spine=(12, 0, 0), head=(-16, 0, 0), arms=reach(1.5, 6, 1),
            feet=(0.8, 0, 1.2, 0, 8))


def _bank(side):
    lean = pose(FLY, corkscrew=-42 * side, at=(0, 0, 16 * side), arms=(-8, 85, 0, 10))
    return Motion({0: FLY, 4: lean, 7: lean, 14: FLY})


def _pogo_lean(side):
    return Motion({0: POGO, 4: pose(POGO, spin=(0, 14 * side, -22 * side)), 12: POGO})


def motions():
    kick = pose(POGO, spin=(-12, 0, 0), feet=(3, 1.6, 0.4, 30, 25))
    return {
        "jetpack_run": loop(24, pose(FLY, corkscrew=7), pose(mirrored(FLY), lift=(0, 0.5, 0), corkscrew=-7)),
        "jetpack_dodgeLeft": _bank(-1),
        "jetpack_dodgeRight": _bank(1),
        "jetpack_doubleHeadstart": Motion({0: FLY, 4: pose(FLY, spin=(80, 0, 0), stretch=1.12, arms=(150, 30, 0, 5)),
                                           16: pose(FLY, spin=(80, 0, 0), arms=(150, 30, 0, 5)), 22: FLY},
                                          corkscrew={2: 0, 18: 720}),
        "pogo_run": loop(24, pose(POGO, spin=(12, 0, 4)), pose(POGO, spin=(6, 0, -4), hips=(0, -0.4, 0))),
        "pogo_hangtime": Motion({0: POGO, 8: kick, 18: kick, 28: POGO}, "hold", corkscrew={0: 0, 24: 360}),
        "pogo_dodgeLeft": _pogo_lean(-1),
        "pogo_dodgeRight": _pogo_lean(1),
    }
