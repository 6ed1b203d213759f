#pragma once

#include <string>
#include <string_view>

#include "profile/player/ProfileKey.h"
#include "profile/player/ProfileRecord.h"

namespace dashmere {

// The payload of the profile's file.
class ProfileFormat {
public:
    static std::string Write(const ProfileRecord& record);

    // A value that cannot be read is logged and counts as missing, and indexes are brought into range. It throws
    // `DamagedData` only when the payload as a whole makes no sense.
    static ProfileRecord Read(std::string_view payload);

    // Sets one value from its saved text. False when the key holds nothing or the text cannot be read.
    static bool Set(ProfileRecord& record, ProfileKey key, const std::string& text);
};

}  // namespace dashmere
