"""The terrier. It is placed like a runner; `body` and `head` are (pitch, yaw, roll), and a leg is (forward, knee)."""

import numpy as np

from clips.opening import INTRO_FRAMES
from clips.posing import ZERO, placement
from kit.clip import Motion, beats, loop
from kit.rig import X, Z, turn, turns

STAND = dict(at=ZERO, lift=ZERO, spin=ZERO, stretch=1, corkscrew=0, size=1, body=ZERO, head=ZERO, jaw=12, ears=0,
             wag=0, fore=(0, 0), hind=(0, 0))
STRETCHED = dict(STAND, lift=(0, 0.8, 0), body=(-4, 0, 0), jaw=24, ears=35, wag=14, fore=(68, 5), hind=(-66, 10))
GALLOP = [STRETCHED,
          dict(STAND, lift=(0, 0.1, 0), body=(13, 0, 0), head=(-14, 0, 0), jaw=14, ears=55, fore=(14, 0),
               hind=(-35, 55)),
          dict(STAND, lift=(0, 0.2, 0), body=(2, 0, 0), jaw=8, ears=5, wag=-14, fore=(-50, 45), hind=(48, 30)),
          dict(STAND, body=(-15, 0, 0), head=(12, 0, 0), jaw=20, ears=-10, fore=(40, 95), hind=(-14, 0))]
SITTING = dict(STAND, lift=(0, -0.45, 0), body=(-32, 0, 0), head=(20, 0, 0), fore=(-30, 0), hind=(62, 25))
BOWING = dict(STAND, lift=(0, -0.4, 0), body=(20, 0, 0), head=(-34, 0, 0), fore=(82, 0), hind=(18, 0))


def _dodge(side):
    return Motion({0: GALLOP[3], 4: dict(STRETCHED, spin=(0, 24 * side, -20 * side)), 8: GALLOP[2], 10: GALLOP[0]})


def _at_the_catch(stance, spot):
    barks = [dict(stance, at=spot, jaw=jaw, wag=wag, ears=jaw, stretch=1 + jaw / 500)
             for jaw, wag in ((4, 30), (34, -30))]
    return Motion({0: GALLOP[0], 5: dict(GALLOP[2], at=spot), **beats(10, 3, 20, *barks)}, "hold")


def motions():
    flat = dict(STRETCHED, lift=(0, -1, 0), fore=(88, 0), hind=(-88, 0), head=(8, 0, 0))
    cowering = dict(flat, at=(10, -7, -40), head=(22, 0, 0), ears=-30, jaw=0)
    return {
        "Dog_Run": loop(8, *GALLOP),
        "Dog_Intro": Motion(beats(0, 2, INTRO_FRAMES // 2, *GALLOP),
                            at={0: (-24, -56, 0), 26: (-20, -24, 20), 40: (-5, -6, 30), INTRO_FRAMES - 2: ZERO}),
        "Dog_Jump": Motion({0: GALLOP[3], 4: dict(STRETCHED, body=(-28, 0, 0)), 12: dict(STRETCHED, body=(20, 0, 0)),
                            16: GALLOP[1], 20: GALLOP[0]}),
        "Dog_Roll": Motion({0: GALLOP[0], 3: flat, 12: flat, 16: GALLOP[0]}),
        "Dog_DodgeLeft": _dodge(-1),
        "Dog_DodgeRight": _dodge(1),
        "Dog_Caught": _at_the_catch(BOWING, (6, -9, -60)),
        "Dog_Caught2": _at_the_catch(SITTING, (5.5, -7, -110)),
        "Dog_death_movingTrain": Motion({0: GALLOP[3], 5: dict(STRETCHED, at=(6, -4, 70), lift=(0, 4, 0)), 10: cowering,
                                         20: dict(cowering, wag=20)}, "hold"),
    }


def solve(channels, _):
    tracks = placement(channels) | {
        ("Trunk", "rotation"): turns(channels["body"]), ("Head", "rotation"): turns(channels["head"]),
        ("Jaw", "rotation"): turn(X, channels["jaw"][:, 0]), ("Ears", "rotation"): turn(X, -channels["ears"][:, 0]),
        ("Tail", "rotation"): turn(Z, channels["wag"][:, 0])}
    for end in ("Fore", "Hind"):
        forward, knee = channels[end.lower()].T
        for side, lead in (("L", 7), ("R", -7)):
            tracks[f"{end}Leg{side}", "rotation"] = turn(X, -forward - lead * np.cos(np.radians(forward)))
            tracks[f"{end}Paw{side}", "rotation"] = turn(X, knee)
    return tracks
