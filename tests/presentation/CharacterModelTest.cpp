/*
 * Checks the runner's models and outfits against the static catalogue, and also the eye animation
 * and the anchor that places a figure on screen. The model tests instantiate the prefab, which
 * hands its outfit table to a stub of the presentation hooks, and then read back the enabled
 * meshes and the playing clip. The stub is provided while the fixture is being built, so it is in
 * place before a test body makes a model. The eye and anchor tests build small scenes from text
 * and advance them frame by frame.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/render/materials/Texture.h"
#include "engine/scene/content/Prefabs.h"
#include "presentation/PresentationHooks.h"
#include "presentation/avatars/AvatarEyeAnimation.h"
#include "presentation/runner/CharacterCustomization.h"
#include "presentation/runner/CharacterModel.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using CharacterType = Characters::CharacterType;

struct Menus final : PresentationHooks {
    std::optional<int> DesignHeight() override { return 640; }
    void ListenToScreenChanges(const Tracked&, std::function<void(std::string_view)>) override {}
    void SetCharacterCustomization(CharacterCustomization& table) override { outfits = table; }

    // Empty until a model has been made. It also tests false once the table it refers to is gone,
    // which is how a test notices a table that was lost.
    Ref<CharacterCustomization> outfits;
};

class CharacterModelTest : public EngineTest {
protected:
    static Ref<CharacterModel> MakeSet() {
        return Prefabs::Instantiate("Runner/Model")->GetComponent<CharacterModel>();
    }

    // Lists the skinned meshes whose renderer is switched on, so a mesh that is present but
    // disabled does not count as shown.
    static std::vector<std::string> Shown(const CharacterModel& set) {
        std::vector<std::string> names;
        for (const auto& skin : set.object().GetComponentsInChildren<SkinnedMeshRenderer>()) {
            if (skin->enabled()) names.push_back(skin->name());
        }
        return names;
    }

    // Gives the name of the first enabled state only, even if a blend has several enabled, and an
    // empty string when nothing plays.
    static std::string Playing(CharacterModel& set) {
        const auto states = set.GetAnimation()->states();
        const auto playing = std::ranges::find_if(states, [](const auto& state) { return state->enabled; });
        return playing == states.end() ? "" : (*playing)->name();
    }

    Menus& menus = ProvideNew<PresentationHooks, Menus>();
};

// Two sources must agree here: the prefab, with its models and outfit table, and the static data.
// A character added to one of them alone fails this test.
TEST_F(CharacterModelTest, HasEveryCharacterAndOutfitOfTheCatalogue) {
    const Ref<CharacterModel> set = MakeSet();
    for (const auto& [character, row] : Characters::characterData) {
        EXPECT_THAT(set->ModelNames(), testing::Contains(row.modelName));
    }
    EXPECT_EQ(menus.outfits->characters.size(), CharacterThemes::characterCustomThemes.size());
    for (const auto& [name, customSets] : menus.outfits->characters) {
        const auto character = EnumByName<CharacterType>(name, Case::Ignore);
        // An assertion, not an expectation, because the lines below dereference the result.
        ASSERT_TRUE(character)
            << "Character name: " << name
            << " in the CharacterCustomization script must match the one in the Characters.CharacterType enum!";
        const auto* themes = CharacterThemes::TryGetCustomThemesForChar(*character);
        ASSERT_TRUE(themes) << "There are no entries in the static data from CharacterThemes for: " << name;
        // The table holds one set more than the character has themes, so a character with two
        // themes needs three sets.
        EXPECT_EQ(customSets.size(), themes->size() + 1)
            << "The entries from CharacterCustomization script do not match with the ones from CharacterThemes. "
               "Check entries for: "
            << name;
    }
}

// Outfit 2 shows a second mesh and a texture whose name ends in _2. Going on to runner04 must hide
// both of the earlier meshes, and the unknown name then changes nothing but leaves a warning.
TEST_F(CharacterModelTest, ShowsOneCharacterInItsOutfitAndKeepsItWhenANameIsUnknown) {
    const Ref<CharacterModel> set = MakeSet();
    set->ChangeCharacterModel("runner01", 2);
    EXPECT_THAT(Shown(*set), UnorderedElementsAre("runner01", "CustomMesh"));
    EXPECT_EQ(set->model->sharedMaterial()->mainTexture()->name(), "Cast/runner01_2");

    set->ChangeCharacterModel("runner04", 0);
    set->ChangeCharacterModel("nobody", 0);
    EXPECT_THAT(Shown(*set), ElementsAre("runner04"));
    EXPECT_THAT(TakeWarnings(), testing::Contains("Could not find character by the name:- nobody"));
}

TEST_F(CharacterModelTest, ACharacterThatWasNotPaidForGivesWayToTheFirst) {
    // Nothing in this test buys the character, so having a price is enough to make it unpaid.
    const auto unpaid =
        std::ranges::find_if(Characters::characterData, [](const auto& row) { return row.second.Price > 0; });
    PlayerInfo::Instance().SetCurrentCharacter(unpaid->first);
    EXPECT_EQ(MakeSet()->model->name(), "runner00");
    // Making the model corrects the stored choice as well as the mesh, so the profile does not go
    // on naming a character that is not shown.
    EXPECT_EQ(PlayerInfo::Instance().currentCharacter(), CharacterType::runner00);
}

// Two models are made and the second is destroyed; the step lets the destruction take effect
// before the table is checked.
TEST_F(CharacterModelTest, ThePreviewsKeepTheirOutfitTableWhenAMenuModelGoes) {
    MakeSet();
    MakeSet()->object().Destroy();
    Step();
    EXPECT_TRUE(menus.outfits);
}

TEST_F(CharacterModelTest, IdlesTakeTurnsWithBreathingNeverRepeatAndHoldWhilePaused) {
    const Ref<CharacterModel> set = MakeSet();
    set->StartIdleAnimations(ModelScreen::Character);
    std::vector<std::string> clips{Playing(*set)};
    set->PauseIdleAnimations();
    // Ten seconds of holding, after which the clip must still be the one that was playing at the
    // pause.
    Run(10);
    EXPECT_EQ(Playing(*set), clips.front());

    set->ResumeIdleAnimations();
    while (clips.size() < 20) {
        Step();
        // Records a clip only when it differs from the last one recorded, so the list holds
        // changes, not frames. Frames in which nothing plays are skipped.
        if (const std::string clip = Playing(*set); !clip.empty() && clip != clips.back()) clips.push_back(clip);
    }
    // Even places hold the idles and odd places the breathing between them. With 20 entries, i
    // runs from 2 to 18, and each idle is compared with the one two places before it.
    for (std::size_t i = 2; i < clips.size(); i += 2) {
        EXPECT_EQ(clips[i - 1], "breath");
        EXPECT_NE(clips[i], clips[i - 2]);
    }
}

TEST_F(CharacterModelTest, EyesThatLostTheirTargetFindItAgainOnlyWellInsideTheCone) {
    const Ref<Object> head = Build(R"(
        components:
          MeshRenderer: {mesh: Quad}
          AvatarEyeAnimation:
            {animatedEyes: ., headboneTransform: ., targetPosition: Focus, maxLookOffset: [0, 0],
             popupMenuFocusPointOffset: [0, 0, -100]}
        children: {Focus: })");
    head->GetComponent<AvatarEyeAnimation>()->AnimateEyes(ModelScreen::Popup);
    // Turns are in radians, and their order matters because the eyes remember whether they have
    // lost the target. At 0.45 they follow it, at 0.55 they lose it and centre, back at 0.45 they
    // stay centred, and at 0.35 they follow again. The limit for losing thus lies above 0.45 and
    // the one for finding below it.
    for (const auto& [turn, offset] : {std::pair(0.45f, -0.045f), {0.55f, 0}, {0.45f, 0}, {0.35f, -0.035f}}) {
        head->SetRotation(Euler(0, glm::degrees(turn), 0));
        Step();
        EXPECT_NEAR(head->GetComponent<Renderer>()->material()->GetTextureOffset("_MainTex").x, offset, 1e-4) << turn;
    }
}

TEST_F(CharacterModelTest, BlinksKeepABeatWithEqualBoundsAndStopWithAComplaintEachFrameWhenTheyCross) {
    // The minimum wait is 1 in both passes: a maximum of 1 leaves no room for chance, and 0.5 puts
    // the bounds the wrong way round.
    for (const auto& [most, blinks] : {std::pair(1.0f, 3), {0.5f, 0}}) {
        const Ref<Object> head = Build(fmt::format(R"(
            components: {{AvatarEyeAnimation: {{closedEyes: Lids, blinkWaitTimeMin: 1, blinkWaitTimeMax: {}}}}}
            children: {{Lids: {{components: {{MeshRenderer: {{mesh: Quad, enabled: false}}}}}}}})",
                                                   most));
        const Ref<Renderer> lids = head->GetComponentInChildren<Renderer>(Inactive::Include);
        head->GetComponent<AvatarEyeAnimation>()->AnimateEyes(ModelScreen::GameOver);
        const Tracked listener;
        int complaints = 0;
        Log::OnMessage().Add(&listener, [&](LogLevel, std::string_view text) {
            complaints += text.find("blinkWaitTimeMax") != std::string_view::npos;
        });

        std::vector<double> closings;
        for (int frame = 0; frame < 210; ++frame) {
            const bool wasShut = lids->enabled();
            Step();
            // Counts the moment of closing, not the frames spent shut, so a blink that lasts
            // several frames is entered once.
            if (lids->enabled() && !wasShut) closings.push_back(Time::Now());
        }
        ASSERT_EQ(closings.size(), blinks) << most;
        // One second of waiting, and about a tenth more for the blink itself.
        for (std::size_t i = 1; i < closings.size(); ++i) EXPECT_NEAR(closings[i] - closings[i - 1], 1.1, 0.02);
        EXPECT_EQ(complaints, blinks == 0 ? 210 : 0);
        // The head was built without a target, which earns this warning in both passes.
        EXPECT_THAT(TakeWarnings(), testing::Contains("please add a gameobject in targetPosition"));
        head->Destroy();
    }
}

TEST_F(CharacterModelTest, TheGameOverAnchorIsPlacedForTheDesignHeight) {
    const Ref<Object> anchor = Build(R"(
        components: {Camera: }
        children: {Anchor: {components: {CharacterScaler: {anchorType: GameOverAnchor}}}})")
                                   ->Find("Anchor");
    Step();
    EXPECT_EQ(anchor->localPosition(), Vec3(-70, 90, 190));
    // A tilt of -10 degrees, read back as 350.
    EXPECT_NEAR(anchor->localEulerAngles().x, 350, 0.01);
}

}  // namespace
}  // namespace dashmere
