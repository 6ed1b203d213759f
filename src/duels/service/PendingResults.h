#pragma once

#include <string>

#include "duels/service/DuelTypes.h"
#include "engine/base/OrderedMap.h"

namespace dashmere {

// The results of duel runs that the server has not taken yet, oldest first, and the file that keeps them.
class PendingResults {
public:
    struct PendingResult {
        DuelId duelId = 0;
        int result = 0;
        int ownUserId = 0;
        std::string ownName;
    };

    using Table = engine::OrderedMap<DuelId, PendingResult>;

    static constexpr char VERSION = 1;
    // Salts the saved results, so its setting must never change.
    static std::string Salt();

    static std::string GetSaveDataPath();

    const Table& entries() const { return _entries; }
    void Set(const PendingResult& pending);
    void Remove(DuelId duelId);

    // A missing file is silent. Any other failure is logged, and leaves no results.
    void Load();

    // Once every save of the profile that is being written is on the disk. Says whether the file was written.
    bool Save();
    void SaveIfDirty();

private:
    std::string Payload() const;
    static Table ReadFrom(std::string_view payload);

    Table _entries;
    bool _dirty = false;
};

}  // namespace dashmere
