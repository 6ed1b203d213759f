/*
 * Shows how many new items wait behind a menu button and hides icon and number at zero. The base
 * class does the work, and its two subclasses supply only the count and the screen on which it can
 * go down.
 */
#include "ui/carousels/NotificationHelpers.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "profile/catalogues/StickerManagers.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

ENGINE_COMPONENT(CharactersNotificationHelper);
ENGINE_COMPONENT(BoardsNotificationHelper);

void NewItemsCounter::Describe(engine::Fields<NewItemsCounter>& fields) {
    fields.Required("notificationIcon", &NewItemsCounter::notificationIcon);
    fields.Required("notificationLabel", &NewItemsCounter::notificationLabel);
}

void NewItemsCounter::Update() {
    // Once the count has reached zero there is nothing left to count down, so the polling ends for
    // good.
    if (!_hasGoneToZero && UIScreenController::Instance().GetTopScreenName() == ScreenId()) RefreshNotification();
}

void NewItemsCounter::RefreshNotification() {
    const int count = Count();
    notificationIcon->SetEnabled(count > 0);
    notificationLabel->SetEnabled(count > 0);
    notificationLabel->SetText(std::to_string(count));
    // The flag is not reset, so a count that rises again appears at the next OnEnable and not
    // through Update.
    if (count <= 0) _hasGoneToZero = true;
}

int CharactersNotificationHelper::Count() const {
    return CharacterStickerManager::getNumberOfNewCharactersOrThemes();
}

const char* CharactersNotificationHelper::ScreenId() const {
    return UIScreens::CHARACTER_SCREEN;
}

int BoardsNotificationHelper::Count() const {
    return HoverboardStickerManager::getNumberOfNewHoverboards();
}

const char* BoardsNotificationHelper::ScreenId() const {
    return UIScreens::BOARD_SCREEN;
}

}  // namespace dashmere
