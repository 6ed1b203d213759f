#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "profile/catalogues/Characters.h"
#include "profile/catalogues/Hoverboards.h"
#include "profile/records/DZEventType.h"
#include "ui/navigation/UIScreen.h"

namespace engine {
class AudioClip;
class Label;
}  // namespace engine

namespace dashmere {

class ActivateItemButton;
class Carousel;
class Sticker;

// What the running special event offers, if it offers a character or a board.
std::optional<Characters::CharacterType> EventCharacter();
std::optional<Hoverboards::BoardType> EventBoard();

// What the character screen and the board screen have in common: a carousel, the item's name and sticker, the button
// that selects or buys it, and an event's ribbon.
class CarouselScreen : public UIScreen {
public:
    static void Describe(engine::Fields<CarouselScreen>& fields);

    void Init() override;
    void Hide() override;
    void AdjustToResolution() override;

protected:
    using RibbonLines = std::array<std::string, 3>;

    // The player has tapped the item in the middle. Says whether that has selected it.
    virtual bool SelectByTap() = 0;
    // Brings the carousel up to date with the offers that have begun or ended.
    virtual void RefreshOffers() = 0;

    // Until the screen hides, an offer that begins or ends shows within a second.
    void WatchOffers();

    // The lines of the online settings, if they have three, or else the usual ones.
    static RibbonLines OnlineRibbonOr(RibbonLines usual);

    // Without lines the ribbon is hidden.
    void ShowRibbon(const std::optional<RibbonLines>& lines);

    // `format` takes the days and their plural ending.
    void ShowDaysLeft(int days, std::string_view format, StringID left, StringID last, StringID day);

    engine::Ref<Carousel> carousel;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> themeLimitedLabel;
    engine::Ref<Sticker> sticker;
    engine::Ref<ActivateItemButton> _activateItemButton;

    // The event for which the carousel was built.
    DZEventType _currentActiveEventType = DZEventType::None;

private:
    void ScrollClicked(engine::Vec2 screenPosition);
    engine::Routine CheckOffersEverySecond();

    engine::Ref<engine::Object> title;
    engine::Ref<engine::Object> eventRibbon;
    std::vector<engine::Ref<engine::Label>> ribbonLabels;
    std::shared_ptr<engine::AudioClip> selectSound;
};

}  // namespace dashmere
