"""Runners at ease in the menus, and the poses of their previews."""

from clips.posing import ARM_RAISED, HAND_ON_HIP, STAND, mirrored, pose, reach
from clips.running import CROUCH, LAUNCH, STAR
from kit.clip import Motion, beats, held, loop

EASY = pose(STAND, hips=(0.16, -0.1, 0), pelvis=(0, -5, 4), spine=(-2, 4, -6), head=(0, 0, 4), footL=(1, 0, 0.3, 0, 22),
            armL=(-2, 20, 15, 20))
INHALED = pose(EASY, hips=(0.12, -0.03, 0), spine=(-6, 4, -5), head=(1, 0, 2), stretch=1.012, armL=(-5, 23, 15, 24),
               armR=(-7, 19, 15, 25))
PROUD = pose(EASY, spine=(-9, 0, -4), head=(-2, 0, 5), arms=HAND_ON_HIP, hands=(0, 0, 35))
WAVE = pose(EASY, spine=(-3, 4, 6), head=(-3, 0, 9), armR=(-12, 92, -75, 72), handR=(0, -70, 0))
CHEER = pose(STAND, spine=(-10, 0, 0), head=(-12, 0, 0), arms=ARM_RAISED)
FLEX = pose(STAND, hips=(0, -0.4, 0), spine=(-6, 0, 0), arms=(10, 82, -85, 85), feet=(1.25, 0, 0, 0, 25))


def gesture(keys):
    """From rest and back to it."""
    return Motion({0: EASY, **keys, max(keys) + 9: EASY})


def waving():
    return beats(8, 4, 9, WAVE, pose(WAVE, armR=(-12, 104, -75, 26), handR=(0, -70, 15)))


def hopping():
    def hop(start):
        return {start: CROUCH, start + 3: pose(LAUNCH, lift=(0, 0.8, 0)), start + 7: pose(STAR, lift=(0, 1.6, 0)),
                start + 11: pose(CHEER, lift=(0, 0.2, 0))}
    return hop(5) | hop(19) | {33: CROUCH}


def dancing():
    left = pose(STAND, hips=(-0.45, -0.6, 0), pelvis=(0, 18, -8), spine=(4, -26, 12), head=(4, 8, 8),
                armL=(-25, 40, 10, 80), armR=(55, 30, 20, 95), footL=(1.1, 0, 0, 0, 20), footR=(1.2, 0, 0.3, -20, 25))
    middle = pose(STAND, arms=(15, 35, 10, 90), feet=(1.15, 0, 0, 0, 20))
    return beats(6, 4, 13, left, middle, mirrored(left), middle)


def punching_the_air():
    wound = pose(CROUCH, hips=(0, -0.7, 0), spine=(10, 18, 0), armR=(25, 25, 10, 125), armL=EASY["armL"])
    punch = pose(EASY, spine=(-8, -10, 10), head=(-12, 0, 8), armR=ARM_RAISED, footL=(0.9, 1.2, 0.7, 25, 15),
                 stretch=1.04)
    return {6: wound, 11: punch, 17: punch, 22: wound, 27: punch, 38: punch}


def _looking_about():
    def peer(side):
        return pose(EASY, spine=(8, 20 * side, 0), head=(-8, 34 * side, 0), arms=HAND_ON_HIP, hands=(0, 0, 35))
    return {10: peer(-1), 24: peer(-1.1), 36: peer(0.9), 50: peer(1)}


def _tapping():
    return beats(9, 4, 10, *(pose(PROUD, footL=(1.1, 0, 0.6, pitch, 28), head=(2 + pitch / 8, -10, 5))
                             for pitch in (0, -28)))


def _stretching():
    def bend(side):
        return pose(CHEER, hips=(0.35 * side, -0.1, 0), spine=(-4, 0, 26 * side), head=(0, 0, 8 * side))
    return {11: pose(CHEER, stretch=1.05, feet=(0.8, 0, 0, 22, 12)), 24: bend(1), 30: bend(1.1), 42: bend(-1),
            48: bend(-1.1), 56: CHEER}


def _jogging():
    step = pose(STAND, hips=(0.1, 0.1, 0), footL=(0.7, 1.5, 0.8, 30, 5), footR=(0.7, 0, 0, 15, 8),
                armL=(-25, 20, 15, 90), armR=(35, 18, 20, 100))
    down = pose(STAND, hips=(0, -0.45, 0), arms=(5, 20, 15, 92))
    return beats(5, 2.5, 17, down, step, down, mirrored(step))


def _bowing():
    bow = pose(STAND, hips=(0, -0.3, -0.4), pelvis=(20, 0, 0), spine=(22, 0, 0), head=(-8, 0, 0),
               armR=reach(0.2, 5.7, 1.3), armL=(-30, 60, 0, 15), footL=(0.4, 0, -1.2, 40, 10))
    return {8: WAVE, 18: bow, 30: bow}


POSES = {
    "pose_easy": EASY,
    "pose_wave": WAVE,
    "pose_proud": PROUD,
    "pose_flex": FLEX,
    "pose_hip": pose(EASY, armR=HAND_ON_HIP, handR=(0, 0, 35), head=(0, -8, -7)),
    "pose_cheer": pose(EASY, armR=ARM_RAISED, spine=(-5, 0, 7), head=(-4, 0, 7)),
}


def motions():
    return {
        "breath": loop(50, EASY, INHALED),
        "idle_wave": gesture(waving()),
        "idle_look": gesture(_looking_about()),
        "idle_tap": gesture(_tapping()),
        "idle_stretch": gesture(_stretching()),
        "idle_jog": gesture(_jogging()),
        "idle_dance": gesture(dancing()),
        "idle_hop": gesture(hopping()),
        "idle_punch": gesture(punching_the_air()),
        "idle_bow": gesture(_bowing()),
        **{name: held(key) for name, key in POSES.items()},
        "headTurn": held(pose(STAND, head=(-24, 0, 0))),
    }
