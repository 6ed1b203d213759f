/*
 * Creates the two prefabs with which a screen presents a duel and positions them by the given
 * offsets.
 */
#include "runui/pause/DuelPopup.h"

#include "duels/widgets/DuelStatsPrefab.h"
#include "duels/widgets/DuelTypeHeaderHelper.h"
#include "engine/scene/content/Prefabs.h"

namespace dashmere {

// The scores go under the given parent and hold no duel yet, so the caller must fill them with
// RefreshDuel.
engine::Ref<DuelStatsPrefab> DuelPopup::InitializeDuelStats(engine::Object& parent, float xOffset, float yOffset) {
    auto stats =
        engine::Prefabs::Instantiate("Prefabs/DynamicLoad/DuelStatsPrefab", parent)->GetComponent<DuelStatsPrefab>();
    stats->Initialize(xOffset, yOffset);
    return stats;
}

// Unlike the scores, the header hangs on this screen's own object and takes the duel at once.
engine::Ref<DuelTypeHeaderHelper> DuelPopup::InitializeDuelTypeHeader(
    const engine::Ref<engine::Widget>& widgetContainer, const std::optional<Duel>& duel, float xOffset, float yOffset) {
    auto header = engine::Prefabs::Instantiate("Prefabs/DynamicLoad/DuelTypeHeader", object())
                      ->GetComponent<DuelTypeHeaderHelper>();
    header->InitHeader(widgetContainer, duel, xOffset, yOffset);
    return header;
}

}  // namespace dashmere
