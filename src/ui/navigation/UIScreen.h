#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Widget;
}

namespace dashmere {

class UIFooterHandler;

// The base of every screen and popup. The navigation controller loads one the first time it is needed, and from then
// on only shows and hides it.
class UIScreen : public engine::Component {
public:
    static void Describe(engine::Fields<UIScreen>& fields);

    // Whether the screen is taller than 2 : 3.
    static bool IsScreenHeightOutOfProportion();

    // Once, right after it has been loaded.
    virtual void Init();
    virtual void Show();
    virtual void Hide();
    virtual void AdjustToResolution() {}

    // Once, when it is first shown.
    virtual void InitFooter();

protected:
    // Adds the coin and key box: at the top right corner of `anchor`, or of the screen when there is none.
    engine::Ref<engine::Object> InitializeCoinbox(const engine::Ref<engine::Widget>& anchor, bool fundsEnabled,
                                                  bool coinsEnabled, bool keysEnabled, float xOffset = 0,
                                                  float yOffset = 0, float zOffset = 0);

    engine::Ref<UIFooterHandler> _footerHandler;

private:
    std::vector<engine::Ref<engine::Object>> dynamicallyLoadedElements;
    engine::Ref<engine::Object> FooterPrefab;
    int selectedFooterButton = 0;
    bool _footerInited = false;
    bool _anchorUpdated = false;
};

}  // namespace dashmere
