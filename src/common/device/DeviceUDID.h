#pragma once

#include <string>

namespace dashmere {

// A device's identifier, and what kind of identifier it is.
struct DeviceUDID {
    enum class UdidType {
        IosUdid = 1,
        AndroidDeviceId = 3,
        AndroidId = 4,
        IosOpenUdid = 8,
        IosMD5WLANMAC = 9,
        IosSha1HashedMac = 10,
        IosIdfa = 11,
    };

    std::string Value;
    UdidType Type = UdidType::AndroidId;
};

}  // namespace dashmere
