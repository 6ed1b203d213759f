"""The two runners of a duel. All clips are equally long; a "_1Hand" one leaves the left hand to what it carries."""

from clips.idles import EASY, FLEX, PROUD, dancing, gesture, hopping, punching_the_air
from clips.posing import pose, reach
from kit.clip import Motion, beats

FRAMES = 60


def _sulking():
    slump = pose(EASY, hips=(0, -0.3, 0), spine=(24, 0, 0), arms=(22, 10, 10, 6))
    return beats(10, 9, 5, pose(slump, head=(16, 18, 0)), pose(slump, head=(18, -18, 0)))


def _stamping():
    cross = pose(EASY, spine=(12, 0, 0), head=(6, 0, 0), arms=(-22, 30, 0, 15))
    return beats(8, 5, 8, pose(cross, footR=(0.9, 1.5, 0.5, 0, 15), arms=(10, 30, 10, 90)),
                 pose(cross, hips=(0, -0.5, 0)))


def _clapping():
    return beats(8, 3, 14, *(pose(EASY, arms=reach(out, 6.3, 1.6), head=(2 * out, 0, 4)) for out in (1.2, 0.35)))


def _shrugging():
    shrug = pose(EASY, stretch=1.02, head=(0, 0, 14), arms=(5, 28, -55, 95), hands=(0, 70, 0))
    return {10: shrug, 22: shrug, 30: pose(shrug, head=(0, 0, -12)), 44: pose(shrug, head=(0, 0, -12))}


def _panting():
    bent = pose(EASY, hips=(0, -0.7, -0.6), pelvis=(24, 0, 0), head=(-26, 0, 0), arms=(28, 22, 40, 35))
    return beats(9, 6, 7, pose(bent, spine=(22, 0, 0)), pose(bent, spine=(12, 0, 0)))


def _boasting():
    return beats(9, 9, 4, FLEX, pose(FLEX, arms=(10, 90, -85, 105), head=(0, 25, 0))) | {46: PROUD}


GESTURES = {"hop": hopping, "punch": punching_the_air, "dance": dancing, "boast": _boasting, "sulk": _sulking,
            "stamp": _stamping, "clap": _clapping, "shrug": _shrugging, "pant": _panting}


def motions():
    result = {}
    for name, make_keys in GESTURES.items():
        keys = gesture(make_keys()).keys
        keys = {frame * FRAMES / max(keys): key for frame, key in keys.items()}
        result[f"duel_{name}"] = Motion(keys)
        result[f"duel_{name}_1Hand"] = Motion(keys, **{part: dict.fromkeys((0, FRAMES), EASY[part])
                                                       for part in ("armL", "handL")})
    return result
