/*
 * Tests what the game needs from its host before play: a data folder held by one copy, a readable
 * config, a window size and a device description. The data folder and config tests work on
 * temporary folders and check the text of the error, since that text has to name the cause. The
 * device test sends real arguments through the command line and reads the result back from the
 * device classes.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/Boot.h"
#include "app/host/CommandLine.h"
#include "app/host/DataFolder.h"
#include "app/host/WindowSize.h"
#include "common/device/DeviceInfo.h"
#include "engine/assets/Content.h"
#include "engine/device/storage/FileSystem.h"
#include "playtest/TemporaryFolder.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(DataFolderTest, OneCopyOfTheGameHoldsItAtATime) {
    const playtest::TemporaryFolder parent;
    // Neither level exists yet, so the first DataFolder has to create both.
    const std::string path = parent.path() + "/new/folder";
    {
        const DataFolder held(path);
        EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    // The inner scope has ended and `held` with it, which must free the folder for the next
    // holder.
    EXPECT_NO_THROW(DataFolder{path});
    // /dev/null is a file, so no folder can be made beneath it.
    EXPECT_THAT([] { DataFolder{"/dev/null/saves"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

// The folder can be written, so it is not to blame.
TEST(DataFolderTest, NamesALockThatCannotBeOpened) {
    const playtest::TemporaryFolder folder;
    // A directory takes the place of the lock file, so opening the lock fails although the folder
    // accepts new files.
    std::filesystem::create_directory(folder.path() + "/.lock");
    EXPECT_THAT([&] { DataFolder{folder.path()}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("/.lock cannot be opened: Is a directory")));
}

using BootTest = engine::EngineTest;

// Nothing else is told first, since every part of the game needs the settings.
TEST_F(BootTest, AMissingBrokenOrIncompleteConfigIsToldAlone) {
    // Read before the loop, which replaces the Content service with one rooted in a folder that
    // lacks the real config.
    std::string withoutSecret = engine::Content::Instance().Read("content/config.yaml");
    const std::size_t secret = withoutSecret.find("  secret:");
    // Removes the setting up to its line break, so the lines around it stay intact.
    withoutSecret.erase(secret, withoutSecret.find('\n', secret) - secret);
    const std::pair<std::string, const char*> cases[] = {
        {"", "content/config.yaml: cannot be read"},
        {"server: [\n  url: \"\"\n", "content/config.yaml:"},
        {"# nothing yet\n", "content/config.yaml: the setting adverts.adColonyAppId is missing"},
        {withoutSecret, "content/config.yaml: the setting server.secret is missing"},
    };
    for (const auto& [config, message] : cases) {
        const playtest::TemporaryFolder content;
        // An empty text stands for no file at all, which gives the "cannot be read" case.
        if (!config.empty()) engine::DiskFileSystem().Write(content.path() + "/content/config.yaml", config);
        engine::ProvideNew<engine::Content>(content.path());
        EXPECT_THAT([] { Boot({}); }, ThrowsMessage<engine::ContentError>(HasSubstr(message))) << message;
    }
}

TEST(WindowSizeTest, AWideWindowHasThePictureInItsMiddle) {
    const WindowSize wide = WindowSize::Parse("1920x1080");
    // The picture is two thirds as wide as it is high: 1080 gives 720, and half of the remaining
    // 1200 gives the left edge of 600.
    EXPECT_EQ(wide.picture(), (engine::Rect{600, 0, 720, 1080}));
    // The point is relative to the picture, without the 600, and y is flipped: 0.5 * 720 is 360
    // and (1 - 0.25) * 1080 is 810.
    EXPECT_EQ(wide.ToScreen({0.5f, 0.25f}), engine::Vec2(360, 810));
    EXPECT_EQ(WindowSize::Parse("540x1170").picture(), (engine::Rect{0, 0, 540, 1170}));
    // A missing or zero side, trailing text and a number too big for an int are all refused.
    for (const char* text : {"", "540", "540x", "0x960", "540x960x2", "99999999999x960"}) {
        EXPECT_THROW(WindowSize::Parse(text), std::invalid_argument) << text;
    }
}

using DeviceReportTest = engine::EngineTest;

// An iPad's window of 768 by 1024 passes for a phone unless its density says otherwise.
TEST_F(DeviceReportTest, TheCommandLineCanMakeTheDesktopATablet) {
    using enum DeviceInfo::FormFactor;
    // The window's diagonal is 1280 pixels, which makes 9.7 inches at 132 dpi but only 5.3 at 240.
    const struct {
        std::vector<const char*> arguments;
        DeviceInfo::FormFactor formFactor;
        engine::Platform platform;
    } cases[] = {
        {{}, large, engine::Platform::Android},
        {{"--dpi", "132", "--platform", "iphone"}, iPad, engine::Platform::IPhone},
        {{"--dpi", "240"}, large, engine::Platform::Android},
    };
    for (const auto& device : cases) {
        LaunchOptions launch;
        WindowSize size;
        DeviceReport report;
        CommandLine commandLine("test", "", launch, size, report);
        std::vector<const char*> arguments{"test", "--size", "768x1024"};
        arguments.insert(arguments.end(), device.arguments.begin(), device.arguments.end());
        const auto start = [&] {
            // A new Device for each case, made before the options are applied, keeps the previous
            // case's platform from showing through.
            engine::ProvideNew<engine::Device>();
            size.Apply();
            report.Apply();
        };
        ASSERT_EQ(commandLine.Run(static_cast<int>(arguments.size()), const_cast<char**>(arguments.data()), start),
                  EXIT_SUCCESS);
        EXPECT_EQ(DeviceInfo().formFactor, device.formFactor) << arguments.size();
        EXPECT_EQ(engine::Device::Instance().platform, device.platform) << arguments.size();
    }
}

}  // namespace
}  // namespace dashmere
