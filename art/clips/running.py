"""The runner on foot: runs, dodges, jumps, rolls, stumbles and falls."""

from clips.posing import ARM_RAISED, MIDDLE, STAND, ZERO, mirrored, mirrored_keys, pose
from kit.clip import Motion, beats, loop


def stride(lean=14, swing=1.0, bounce=1.0, step=1.0, elbows=31):
    """The eight poses of two steps: the left foot reaches, bears the weight, pushes off and flies; then the right."""
    def moment(height, turn, sway, left, right):
        def arm(amount):
            return 58 * swing * amount - 6, elbows + 5 - 5 * amount, 14 + 12 * amount, 84 + 20 * amount

        def foot(out, up, forward, pitch):
            return out, up * step, forward * step, pitch, 3

        return pose(STAND, wind=1, hips=(-0.1 * sway, height * bounce - 0.05, 0), stretch=1 + 0.035 * height * bounce,
                    pelvis=(lean * 0.6, 13 * turn, -4 * sway),
                    spine=(lean * 0.6 - 5 * height, -30 * turn * swing, 6 * sway),
                    head=(-lean + 4 * height, (30 * swing - 15) * turn, -2 * sway), armL=arm(-turn), armR=arm(turn),
                    footL=foot(*left), footR=foot(*right))

    half = [moment(0, 0.95, 0.2, (0.58, 0.3, 1.7, -20), (0.66, 1.9, -2.3, 95)),
            moment(-0.55, 0.4, 1, (0.52, 0, 0.3, 0), (0.68, 2.1, -1.4, 100)),
            moment(-0.1, -0.45, 0.8, (0.55, 0, -1.4, 32), (0.66, 1.7, 0.6, 45)),
            moment(0.42, -1, 0.2, (0.62, 1, -2.4, 75), (0.62, 1.4, 1.8, 0))]
    return half + [mirrored(key) for key in half]


STRIDE = stride()
RUN = STRIDE[0]
CROUCH = pose(STAND, wind=0.5, hips=(0, -1.35, -0.35), pelvis=(22, 0, 0), spine=(20, 0, 0), head=(-28, 0, 0),
              stretch=0.92, arms=(-40, 35, 10, 45), feet=(0.9, 0, 0.1, 0, 12))
LAUNCH = pose(STAND, wind=0.3, stretch=1.12, spine=(-8, 0, 0), head=(-10, 0, 0), arms=(-25, 125, -50, 25),
              feet=(0.55, 0, -0.5, 60, 4))
LEAP = pose(STAND, wind=0.8, pelvis=(8, 14, 0), spine=(8, -24, 0), head=(-14, 10, 0), armL=(-45, 55, 0, 45),
            armR=(-35, 115, -50, 35), footL=(0.7, 2.2, 1.5, 15, 5), footR=(0.7, 1.7, -2.3, 95, 5))
STAR = pose(STAND, wind=0.8, spine=(-8, 0, 0), head=(-8, 0, 0), arms=(10, 125, -70, 12), feet=(2.9, 1.6, 0.2, 35, 25))
TUCK = pose(STAND, wind=0.6, hips=(0, -0.9, -1.2), pelvis=(25, 0, 0), spine=(62, 0, 0), head=(28, 0, 0),
            arms=(35, 22, 35, 70), feet=(0.75, 1.3, 0, 55, 5))
FALL = pose(STAND, wind=1, spine=(8, 0, 0), head=(4, 0, 0), arms=(5, 100, -55, 35), footL=(0.9, 0.5, 0.9, 15, 10),
            footR=(0.9, 1.3, -0.9, 55, 10))
FALL_ON = pose(mirrored(FALL), arms=(-10, 112, -55, 25))
SLIDE = pose(STAND, wind=0.5, lift=(0, -3, 0), spin=(-66, 0, 10), spine=(20, 0, 0), head=(26, 0, 0),
             armL=(-35, 45, 0, 25),
             armR=(40, 110, -50, 40), footL=(0.8, 1.5, 0.6, 30, 25), footR=(0.6, 0.2, 1.1, 10, 5))
FLAT_OUT = pose(STAND, lift=(0, -3.2, 0), spin=(-86, 0, 0), head=(12, 28, 0), arms=(-10, 85, -50, 30),
                feet=(1.5, 0.2, 0, 15, 30))
FACE_DOWN = pose(STAND, lift=(0, -3.3, 0), spin=(86, 0, 0), head=(-22, 55, 0), arms=(10, 115, -80, 45),
                 feet=(1.2, 0.4, -0.3, 70, 15))
SPLAT = pose(STAR, stretch=1.1, head=(-12, 35, 0), arms=(15, 100, -85, 60), feet=(2, 1, 0.4, 10, 55))
SEATED = pose(STAND, hips=(0, -3.4, 0), spine=(14, 0, 0), arms=(-20, 32, 0, 15), feet=(1.5, 0, 2.9, -60, 20))


def _long_run():
    """Eleven strides, with a look over each shoulder at the guard."""
    ahead = (-14, 0, 0)
    return loop(110, *STRIDE * 11,
                head={0: ahead, 18: ahead, 24: (-8, -88, -8), 36: (-8, -80, -8), 42: ahead, 72: ahead,
                                         78: (-8, 88, 8), 88: (-8, 80, 8), 94: ahead, 110: ahead})


def _dodge_left():
    bound = pose(LEAP, lift=(0, 0.9, 0), spin=(0, -16, 24), head=(-12, 0, -14), armL=(-20, 50, 0, 60),
                 armR=(10, 95, -30, 30), footL=(1, 1.9, 0.9, 20, 15), footR=(1.5, 0.5, -1.2, 55, 0))
    return {0: pose(STRIDE[5], spin=(0, -6, 12)), 3: bound, 6: pose(bound, lift=(0, 0.5, 0), spin=(0, -6, 8)),
            8: pose(STRIDE[7], spin=(0, 0, -5)), 9: RUN}


def _jump(peak):
    return Motion({0: CROUCH, 2.5: LAUNCH, 8: peak, 12: pose(peak, wind=1)}, "hold")


def _somersault(turn):
    return Motion({0: LAUNCH, 3: TUCK, 8: TUCK, 12: FALL}, "hold",
                  spin={0: ZERO, 2: (turn / 9, 0, 0), 11: (turn, 0, 0)})


def _roll():
    ball = pose(TUCK, lift=(0, -1.6, 0), hips=(0, -1.5, -1.9), spine=(70, 0, 0), feet=(0.75, 1, -0.4, 55, 5))
    return Motion({0: pose(CROUCH, arms=(70, 25, 20, 40)), 2: pose(ball, lift=(0, -0.6, 0)),
                   3.5: pose(ball, lift=(0, -0.4, 0)), 6.5: pose(ball, lift=(0, -2, 0)), 11: ball, 13: CROUCH, 15: RUN},
                  spin={0: (10, 0, 0), 2: (55, 0, 0), 11: (325, 0, 0), 13: (360, 0, 0)})


def _flail(lean, legs=STRIDE):
    """Windmilling arms over legs that keep running."""
    keys = beats(0, 1.25, 17, *legs)
    return Motion(keys, spine={0: (10, 0, 0), 4: (lean, 12, 8), 9: (lean * 0.7, -14, -8), 14: (0, 6, 0),
                               20: (10, 0, 0)},
                  head={0: (-14, 0, 0), 4: (-lean * 0.7, 0, 0), 13: (0, 0, 8), 20: (-14, 0, 0)},
                  armL={0: RUN["armL"], 4: (110, 50, 0, 20), 9: (240, 55, 0, 25), 14: (350, 45, 0, 40),
                        20: (300, 25, 5, 65)},
                  armR={0: RUN["armR"], 3: (-30, 60, 0, 20), 8: (120, 55, 0, 25), 13: (270, 50, 0, 25),
                        20: (410, 20, 25, 100)})


def _trip():
    tripped = [pose(key, spin=(pitch, 0, 0))
               for key, pitch in zip(STRIDE * 2, (0, 14, 26, 30, 28, 24, 20, 16, 12, 8, 5, 2, 0, 0, 0, 0))]
    return _flail(32, tripped)


def _glance_left(shove):
    """Knocked by something on the left; `shove` tips the whole body too."""
    reel = pose(FALL, spin=(0, -20 * shove, -22 * shove), spine=(-6, -48, -20), head=(0, 10, -16),
                armL=(60, 45, 30, 95), armR=(10, 105, -40, 30))
    return {0: RUN, 2: reel, 6: pose(reel, spine=(8, -30, -12), footL=STRIDE[5]["footL"], footR=(1.7, 0, 0, 0, 20)),
            10: pose(STRIDE[6], spine=(14, 16, 8), arms=(0, 60, 0, 45)), 14: RUN}


def _knocked_back():
    flying = pose(FALL, at=(0, -3, 0), lift=(0, 1.6, 0), spin=(-45, 0, 0), arms=(75, 35, 0, 20),
                  feet=(1, 1, 1.8, 0, 10))
    sat = pose(SEATED, at=(0, -5, 0))
    dizzy = [pose(sat, head=head) for head in ((14, 0, 16), (-12, 0, 8), (0, 0, -16))]
    return Motion({0: SPLAT, 2: pose(SPLAT, stretch=1.18), 6: flying, 11: pose(sat, stretch=0.85),
                   14: pose(sat, lift=(0, 0.6, 0)), 17: sat, **beats(21, 4, 6, *dizzy)}, "hold")


def _clotheslined():
    down = pose(FLAT_OUT, at=(0, -3, 0))
    legs_up = dict(feet=(1, 1.6, 2.6, 0, 10))
    return Motion({0: pose(FALL, spin=(-30, 0, 0)), 2: pose(down, lift=(0, -1, 0), **legs_up), 4: pose(down, **legs_up),
                   7: pose(down, lift=(0, -2.4, 0), **legs_up), 11: down, 20: pose(down, head=(12, -24, 0))}, "hold")


def _sprawl(landing):
    """Pitching forward, with the feet flung back so that the head stays short of whatever was hit."""
    down = pose(FACE_DOWN, at=(0, -4.5, 0))
    heels_up = dict(feet=(1, 2, -2.2, 110, 10))
    diving = pose(FALL, at=(0, -2, 0), lift=(0, 0.6, 0), spin=(48, 0, 0), arms=(120, 40, 0, 15))
    return Motion({0: RUN, landing / 2: diving, landing: down,
                   landing + 3: pose(down, lift=(0, -2.7, 0), spin=(98, 0, 0), **heels_up),
                   landing + 7: pose(down, **heels_up), landing + 13: down}, "hold")


def flung_at_camera(scale=1):
    """Thrown up over the train and against the screen of the run's camera at frame 13, to slide down it.

    The train's roof passes just under the camera, so the figure shrinks to fit on a glass that is very near.
    """
    def aloft(base, y, z, size, spin, **changes):
        return pose(base, at=(0, z / scale, 0), lift=(0, y / scale - MIDDLE[1], 0), size=size / scale, spin=spin,
                    **changes)

    def on_glass(slid, **changes):
        return aloft(SPLAT, 31.9 - 0.93 * slid, -31 - 0.37 * slid, 0.2, (-22, 180, 0), **changes)

    return Motion({0: SPLAT, 3: aloft(STAR, 30, -6, 0.9, (-50, 50, 30)), 7: aloft(STAR, 34, -18, 0.6, (-70, 120, -25)),
                   13: on_glass(0), 15: on_glass(0, stretch=1.22), 24: on_glass(0.2),
                   39: on_glass(6, arms=ARM_RAISED)}, "hold")


def _caught(keys):
    return Motion({0: pose(SEATED, at=(0, -5, 0)), **keys}, "hold")


def _dangling():
    """Hoisted by the collar, still pedalling."""
    hung = pose(STAND, at=(0, -5.5, 150), lift=(0, 2.6, 0), spin=(14, 0, 0), head=(-10, 0, 0), arms=(25, 30, 0, 20),
                feet=(0.7, 0.1, -0.3, 55, 5))
    kicks = [pose(hung, **{name: key[name] for name in ("footL", "footR", "armL", "armR")}) for key in STRIDE[::2]]
    return _caught({8: hung, **beats(11, 2, 14, *kicks), 46: pose(hung, head=(24, 0, 8), arms=(14, 12, 0, 8))})


def _owning_up():
    """Standing for a telling-off."""
    stood = pose(STAND, at=(0, -5, -115), head=(20, 0, 0), spine=(8, 0, 0), arms=(-38, 14, 75, 55))
    scuffs = [pose(stood, footR=(0.8, 0, -0.7, 45, yaw), pelvis=(0, yaw / 4, 0)) for yaw in (-20, 25)]
    return _caught({5: pose(CROUCH, at=(0, -5, -60)), 11: pose(stood, head=(-14, 0, 0), arms=(10, 85, -85, 85)),
                    22: pose(stood, head=(-10, 0, 0), arms=(10, 80, -85, 95)), 30: stood, **beats(36, 6, 5, *scuffs)})


def motions():
    return {
        "run": loop(10, *STRIDE),
        "run2": loop(10, *stride(lean=21, swing=1.15, bounce=0.8)),
        "run3": loop(10, *stride(lean=9, swing=0.9, bounce=1.25, elbows=40)),
        "run4_long": _long_run(),
        "superRun": loop(18, *(pose(mirrored(key), lift=(0, height, 0)) for key, height in
                               zip(stride(swing=1.3, bounce=1.5, step=1.2), (0.4, 0, 0.5, 2) * 2))),
        "dodgeLeft": Motion(_dodge_left()),
        "dodgeRight": Motion(mirrored_keys(_dodge_left())),
        "jump": _jump(LEAP),
        "jump2": _jump(STAR),
        "jump3": _jump(pose(LEAP, arms=(-30, 70, 0, 30), feet=(0.9, 2.5, -1.3, 105, 8), spine=(-14, 0, 0),
                            pelvis=ZERO)),
        "jump_salto": _somersault(360),
        "doubleJump": _somersault(-360),
        "hangtime": loop(14, FALL, FALL_ON),
        "doubleHangtime": loop(14, pose(FALL, arms=ARM_RAISED), pose(FALL_ON, arms=STAR["armL"])),
        "landing": Motion({0: pose(FALL, feet=STAND["footL"]), 1.5: pose(CROUCH, stretch=0.84, arms=(15, 55, 0, 40)),
                           4: STRIDE[6], 6: RUN}),
        "roll": _roll(),
        "slide_roll2": Motion({0: CROUCH, 3: SLIDE, 10: pose(SLIDE, spin=(-70, 14, 14)), 13: CROUCH, 15: RUN}),
        "stumble": _flail(38),
        "stumble_low": _trip(),
        "stumbleLeftSide": Motion(_glance_left(1)),
        "stumbleRightSide": Motion(mirrored_keys(_glance_left(1))),
        "stumbleCornerLeft": Motion(_glance_left(0)),
        "stumbleCornerRight": Motion(mirrored_keys(_glance_left(0))),
        "stumbleFall": _sprawl(9),
        "death_bounce": _knocked_back(),
        "death_upper": _clotheslined(),
        "death_lower": _sprawl(8),
        "death_movingTrain": flung_at_camera(),
        "caught": _dangling(),
        "caught2": _owning_up(),
        "hold_magnet": loop(10, pose(RUN, armR=(62, 42, -15, 50)), pose(RUN, armR=(68, 42, -15, 54))),
    }
