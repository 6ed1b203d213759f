#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

// A counter on a menu's button of the items that the player has not looked at. It counts down while their screen is up.
class NewItemsCounter : public engine::Component {
public:
    static void Describe(engine::Fields<NewItemsCounter>& fields);

protected:
    virtual int Count() const = 0;
    virtual const char* ScreenId() const = 0;

private:
    void OnEnable() override { RefreshNotification(); }
    void Update() override;
    void RefreshNotification();

    engine::Ref<engine::Sprite> notificationIcon;
    engine::Ref<engine::Label> notificationLabel;
    bool _hasGoneToZero = false;
};

class CharactersNotificationHelper final : public NewItemsCounter {
    int Count() const override;
    const char* ScreenId() const override;
};

class BoardsNotificationHelper final : public NewItemsCounter {
    int Count() const override;
    const char* ScreenId() const override;
};

}  // namespace dashmere
