#pragma once

#include <optional>

#include "duels/service/Duel.h"
#include "engine/scene/Component.h"

namespace engine {
class Anchor;
class Label;
class Widget;
}  // namespace engine

namespace dashmere {

class DuelsScreenCharacters;

// Tells a duel's rule, which a small runner acts out; or that the duel is on its way, or cannot be had.
class DuelTypeHeaderHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<DuelTypeHeaderHelper>& fields);

    // The offsets are shares of the container, or of the screen when there is none.
    void InitHeader(const engine::Ref<engine::Widget>& widgetContainer, const std::optional<Duel>& duel, float xOffset,
                    float yOffset);
    void RefreshDuel(const std::optional<Duel>& currentDuel, bool duelAlreadyExists, bool noDuelReceived);

    void EnableLoadingState() { EnableOnly(loadingState); }
    void EnableNormalState() { EnableOnly(normalState); }
    void EnableConflictState() { EnableOnly(conflictState); }

    engine::Ref<engine::Anchor> anchor;

private:
    void LateUpdate() override { PlaceIconCharacter(); }
    void OnDisable() override { DestroyCharacter(); }

    void EnableOnly(const engine::Ref<engine::Object>& state);
    void ShowRule(DuelRule rule);
    void ShowConflict(int opponentId);
    void ShowError();

    void InitCharacter();
    void PlaceIconCharacter();
    bool IsUnderAPopup() const;
    void DestroyCharacter();

    engine::Ref<engine::Object> normalState, loadingState, conflictState;
    engine::Ref<engine::Label> ruleLabel, ruleDescriptionLabel, conflictLabel, conflictDescriptionLabel;
    // Where the small runner stands.
    engine::Ref<engine::Object> ruleIcon;
    engine::Ref<engine::Object> coinIcon;
    engine::Ref<engine::Object> charactersHelperPrefab;

    engine::Ref<DuelsScreenCharacters> _charactersHelper;
    engine::Ref<engine::Object> iconCharacter;
};

}  // namespace dashmere
