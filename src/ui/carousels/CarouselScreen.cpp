/*
 * Gives the carousel screens their shared parts: the coin box, the title's visibility, the event
 * ribbon, the days-left sticker, the tap on the centred item and a check of the offers each
 * second. The check and the tap call back into the derived screen through RefreshOffers and
 * SelectByTap. A derived screen has to start the check with WatchOffers and subscribe to events
 * itself, while Hide here ends the event subscription and clears the models.
 */
#include "ui/carousels/CarouselScreen.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/text/Text.h"
#include "engine/device/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "missions/events/DZEventsManager.h"
#include "profile/text/Strings.h"
#include "ui/carousels/ActivateItemButton.h"
#include "ui/carousels/Carousel.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/EventWatch.h"
#include "ui/widgets/Sticker.h"

namespace dashmere {
namespace {

constexpr const char* OFFER_WATCH = "OfferWatch";

// The shortest layout in which the tallest runner's crown stays clear of the title: that of a 480 by 800 screen.
constexpr int TITLE_CLEAR_HEIGHT = 533;

template <class Item>
std::optional<Item> ItemOfEvent(DZEventType type) {
    // The type is tested first, so an element is asked for as an Item only when the event is of
    // the matching kind.
    return DZEventsManager::ActiveEventType() == type ? DZEventsManager::GetEventElementType<Item>() : std::nullopt;
}

}  // namespace

std::optional<Characters::CharacterType> EventCharacter() {
    return ItemOfEvent<Characters::CharacterType>(DZEventType::ExpiredLimitedCharacter);
}

std::optional<Hoverboards::BoardType> EventBoard() {
    return ItemOfEvent<Hoverboards::BoardType>(DZEventType::SpecialPowerBoard);
}

void CarouselScreen::Describe(engine::Fields<CarouselScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("carousel", &CarouselScreen::carousel);
    fields.Required("nameLabel", &CarouselScreen::nameLabel);
    fields.Required("themeLimitedLabel", &CarouselScreen::themeLimitedLabel);
    fields.Required("sticker", &CarouselScreen::sticker);
    fields.Required("activateItemButton", &CarouselScreen::_activateItemButton);
    fields.Required("title", &CarouselScreen::title);
    fields.Required("eventRibbon", &CarouselScreen::eventRibbon);
    fields.Required("ribbonLabels", &CarouselScreen::ribbonLabels);
    fields.Required("selectSound", &CarouselScreen::selectSound);
    fields.Message("ScrollClicked", &CarouselScreen::ScrollClicked);
}

void CarouselScreen::Init() {
    UIScreen::Init();
    InitializeCoinbox(nullptr, true, true, true);
    engine::Screen::OnResized().Add(this, &CarouselScreen::AdjustToResolution);
}

// On a short screen the runner's head reaches the title.
void CarouselScreen::AdjustToResolution() {
    const engine::Ref<engine::WidgetRoot>& root = UIScreenController::Instance().root;
    // Without a root there is no height to judge by, and the title stays as it is.
    if (root) title->SetActive(root->manualHeight() >= TITLE_CLEAR_HEIGHT);
}

void CarouselScreen::Hide() {
    UIScreen::Hide();
    StopWatchingSpecialEvents(this);
    UIModelController::Instance().ClearModels();
}

void CarouselScreen::WatchOffers() {
    // Ends an earlier loop of the same name, so showing the screen again does not leave two
    // running.
    Stop(OFFER_WATCH);
    Start(CheckOffersEverySecond(), OFFER_WATCH);
}

engine::Routine CarouselScreen::CheckOffersEverySecond() {
    while (true) {
        // The wait comes first, so a screen must bring its own offers up to date when it is shown.
        co_await engine::RealSeconds(1);
        RefreshOffers();
    }
}

// "A; B;C" gives A, B and C. "A;B" leaves the third line empty and "A; ;C" the second, and one
// empty line is enough to fall back on all the usual ones. Parts after the third are ignored.
CarouselScreen::RibbonLines CarouselScreen::OnlineRibbonOr(RibbonLines usual) {
    const std::string setting =
        DZEventsManager::GetStringFromOnlineSettingsWithKey(DZEventsManager::ONLINE_SETTING_EVENT_RIBBON_TEXT);
    const std::vector<std::string> parts = engine::Split(setting, ';');
    RibbonLines online;
    for (std::size_t i = 0; i < std::min(parts.size(), online.size()); ++i) online[i] = engine::Trim(parts[i]);
    return std::ranges::any_of(online, &std::string::empty) ? usual : online;
}

void CarouselScreen::ShowRibbon(const std::optional<RibbonLines>& lines) {
    eventRibbon->SetActive(lines.has_value());
    // The test of `lines` stops the loop before it reads a missing value. There may be at most
    // three labels, as `at` throws beyond that.
    for (std::size_t i = 0; lines && i < ribbonLabels.size(); ++i) ribbonLabels[i]->SetText(lines->at(i));
}

void CarouselScreen::ShowDaysLeft(int days, std::string_view format, StringID left, StringID last, StringID day) {
    // With less than one whole day left the count is 0, and the last-day texts replace it. Above
    // that, 1 passes an empty ending and 3 passes "S".
    if (days < 1) return sticker->ShowOffer(Strings::Get(last), Strings::Get(day));
    sticker->ShowOffer(engine::FormatText(format, days, days == 1 ? "" : "S"), Strings::Get(left));
}

void CarouselScreen::ScrollClicked(engine::Vec2 screenPosition) {
    // The carousel has to be asked first: a tap on a side item only moves that item to the centre,
    // and must not select the one that was there.
    if (carousel->IsTapOnCenteredItem(screenPosition) && SelectByTap())
        engine::AudioMixer::Instance().PlayOnce(selectSound);
}

}  // namespace dashmere
