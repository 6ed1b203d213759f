#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace dashmere {

class TrackChunk;

// The chunks that may be drawn next: those whose window holds the end of the track.
class TrackChunkCollection {
public:
    using Chunks = std::vector<engine::Ref<TrackChunk>>;

    static void AddToChunks(TrackChunk& chunk);
    static void AddToHeadstartChunks(TrackChunk& chunk);

    // Every chunk of the scene but the head starts', by `zMinimum`: the flight chunks come last.
    static const Chunks& trackChunks();
    static const Chunks& headstartTrackChunks();

    void Initialize(double z);
    void MoveForward(double z);

    bool CanDeliver() const { return !randomSpace.empty(); }
    engine::Ref<TrackChunk> GetRandomActive() const;

private:
    void Recalculate();

    Chunks activeTrackChunks;
    int lastAddedIndex = -1;

    // Each candidate's index, as many times as its probability.
    std::vector<std::size_t> randomSpace;
};

}  // namespace dashmere
