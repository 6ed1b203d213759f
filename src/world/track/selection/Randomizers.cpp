/*
 * Varies the look and layout of chunks that are used again and again. The selectors choose one
 * option from a list, at random or by the distance along the track, and hand it to `Choose` with
 * the objects still to visit. The others act on their own object: they shift it to a lane, place a
 * building on it, retexture a train or mirror its children. The distance-based choice shares one
 * starting point, so that neighbouring objects agree.
 */
#include "world/track/selection/Randomizers.h"

#include <array>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/maths/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace dashmere {
namespace {

// The districts in the order that they follow one another.
constexpr std::array randomIndices{0, 1, 2, 3, 0, 4, 5, 1, 0, 2, 4, 1, 3, 2, 0, 5, 1, 0, 3, 1, 3};
constexpr int DISTRICT_COUNT = static_cast<int>(randomIndices.size());

constexpr float LANE_WIDTH = 20;
constexpr float SHARE_OF_FIRST_LOOK = 0.75f;

struct HeldChoice {
    int startIndex = 0;
};

// The upper bound is excluded, so the result is a valid index as long as there are options.
int AnyIndex(const Selector::Objects& options) {
    return engine::Random::Range(0, static_cast<int>(options.size()));
}

}  // namespace

ENGINE_COMPONENT(Randomizer);
ENGINE_COMPONENT(RandomizerTarget);
ENGINE_COMPONENT(RandomizerHold);
ENGINE_COMPONENT(RandomizeOffset);
ENGINE_COMPONENT(RandomizerBuild);
ENGINE_COMPONENT(RandomTrainStart);
ENGINE_COMPONENT(Mirror);

void Randomizer::PerformSelection(Objects& objectsToVisit) {
    // The direct children are the options, read afresh for each selection, whereas
    // `RandomizerTarget` draws from an authored list.
    const Objects options = object().children();
    Choose(options, AnyIndex(options), objectsToVisit);
}

void RandomizerTarget::Describe(engine::Fields<RandomizerTarget>& fields) {
    fields.Required("Targets", &RandomizerTarget::Targets);
}

void RandomizerTarget::PerformSelection(Objects& objectsToVisit) {
    Choose(Targets, AnyIndex(Targets), objectsToVisit);
}

void RandomizerHold::Initialize() {
    // Moves the whole sequence of districts for later selections; until the first call it begins
    // at 0.
    engine::Service<HeldChoice>().startIndex = engine::Random::Range(0, DISTRICT_COUNT);
}

void RandomizerHold::Describe(engine::Fields<RandomizerHold>& fields) {
    fields.Required("children", &RandomizerHold::children);
}

void RandomizerHold::PerformSelection(Objects& objectsToVisit) {
    // Rounding down keeps the stretch just before z = 0 apart from the one after it; cutting off
    // the fraction would merge them.
    const int stretch = static_cast<int>(std::floor(object().precisePosition().z / holdDistance));
    // Adding the count keeps the remainder from going negative for up to 21 stretches before zero.
    // At 2.5 hold distances with a `startIndex` of 4, (2 + 8 + 21) % 21 = 10, and entry 10 chooses
    // child 4. The entries run from 0 to 5, so `children` should hold six options in district
    // order.
    const int place = (stretch + 2 * engine::Service<HeldChoice>().startIndex + DISTRICT_COUNT) % DISTRICT_COUNT;
    Choose(children, randomIndices.at(static_cast<std::size_t>(place)), objectsToVisit);
}

void RandomizeOffset::RandomOffsets::Describe(engine::Fields<RandomOffsets>& fields) {
    fields.Optional("left", &RandomOffsets::left);
    fields.Optional("mid", &RandomOffsets::mid);
    fields.Optional("right", &RandomOffsets::right);
}

void RandomizeOffset::Describe(engine::Fields<RandomizeOffset>& fields) {
    fields.Optional("randomOffsets", &RandomizeOffset::randomOffsets);
}

// The x is set outright, not added to, so repeated calls do not drift. With left and right allowed
// it becomes -20 or 20; with nothing allowed it stays as it was.
void RandomizeOffset::ChooseRandomOffset() {
    std::vector<float> allowed;
    if (randomOffsets.left) allowed.push_back(-LANE_WIDTH);
    if (randomOffsets.mid) allowed.push_back(0);
    if (randomOffsets.right) allowed.push_back(LANE_WIDTH);
    if (!allowed.empty()) object().SetLocalX(engine::Random::Pick(allowed));
}

void RandomizerBuild::Describe(engine::Fields<RandomizerBuild>& fields) {
    fields.Required("builds", &RandomizerBuild::builds);
}

void RandomizerBuild::OnActivate() {
    // Of several buildings, the last is a spare that is never drawn.
    const int index = engine::Random::Range(0, static_cast<int>(builds.size()) - 1);
    engine::Log::Info("OnActivate:{}", index);
    if (builds.empty()) return;
    // A new copy for each activation, placed under this object and destroyed by `OnDeactivate`.
    _build = builds[static_cast<std::size_t>(index)]->Instantiate(object());
    _build->SetActive(true);
}

void RandomizerBuild::OnDeactivate() {
    if (const auto renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    // Deactivation can come without a building, for instance before the first activation.
    if (_build) _build->Destroy();
}

void RandomTrainStart::Describe(engine::Fields<RandomTrainStart>& fields) {
    fields.Required("textures", &RandomTrainStart::textures);
}

void RandomTrainStart::OnStart() {
    // The second look comes up about one time in four. The same index picks the material slot and
    // the texture, so both lists need two entries.
    const std::size_t look = engine::Random::Value() > SHARE_OF_FIRST_LOOK ? 1 : 0;
    const auto renderer = GetComponent<engine::MeshRenderer>();
    engine::Renderer::Materials materials = renderer->sharedMaterials();
    // The material is shared with other renderers, so it is copied before its texture changes;
    // otherwise they would all change with it.
    materials.at(look) = materials.at(look)->Copy();
    materials[look]->SetMainTexture(textures.at(look));
    renderer->SetSharedMaterials(std::move(materials));
}

void Mirror::OnCreate() {
    TrackBehaviour::OnCreate();
    children = object().children();
}

void Mirror::OnActivate() {
    // Half of the activations leave the children where they are.
    if (engine::Random::Range(0, 2) == 1) return;
    // Flips the present x, not the authored one: a child at 20 goes to -20, and the next flip
    // brings it back to 20.
    for (const auto& child : children) child->SetLocalX(-child->localPosition().x);
}

}  // namespace dashmere
