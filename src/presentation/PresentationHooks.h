#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Ref.h"

namespace dashmere {

class CharacterCustomization;

// What the runner's presentation needs of the menus. Where there are none, nobody provides this service.
class PresentationHooks {
public:
    virtual ~PresentationHooks() = default;

    // The height that the interface is laid out for; nothing when it has no root.
    virtual std::optional<int> DesignHeight() = 0;

    // From now on and for as long as `owner` lives, says the name of each screen or popup that comes to the top.
    virtual void ListenToScreenChanges(const engine::Tracked& owner,
                                       std::function<void(std::string_view)> listener) = 0;

    // Hands the outfit table to whoever builds the characters' previews.
    virtual void SetCharacterCustomization(CharacterCustomization& outfits) = 0;
};

}  // namespace dashmere
