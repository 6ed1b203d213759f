/*
 * Checks the developer aids: the debug menu's tree, the arrow drawn as a gizmo, the script that
 * schedules test reminders and the one that sends a lone scene to the loading scene. The scripts
 * are built as components and do their work in the step that follows. Refs that turn empty show
 * that an object is gone.
 */
#include "engine/assets/Content.h"
#include "engine/device/NotificationScheduler.h"
#include "engine/scene/Scene.h"
#include "platform/developer/DebugMenu.h"
#include "platform/developer/GizmoUtility.h"
#include "profile/Settings.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using engine::DateTime;
using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

using DeveloperToolsTest = ProfileTest;

TEST_F(DeveloperToolsTest, MenusLastWhileTheyHoldSomething) {
    DebugMenu& menu = DebugMenu::instance();
    const DebugMenu::MenuItem* deep = menu.AddMenuItem("A/B/One", [] {});
    const DebugMenu::MenuItem* shallow = menu.AddMenuItem("A/Two", [] {});
    // Reached through the item while it still exists, because the item is removed further down.
    const DebugMenu::Menu& root = *shallow->parent->parent;
    EXPECT_EQ(deep->parent->parent, shallow->parent);

    // A path that is taken gives no item and logs an error, and the first item stays.
    EXPECT_FALSE(menu.AddMenuItem("A/Two", [] {}));
    menu.RemoveMenuItem("A/C/One");
    menu.RemoveMenuItem("A/B/Two");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot add 'A/Two'"), EndsWith("Submenu not found: C"),
                                          EndsWith("Item not found: Two")));

    // Menu A survives this because B is still in it. Removing A/B/One then empties B and with it
    // A, so both disappear.
    menu.RemoveMenuItem(*shallow);
    EXPECT_EQ(root.subMenus.back().name, "A");
    menu.RemoveMenuItem("A/B/One");
    EXPECT_EQ(root.subMenus.back().name, "Veltro");
}

TEST_F(DeveloperToolsTest, ANewerMenuReplacesTheOlder) {
    const engine::Ref<DebugMenu> older = DebugMenu::instance();
    const auto newer = Build("components: {DebugMenu: }");
    Step();
    EXPECT_FALSE(older);
    EXPECT_EQ(&DebugMenu::instance().object(), newer.get());
    newer->Destroy();
    Step();
    EXPECT_FALSE(DebugMenu::isInstanced());
}

TEST(GizmoUtilityTest, AnUprightArrowsHeadOpensAlongX) {
    // Each side of the head is 2 long and leans 25 degrees from the shaft: 2 × sin 25° = 0.845
    // sideways and 10 - 2 × cos 25° = 8.187 up.
    const auto [one, other] = GizmoUtility::ArrowHead({0, 0, 0}, {0, 10, 0}, 2);
    EXPECT_LT(glm::distance(one, Vec3(0.845f, 8.187f, 0)), 0.01f);
    EXPECT_LT(glm::distance(other, Vec3(-0.845f, 8.187f, 0)), 0.01f);
}

TEST_F(DeveloperToolsTest, TheReminderScriptSchedulesEveryHourUnlessTheSettingIsOffOrUnreadable) {
    Settings::SetOptionReminder(true);
    auto& scheduler = engine::NotificationScheduler::Instance();
    // The value that schedules comes last, since reminders stay pending and would spoil the zero
    // counts of the others.
    for (const auto& [setting, count] : {std::pair{"false", 0u}, {"maybe", 0u}, {"true", 24u}}) {
        SetOnlineSettings({{"enable_local_notifications", setting}});
        Build("components: {LocalNotificationTest: }");
        Step();
        EXPECT_EQ(scheduler.pending().size(), count) << setting;
    }
    // All 24 reminders land on the same moment, 17:00 on 16 June.
    for (const engine::Notification& reminder : scheduler.pending()) {
        EXPECT_EQ(DateTime::UnixEpoch() + reminder.sinceUnixEpoch, DateTime(2024, 6, 16, 17));
    }
}

TEST_F(DeveloperToolsTest, ASceneOpenedWithoutTheGameGivesWayToTheLoadingScene) {
    // Replaces the real loading scene with a single named object, which is enough to recognise it
    // by.
    engine::Content::Instance().Override("content/scenes/LoadScene.yaml", "children: {Loading: }");
    const auto script = Build("components: {EditorLoadFromLazyLoadScene: }");
    Step();
    EXPECT_FALSE(script);
    EXPECT_TRUE(engine::Scene::FindObject("Loading"));
}

}  // namespace
}  // namespace dashmere
