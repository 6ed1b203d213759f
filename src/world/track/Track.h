#pragma once

#include "engine/scene/Component.h"
#include "world/track/TrackChunkCollection.h"

namespace dashmere {

// The endless track: it lays chunks ahead of the runner, lets go of those far behind, and knows where the lanes are.
class Track final : public engine::Component {
public:
    // A chunk's contents appear over several frames, so that laying one never costs a frame.
    static constexpr int ActiveTruePerFrame = 4;
    static constexpr int ActivatePerFrame = 1;

    static Track& Instance();
    static void Describe(engine::Fields<Track>& fields);

    // Track coordinates: x counts from the leftmost lane.
    float GetTrackX(int trackIndex) const;
    engine::PreciseVec3 GetPosition(float x, double z) const;

    void Restart();
    void LayTrackChunks(double characterZ);

    // Lays flight chunks for at least `flyLength`, then the landing chunk. Returns how far ahead that one starts.
    float LayJetpackChunks(double characterZ, float flyLength);

    // Clears the obstacles up to `removeDistance` ahead.
    void LayEmptyChunks(double characterZ, float removeDistance);

    void DeactivateTrackChunks();
    float GetLastCheckPoint(double characterZ) const;

    // In the order they were laid.
    const TrackChunkCollection::Chunks& laidChunks() const { return activeTrackChunks; }

    int numberOfTracks = 3;
    float cleanUpDistance = 2000;
    float trackAheadDistance = 700;

    // The tutorial is still to be played.
    bool tutorial = false;
    bool IsRunningOnTutorialTrack = false;

private:
    enum class ChunkKind { Ordinary, Flight };

    void OnCreate() override;

    void LayTracksUpTo(double characterZ, float aheadDistance, ChunkKind kind);
    void CleanupTrackChunks(double characterZ);
    engine::Ref<TrackChunk> BeginTutorial();
    engine::Ref<TrackChunk> DrawChunk() const;
    static engine::Ref<TrackChunk> GetJetPakChunk(int index);
    bool IsLaid(const engine::Ref<TrackChunk>& chunk) const;
    engine::Routine LayTrackChunkAsync(engine::Ref<TrackChunk> chunk);

    engine::Ref<engine::Object> trackLeft;
    engine::Ref<engine::Object> trackRight;
    engine::Ref<TrackChunk> jetpackLandingChunk;
    engine::Ref<TrackChunk> tutorialTrackChunk;

    TrackChunkCollection trackChunks;
    TrackChunkCollection::Chunks activeTrackChunks;
    float trackSpacing = 0;
    bool firstTrackChunk = true;

    // The end of the laid track.
    double trackChunkZ = 0;
};

}  // namespace dashmere
