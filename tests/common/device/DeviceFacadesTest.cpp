/*
 * Tests the game's wrappers around the device: screen and performance classes, native alerts that
 * answer by message, and analytics events. The tests set the engine's simulated device, screen or
 * clock, then build a new DeviceInfo or call the wrapper and compare. DeviceInfo is made anew for
 * each check so that it reflects the values just set.
 */
#include "common/analytics/Flurry.h"
#include "common/device/DeviceInfo.h"
#include "common/device/DeviceUtility.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/NativeAlerts.h"
#include "engine/device/Screen.h"
#include "engine/device/storage/MemoryFileSystem.h"
#include "support/common/RecordedAnalytics.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using namespace engine;
using ::testing::ElementsAre;

using DeviceFacadesTest = EngineTest;

TEST_F(DeviceFacadesTest, ScreensAreClassedBySizeAndDensity) {
    using enum DeviceInfo::FormFactor;
    Screen::SetSize(1440, 2560);
    EXPECT_EQ(DeviceInfo().formFactor, large) << "a big window is still a phone";

    // Pixels alone do not decide: 480 by 800 is medium at 240 dpi but an iPad when the density is
    // reported as 0.
    const struct {
        int width, height;
        float dpi;
        DeviceInfo::FormFactor formFactor;
        bool isHighres;
    } cases[] = {
        {320, 480, 160, small, false}, {320, 500, 160, medium, false}, {480, 800, 240, medium, true},
        {540, 900, 240, large, true},  {800, 1280, 160, iPad, true},   {480, 800, 0, iPad, true},
    };
    for (const auto& screen : cases) {
        Screen::SetSize(screen.width, screen.height);
        Screen::SetDpi(screen.dpi);
        EXPECT_EQ(DeviceInfo().formFactor, screen.formFactor) << screen.height;
        EXPECT_EQ(DeviceInfo().isHighres, screen.isHighres) << screen.height;
    }
    // The last case left the density at 0, for which DeviceInfo reports 300 instead.
    EXPECT_EQ(DeviceInfo().dpi, 300);
}

TEST_F(DeviceFacadesTest, PerformanceIsClassedByCoresMemoryAndRevision) {
    // Four cores are enough even with little memory and no processor name. With two cores, the
    // second row passes, and the rows after it each spoil one thing: the revision, the memory by a
    // single megabyte, the core count, or the form of the processor text.
    const struct {
        int cores, memory;
        const char* processor;
        bool isLow;
    } cases[] = {
        {4, 128, "", false},
        {2, 1024, "ARMv7 Processor rev 9 (v7l)", false},
        {2, 1024, "ARMv7 Processor rev 5 (v7l)", true},
        {2, 511, "ARMv7 Processor rev 9 (v7l)", true},
        {1, 1024, "ARMv7 Processor rev 9 (v7l)", true},
        {2, 1024, "ARMv7 Processor rev 9 ", true},
        {2, 1024, "ARMv7", true},
    };
    for (const auto& phone : cases) {
        Device::Instance().processorCount = phone.cores;
        Device::Instance().systemMemoryMegabytes = phone.memory;
        Device::Instance().processorType = phone.processor;
        EXPECT_EQ(DeviceInfo().performanceLevel == DeviceInfo::PerformanceLevel::Low, phone.isLow) << phone.processor;
    }
}

struct Asker final : Component {
    // Registers the method under a name, since the alert is given its receiver and message only as
    // text.
    static void Describe(Fields<Asker>& fields) { fields.Message("Answer", &Asker::Answer); }
    void Answer(std::string_view text) { answers.emplace_back(text); }

    std::vector<std::string> answers;
};

TEST_F(DeviceFacadesTest, AClickAnswersOnceEvenWhenASecondAlertCoversTheFirst) {
    const Ref<Asker> asker = Object::Create("Asker")->AddComponent<Asker>();
    const auto ask = [] { DeviceUtility::showNativePopupWithCallback("Asker", "Answer", "Alert", "Go?", "No", "Yes"); };
    const auto click = [&](std::size_t button) {
        NativeAlerts::Instance().Press(button);
        // Gives the answer time to arrive before the next alert is asked for.
        Step();
    };
    ask();
    click(0);
    ask();
    ask();
    // Two alerts were asked for, but only one click may answer. The click after it must add
    // nothing, so the list ends at "1".
    click(1);
    click(1);
    EXPECT_THAT(asker->answers, ElementsAre("0", "1"));
}

TEST_F(DeviceFacadesTest, AnalyticsPairParametersAndGateRepeats) {
    // Starts from an empty disk, so no stored note can already have closed the gates for first and
    // daily events.
    ProvideNew<FileSystem, MemoryFileSystem>();
    SimulatedClock& clock = ProvideNew<Clock, SimulatedClock>(DateTime(2014, 3, 15, 23));
    const RecordedAnalytics& analytics = RecordedAnalytics::Provide();

    // Names and values pair up by position, and GameCenter, which has no value, is dropped.
    Flurry::LogEventWithSeveralParameters("Friends", "Total;Facebook;GameCenter", "12;10");
    // A popup without a name logs nothing, and neither does the second login below.
    Flurry::LogOkPressedOnPopup("");
    Flurry::LogClosePressedOnPopup("Popup");
    Flurry::LogFacebookLogin();
    Flurry::LogFacebookLogin();
    EXPECT_THAT(analytics.events,
                ElementsAre("Friends [Total=12] [Facebook=10]", "Popup [Result=Cancel]", "First Facebook Login"));

    EXPECT_TRUE(Flurry::ShouldLogDailyEvent("Friends"));
    EXPECT_FALSE(Flurry::ShouldLogDailyEvent("Friends"));
    // From 23:00 this passes midnight, so a new date opens the gate again, not 24 hours.
    clock.Skip(TimeSpan::FromHours(2));
    EXPECT_TRUE(Flurry::ShouldLogDailyEvent("Friends"));
}

TEST_F(DeviceFacadesTest, FriendCountsFallIntoBrackets) {
    // Counts up to 10 stand for themselves, and the brackets then widen, each including its upper
    // end: 30 is in 26-30 and 101 starts the next. A negative count comes back as it is.
    const std::pair<int, const char*> cases[] = {{0, "0"},        {10, "10"},       {11, "11-15"},       {30, "26-30"},
                                                 {100, "91-100"}, {101, "101-200"}, {2500, "2001-3000"}, {-5, "-5"}};
    for (const auto& [count, label] : cases) EXPECT_EQ(Flurry::ConvertFriendCountToBracket(count), label);
    // Only the negative count may warn, so one warning covers the whole table.
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace dashmere
