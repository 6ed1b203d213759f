/*
 * Builds the real preview menu and the runner's model, then checks the character and hoverboard
 * previews that the two factories hand out by name. The constructor builds the factories first,
 * then passes the runner's own customization to the character factory, and only then do the tests
 * ask for previews. Character previews stand alone, while a swapped hoverboard goes straight into
 * the runner's hierarchy and plays on the runner's animation. Unknown names give empty references
 * and logged errors, not exceptions.
 */
#include "common/Layers.h"
#include "engine/render/materials/Texture.h"
#include "presentation/runner/CharacterModel.h"
#include "profile/catalogues/Characters.h"
#include "profile/catalogues/Hoverboards.h"
#include "support/engine/EngineTest.h"
#include "ui/models/CharacterModelPreview.h"
#include "ui/models/CharacterModelPreviewFactory.h"
#include "ui/models/HoverboardModelPreviewFactory.h"

namespace dashmere {
namespace {

using namespace engine;
using testing::AllOf;
using testing::Each;
using testing::SizeIs;

class PreviewFactoriesTest : public EngineTest {
protected:
    PreviewFactoriesTest() {
        Build("use: Menus/PreviewFactories");
        runner = Build("use: Runner/Model", "Runner")->GetComponent<CharacterModel>();
        characters().SetCharacterCustomization(*runner->GetComponent<CharacterCustomization>());
    }

    static CharacterModelPreviewFactory& characters() { return CharacterModelPreviewFactory::Instance(); }
    static HoverboardModelPreviewFactory& boards() { return HoverboardModelPreviewFactory::Instance(); }

    static SkinnedMeshRenderer& Skin(const Ref<Object>& preview, std::string_view name) {
        return *preview->Find(name)->GetComponent<SkinnedMeshRenderer>();
    }

    Ref<CharacterModel> runner;
};

TEST_F(PreviewFactoriesTest, EverythingInTheCataloguesHasAPreview) {
    for (const auto& [type, row] : Characters::characterData) {
        // A character is found both by the name of its type and by the model name in its row, so
        // both keys must keep working.
        EXPECT_TRUE(characters().GetCharacterModelPreview(NameOf(type), 0));
        EXPECT_TRUE(characters().GetCharacterModelPreview(row.modelName, 0));
    }
    for (const auto& [type, row] : Hoverboards::boardData) {
        EXPECT_EQ(boards().GetHoverboardModelPreview(row.boardModelName)->childCount(), 1);
    }
}

TEST_F(PreviewFactoriesTest, AnOutfitChangesTheColoursAndOnePiece) {
    const Ref<Object> plain = characters().GetCharacterModelPreview("runner01", 0);
    const Ref<Object> dressed = characters().GetCharacterModelPreview("runner01", 2);
    const auto texture = Skin(dressed, "renderer").sharedMaterial()->mainTexture();

    EXPECT_NE(texture, Skin(plain, "renderer").sharedMaterial()->mainTexture());
    // The body and the extra piece share one outfit texture, so a change of outfit has to reach
    // both renderers.
    EXPECT_EQ(texture, Skin(dressed, "CustomMesh").sharedMaterial()->mainTexture());
    EXPECT_TRUE(Skin(dressed, "CustomMesh").enabled());
    EXPECT_NE(Skin(dressed, "CustomMesh").mesh, Skin(plain, "CustomMesh").mesh);

    // An outfit number that the character lacks, here 7, gives the same piece as outfit 0.
    const Ref<Object> unknownOutfit = characters().GetCharacterModelPreview("runner01", 7);
    EXPECT_EQ(Skin(unknownOutfit, "CustomMesh").mesh, Skin(plain, "CustomMesh").mesh);
    EXPECT_FALSE(Skin(characters().GetCharacterModelPreview("runner04", 0), "CustomMesh").enabled());
}

TEST_F(PreviewFactoriesTest, APreviewHoldsItsPoseUnderASeparateHeadTurn) {
    const Ref<Object> preview = characters().GetCharacterModelPreview("runner01", 0);
    const Ref<Object> head = preview->Find("Root/Figure/Hips/jLowerSpine/Chest/Head");
    const Quat turned = head->localRotation();
    Run(1);
    // A quaternion and its negative are the same turn, so the absolute dot product is compared: 1
    // means an equal pose. The limit of 0.999 further down stands for a turn of about 5 degrees.
    EXPECT_NEAR(std::abs(glm::dot(head->localRotation(), turned)), 1, 1e-5);

    // With this state off the head leaves its pose, which shows that the state was what held it
    // there.
    preview->GetComponent<Animation>()->State("headClip")->enabled = false;
    Step();
    EXPECT_LT(std::abs(glm::dot(head->localRotation(), turned)), 0.999);
}

TEST_F(PreviewFactoriesTest, OnlyTheShownCharactersEyesAnimate) {
    const Ref<Object> preview = characters().GetCharacterModelPreview("runner02", 0);
    const auto face = preview->GetComponent<CharacterModelPreview>();
    // The name must match the character that the preview was made for; another name yields no
    // eyelids.
    EXPECT_FALSE(face->AnimateEyes("runner03", preview, FORWARD));

    const Ref<Renderer> lids = face->AnimateEyes("runner02", preview, {0, 9, 50});
    ASSERT_TRUE(lids);
    face->ToggleEyesVisibility(false);
    EXPECT_FALSE(lids->object().activeInHierarchy());
}

TEST_F(PreviewFactoriesTest, ASwappedBoardTakesTheOldOnesPlace) {
    Ref<Object> board = runner->GetHoverboardObject();
    const std::string path = board->Path();
    for (const std::string_view name : {"BoardModel01", "Board03"}) {
        // The call puts the new board into the variable it is given, so a second reference is kept
        // to see the old object destroyed. The second round swaps out the board that the first one
        // put in.
        const Ref<Object> old = board;
        boards().SelectHoverboard(name, board, *runner->GetAnimation());
        Run(2);
        EXPECT_FALSE(old);
        EXPECT_EQ(board->Path(), path);
        EXPECT_EQ(board->layer(), Layers::Instance()._3DGUI);
        EXPECT_EQ(runner->meshSuperSneaker->enabled(), name == "BoardModel01");
        EXPECT_TRUE(runner->GetAnimation()->IsPlaying("h_run"));
    }
}

TEST_F(PreviewFactoriesTest, AnUnknownNameIsReportedAndChangesNothing) {
    Ref<Object> board = runner->GetHoverboardObject();
    boards().SelectHoverboard("Raft", board, *runner->GetAnimation());
    EXPECT_EQ(board, runner->GetHoverboardObject());
    EXPECT_FALSE(boards().GetHoverboardModelPreview("Raft"));
    EXPECT_FALSE(characters().GetCharacterModelPreview("Raft", 0));
    EXPECT_EQ(boards().GetHoverboardDefaultRotation("Raft"), Euler(194, 110.5f, 180));

    // Four calls are given the unknown name but only three errors are expected, so at least one of
    // them falls back silently.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each("could not find preview character model for 'Raft'.")));
}

}  // namespace
}  // namespace dashmere
