/*
 * Lays chunks end to end ahead of the runner and retires those far behind. trackChunkZ is where
 * the next chunk begins, and activeTrackChunks lists the ones laid. Ordinary running and jetpack
 * flights share LayTracksUpTo, which picks chunks and starts a routine for each that places it and
 * then fills it over several frames. Restart undoes all this and must run its steps in order.
 */
#include "world/track/Track.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "profile/PlayerInfo.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/track/TrackChunk.h"
#include "world/track/TrackObject.h"
#include "world/track/selection/Randomizers.h"
#include "world/track/selection/SelectionPass.h"

namespace dashmere {
namespace {

constexpr double PARKED_Y = -1000;
constexpr int MOST_REDRAWS = 1000;

// Moves chunks far below the track by height alone; laying one later sets its whole position and
// so brings it back up.
void Park(const TrackChunkCollection::Chunks& chunks) {
    for (const auto& chunk : chunks) {
        const engine::PreciseVec3 position = chunk->object().precisePosition();
        chunk->object().SetPrecisePosition({position.x, PARKED_Y, position.z});
    }
}

void ReportAllLaid(const TrackChunkCollection::Chunks& laid) {
    std::string names;
    for (const auto& chunk : laid) names += (names.empty() ? "" : ", ") + chunk->name();
    engine::Log::Info("active track chunks");
    engine::Log::Info("active: " + names);
    engine::Log::Error("infinite loop. not track chunks to select.");
}

}  // namespace

ENGINE_COMPONENT(Track);

Track& Track::Instance() {
    return *engine::SceneInstance<Track>();
}

void Track::Describe(engine::Fields<Track>& fields) {
    fields.Required("trackLeft", &Track::trackLeft);
    fields.Required("trackRight", &Track::trackRight);
    fields.Optional("numberOfTracks", &Track::numberOfTracks);
    fields.Optional("cleanUpDistance", &Track::cleanUpDistance);
    fields.Optional("trackAheadDistance", &Track::trackAheadDistance);
    fields.Optional("jetpackLandingChunk", &Track::jetpackLandingChunk);
    fields.Optional("tutorialTrackChunk", &Track::tutorialTrackChunk);
}

void Track::OnCreate() {
    // Tracks are evenly spaced, with one gap fewer than tracks: three tracks over a width of 40
    // lie 20 apart, and GetTrackX(2) gives 40. At least two tracks are needed.
    trackSpacing =
        glm::distance(trackLeft->position(), trackRight->position()) / static_cast<float>(numberOfTracks - 1);
    tutorial = !PlayerInfo::Instance().tutorialCompleted();
}

float Track::GetTrackX(int trackIndex) const {
    return trackSpacing * static_cast<float>(trackIndex);
}

// Both x and z count from the left track's position, and the height is that track's own.
engine::PreciseVec3 Track::GetPosition(float x, double z) const {
    return trackLeft->precisePosition() + engine::PreciseVec3(x, 0, z);
}

void Track::Restart() {
    // Before the chunks are moved: what stands on them is found by its position.
    DeactivateTrackChunks();
    activeTrackChunks.clear();

    RandomizerHold::Initialize();
    Park(TrackChunkCollection::trackChunks());
    Park(TrackChunkCollection::headstartTrackChunks());
    trackChunkZ = 0;
    trackChunks.Initialize(0);
    firstTrackChunk = true;
}

void Track::LayTrackChunks(double characterZ) {
    LayTracksUpTo(characterZ, trackAheadDistance, ChunkKind::Ordinary);
}

float Track::LayJetpackChunks(double characterZ, float flyLength) {
    LayTracksUpTo(characterZ, flyLength, ChunkKind::Flight);
    // Read before the landing chunk is started, since laying it moves trackChunkZ to its far end.
    // The flight may come out longer than asked: from z 1000 with a flyLength of 600 and a track
    // ending at 1200, chunks of 250 reach 1700, and 700 is returned.
    const double landingZ = trackChunkZ;
    Start(LayTrackChunkAsync(jetpackLandingChunk));
    return static_cast<float>(landingZ - characterZ);
}

void Track::LayTracksUpTo(double characterZ, float aheadDistance, ChunkKind kind) {
    const double targetZ = characterZ + aheadDistance;
    // Cleanup is skipped too while the track reaches far enough, so old chunks go just when new
    // ones are due.
    if (!trackChunks.CanDeliver() || trackChunkZ >= targetZ) return;

    CleanupTrackChunks(characterZ);
    int flightIndex = 0;
    while (trackChunkZ < targetZ) {
        trackChunks.MoveForward(trackChunkZ);
        // The tutorial comes before either kind, as the first chunk after a restart.
        const engine::Ref<TrackChunk> chunk = firstTrackChunk && tutorial ? BeginTutorial()
                                              : kind == ChunkKind::Flight ? GetJetPakChunk(flightIndex++)
                                                                          : DrawChunk();
        if (!chunk) return;
        // The loop advances because the routine adds the chunk's length to trackChunkZ before its
        // first wait.
        Start(LayTrackChunkAsync(chunk));
    }
}

void Track::CleanupTrackChunks(double characterZ) {
    std::erase_if(activeTrackChunks, [&](const engine::Ref<TrackChunk>& chunk) {
        // Measures from the chunk's far end: one at z 900 with length 200 goes once the runner is
        // more than cleanUpDistance past 1100.
        const bool isFarBehind = chunk->object().precisePosition().z + chunk->zSize < characterZ - cleanUpDistance;
        // A tutorial chunk leaves the list without being deactivated.
        if (isFarBehind && !chunk->isTutorial) chunk->Deactivate();
        return isFarBehind;
    });
}

engine::Ref<TrackChunk> Track::BeginTutorial() {
    // Restart sets this again, and tutorial is read once in OnCreate, so a restart begins with the
    // tutorial chunk again.
    firstTrackChunk = false;
    if (!tutorialTrackChunk->CheckPoints.empty()) IsRunningOnTutorialTrack = true;
    if (const engine::Ref<Hoverboard> hoverboard = engine::SceneInstance<Hoverboard>()) hoverboard->isAllowed = false;
    return tutorialTrackChunk;
}

engine::Ref<TrackChunk> Track::DrawChunk() const {
    if (!trackChunks.CanDeliver()) {
        engine::Log::Error("No track chunk can be laid at z {}.", trackChunkZ);
        return nullptr;
    }
    engine::Ref<TrackChunk> chunk = trackChunks.GetRandomActive();
    // A chunk is one object and can stand in one place, so those already laid are drawn again.
    // After 1000 redraws the error is logged and the laid chunk is used anyway, which moves it
    // forward from where it stood.
    for (int redraws = 0; IsLaid(chunk); ++redraws) {
        if (redraws == MOST_REDRAWS) {
            ReportAllLaid(activeTrackChunks);
            break;
        }
        chunk = trackChunks.GetRandomActive();
    }
    return chunk;
}

engine::Ref<TrackChunk> Track::GetJetPakChunk(int index) {
    const TrackChunkCollection::Chunks& chunks = TrackChunkCollection::trackChunks();
    if (index >= std::ssize(chunks)) {
        engine::Log::Error("The flight is longer than all {} track chunks together.", chunks.size());
        return nullptr;
    }
    // Counts from the end of the list, so index 0 is the last chunk. Each flight starts again at 0
    // and takes the same chunks in the same order. One not meant for flight is reported but still
    // used.
    const engine::Ref<TrackChunk>& chunk = chunks.rbegin()[index];
    if (!chunk->isForFlight()) {
        engine::Log::Error("Illegal TrackChunk used in jetpack mode. Index={} Name : {} zmax : {} zmin : {}", index,
                           chunk->name(), chunk->zMaximum, chunk->zMinimum);
    }
    return chunk;
}

bool Track::IsLaid(const engine::Ref<TrackChunk>& chunk) const {
    return std::ranges::find(activeTrackChunks, chunk) != activeTrackChunks.end();
}

// Takes the reference by value, because the routine outlives the call and must hold its own.
// Everything up to the first co_await is the bookkeeping that the next chunk's place depends on.
engine::Routine Track::LayTrackChunkAsync(engine::Ref<TrackChunk> chunk) {
    // A flight soon after another takes chunks that still hold their coins.
    if (IsLaid(chunk)) chunk->Deactivate();

    chunk->object().SetPrecisePosition({0, 0, trackChunkZ});
    trackChunkZ += chunk->zSize;
    activeTrackChunks.push_back(chunk);
    chunk->RestoreHiddenObstacles();

    const engine::Ref<engine::Object> root = chunk->object();
    // Selection has to finish first, as it settles which objects are active and the loop below
    // skips the rest.
    co_await PerformRecursiveSelection(root, ActiveTruePerFrame);

    const std::vector<engine::Ref<TrackObject>> objects = chunk->SortedObjects();
    int activated = 0;
    for (const engine::Ref<TrackObject>& entry : objects) {
        if (!entry->object().activeInHierarchy()) continue;
        entry->Activate();
        // Spreads the work over frames: after every ActivatePerFrame activated objects it waits
        // for the next one. Skipped objects do not count.
        if (++activated % ActivatePerFrame == 0) co_await engine::NextFrame();
    }
}

// Lays nothing new; it hands each laid chunk the same limit, removeDistance ahead of the runner.
void Track::LayEmptyChunks(double characterZ, float removeDistance) {
    for (const auto& chunk : activeTrackChunks) chunk->DeactivateObstacles(characterZ + removeDistance);
}

void Track::DeactivateTrackChunks() {
    // Routines stop first, or one still filling a chunk would go on activating objects after the
    // chunk was deactivated.
    StopAllRoutines();
    for (const auto& chunk : activeTrackChunks) chunk->Deactivate();
}

float Track::GetLastCheckPoint(double characterZ) const {
    // Both tests are needed, because the flag can still be set after the tutorial chunk has been
    // cleaned up. Otherwise the answer is 0.
    if (IsRunningOnTutorialTrack && IsLaid(tutorialTrackChunk))
        return tutorialTrackChunk->GetLastCheckPoint(characterZ);
    engine::Log::Info("No checkpoints in track");
    return 0;
}

}  // namespace dashmere
