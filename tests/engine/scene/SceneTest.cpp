/*
 * Runs small scenes built from YAML text through whole frames and checks component callbacks,
 * object creation, copying, prefabs, content errors, scene loading and reparenting. Witness
 * components write their callbacks and messages into one shared Diary service, and TakeDiary reads
 * that record and empties it, so an expectation sees just what happened since the previous read.
 * Creation and enabling are written during Build, while start, update and destruction need a Step,
 * so where a test places its Step calls is part of what it checks.
 */
#include "engine/assets/Content.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/content/Prefabs.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() {
    return std::exchange(Service<Diary>().lines, {});
}

// Cross jumps to 5, so a value of this enum is not the same as its position in the list.
ENGINE_ENUM(Mood, Calm, Cross = 5);

class Witness : public Component {
public:
    static void Describe(Fields<Witness>& fields) {
        fields.Optional("mood", &Witness::mood);
        fields.Optional("friends", &Witness::friends);
        fields.Optional("spawn", &Witness::spawn);
        fields.Message("Say", &Witness::Note);
    }

    // The object's name goes first, which lets one diary show the order across several objects.
    void Note(std::string_view what) { Service<Diary>().lines.push_back(name() + " " + std::string(what)); }

    Mood mood = Mood::Calm;
    std::vector<Ref<Witness>> friends;
    Ref<Object> spawn;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
ENGINE_COMPONENT(Witness);

class EarlyWitness final : public Witness {
public:
    // Puts this type ahead of a plain Witness at creation. The creation test lists Early last and
    // still finds it first in the diary.
    static constexpr int CREATION_ORDER = -1;
};
ENGINE_COMPONENT(EarlyWitness);

class Thrower final : public Component {
    // Following an empty Ref throws, which makes this a callback that fails whenever it is
    // updated.
    void Update() override { Ref<Object>()->Destroy(); }
};
ENGINE_COMPONENT(Thrower);

using SceneTest = EngineTest;

TEST_F(SceneTest, AComponentLivesInTheDocumentedOrder) {
    const auto root = Build("components: {Witness: }", "A");
    EXPECT_THAT(TakeDiary(), ElementsAre("A create", "A enable"));
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "A update", "A late"));

    // Disabling and enabling are noted at once. The Step in between adds no update, the second
    // enabling brings no second start, and a time scale of 0 does not hold updates back.
    root->SetActive(false);
    Step();
    root->SetActive(true);
    Time::SetScale(0);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "A enable", "A update", "A late"));

    // Destruction waits for the end of the frame: the object still updates once more, and its Ref
    // stays valid until then. The second call adds no second "destroy".
    root->Destroy();
    root->Destroy();
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A update", "A late", "A disable", "A destroy"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->name(), std::logic_error);
}

TEST_F(SceneTest, CreationFollowsOrderNumbersAndSkipsInactiveObjects) {
    const auto root = Build(R"(
        children:
          Off: {active: false, components: {Witness: }}
          Disabled: {components: {Witness: {enabled: false}}}
          Early: {components: {EarlyWitness: }})");
    // Off is inactive, so its component is not created yet. Disabled is created but not enabled,
    // because its object is active and just the component is switched off.
    EXPECT_THAT(TakeDiary(), ElementsAre("Early create", "Early enable", "Disabled create"));

    // A broadcast reaches a disabled component too, and goes in child order, Disabled before
    // Early, unlike creation.
    root->Broadcast("Say", "hello");
    EXPECT_THAT(TakeDiary(), ElementsAre("Disabled hello", "Early hello"));

    // The child leaves the count before the next Step. Its Witness was not created, so no
    // "destroy" follows, and Disabled has no "disable" because it was not enabled.
    root->Find("Off")->Destroy();
    EXPECT_EQ(root->childCount(), 2);
    root->SetActive(false);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("Early disable"));
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    // Thrower stands before Witness on the same object, so "Bad update" proves that the exception
    // ended one callback and not the rest of the object's updates.
    Build("children: {Bad: {components: {Thrower: , Witness: }}}");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Root/Bad (Thrower)")));
    EXPECT_THAT(TakeDiary(), ::testing::Contains("Bad update"));
}

TEST_F(SceneTest, ACopyPointsAtItsOwnPartsAndAtTheSameOutsiders) {
    // The suffixes #1 and #2 tell apart two children that are both named Twin, so that a reference
    // can pick the second.
    const auto root = Build(R"(
        children:
          Outsider: {components: {Witness: }}
          Pair:
            components: {Witness: {friends: [Twin#2, Outsider]}}
            children: {Twin#1: , Twin#2: {components: {Witness: }}})");
    // Set after the build, so the copy must take the live value and not the one from the document.
    root->Find("Pair")->GetComponent<Witness>()->mood = Mood::Cross;

    const auto copy = root->Find("Pair")->Instantiate();
    const auto witness = copy->GetComponent<Witness>();
    EXPECT_EQ(witness->mood, Mood::Cross);
    // Twin#2 lies inside the copied tree, so the reference moves to the copy's own second child.
    // Outsider lies outside it, so that reference stays as it was.
    EXPECT_EQ(&witness->friends[0]->object(), &copy->child(1));
    EXPECT_EQ(witness->friends[0]->name(), "Twin");
    EXPECT_EQ(witness->friends[1]->object().Path(), "/Root/Outsider");
}

TEST_F(SceneTest, PrefabsComposeWithParametersAndOverrides) {
    // The height falls back to 1 when none is given, while mood has no default. The spawn field
    // names the prefab itself, so loading has to cope with a prefab that refers to itself.
    Content::Instance().Override("content/prefabs/Row.yaml", R"(
        params: {height: 1, mood: }
        components: {Witness: {mood: $mood, spawn: {prefab: Row}}}
        children:
          Body: {position: [0, $height, 0], children: {Icon: , Badge: }})");
    // The height 7 replaces the default 1 and places Body at y = 7, where Icon sits at its origin.
    // The layer set on the row reaches Icon as well.
    const auto row = Build(R"(
        use: Row
        with: {height: 7}
        layer: 3
        components: {Witness: {mood: Cross}}
        children: {Body/Icon: {scale: 2}, Body/Badge: remove})");

    EXPECT_EQ(row->GetComponent<Witness>()->mood, Mood::Cross);
    EXPECT_EQ(row->GetComponent<Witness>()->spawn, Prefabs::Load("Row"));
    EXPECT_EQ(row->Find("Body/Icon")->position(), Vec3(0, 7, 0));
    EXPECT_EQ(row->Find("Body/Icon")->localScale(), Vec3(2));
    EXPECT_EQ(row->Find("Body/Icon")->layer(), 3);
    EXPECT_FALSE(row->Find("Body/Badge"));
    // The prefab that spawn refers to is not counted, just the row built from it.
    EXPECT_EQ(Scene::FindAll<Witness>().size(), 1u);
}

TEST_F(SceneTest, MalformedContentNamesTheFileTheLineAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nposition: [1, x, 3]", "test:2: position: must be a number"},
        {"components:\n  Nothing:", "test:2: Nothing: is not a component"},
        {"components:\n  Witness:\n    moood: Calm", "test:3: moood: is not a field of Witness"},
        {"components: {Witness: {mood: Glad}}", "test:1: mood: \"Glad\" is not one of its values"},
        {"components: {Witness: {friends: [Nobody]}}", "test:1: friends: there is no object \"Nobody\""},
        {"use: Nothing", "test:1: use: there is no prefab \"Nothing\""},
        {"tag: a\ntag: b", "test:2: tag: is given twice"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([text = yaml] { Build(text); }, ::testing::ThrowsMessage<ContentError>(message));
    }
    // A build that fails halfway must leave no object behind in the scene.
    EXPECT_THAT(Scene::Current().topLevelObjects(), IsEmpty());
}

TEST_F(SceneTest, ALoadedSceneReplacesAllButTheObjectsThatAreKept) {
    Content::Instance().Override(
        "content/scenes/Two.yaml",
        "children: {A: {components: {Witness: {friends: [B]}}}, B: {components: {Witness: }}}");
    const auto load = Scene::Current().LoadAdditiveAsync("Two");
    // After one frame the load has made progress, but its objects cannot be found until it is
    // done.
    Step();
    EXPECT_GT(load->progress, 0);
    EXPECT_FALSE(Scene::FindObject("A"));
    Step(2);
    ASSERT_TRUE(load->isDone);

    // Held as a reference because the second load brings another object named A, so a search by
    // name could not tell that the old one is gone.
    const auto first = Scene::FindObject("A");
    const auto kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    Scene::Current().Load("Two");
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneInstance<Witness>()->friends[0]->name(), "B");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseFarFromTheOrigin) {
    // A float near 800000 moves in steps of 0.0625 and would lose the 0.01, hence the precise
    // position. The child is 1 away along world x, which is the parent's local z after the 90
    // degree turn, and scale 2 halves it to 0.5. An unturned child gets -90 degrees, read as 270.
    const auto parent = Build("{position: [0, 0, 800000], rotation: [0, 90, 0], scale: 2}");
    const auto child = Object::Create("Child");
    child->SetPrecisePosition({1, 2, 800000.01});
    child->SetParent(parent);

    EXPECT_NEAR(child->precisePosition().z, 800000.01, 1e-5);
    EXPECT_NEAR(child->localPosition().z, 0.5, 1e-4);
    EXPECT_NEAR(child->localScale().x, 0.5, 1e-5);
    EXPECT_NEAR(child->localEulerAngles().y, 270, 1e-3);
    // A parent cannot go under its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace engine
