/*
 * Finds the colliders that may touch a box, by listing them in slices along the world's z axis.
 * `_slices` points into `_records`, so a record must leave its slices before it is erased. Changes
 * are just queued by `MarkChanged`; `Within` first lets `CatchUp` measure the queued colliders and
 * `Relist` them, so many moves between two searches cost one measurement.
 */
#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <limits>

#include "engine/base/Services.h"

namespace engine {
namespace {

constexpr double SLICE_DEPTH = 128;

// Colliders that span more slices than this are listed once, in a slice that every search looks at.
constexpr int LONGEST_SPAN = 16;
// `SliceAt` stays within a billion either way, so no real slice has this index.
constexpr int EVERYWHERE = std::numeric_limits<int>::min();

int SliceAt(double z) {
    constexpr double FARTHEST = 1e9;
    // Rounds down, not towards zero, so z = -1 is in slice -1 and z = 1 in slice 0. The clamp
    // keeps the cast within an int.
    return static_cast<int>(std::clamp(std::floor(z / SLICE_DEPTH), -FARTHEST, FARTHEST));
}

}  // namespace

ColliderGrid& ColliderGrid::Instance() {
    return Service<ColliderGrid>();
}

void ColliderGrid::Add(Collider& collider) {
    Record& record = _records[&collider];
    record.collider = collider;
    // A collider that comes back gets a new ticket, which tells this stay from the last.
    record.ticket = ++_lastTicket;
    MarkChanged(collider);
}

void ColliderGrid::Remove(const Collider& collider) {
    const auto found = _records.find(&collider);
    if (found == _records.end()) return;
    // From 0 to -1 is an empty range: the record leaves its slices and enters none.
    Relist(found->second, 0, -1);
    _records.erase(found);
}

void ColliderGrid::MarkChanged(const Collider& collider) {
    const auto found = _records.find(&collider);
    if (found != _records.end() && !std::exchange(found->second.hasChanged, true)) _changed.push_back(&collider);
}

std::uint64_t ColliderGrid::TicketOf(const Collider* collider) const {
    const auto found = _records.find(collider);
    return found == _records.end() ? 0 : found->second.ticket;
}

std::vector<ColliderGrid::Entry> ColliderGrid::Within(PreciseVec3 min, PreciseVec3 max) {
    CatchUp();

    std::vector<const Record*> found;
    const auto search = [&](const std::vector<const Record*>& slice) {
        for (const Record* record : slice) {
            const PreciseVec3 extents = record->shape.extents();
            if (glm::all(glm::lessThanEqual(record->shape.center - extents, max)) &&
                glm::all(glm::greaterThanEqual(record->shape.center + extents, min))) {
                found.push_back(record);
            }
        }
    };
    const int first = SliceAt(min.z), last = SliceAt(max.z);
    // A very long search looks through the slices that exist, the one for long colliders among
    // them, instead of counting through indices that may be empty.
    if (last - first > LONGEST_SPAN) {
        for (const auto& [index, slice] : _slices) search(slice);
    } else {
        search(_slices[EVERYWHERE]);
        for (int index = first; index <= last; ++index) {
            if (const auto slice = _slices.find(index); slice != _slices.end()) search(slice->second);
        }
    }

    // A collider in several slices is found several times. Sorting brings the copies together for
    // `unique`, and gives the results in the order of their adding.
    std::ranges::sort(found, {}, &Record::ticket);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Entry> entries;
    entries.reserve(found.size());
    for (const Record* record : found) entries.push_back(*record);
    return entries;
}

void ColliderGrid::CatchUp() {
    for (const Collider* collider : _changed) {
        const auto found = _records.find(collider);
        // Removed since it was queued. The pointer may be stale, so it is looked up before it is
        // used.
        if (found == _records.end()) continue;

        Record& record = found->second;
        record.hasChanged = false;
        record.shape = collider->shape();
        const double depth = record.shape.extents().z;
        const int first = SliceAt(record.shape.center.z - depth), last = SliceAt(record.shape.center.z + depth);
        // A collider 3000 deep would span some 24 slices, so it goes into the shared one.
        const bool isLong = last - first > LONGEST_SPAN;
        Relist(record, isLong ? EVERYWHERE : first, isLong ? EVERYWHERE : last);
    }
    _changed.clear();
}

void ColliderGrid::Relist(Record& record, int firstSlice, int lastSlice) {
    // Movement within the same slices ends here, as the shape has already been updated in place.
    if (firstSlice == record.firstSlice && lastSlice == record.lastSlice) return;
    for (int index = record.firstSlice; index <= record.lastSlice; ++index) {
        std::erase(_slices[index], &record);
        // Empty slices are dropped, so a search through the whole map meets none.
        if (_slices[index].empty()) _slices.erase(index);
    }
    record.firstSlice = firstSlice;
    record.lastSlice = lastSlice;
    for (int index = firstSlice; index <= lastSlice; ++index) _slices[index].push_back(&record);
}

}  // namespace engine
