/*
 * Declares a popup base that fills two labels from a text and an amount, and two variants that
 * differ only in the values they pass to its constructor.
 */
#pragma once

#include "profile/text/StringID.h"
#include "ui/navigation/UIScreen.h"

namespace engine {
class Label;
}

namespace dashmere {

// Tells of a login bonus, which has been paid already.
class PayoutPopup : public UIScreen {
public:
    static void Describe(engine::Fields<PayoutPopup>& fields);

    void Init() override;

protected:
    PayoutPopup(const char* id, StringID description, int coins) : _id(id), _description(description), _coins(coins) {}

private:
    void OkClicked();

    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::Label> amountLabel;
    // Only the pointer is kept, so the text must outlive the popup.
    const char* _id;
    StringID _description;
    int _coins;
};

class FacebookPayoutPopup final : public PayoutPopup {
public:
    FacebookPayoutPopup();
};

class GameCenterPayoutPopup final : public PayoutPopup {
public:
    GameCenterPayoutPopup();
};

}  // namespace dashmere
