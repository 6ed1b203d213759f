/*
 * Checks two services: messages posted to an object by name, and the configuration with its
 * overlays. For messages, the tests step the frames and compare the order in which a component
 * received them. For the configuration, they replace the content file in memory and look at the
 * values or the error that results.
 */
#include "engine/assets/Content.h"
#include "engine/device/Config.h"
#include "engine/device/PlatformMessages.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

const Setting SERVER_URL("server.url");
const Setting SERVER_SECRET("server.secret");

using DeviceServicesTest = EngineTest;

struct Bridge final : Component {
    // Post finds the method by this name, together with the name of the object.
    static void Describe(Fields<Bridge>& fields) { fields.Message("Answer", &Bridge::Answer); }

    void Answer(std::string_view text) {
        answers.emplace_back(text);
        // Posts while messages are being delivered, to show that such a message waits for a later
        // frame.
        if (text == "first") PlatformMessages::Post("Bridge", "Answer", "follow-up");
    }

    std::vector<std::string> answers;
};

TEST_F(DeviceServicesTest, AnswersComeInOrderAndNeverInTheFrameThatAsked) {
    const Ref<Bridge> bridge = Object::Create("Bridge")->AddComponent<Bridge>();
    PlatformMessages::Post("Bridge", "Answer", "slow", 0.5f);
    PlatformMessages::Post("Bridge", "Answer", "first");
    PlatformMessages::Post("Bridge", "Answer", "second");
    EXPECT_THAT(bridge->answers, IsEmpty());
    Step();
    // The follow-up is missing here although it was posted during this step. It comes in the next
    // frame, still ahead of the one delayed by half a second.
    EXPECT_THAT(bridge->answers, ElementsAre("first", "second"));
    Run(0.6);
    EXPECT_THAT(bridge->answers, ElementsAre("first", "second", "follow-up", "slow"));
}

TEST_F(DeviceServicesTest, AConfigFileChangesOnlyWhatItNamesAndRefusesWhatIsUnknown) {
    Content::Instance().Override("content/config.yaml", "server: {url: here, secret: hush}");
    Config::Overlay(Value::Parse("server: {url: there}", "mine.yaml"));
    EXPECT_EQ(Config::Text(SERVER_URL), "there");
    EXPECT_EQ(Config::Text(SERVER_SECRET), "hush");

    EXPECT_THAT(
        [] { Config::Overlay(Value::Parse("server:\n  secert: private", "mine.yaml")); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("mine.yaml:2"), HasSubstr("secert"), Not(HasSubstr("private")))));
}

// At the start, rather than when the setting is first needed, which may be deep in a frame that logs and goes on.
TEST_F(DeviceServicesTest, AConfigThatLacksASettingOrListsItIsRefusedAsItIsLoaded) {
    // The first text lacks a setting altogether, so its message has no line to point to; the
    // second has the setting as a list, and its line is given.
    const std::pair<const char*, const char*> cases[] = {
        {"server: {url: here}", "content/config.yaml: the setting server.secret is missing"},
        {"server: {url: here, secret: [hush]}", "content/config.yaml:1: secret: must be a text"},
    };
    for (const auto& [config, message] : cases) {
        Content::Instance().Override("content/config.yaml", config);
        EXPECT_THAT([] { Config::Load(); }, ThrowsMessage<ContentError>(message));
    }
}

}  // namespace
}  // namespace engine
