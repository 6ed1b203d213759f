#pragma once

#include <memory>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/time/DateTime.h"

namespace engine {
class Texture;
}

// Who somebody is on each service. A text that the service did not give is empty.
namespace dashmere {

using SocialPicture = std::shared_ptr<engine::Texture>;

enum class SocialPictureSize { Normal, Large };

struct FacebookProfile {
    std::string id;

    // The first name.
    std::string name;
    std::string fullName;
    SocialPicture image;
    engine::DateTime refreshedTime;
};

struct GameCenterProfile {
    std::string id;
    std::string alias;
    std::string displayName;
    SocialPicture image;
    engine::DateTime refreshedTime;
};

// All that the cached leaderboard remembers of somebody.
struct OfflineProfile {
    ENGINE_NESTED_ENUM(ProfileOrigin, Facebook, GameCenter);

    std::string name;
    ProfileOrigin origin = ProfileOrigin::Facebook;
};

// By id, in the order in which the service listed them.
using FacebookProfiles = engine::OrderedMap<std::string, std::shared_ptr<FacebookProfile>>;
using GameCenterProfiles = engine::OrderedMap<std::string, std::shared_ptr<GameCenterProfile>>;

}  // namespace dashmere
