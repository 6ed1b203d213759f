/*
 * Instantiates the pair prefab, fills it with the duellists and hands it to the `PopupModel` on
 * the same object, which gets a null model when the stage is cleared.
 */
#include "duels/widgets/DuelStage.h"

#include "missions/PopupModel.h"
#include "ui/models/UIModelController.h"

namespace dashmere {

ENGINE_COMPONENT(DuelStage);

void DuelStage::Describe(engine::Fields<DuelStage>& fields) {
    fields.Required("pairPrefab", &DuelStage::pairPrefab);
}

DuelsScreenCharacters& DuelStage::Cast(Duellist left, std::optional<Duellist> right) {
    const auto pair = pairPrefab->Instantiate()->GetComponent<DuelsScreenCharacters>();
    pair->CreateCharacters(left, right);
    pair->ResetHeadAnimation();
    GetComponent<PopupModel>()->SetModel(pair->object());
    // The pair keeps its local pose, which now counts from the anchor.
    pair->object().SetParent(UIModelController::Instance().DuelsCharacterAnchor, engine::Keep::LocalPose);
    return *pair;
}

void DuelStage::Clear() {
    GetComponent<PopupModel>()->SetModel(nullptr);
}

}  // namespace dashmere
