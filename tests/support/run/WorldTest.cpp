/*
 * Builds a small scene from YAML text and steps the real game through it, with spies standing in
 * for the screens and the mission progress. The constructor provides the spies and prepares the
 * player; the scene itself is built on the first StartRun, and later runs reuse it. The spies
 * write straight into the fixture's own messages and reports, so tests read results there without
 * asking the game.
 */
#include "support/run/WorldTest.h"

#include <algorithm>

#include "core/RunScreens.h"
#include "core/character/Running.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "profile/ports/MissionProgress.h"
#include "world/coins/Coin.h"
#include "world/track/TrackObject.h"

namespace dashmere {
namespace {

constexpr const char* SCENE = R"(
children:
  Game: {use: Run/Game}
  Character: {use: Run/Character}
  Guard: {use: Run/Guard}
  CameraMount: {use: Run/Camera}
  Managers:
    use: World/Managers
    # The game leaves it out, and the tests keep it.
    children: {PogoStick: {components: {PogoStick: {mysteryBoxPrefab: {prefab: Pickups/MysteryBox}}}}}
  Sky: {use: Track/Sky}
  Level:
    components:
      Track: {trackLeft: Left, trackRight: Right, jetpackLandingChunk: Landing}
    children:
      Left: {position: [-20, 0, 0]}
      Right: {position: [20, 0, 0]}
)";

// The six spaces put the chunk beside Left and Right under Level's children, so this text must
// directly follow SCENE. The ground's top lies at height 0, and its length of 1040 reaches 20 past
// each end of the 1000 long chunk, which leaves no gap at the joins.
std::string BareChunk(const std::string& name, const std::string& fields) {
    return "      " + name + ": {use: Track/Ground, with: {center: [0, -10, 500], size: [200, 20, 1040]}," +
           " components: {TrackChunk: {zSize: 1000, " + fields + "}}}\n";
}

class ScreenSpy final : public RunScreens {
public:
    explicit ScreenSpy(std::vector<std::string>& messages) : _messages(messages) {}

    bool IsSaveMePopupEnabled() override { return true; }
    void ShowMessage(const std::string& text, bool) override { _messages.push_back(text); }
    void QueueMessage(const std::string& text) override { _messages.push_back(text); }

private:
    std::vector<std::string>& _messages;
};

class MissionSpy final : public MissionProgress {
public:
    explicit MissionSpy(std::map<MissionTarget, int>& reports) : _reports(reports) {}

    // Reports add up per target, from 0: magnitudes of 3 and then 4 leave 7.
    void PlayerDidThis(MissionTarget target, int magnitude) override { _reports[target] += magnitude; }

private:
    std::map<MissionTarget, int>& _reports;
};

}  // namespace

WorldTest::WorldTest() {
    engine::ProvideNew<RunScreens, ScreenSpy>(messages);
    engine::ProvideNew<MissionProgress, MissionSpy>(reports);
    player().SetTutorialCompleted(true);
    player().InitCurrentMissionSet(0, 3, true);
}

void WorldTest::Load() {
    std::string scene = SCENE + BareChunk("Landing", "probability: 0");
    // The numbers keep the keys distinct within the one YAML mapping.
    for (int i = 0; i < 8; ++i) scene += BareChunk("Plain#" + std::to_string(i), "probability: 1");
    for (int i = 0; i < 16; ++i) {
        scene += BareChunk("Flight#" + std::to_string(i), "zMinimum: 1000000, zMaximumActive: true");
    }
    Build(scene);
    Step(3);
}

void WorldTest::StartRun() {
    if (!engine::SceneInstance<Game>()) Load();
    game().StartNewRun(false);
    // The order matters: the stumble window is waited out only once the runner is really running.
    RunUntil([] { return game().characterState == game().running; });
    RunUntil([] { return !runner().isStumbling; });
    Run(0.5);
}

void WorldTest::QuitToMenu() {
    game().StartTopMenu();
    Step(2);
}

double WorldTest::RunUntil(const std::function<bool()>& condition) {
    double seconds = 0;
    // The condition is tested before the first step, so one that already holds gives 0 and leaves
    // the game untouched.
    for (; !condition(); seconds += FRAME_SECONDS) {
        if (seconds > 60) throw std::runtime_error("What the test waits for never happens.");
        Step();
    }
    return seconds;
}

engine::Ref<engine::Object> WorldTest::PlaceAhead(const std::string& yaml, float distance, engine::Vec3 offset) {
    engine::Ref<Object> object = Build(yaml, "Placed");
    object->SetPosition(engine::Vec3(0, 0, runner().z + distance) + offset);
    // Activated only after the move, so that the hooks find the object at its final place.
    for (const auto& hooks : object->GetComponentsInChildren<TrackObject>()) hooks->Activate();
    return object;
}

void WorldTest::Collect(const std::string& pickup) {
    const engine::Vec3 position = runner().object().position();
    // Takes the runner's own x and y, so it also works in a side lane or in the air. The z stays 0
    // because PlaceAhead adds the runner's z itself.
    PlaceAhead("use: Pickups/" + pickup, 4, {position.x, position.y, 0});
    Step(2);
}

int WorldTest::CoinsShown() {
    return static_cast<int>(std::ranges::count_if(engine::Scene::FindAll<Coin>(), [](const engine::Ref<Coin>& coin) {
        return coin->PivotTransform().GetComponent<engine::MeshRenderer>()->enabled();
    }));
}

}  // namespace dashmere
