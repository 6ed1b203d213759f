/*
 * Gives each prize model a position, a scale and a rotation as constant vectors. The scales have
 * three equal parts, so a model keeps its proportions. The members are static inline, so the
 * header can be included from several sources and still define each constant once.
 */
#pragma once

#include "engine/base/maths/Maths.h"

namespace dashmere {

// How each prize's model stands on a popup. Rotations are in degrees.
class PrizePositionData {
    using Vec3 = engine::Vec3;

public:
    static inline const Vec3 HOVERBOARD_POSITION{0, 0, 0};
    static inline const Vec3 HOVERBOARD_SCALE{11, 11, 11};
    // Angles run from 0 to 360, so a small turn backwards shows as a large number: 320.3 is the
    // same turn as -39.7.
    static inline const Vec3 HOVERBOARD_ROTATION{320.3f, 314.3f, 66.2f};

    static inline const Vec3 KEY_POSITION{0, 2, 0};
    static inline const Vec3 KEY_SCALE{10, 10, 10};
    static inline const Vec3 KEY_ROTATION{11, 32.7f, 5.5f};

    static inline const Vec3 SCORE_BOOSTER_POSITION{2, 0, 0};
    static inline const Vec3 SCORE_BOOSTER_SCALE{13, 13, 13};
    static inline const Vec3 SCORE_BOOSTER_ROTATION{14, 22, 326.8f};

    static inline const Vec3 HEADSTART_POSITION{0, 0, 0};
    static inline const Vec3 HEADSTART_SCALE{13, 13, 13};
    static inline const Vec3 HEADSTART_ROTATION{13, 24, 319};

    static inline const Vec3 MYSTERY_BOX_POSITION{0, 0, 0};
    static inline const Vec3 MYSTERY_BOX_SCALE{0, 0, 0};
    static inline const Vec3 MYSTERY_BOX_ROTATION{0, 0, 0};

    static inline const Vec3 SUPER_MYSTERY_BOX_POSITION{-2.3f, -22, 0};
    static inline const Vec3 SUPER_MYSTERY_BOX_SCALE{7, 7, 7};
    // Read as signed turns this is -17, 50 and -15 degrees, since 343 - 360 = -17 and 345 - 360 =
    // -15.
    static inline const Vec3 SUPER_MYSTERY_BOX_ROTATION{343, 50, 345};

    static inline const Vec3 BOARD25_BOARD_POSITION{4, 0, 0};
    static inline const Vec3 BOARD25_BOARD_SCALE{12, 12, 12};
    static inline const Vec3 BOARD25_BOARD_ROTATION{324.7f, 304.17f, 66.86f};

    static inline const Vec3 SLEIGH_BOARD_POSITION{7, 5, 0};
    static inline const Vec3 SLEIGH_BOARD_SCALE{14, 14, 14};
    static inline const Vec3 SLEIGH_BOARD_ROTATION{0.2f, 313.6f, 6.6f};
};

}  // namespace dashmere
