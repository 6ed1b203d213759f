/*
 * Tests how a track is laid from weighted chunks, how those chunks wake their contents, and how
 * randomisers and obstacles behave when a chunk is laid again. A test first describes its chunks
 * as text, then has the fixture build one level from that text and restart the track. From there
 * it lays by distance and steps frames, because contents and hooks come up over several of them.
 * The track is reached through a shared instance, so helpers can lay again without being handed
 * it.
 */
#include "engine/scene/Scene.h"
#include "support/profile/ProfileTest.h"
#include "world/track/Track.h"
#include "world/track/TrackChunk.h"
#include "world/track/TrackObject.h"

namespace dashmere {
namespace {

using engine::Object;
using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

// The high minimum keeps these chunks out of the ordinary draws here, which stay far below
// 1000000.
constexpr const char* FLIGHT = "zMinimum: 1000000, zMaximumActive: true";
// Without weight a chunk is not drawn, so the landing and the tutorial come only when the track
// asks for them.
constexpr const char* NEVER_DRAWN = "probability: 0";

class TrackTest : public ProfileTest {
protected:
    // With the tutorial done, laying starts with ordinary chunks. A test that wants the tutorial
    // must undo this before it calls MakeTrack.
    TrackTest() { player().SetTutorialCompleted(true); }

    // Only collects text, so it has to come before MakeTrack, which builds the level from it. The
    // closing comma lets entries follow one another.
    void Add(const std::string& name, const std::string& fields, const std::string& children = "") {
        _chunks += name + ": {components: {TrackChunk: {" + fields + "}}, children: {" + children + "}},";
    }

    // The number after # keeps the keys apart. The laid chunks still read back under the plain
    // name, as the expected lists show.
    void AddMany(int count, const std::string& name, const std::string& fields) {
        for (int i = 0; i < count; ++i) Add(name + "#" + std::to_string(i), fields);
    }

    // Adds the two chunks that the Track component refers to by name, so each test should call it
    // once, after its own chunks.
    Track& MakeTrack() {
        Add("Landing", NEVER_DRAWN);
        Add("Tutorial", "probability: 0, zSize: 500, isTutorial: true, CheckPoints: [{Z: 300}, {Z: 100}]");
        _level = Build(
            "components: {Track: {trackLeft: L, trackRight: R, jetpackLandingChunk: Landing, tutorialTrackChunk: "
            "Tutorial}}\nchildren: {" +
            _chunks + "L: {position: [-20, 0, 0]}, R: {position: [20, 0, 0]}}");
        Track::Instance().Restart();
        return Track::Instance();
    }

    // A track of one chunk with these children, freshly laid.
    Object& LayOne(const std::string& children) {
        // At 1000 long, this chunk alone covers what is laid ahead from 0, and its children's z is
        // also their distance along the track.
        Add("Only", "zSize: 1000", children);
        MakeTrack().LayTrackChunks(0);
        return *_level->Find("Only");
    }

    void LayAgain() {
        Track::Instance().Restart();
        Track::Instance().LayTrackChunks(0);
    }

    static std::vector<std::string> Laid() {
        std::vector<std::string> names;
        for (const auto& chunk : Track::Instance().laidChunks()) names.push_back(chunk->name());
        return names;
    }

    static std::string ActiveChildren(const Object& parent) {
        // Names are joined in the order of the children, not in the order they were activated.
        std::string names;
        for (const auto& child : parent.children()) names += child->activeSelf() ? child->name() : "";
        return names;
    }

private:
    std::string _chunks;
    Ref<Object> _level;
};

TEST_F(TrackTest, LaysDistinctChunksAheadAndRecyclesThoseFarBehind) {
    // Ninety chunks of 40 reach 3600, beyond the 2070 asked for below and the 720 laid ahead of
    // it, so none is needed twice.
    AddMany(90, "Plain", "zSize: 40");
    Track& track = MakeTrack();
    track.LayTrackChunks(0);
    ASSERT_EQ(track.laidChunks().size(), 18u);
    float z = 0;
    // The exchange yields the old z and moves it on, so the chunks are held to 0, 40, 80 and so
    // forth without a gap.
    for (const auto& chunk : track.laidChunks()) EXPECT_EQ(chunk->object().position().z, std::exchange(z, z + 40));

    const Ref<TrackChunk> first = track.laidChunks().front();
    // The first chunk ends at 40. At 2040 that end is 2000 behind and the chunk stays; at 2070 it
    // is 2030 behind and the chunk goes.
    track.LayTrackChunks(2040);
    EXPECT_EQ(track.laidChunks().front(), first);
    track.LayTrackChunks(2070);
    EXPECT_EQ(track.laidChunks().front()->object().position().z, 40);
    EXPECT_EQ(track.GetPosition(track.GetTrackX(2), 5), engine::PreciseVec3(20, 0, 5));
}

TEST_F(TrackTest, DrawsByWeightAmongTheChunksWhoseWindowIsOpen) {
    Add("Common", "probability: 3, zMaximumActive: true, zMaximum: 100");
    Add("Rare", "probability: 1");
    Add("Late", "probability: 1000, zMinimum: 100");
    MakeTrack();
    TrackChunkCollection candidates;
    const auto shareOf = [&](const std::string& name) {
        int hits = 0;
        for (int i = 0; i < 4000; ++i) hits += candidates.GetRandomActive()->name() == name;
        return hits / 4000.0;
    };

    // At 0 only Common and Rare compete, with weights 3 and 1, so Common's share is 3 / 4. Over
    // 4000 draws the margin of 0.03 is more than four standard deviations.
    candidates.Initialize(0);
    EXPECT_NEAR(shareOf("Common"), 0.75, 0.03);
    EXPECT_EQ(shareOf("Late") + shareOf("Landing"), 0);
    // Both ends of a window are inclusive: at 100 Late has opened and Common is still in. Late
    // then holds 1000 of 1004 parts, and Common should still be hit about 12 times in 4000.
    candidates.MoveForward(100);
    EXPECT_GT(shareOf("Late"), 0.98);
    EXPECT_GT(shareOf("Common"), 0);
    candidates.MoveForward(101);
    EXPECT_EQ(shareOf("Common"), 0);
}

TEST_F(TrackTest, AFlightGetsFlightChunksAndThenTheLanding) {
    AddMany(4, "Plain", "zSize: 410");
    AddMany(6, "Flight", FLIGHT);
    Track& track = MakeTrack();
    track.LayTrackChunks(100);
    // The two plain chunks already reach 820, so flight chunks follow them and the landing closes
    // the flight. The length returned may exceed the 900 asked for.
    EXPECT_EQ(track.LayJetpackChunks(100, 900), 920);
    EXPECT_THAT(Laid(), ElementsAre("Plain", "Plain", "Flight", "Flight", "Flight", "Flight", "Flight", "Landing"));
}

TEST_F(TrackTest, RunningOutOfChunksIsReportedAndSurvived) {
    // Short may start at 0 and at 100, but the next start, 200, is past its maximum of 150 and
    // nothing else has weight.
    Add("Short", "zSize: 100, zMaximumActive: true, zMaximum: 150");
    Track& track = MakeTrack();
    track.LayTrackChunks(0);
    EXPECT_THAT(Laid(), ElementsAre("Short", "Short"));
    EXPECT_THAT(TakeErrors(), ElementsAre("infinite loop. not track chunks to select.", HasSubstr("No track chunk")));

    track.Restart();
    track.LayJetpackChunks(0, 5000);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Illegal TrackChunk"), HasSubstr("Illegal TrackChunk"),
                                          HasSubstr("Illegal TrackChunk"), HasSubstr("longer than all")));
}

TEST_F(TrackTest, ThePendingTutorialComesFirstAndKnowsItsCheckpoints) {
    player().SetTutorialCompleted(false);
    // The checkpoints are declared out of order, 300 before 100, yet the lookup must find the last
    // one at or before z, and 0 before the first.
    AddMany(3, "Plain", "zSize: 400");
    Track& track = MakeTrack();
    track.LayTrackChunks(0);
    EXPECT_THAT(Laid(), ElementsAre("Tutorial", "Plain"));
    EXPECT_TRUE(track.IsRunningOnTutorialTrack);
    EXPECT_EQ(track.GetLastCheckPoint(99), 0);
    EXPECT_EQ(track.GetLastCheckPoint(299), 100);
    EXPECT_EQ(track.GetLastCheckPoint(300), 300);
}

TEST_F(TrackTest, ContentsAppearFourAFrameSceneryFirstThenNearToFar) {
    // S is the farthest but its layer puts it in the first batch, along with D and C, the nearest.
    // A and B wait for the next frame.
    Object& chunk = LayOne(
        "A: {active: false, position: [0, 0, 50]}, B: {active: false, position: [0, 0, 40]},"
        "C: {active: false, position: [0, 0, 30]}, D: {active: false, position: [0, 0, 20]},"
        "S: {active: false, position: [0, 0, 300], layer: KeepOnHoverboard}");
    EXPECT_EQ(ActiveChildren(chunk), "CDS");
    Step();
    EXPECT_EQ(ActiveChildren(chunk), "ABCDS");
}

TEST_F(TrackTest, HooksAreRaisedOneAFrameAlongTheTrackForChosenObjectsOnly) {
    Object& chunk = LayOne(
        "Far: {position: [0, 0, 90], components: {TrackObject: }},"
        "Near: {position: [0, 0, 10], components: {TrackObject: }},"
        "Either: {position: [0, 0, 50], components: {Randomizer: }, children: {"
        "  Option#1: {components: {TrackObject: }}, Option#2: {components: {TrackObject: }}}}");
    std::vector<std::string> activated;
    // Hidden objects are included because either option may be the one switched off. Both read
    // back as Option, so the expected list holds whichever is drawn.
    for (const auto& hooks : chunk.GetComponentsInChildren<TrackObject>(engine::Inactive::Include)) {
        hooks->OnActivate.Add([&activated, hooks] { activated.push_back(hooks->name()); });
    }
    Step(2);
    EXPECT_THAT(activated, ElementsAre("Near", "Option"));
    Step(5);
    EXPECT_THAT(activated, ElementsAre("Near", "Option", "Far"));
}

TEST_F(TrackTest, RandomisersChooseAfreshWithinTheirRules) {
    const std::string held =
        "components: {RandomizerHold: {children: [a, b, c, d, e, f]}},"
        "children: {a: {}, b: {}, c: {}, d: {}, e: {}, f: {}}";
    Object& chunk =
        LayOne("Near: {" + held + "}, Far: {position: [0, 0, 2900], " + held +
               "},"
               "Offset: {components: {RandomizeOffset: {randomOffsets: {mid: false}}}},"
               "Mirrored: {components: {Mirror: }, children: {Side: {position: [20, 0, 0]}}},"
               "Plot: {components: {RendererActivator: }, children: {Builder: {components: {RandomizerBuild: {builds: "
               "[{prefab: Obstacles/Bush}, {prefab: Obstacles/Signal}, {prefab: Obstacles/Ramp}]}}}}}");

    std::set<std::string> districts, buildings;
    std::set<float> offsets, sides;
    // Sixty runs make a missed choice very unlikely: with six even choices, about one chance in
    // 10000. The sets are sorted, so the expected values are listed in ascending order.
    for (int run = 0; run < 60; ++run) {
        LayAgain();
        Step(8);
        // Two separate holders with the same list must agree within a run, even 2900 apart.
        EXPECT_EQ(ActiveChildren(*chunk.Find("Near")), ActiveChildren(*chunk.Find("Far")));
        districts.insert(ActiveChildren(*chunk.Find("Near")));
        buildings.insert(ActiveChildren(*chunk.Find("Plot/Builder")));
        offsets.insert(chunk.Find("Offset")->position().x);
        sides.insert(chunk.Find("Mirrored/Side")->position().x);
    }
    EXPECT_THAT(districts, ElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_THAT(buildings, ElementsAre("Bush", "Signal"));
    EXPECT_THAT(offsets, ElementsAre(-20, 20));
    EXPECT_THAT(sides, ElementsAre(-20, 20));
}

TEST_F(TrackTest, ClearedObstaclesComeBackWhenTheirChunkIsLaidAgain) {
    // A depth of 20 puts the near face of the obstacle at 509 on 499, inside the stretch that ends
    // at 250 + 250 = 500. The one at 510 only touches that end and stays.
    const std::string obstacle = "components: {SnapObject: , BoxCollider: {size: [17, 10, 20]}}";
    Object& chunk = LayOne("Group: {children: {Near: {position: [0, 5, 509], " + obstacle +
                           "}}},"
                           "Far: {position: [0, 5, 510], " +
                           obstacle +
                           "},"
                           "Kept: {position: [0, 5, 50], layer: KeepOnHoverboard, " +
                           obstacle + "}");
    Track::Instance().LayEmptyChunks(250, 250);
    // The second call meets an obstacle already moved to -1000. Laying again must still bring back
    // its first height, 5.
    Track::Instance().LayEmptyChunks(250, 250);
    EXPECT_EQ(chunk.Find("Group/Near")->position().y, -1000);
    EXPECT_EQ(chunk.Find("Far")->position().y, 5);
    EXPECT_EQ(chunk.Find("Kept")->position().y, 5);

    LayAgain();
    EXPECT_EQ(chunk.Find("Group/Near")->position().y, 5);
}

}  // namespace
}  // namespace dashmere
