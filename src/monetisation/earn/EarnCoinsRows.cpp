/*
 * Builds the rows for the entries of EarnCurrencyInfo and keeps their look up to date. Each row
 * remembers the index of its entry, reads texts and coins through it, and triggers it when
 * pressed. The video row adds a state taken from VideoAdsManager: it reads it once in Init and
 * again at each change while it is enabled. That state decides which parts are visible, how the
 * plate looks and what a press does.
 */
#include "monetisation/earn/EarnCoinsRows.h"

#include "common/analytics/Flurry.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/motion/Tween.h"
#include "engine/widgets/touch/ButtonEffects.h"
#include "monetisation/earn/EarnCurrencyInfo.h"
#include "monetisation/videos/VideoAdsManager.h"
#include "profile/text/Strings.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(EarnRowPlate);
ENGINE_COMPONENT(CoinEarnerButtonHelper);
ENGINE_COMPONENT(CoinEarnerVideoAds);

namespace {

constexpr const char* VIDEO_ROW_PREFAB = "Earn/VideoRow";
constexpr const char* LINK_ROW_PREFAB = "Earn/LinkRow";

constexpr const char* BG_SPRITENAME_ACTIVE_DEFAULT = "button_fill_shopItem_main";
constexpr const char* BG_SPRITENAME_OVERLAY_DEFAULT = "button_fill_shopItem_highlight";
constexpr const char* BG_SPRITENAME_ACTIVE_SPECIAL = "button_fill_shopItem_main_sale";
constexpr const char* BG_SPRITENAME_OVERLAY_SPECIAL = "button_fill_shopItem_highlight_sale";
constexpr const char* BG_SPRITENAME_INACTIVE = "button_generic_1";

void Paint(Label& label, Color color, Color shadow) {
    label.SetColor(color);
    label.effectColor = shadow;
}

// The states without a case of their own, such as NoVideos and Offline, become NoVideo, in which a
// press starts another search.
CoinEarnerVideoAds::ButtonState ButtonStateFor(VideoAdsManager::VideoState state) {
    switch (state) {
        case VideoAdsManager::VideoState::Downloading: return CoinEarnerVideoAds::ButtonState::Loading;
        case VideoAdsManager::VideoState::Ready: return CoinEarnerVideoAds::ButtonState::VideoReady;
        default: return CoinEarnerVideoAds::ButtonState::NoVideo;
    }
}

}  // namespace

Ref<Object> EarnCoinsRows::Create(std::size_t index, const Ref<Object>& parent, std::function<void()> onLinkUsed) {
    const bool isVideo = EarnCurrencyInfo::profiles.at(index).id == EarnCurrencyInfo::Id::VideoAd;
    Ref<Object> row = Prefabs::Instantiate(isVideo ? VIDEO_ROW_PREFAB : LINK_ROW_PREFAB, parent);
    // The video's row gets no callback, so pressing it does not refill the list as a used link
    // does.
    row->GetComponent<CoinEarnerRow>()->Init(index, isVideo ? nullptr : std::move(onLinkUsed));
    return row;
}

void EarnRowPlate::Describe(Fields<EarnRowPlate>& fields) {
    fields.Required("background", &EarnRowPlate::background);
    fields.Required("overlay", &EarnRowPlate::overlay);
}

// Waiting greys the plate and turns off the overlay and the ButtonColor. Active and Special differ
// only in their sprites. Each call sets everything anew, so the looks can follow one another in
// any order. A running fade is stopped for all three.
void EarnRowPlate::Show(Look look) {
    const bool isWaiting = look == Look::Waiting;
    const bool isSpecial = look == Look::Special;
    GetComponent<ButtonColor>()->SetEnabled(!isWaiting);

    const char* activeSprite = isSpecial ? BG_SPRITENAME_ACTIVE_SPECIAL : BG_SPRITENAME_ACTIVE_DEFAULT;
    background->SetSpriteName(isWaiting ? BG_SPRITENAME_INACTIVE : activeSprite);
    background->SetColor(isWaiting ? GlobalColors::PRIMARY_ACTION_COLOR_UNAVAILABLE : GlobalColors::COLOR_WHITE);
    overlay->SetSpriteName(isSpecial ? BG_SPRITENAME_OVERLAY_SPECIAL : BG_SPRITENAME_OVERLAY_DEFAULT);
    overlay->SetEnabled(!isWaiting);

    // A row is often pressed just before it has to wait, and the fade back would undo the grey.
    if (const auto fade = background->GetComponent<TweenColor>()) fade->SetEnabled(false);
}

void CoinEarnerRow::Describe(Fields<CoinEarnerRow>& fields) {
    fields.Required("title", &CoinEarnerRow::title);
    fields.Required("description", &CoinEarnerRow::description);
    fields.Required("icon", &CoinEarnerRow::icon);
    fields.Optional("priceLabel", &CoinEarnerRow::priceLabel);
    fields.Message("OnClick", &CoinEarnerRow::OnClick);
}

void CoinEarnerRow::Init(std::size_t index, std::function<void()> onClick) {
    _earnCurrencyProfileIndex = index;
    _onClick = std::move(onClick);
    icon->SetSpriteName(EarnCurrencyInfo::profiles.at(index).iconName);
    ShowEntry();
}

// Reads the entry afresh on each call, which also lets the video's row return from the keys offer
// to its own texts. An entry worth 500 coins gets 500 passed into its description and, where the
// row has a price label, "500" there.
void CoinEarnerRow::ShowEntry() {
    const auto& entry = EarnCurrencyInfo::profiles.at(_earnCurrencyProfileIndex);
    const int coins = entry.GetAmountOfCoins();
    title->SetText(Strings::Get(entry.title));
    description->SetText(Strings::Format(entry.desc, coins));
    if (priceLabel) priceLabel->SetText(std::to_string(coins));
}

void CoinEarnerRow::OnClick() {
    // The entry is triggered before the callback, so a list refilled by it already reflects the
    // press. The callback stays last because refilling may remove this very row.
    EarnCurrencyInfo::Trigger(_earnCurrencyProfileIndex);
    if (_onClick) _onClick();
}

void CoinEarnerVideoAds::Describe(Fields<CoinEarnerVideoAds>& fields) {
    using Self = CoinEarnerVideoAds;
    fields.Inherit<CoinEarnerRow>();
    fields.Required("videoAvailable", &Self::videoAvailable);
    fields.Required("loading", &Self::loading);
    fields.Required("noVideos", &Self::noVideos);
    fields.Required("coinsContent", &Self::coinsContent);
    fields.Required("keysContent", &Self::keysContent);
    fields.Required("priceLabelKeys", &Self::priceLabelKeys);
}

void CoinEarnerVideoAds::Init(std::size_t index, std::function<void()> onClick) {
    CoinEarnerRow::Init(index, std::move(onClick));
    // The event only tells of changes, so the state that holds at this moment has to be fetched
    // here.
    TakeVideoState();
}

void CoinEarnerVideoAds::OnEnable() {
    VideoAdsManager::Instance().OnVideoStateChanged.Add(this, &CoinEarnerVideoAds::TakeVideoState);
}

void CoinEarnerVideoAds::OnDisable() {
    VideoAdsManager::Instance().OnVideoStateChanged.Remove(this, &CoinEarnerVideoAds::TakeVideoState);
}

void CoinEarnerVideoAds::TakeVideoState() {
    VideoAdsManager& videos = VideoAdsManager::Instance();
    _currentButtonState = ButtonStateFor(videos.GetCurrentVideoState());
    videoAvailable->SetActive(_currentButtonState == ButtonState::VideoReady);
    loading->SetActive(_currentButtonState == ButtonState::Loading);
    noVideos->SetActive(_currentButtonState == ButtonState::NoVideo);
    if (_currentButtonState == ButtonState::Loading) {
        // While a video is being searched for, the texts and the coins or keys part stay as they
        // were; the next state sets them again.
        return GetComponent<EarnRowPlate>()->Show(EarnRowPlate::Look::Waiting);
    }

    // Also reached without a video, so the row then still names its reward and keeps a plate that
    // can be pressed. Exactly one of the two contents is active afterwards.
    const bool offersKeys = videos.IsVideoForKeysAvailable();
    keysContent->SetActive(offersKeys);
    coinsContent->SetActive(!offersKeys);
    offersKeys ? ShowKeysOffer() : ShowCoinsOffer();
}

void CoinEarnerVideoAds::ShowCoinsOffer() {
    using C = GlobalColors;
    GetComponent<EarnRowPlate>()->Show(EarnRowPlate::Look::Active);
    // Texts and colours are both set again, because an earlier keys offer may have replaced them.
    ShowEntry();
    Paint(*title, C::WATCH_VIDEO_FOR_COINS_TITLE_COINS, C::WATCH_VIDEO_FOR_COINS_TITLE_SHADOW_COINS);
    Paint(*description, C::WATCH_VIDEO_FOR_COINS_DESCRIPTION_COINS, C::WATCH_VIDEO_FOR_COINS_DESCRIPTION_SHADOW_COINS);
}

// Title and description come from fixed strings here and not from the entry, and the number of
// keys goes to a label of its own. What is changed on the shared labels has to be undone in
// ShowCoinsOffer.
void CoinEarnerVideoAds::ShowKeysOffer() {
    using C = GlobalColors;
    GetComponent<EarnRowPlate>()->Show(EarnRowPlate::Look::Special);
    title->SetText(Strings::Get(StringID::EARN_KEYS_SPONSORED_VIDEO));
    description->SetText(Strings::Get(StringID::EARN_KEYS_SPONSORED_VIDEO_DESCRIPTION));
    priceLabelKeys->SetText(std::to_string(VideoAdsManager::Instance().GetAmountOfKeysRewardedForVideo()));
    Paint(*title, C::WATCH_VIDEO_FOR_COINS_TITLE_KEYS, C::WATCH_VIDEO_FOR_COINS_TITLE_SHADOW_KEYS);
    Paint(*description, C::WATCH_VIDEO_FOR_COINS_DESCRIPTION_KEYS, C::WATCH_VIDEO_FOR_COINS_DESCRIPTION_SHADOW_KEYS);
}

void CoinEarnerVideoAds::OnClick() {
    // Leaves before the event is logged, so presses during the search are not counted.
    if (_currentButtonState == ButtonState::Loading) return;
    Flurry::LogEventWithAParameter(Flurry::EVENT_VIDEO_ADS_CLICKED, Flurry::EVENT_ARGKEY_STATE,
                                   NameOf(_currentButtonState));
    // Ends here: the entry is triggered only when a video is ready.
    if (_currentButtonState == ButtonState::NoVideo) return VideoAdsManager::Instance().TryCachingVideosAgain();
    CoinEarnerRow::OnClick();
}

}  // namespace dashmere
