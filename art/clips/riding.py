"""The runner on a board, left foot forward. The board moves with the runner's clips, so any board can do any trick."""

import numpy as np

from clips.posing import STAND, ZERO, pose
from clips.running import FALL
from kit.clip import Motion, loop

HOVER = 1.3
TRICK_FRAMES = 24


def _feet(up=0, front=0, back=0):
    """Across the deck; `front` and `back` raise one foot more than the other."""
    return dict(footL=(0.3, up + front, 1.45, 0, -55), footR=(-0.3, up + back, -1.45, 0, 92))


RIDE = pose(STAND, wind=0.8, lift=(0, HOVER, 0), hips=(-0.25, -0.75, 0), pelvis=(12, 66, 0), spine=(12, -22, 0),
            head=(-14, -40, 8), armL=(8, 58, 0, 28), armR=(-8, 48, 10, 42), **_feet())
LOW = pose(RIDE, hips=(-0.6, -1.8, 0), pelvis=(26, 66, 0), spine=(24, -22, 0), head=(-30, -36, 20),
           armL=(20, 45, 0, 35), armR=(0, 40, 0, 40))
POP = pose(RIDE, hips=(-0.1, 0.1, 0), stretch=1.06, armL=(10, 110, -40, 25), armR=(0, 100, -40, 30),
           **_feet(0, 0.6, -0.2))
CLEAR = pose(POP, stretch=1, hips=(-0.3, 0.7, 0), spine=(24, -22, 0), head=(4, -30, 0), **_feet(2))
AIR = pose(RIDE, hips=(-0.3, -1.1, 0), armL=(10, 95, -30, 25), armR=(-10, 88, -30, 30))
GRAB = pose(LOW, hips=(-0.6, -2.2, 0), spine=(36, -10, 0), armL=(0, 125, -50, 20), armR=(62, 12, 0, 8))

# Whole turns of the deck under the feet, and of rider and deck together, as (pitch, yaw, roll).
TRICKS = {
    "h_jump2_kickflip": ((0, 0, 360), ZERO),
    "h_jump4_360flip": ((0, 360, 360), ZERO),
    "h_jump5_Impossible": ((-360, 0, 0), ZERO),
    "h_jump7_heelflip": ((0, 0, -360), ZERO),
    "h_jump8_pop shuvit": ((0, 180, 0), ZERO),
    "h_jump9_fs360": (None, (0, -360, 0)),
    "h_jump10_heel360": ((0, 0, -360), (0, 360, 0)),
    "h_jump11_fs salto": (None, (360, 0, 0)),
    "h_jump3_180": (None, (0, -180, 0)),
}


def _trick(deck, spin):
    middle = GRAB if deck is None else CLEAR
    channels = {"spin": {0: ZERO, 2: np.multiply(spin, 0.06), 13: spin}}
    if deck is not None:
        # Turning end over end needs more room under the feet.
        drop = -2.2 if deck[0] else -0.1
        channels |= {"deck": {0: ZERO, 2: np.add((-14, 0, 0), np.multiply(deck, 0.04)), 12: deck},
                     "board": {2: ZERO, 5: (0, drop, 0), 9: (0, drop, 0), 12: ZERO}}
    return Motion({0: LOW, 2: POP, 5: middle, 9: middle, 13: AIR, TRICK_FRAMES: RIDE}, "hold", **channels)


def _ollie(pitch):
    """The nose rises first, or the tail for a positive pitch."""
    return Motion({0: LOW, 3: pose(POP, spin=(pitch, 0, 0), **_feet()), 9: pose(GRAB, spin=(-pitch / 4, 0, -10)),
                   14: AIR, TRICK_FRAMES: RIDE}, "hold")


def _unwind(**channels):
    """The way down from a half turn, which is taken back before the landing."""
    return Motion({0: AIR, 12: pose(AIR, hips=RIDE["hips"])}, "hold",
                  **{name: {0: half, 3: half, 11: ZERO} for name, half in channels.items()})


def _carve(side):
    lean = pose(RIDE, spin=(0, 20 * side, -24 * side), hips=(-0.25, -1.3, 0), armL=(8, 70 - 25 * side, 0, 25),
                armR=(-8, 65 + 25 * side, 0, 30))
    return Motion({0: RIDE, 3: lean, 6: lean, 10: pose(RIDE, spin=(0, -4 * side, 6 * side)), 14: RIDE})


def _cruise(stance, frames=40):
    roll = np.array([0, 3, 4])
    return loop(frames, *(pose(stance, lift=np.add(stance["lift"], (0, 0.25 * bob, 0)),
                               spin=stance["spin"] + roll * sway, hips=np.add(stance["hips"], (0, -0.2 * bob, 0)),
                               armL=np.add(stance["armL"], (0, 8 * sway, 0, 0)),
                               armR=np.add(stance["armR"], (0, -8 * sway, 0, 0)))
                          for bob, sway in ((1, 0), (-0.4, 1), (1, 0), (-0.4, -1))))


GRINDS = {"h_Grind1": pose(AIR, spin=(-15, 0, 0), lift=(0, 1, 0)),
          "h_Grind2": pose(AIR, spin=(0, -70, 0), lift=(0, 0.7, 0)),
          "h_Grind3": pose(AIR, spin=(13, 25, 0), lift=(0, 1, 0))}


def _touch_down(stance, frames):
    return Motion({0: AIR, 2: pose(LOW, spin=stance["spin"], lift=(0, 0.8, 0), stretch=0.92), 6: stance,
                   frames: stance})


def motions():
    duck = pose(LOW, lift=(0, 0.6, 0), hips=(-0.9, -2.8, 0), pelvis=(48, 66, 0), spine=(42, -10, 0),
                head=(-30, -20, 30), arms=(20, 75, 0, 20))
    return {
        "h_run": _cruise(RIDE),
        "h_getOn": Motion({0: pose(FALL, board=(0, -0.4, -5)), 4: pose(CLEAR, lift=(0, 2, 0), board=(0, -0.6, -1)),
                           7: LOW, 12: RIDE}),
        "h_landing": _touch_down(RIDE, 9),
        "h_roll": Motion({0: RIDE, 3: duck, 11: duck, 15: RIDE}, spin={1: ZERO, 13: (0, 360, 0)}),
        "h_dodgeLeft": _carve(-1),
        "h_dodgeRight": _carve(1),
        "h_jump": _ollie(-28),
        "h_jump6_nollie": _ollie(24),
        **{name: _trick(*turns) for name, turns in TRICKS.items()},
        "h_hangtime": loop(20, AIR, pose(AIR, spin=(-6, 0, 5), hips=RIDE["hips"])),
        "h_hangtime_180": _unwind(spin=(0, -180, 0)),
        "h_hangtime_shuvit": _unwind(deck=(0, 180, 0)),
        **{name: _cruise(stance, 20) for name, stance in GRINDS.items()},
        **{name + "_land": _touch_down(stance, 18) for name, stance in GRINDS.items()},
        "h_showOff": Motion({0: LOW, 3: POP, 6: CLEAR, 9: CLEAR, 13: LOW, 20: RIDE}, deck={2: ZERO, 12: (0, 0, 360)},
                            lift={0: (0, HOVER, 0), 7: (0, HOVER + 0.6, 0), 13: (0, HOVER - 0.3, 0),
                                  20: (0, HOVER, 0)}),
    }
