#pragma once

#include <memory>
#include <vector>

#include "engine/render/meshes/MeshRenderer.h"
#include "missions/PopupModel.h"

namespace dashmere {

ENGINE_ENUM(MetalType, BRONZE, SILVER, GOLD);

// A medal and its stars, in any of the metals.
class Medal : public engine::Component {
public:
    static void Describe(engine::Fields<Medal>& fields);

protected:
    void SetMetal(MetalType metal) const;
    void SetStarMetal(const engine::Object& stars, MetalType metal) const;

    engine::Ref<engine::MeshRenderer> medal;

private:
    // One for each metal.
    std::vector<std::shared_ptr<engine::Mesh>> medalMeshes;
    std::vector<std::shared_ptr<engine::Mesh>> starMeshes;
};

// A medal whose groups of one star, two stars and so on are laid out in its prefab.
class TrophyMedal final : public Medal {
public:
    static void Describe(engine::Fields<TrophyMedal>& fields);

    void Setup(int numberOfStars, MetalType medalMetalType, MetalType starMetalType);

private:
    std::vector<engine::Ref<engine::Object>> starConstellationRoots;
};

// The player's own medal. It gains a star with every rank, and a better metal after the sixth.
class TrophyMedalSmart final : public Medal {
public:
    static constexpr int MAX_NUMBERS_OF_STARS = 6;
    static constexpr int NO_RANK = -1;
    static constexpr int HIGHEST_RANK = 17;
    static constexpr int MISSION_SETS_PER_RANK = 4;

    static void Describe(engine::Fields<TrophyMedalSmart>& fields);

    static int PlayerRank();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Object> starPrefab;
    std::vector<engine::Ref<engine::Object>> stars;
};

// Shows the player's medal on a stand, made afresh each time.
class UITrophies final : public engine::Component {
public:
    static void Describe(engine::Fields<UITrophies>& fields);

private:
    void OnEnable() override;

    engine::Ref<engine::Object> trophyMedalSmartPrefab;
    engine::Ref<PopupModel> stand;
};

}  // namespace dashmere
