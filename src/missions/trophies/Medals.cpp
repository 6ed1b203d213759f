/*
 * Dresses medals and their stars in a metal by picking meshes from lists indexed by the metal's
 * number. One medal switches on a ready-made group of stars. The player's own works out a rank
 * from the profile when enabled, places its stars to match and removes them when disabled; without
 * a rank it destroys itself. The stand is handed a new copy of that medal whenever it is enabled.
 */
#include "missions/trophies/Medals.h"

#include <algorithm>

#include "profile/PlayerInfo.h"

namespace dashmere {
namespace {

using namespace engine;

constexpr float STAR_Z = -0.310811f;
constexpr float STAR_SCALE = 0.7f;

// For one star, two stars and so on.
const std::vector<Vec2> STAR_LAYOUTS[TrophyMedalSmart::MAX_NUMBERS_OF_STARS] = {
    {{0, 1.137436f}},
    {{0, 2.227913f}, {0, 0.1491928f}},
    {{0, 2.464571f}, {1.103336f, 0.5071144f}, {-1.103336f, 0.5071144f}},
    {{0, 2.6f}, {0, -0.1717745f}, {-1.4f, 1.246856f}, {1.4f, 1.246856f}},
    {{0.85f, 0.05f}, {1.35f, 1.7f}, {0, 2.7f}, {-1.35f, 1.7f}, {-0.85f, 0.05f}},
    {{0.85f, 0.05f}, {1.35f, 1.7f}, {0, 2.7f}, {-1.35f, 1.7f}, {-0.85f, 0.05f}, {0, 1.137436f}},
};

}  // namespace

ENGINE_COMPONENT(TrophyMedal);
ENGINE_COMPONENT(TrophyMedalSmart);
ENGINE_COMPONENT(UITrophies);

void Medal::Describe(Fields<Medal>& fields) {
    fields.Required("medal", &Medal::medal);
    fields.Required("medalMeshes", &Medal::medalMeshes);
    fields.Required("starMeshes", &Medal::starMeshes);
}

void Medal::SetMetal(MetalType metal) const {
    medal->mesh = medalMeshes.at(static_cast<std::size_t>(metal));
}

void Medal::SetStarMetal(const Object& stars, MetalType metal) const {
    for (const auto& star : stars.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        star->mesh = starMeshes.at(static_cast<std::size_t>(metal));
}

void TrophyMedal::Describe(Fields<TrophyMedal>& fields) {
    fields.Inherit<Medal>();
    fields.Required("starConstellationRoots", &TrophyMedal::starConstellationRoots);
}

void TrophyMedal::Setup(int numberOfStars, MetalType medalMetalType, MetalType starMetalType) {
    SetMetal(medalMetalType);
    for (int count = 1; const auto& constellation : starConstellationRoots) {
        // The count starts at 1, so a numberOfStars of 3 shows the third group alone. A number
        // that matches no group hides them all.
        constellation->SetActive(count++ == numberOfStars);
        if (constellation->activeSelf()) SetStarMetal(*constellation, starMetalType);
    }
}

void TrophyMedalSmart::Describe(Fields<TrophyMedalSmart>& fields) {
    fields.Inherit<Medal>();
    fields.Required("starPrefab", &TrophyMedalSmart::starPrefab);
}

int TrophyMedalSmart::PlayerRank() {
    // The profile's sum counts the set that is being played too.
    const int finishedSets = std::max(PlayerInfo::Instance().missionCompletedSum(), 1) - 1;
    // Whole division holds the rank back until four sets are finished: a sum of 4 gives 3 / 4 = 0
    // and so -1, a sum of 5 gives 4 / 4 = 1 and so rank 0.
    return std::min(NO_RANK + finishedSets / MISSION_SETS_PER_RANK, HIGHEST_RANK);
}

void TrophyMedalSmart::OnEnable() {
    const int rank = PlayerRank();
    // Must leave before the star layout is chosen: -1 % 6 is -1, an index in front of the first
    // layout.
    if (rank == NO_RANK) return object().Destroy();

    // Rank 7 gives 7 / 6 = 1, silver, and 7 % 6 = 1, the layout of two stars. Rank 17 is gold with
    // six.
    const auto metal = static_cast<MetalType>(rank / MAX_NUMBERS_OF_STARS);
    SetMetal(metal);
    for (const Vec2 place : STAR_LAYOUTS[rank % MAX_NUMBERS_OF_STARS]) {
        Object& star = *stars.emplace_back(starPrefab->Instantiate(medal->object()));
        star.SetLocalPosition({place, STAR_Z});
        star.SetLocalScale(Vec3(STAR_SCALE));
        star.SetLayer(object().layer());
        SetStarMetal(star, metal);
    }
}

void TrophyMedalSmart::OnDisable() {
    // Empties the list in the same step, so that the next enabling does not add to references of
    // destroyed stars.
    for (const auto& star : std::exchange(stars, {})) {
        if (star) star->Destroy();
    }
}

void UITrophies::Describe(Fields<UITrophies>& fields) {
    fields.Optional("trophyMedalSmartPrefab", &UITrophies::trophyMedalSmartPrefab);
    fields.Required("stand", &UITrophies::stand);
}

void UITrophies::OnEnable() {
    if (trophyMedalSmartPrefab) stand->SetModel(trophyMedalSmartPrefab->Instantiate());
}

}  // namespace dashmere
