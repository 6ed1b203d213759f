#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Launches the head start that the player can call for in a run.
class MegaHeadstart final : public engine::Component {
public:
    static MegaHeadstart& Instance();
    static void Describe(engine::Fields<MegaHeadstart>& fields);

    void ActivateHeadstart();

    // A second kick in mid-flight.
    void ActivateExtraHeadstart();
    void ResetMegaheadstart();
};

}  // namespace dashmere
