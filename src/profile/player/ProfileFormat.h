#pragma once

#include <string>
#include <string_view>

#include "profile/player/ProfileRecord.h"

namespace dashmere {

// The payload of the profile's file.
class ProfileFormat {
public:
    static std::string Write(const ProfileRecord& record);

    // A value that cannot be read is logged and counts as missing, and indexes are brought into range. It throws
    // `DamagedData` only when the payload as a whole makes no sense.
    static ProfileRecord Read(std::string_view payload);
};

}  // namespace dashmere
