"""Every sound but the music, with its loudness in decibels. The mix is made here, so content can play all alike."""

from kit import synth
from kit.jobs import Job
from sound import foley, jingles

ONE_SHOTS = {
    "step_left": (-29, foley.footstep, 120, 1),
    "step_right": (-29, foley.footstep, 135, 2),
    "super_step_left": (-25, foley.springy_step, 196, 1),
    "super_step_right": (-25, foley.springy_step, 220, 2),
    "scuff_left": (-27, foley.scuff, 125, 3),
    "scuff_right": (-27, foley.scuff, 140, 4),
    "dodge_left": (-20, foley.whoosh, 0.2, 2100, 1300, 700),
    "dodge_right": (-20, foley.whoosh, 0.2, 800, 1500, 2300),
    "jump": (-19, foley.jump),
    "super_jump": (-16, foley.super_jump),
    "landing": (-23, foley.landing),
    "roll": (-20, foley.roll),

    "board_start": (-15, foley.board_start),
    "board_crash": (-13, foley.board_crash),
    "board_left": (-20, foley.board_swish, 0.26, 2000, 1300, 800),
    "board_right": (-20, foley.board_swish, 0.26, 900, 1500, 2200),
    "board_jump": (-19, foley.board_swish, 0.34, 600, 1600, 2600),
    "board_roll": (-20, foley.board_swish, 0.4, 1600, 700, 500),
    "board_kick": (-21, foley.board_kick, 340, 0.1),
    "board_mini_kick": (-25, foley.board_kick, 520, 0.06),
    "board_spin_long": (-22, foley.board_swish, 0.5, 700, 2000, 1100),
    "board_spin_mid": (-23, foley.board_swish, 0.3, 900, 2200, 1200),
    "board_spin_short": (-24, foley.board_swish, 0.16, 1300, 2600, 1600),
    "board_grind": (-20, foley.grind),

    "stumble": (-15, foley.stumble),
    "stumble_bush": (-18, foley.stumble_bush),
    "stumble_side": (-15, foley.stumble_side),
    "death": (-13, foley.death),
    "death_train": (-13, foley.train_hit),
    "body_fall": (-18, foley.body_fall),

    "spray": (-27, foley.spray, 0.9, 4200),
    "spray_high": (-27, foley.spray, 1.3, 5400),
    "spray_shake": (-27, foley.can_rattle),

    "coin": (-19, jingles.coin),
    "power_up": (-14, jingles.power_up),
    "power_down": (-16, jingles.power_down),
    "jetpack_start": (-15, foley.ignition),

    "click": (-22, jingles.click),
    "select": (-18, jingles.select),
    "count_tick": (-17, jingles.count_tick),
    "slide_in": (-18, jingles.slide_in),
    "slide_in_fanfare": (-15, jingles.fanfare),
    "purchase": (-16, jingles.purchase),
    "cpush": (-16, jingles.notification),

    "box_open": (-16, jingles.box_open),
    "unlock": (-16, jingles.unlock),
    "revive": (-16, jingles.revive),
}

LOOPS = {
    "jetpack_loop": (-18, foley.jetpack_loop),
    "magnet_loop": (-22, foley.magnet_loop),
    "guard_loop": (-21, foley.guard_loop),
    "train_loop": (-16, foley.train_loop),
    "turntable_loop": (-22, foley.turntable_loop),
}


def bake(out, table, finish):
    for name, (decibels, make, *arguments) in table.items():
        synth.write(out / f"sounds/{name}.wav", synth.levelled(finish(make(*arguments)), decibels))


def jobs():
    return [Job("sound/effects", bake, ONE_SHOTS, synth.trimmed),
            Job("sound/loops", bake, LOOPS, lambda sound: sound - sound.mean())]
