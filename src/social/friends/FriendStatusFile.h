#pragma once

#include "social/friends/Friend.h"

namespace dashmere {

// The friends' statuses by identity id, and the file that keeps them. Those of former friends stay.
class FriendStatusFile {
public:
    static constexpr int VERSION = 2;

    static std::string GetSaveDataPath();

    // A damaged file is logged, and gives the records that came before the damage.
    void Load();
    bool Save();

    // The status of that identity. A new one counts only the games that are played from now on.
    std::shared_ptr<Friend::Status> StatusOf(const Friend& someone);

    bool dirty() const { return _dirty; }
    void MarkDirty() { _dirty = true; }

private:
    void Read(std::string_view payload);
    std::string Payload() const;

    engine::OrderedMap<std::string, std::shared_ptr<Friend::Status>> _friendStatus;
    bool _dirty = false;
};

}  // namespace dashmere
