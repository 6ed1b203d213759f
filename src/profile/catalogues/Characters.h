#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/time/DateTime.h"
#include "profile/records/MissionTarget.h"
#include "profile/text/StringID.h"

namespace dashmere {

// The roster of runners.
class Characters {
public:
    // Saved files, online settings and reward records hold these names.
    // clang-format off
    ENGINE_NESTED_ENUM(CharacterType,
        runner00, runner01, runner02, runner03, runner04, runner05, runner06, runner07, runner08, runner09, runner10,
        runner11, runner12, runner13, runner14, runner15, runner16, runner17, runner18, runner19, runner20, runner21,
        runner22, runner23, runner24, runner25, runner26, runner27, runner28, runner29);
    // clang-format on
    ENGINE_NESTED_ENUM(UnlockType, free, tokens, coins, keys);

    static constexpr int COUNT = 30;
    static constexpr const char* ONLINE_SETTINGS_CHARACTER_PREFIX_EXPIRE = "character_expiretime_";
    static constexpr const char* ONLINE_SETTINGS_CHARACTER_PREFIX_START = "character_starttime_";

    struct Model {
        // `tokenName` as the player reads it.
        std::string TokenDisplayName() const { return WithDisplayNames(tokenName); }

        StringID name = StringID::Null;
        std::string modelName;

        // In tokens, coins or keys, as `unlockType` says.
        int Price = 0;
        UnlockType unlockType = UnlockType::free;
        std::string tokenName;
        std::string tokenSprite2dName;

        // Reported when the character is bought.
        MissionTarget missionTargetKey = MissionTarget::none;
        StringID characterLimitedDescription = StringID::Null;
        bool isNewInThisUpdate = false;

        // Whether it is on offer only for a time: the online settings' if they name one, or else between these dates.
        bool hasOnlineSettings = false;
        engine::DateTime defaultExpirationDate;
        engine::DateTime defaultStartDate;
    };

    static const engine::OrderedMap<CharacterType, Model> characterData;

    // The order of the menus.
    static const std::vector<CharacterType> characterOrder;

    // Puts the characters' names in place of "Runner00" to "Runner29", for texts that are not in the text table.
    static std::string WithDisplayNames(std::string text);
};

}  // namespace dashmere
