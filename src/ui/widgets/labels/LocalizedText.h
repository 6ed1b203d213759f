#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "profile/text/StringID.h"

namespace dashmere {

// Gives the label on its object a fixed text from the text table, when it is created.
class LocalizedText final : public engine::Component {
public:
    // Before the screen, which may write over it.
    static constexpr int CREATION_ORDER = -10;

    static void Describe(engine::Fields<LocalizedText>& fields) { fields.Optional("id", &LocalizedText::id); }

private:
    void OnCreate() override;

    std::optional<StringID> id;
};

}  // namespace dashmere
