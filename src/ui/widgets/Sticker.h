#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Font;
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

// A burst that says two short words, or shows the icon of the special events.
class Sticker final : public engine::Component {
public:
    static void Describe(engine::Fields<Sticker>& fields);

    void ShowGift(std::string_view top, std::string_view bottom);
    void ShowOffer(std::string_view top, std::string_view bottom);
    void ShowEvent();
    void Hide() { object().SetActive(false); }

    // Gives the top word another font and size, and moves the bottom one to suit.
    void SetLettering(std::shared_ptr<engine::Font> font, float size, float bottomY);

private:
    void Show(engine::Color color, engine::Color textColor, std::string_view top, std::string_view bottom);

    engine::Ref<engine::Sprite> backgroundSticker;
    engine::Ref<engine::Label> topLabel;
    engine::Ref<engine::Label> bottomLabel;
    engine::Ref<engine::Sprite> eventIcon;
};

}  // namespace dashmere
