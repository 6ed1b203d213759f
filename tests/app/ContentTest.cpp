#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Atlas.h"
#include "profile/catalogues/Characters.h"
#include "profile/catalogues/Hoverboards.h"
#include "profile/catalogues/Upgrades.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using ContentTest = engine::EngineTest;

// Reading a prefab checks its components, references, models, clips, sprites and sounds. The scenes are read by every
// test that plays; these are the prefabs that are read only when the player gets to them.
TEST_F(ContentTest, EveryPrefabThatIsLoadedOnDemandIsWhole) {
    for (const std::string folder : {"Screens", "Popups", "DynamicLoad"}) {
        const std::vector<std::string> names = engine::Content::Instance().List("content/prefabs/" + folder, ".yaml");
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names)
            EXPECT_NO_THROW(engine::Prefabs::Load(fmt::format("{}/{}", folder, name)));
    }
    EXPECT_NO_THROW(engine::Prefabs::Load("Shop/Header"));
}

TEST_F(ContentTest, EverySpriteThatACatalogueNamesIsInTheAtlas) {
    std::vector<std::string> names;
    for (const auto& [type, row] : Characters::characterData) names.push_back(row.tokenSprite2dName);
    for (const auto& [type, row] : Hoverboards::boardData) names.push_back(row.tokenSprite2dName);
    for (const auto& [type, row] : Upgrades::upgrades) names.push_back(row.iconName);
    std::erase(names, "");
    for (const std::string& name : names) EXPECT_TRUE(engine::Atlas::Default()->Find(name)) << name;
}

}  // namespace
}  // namespace dashmere
