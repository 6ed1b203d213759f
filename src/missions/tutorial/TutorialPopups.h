#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "ui/screens/CharacterPopup.h"

namespace dashmere {

// A runner explains one part of the game in three lines. What does not change is in the popup's prefab.
class TutorialPopup : public CharacterPopup {
public:
    static void Describe(engine::Fields<TutorialPopup>& fields);

    void Show() override;
    virtual void OkClicked();
    virtual void CloseClicked();

private:
    Characters::CharacterType character{};
};

class TutorialCollectFromFriendsPopup final : public TutorialPopup {};

// Its OK button leads to the missions.
class TutorialMissionPopup : public TutorialPopup {
public:
    void OkClicked() override;
};

class TutorialEndGameMissionPopup final : public TutorialMissionPopup {};

// For a player who has never ridden a board, or has run out of them. Either button gives some.
class TutorialHoverboardPopup final : public TutorialPopup {
public:
    static void Describe(engine::Fields<TutorialHoverboardPopup>& fields);

    void Show() override;
    void OkClicked() override { Leave(true); }
    void CloseClicked() override { Leave(false); }

private:
    void Leave(bool isAccepted);

    engine::Ref<engine::Label> topTitle;
    engine::Ref<engine::Label> bottomTitle;
    engine::Ref<engine::Label> subTitle;
    engine::Ref<engine::Label> line2Big;
    engine::Ref<engine::Label> line2Small;
    std::string hoverboardScreenType;
};

// Its OK button logs in to the social network, and names the bonus for that until it has been paid.
class TutorialFaceBookPopup final : public TutorialPopup {
public:
    static constexpr float Y_LINE1_NO_REWARD = 0.5f;
    static constexpr float Y_LINE1_WITH_REWARD = 9.5f;

    static void Describe(engine::Fields<TutorialFaceBookPopup>& fields);

    void Show() override;
    void OkClicked() override;

private:
    engine::Ref<engine::Object> topLabel;
    engine::Ref<engine::Object> rewardLine;
    engine::Ref<engine::Label> rewardAmount;
};

// It has the shop's button for double coins in place of an OK button.
class TutorialDoubleCoinsPopup final : public TutorialPopup {
public:
    static void Describe(engine::Fields<TutorialDoubleCoinsPopup>& fields);

    void Show() override;
    void CloseClicked() override;

private:
    engine::Ref<engine::Object> doubleCoinsPrefab;
    engine::Ref<engine::Object> buttonPlace;
    engine::Ref<engine::Object> doubleCoins;
};

}  // namespace dashmere
