/*
 * Sets the splash's height from its width in the first update, then idles until repositionNow asks
 * again.
 */
#include "app/startup/SplashScaler.h"

#include <utility>

namespace dashmere {

ENGINE_COMPONENT(SplashScaler);

void SplashScaler::Update() {
    if (std::exchange(repositionNow, false)) _passed = false;
    if (std::exchange(_passed, true)) return;
    const float width = object().localScale().x;
    // A width of 2 gives a height of 3.55.
    object().SetLocalScale({width, width * Y_SCALE, 1});
    object().SetLocalPosition(engine::Vec3(0));
}

}  // namespace dashmere
