/*
 * Keeps the scene's chunks in lists shared by all collections, and lets each collection follow the
 * end of the track through them. `Initialize` picks the candidates for a place, `MoveForward` then
 * adds and drops them as the end advances, and both refresh the weighted draw. Indices into the
 * shared list are remembered, so chunks have to be registered before `Initialize`.
 */
#include "world/track/TrackChunkCollection.h"

#include <algorithm>
#include <span>

#include "engine/base/Services.h"
#include "engine/base/maths/Random.h"
#include "world/track/TrackChunk.h"

namespace dashmere {
namespace {

struct SceneChunks {
    TrackChunkCollection::Chunks byWindow;
    TrackChunkCollection::Chunks headstart;
};

// Without the chunks of a scene that has been unloaded.
SceneChunks& LivingChunks() {
    SceneChunks& chunks = engine::Service<SceneChunks>();
    // Dead references must go before `AddToChunks` reads `zMinimum` through the ones that remain.
    std::erase(chunks.byWindow, nullptr);
    std::erase(chunks.headstart, nullptr);
    return chunks;
}

}  // namespace

void TrackChunkCollection::AddToChunks(TrackChunk& chunk) {
    Chunks& chunks = LivingChunks().byWindow;
    // Inserting before the first chunk that opens no earlier keeps the list sorted, which
    // `MoveForward` relies on.
    chunks.insert(std::ranges::find_if(chunks, [&](const auto& other) { return other->zMinimum >= chunk.zMinimum; }),
                  chunk);
}

void TrackChunkCollection::AddToHeadstartChunks(TrackChunk& chunk) {
    LivingChunks().headstart.emplace_back(chunk);
}

const TrackChunkCollection::Chunks& TrackChunkCollection::trackChunks() {
    return engine::Service<SceneChunks>().byWindow;
}

const TrackChunkCollection::Chunks& TrackChunkCollection::headstartTrackChunks() {
    return engine::Service<SceneChunks>().headstart;
}

void TrackChunkCollection::Initialize(double z) {
    activeTrackChunks.clear();
    lastAddedIndex = -1;
    const Chunks& chunks = trackChunks();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i]->zMinimum > z || z >= chunks[i]->zMaximum) continue;
        activeTrackChunks.push_back(chunks[i]);
        lastAddedIndex = static_cast<int>(i);
    }
    Recalculate();
}

void TrackChunkCollection::MoveForward(double z) {
    const int lastBefore = lastAddedIndex;
    // Resumes after the last chunk taken and stops at the first that opens later. It never looks
    // back, so z may only grow between calls; going back needs `Initialize`.
    for (const auto& chunk : std::span(trackChunks()).subspan(static_cast<std::size_t>(lastAddedIndex) + 1)) {
        if (chunk->zMinimum > z) break;
        activeTrackChunks.push_back(chunk);
        ++lastAddedIndex;
    }
    // This also removes a chunk added just above whose window opened and closed within one step.
    const auto dropped = std::erase_if(activeTrackChunks, [z](const auto& chunk) { return chunk->zMaximum < z; });
    if (dropped > 0 || lastAddedIndex != lastBefore) Recalculate();
}

// Probabilities of 1 and 3 give 0, 1, 1, 1, so the second chunk is drawn three times in four; a
// probability of 0 gives no ticket. The tickets are positions in `activeTrackChunks` and go stale
// whenever it changes.
void TrackChunkCollection::Recalculate() {
    randomSpace.clear();
    for (std::size_t i = 0; i < activeTrackChunks.size(); ++i) {
        for (int ticket = 0; ticket < activeTrackChunks[i]->probability; ++ticket) randomSpace.push_back(i);
    }
}

// Needs at least one ticket, so `CanDeliver` comes first.
engine::Ref<TrackChunk> TrackChunkCollection::GetRandomActive() const {
    return activeTrackChunks[engine::Random::Pick(randomSpace)];
}

}  // namespace dashmere
