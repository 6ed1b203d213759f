/*
 * Registers the factory through which code that knows only DuelRecorders gets a recorder; a
 * request is passed straight on to DuelRunKeeper.
 */
#include "app/wiring/Wiring.h"
#include "core/RunServices.h"
#include "duels/run/DuelRunKeeper.h"

namespace dashmere {
namespace {

class RecordersForTheRun final : public DuelRecorders {
    engine::Ref<engine::Component> MakeInstance(std::uint32_t duelId, const std::string& ownName) override {
        return DuelRunKeeper::MakeInstance(duelId, ownName);
    }
};

}  // namespace

void WireDuels() {
    engine::ProvideNew<DuelRecorders, RecordersForTheRun>();
}

}  // namespace dashmere
