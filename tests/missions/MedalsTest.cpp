/*
 * Builds medals from their markup and judges them by the names of the meshes they show: the
 * medal's own mesh tells its metal, the meshes below it tell its stars. In the first test the
 * medal works out metal and stars from the player's mission sum when it is switched on; in the
 * second Setup is given them directly. Both read the result through MetalOf and StarsOf.
 */
#include "engine/render/meshes/Mesh.h"
#include "missions/trophies/Medals.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

class MedalsTest : public ProfileTest {
protected:
    static std::string MetalOf(const engine::Object& medal) {
        return medal.GetComponent<engine::MeshRenderer>()->mesh->name;
    }

    // The meshes of the stars under the medal, itself left out.
    static std::vector<std::string> StarsOf(const engine::Object& medal, engine::Inactive inactive) {
        std::vector<std::string> stars;
        for (const auto& renderer : medal.GetComponentsInChildren<engine::MeshRenderer>(inactive)) {
            if (&renderer->object() != &medal) stars.push_back(renderer->mesh->name);
        }
        return stars;
    }
};

// Four finished sets make a rank; the set being played does not count.
TEST_F(MedalsTest, ThePlayersRankGivesTheMedalItsStarsAndItsMetal) {
    struct Case {
        int missionCompletedSum;
        int stars;
        const char* metal;
    };
    // Six ranks share a metal. A sum of 25 means 24 finished sets, so rank 6 and a full Bronze; 29
    // means 28 finished, rank 7, the first Silver star. At 73 the 18th rank is reached, and 500
    // gives no more than that.
    const Case cases[] = {
        {4, 0, nullptr}, {5, 1, "Bronze"}, {25, 6, "Bronze"}, {29, 1, "Silver"},
        {56, 1, "Gold"}, {73, 6, "Gold"},  {500, 6, "Gold"},
    };
    for (const auto& [sum, stars, metal] : cases) {
        SCOPED_TRACE(sum);
        player().SetMissionCompletedSum(sum);
        const auto medal = Build("{use: Trophies/Medal}");
        medal->SetActive(true);
        Step();
        // This must come before MetalOf, which would dereference a medal that is gone.
        if (!metal) {
            EXPECT_FALSE(medal) << "a player without a rank has no medal";
            continue;
        }
        EXPECT_EQ(MetalOf(*medal), metal);
        EXPECT_THAT(StarsOf(*medal, engine::Inactive::Skip),
                    testing::AllOf(testing::SizeIs(stars), testing::Each(std::string(metal) + "Star")));

        // Shown again, it makes its stars afresh rather than adding to them.
        medal->SetActive(false);
        medal->SetActive(true);
        Step();
        // Inactive stars are counted here, so old ones that were merely hidden would show up as a
        // surplus.
        EXPECT_THAT(StarsOf(*medal, engine::Inactive::Include), testing::SizeIs(stars));
        medal->Destroy();
        Step();
    }
}

TEST_F(MedalsTest, AFixedMedalShowsOnlyTheGroupOfItsNumberOfStars) {
    const auto medal = Build("{use: Developer/Medal}");
    const auto setup = medal->GetComponent<TrophyMedal>();
    // The cases share one medal, so each Setup must also hide the group of the case before.
    // Neither 0 nor 6 stars has a group, which leaves the medal bare.
    const std::pair<int, std::size_t> cases[] = {{3, 3}, {5, 5}, {0, 0}, {6, 0}};
    for (const auto& [stars, shown] : cases) {
        SCOPED_TRACE(stars);
        setup->Setup(stars, MetalType::GOLD, MetalType::SILVER);
        EXPECT_EQ(MetalOf(*medal), "Gold");
        EXPECT_THAT(StarsOf(*medal, engine::Inactive::Skip),
                    testing::AllOf(testing::SizeIs(shown), testing::Each("SilverStar")));
    }
}

}  // namespace
}  // namespace dashmere
