/*
 * Checks the text tables and the player's options through their static entry points. The text
 * tests put a whole locale file in place of a content file, switch to that language and look texts
 * up by key or id. The option tests change a value through Settings and then watch what it does to
 * the audio volume or to a test double of SocialStatus.
 */
#include "engine/assets/Content.h"
#include "engine/audio/AudioListener.h"
#include "profile/Settings.h"
#include "profile/ports/SocialStatus.h"
#include "profile/text/DictionaryLayers.h"
#include "profile/text/Strings.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using engine::AudioListener;
using testing::ThrowsMessage;

class TextsTest : public ProfileTest {
protected:
    static std::string English() { return engine::Content::Instance().Read("content/text/english_locale"); }

    // The override must be in place before SetLanguage asks for the language's file. A bad file
    // makes this helper throw, which the completeness test relies on.
    static void Load(const std::string& language, const std::string& file) {
        engine::Content::Instance().Override("content/text/" + language + "_locale", file);
        Strings::SetLanguage(language);
    }
};

TEST_F(TextsTest, EveryEnglishPlaceholderCanBeFilledAndEveryKeyIsAnId) {
    for (const auto& [key, text] : StringUtility::ParseProperties(English())) {
        EXPECT_TRUE(Strings::Exists(key)) << key;
        EXPECT_EQ(engine::FormatText(text, 1, 2).find_first_of("{}"), std::string::npos) << key;
    }
    EXPECT_EQ(Characters::characterData.at(Characters::CharacterType::runner01).TokenDisplayName(),
              Strings::Get(StringID::CHARACTERS_RUNNER01) + "'s Hat");
}

TEST_F(TextsTest, FallsBackToEnglishWhenNoLanguageIsSet) {
    Relaunch();
    EXPECT_EQ(Strings::Get("ok"), "OK");
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
    EXPECT_THROW(Strings::Get("NO_SUCH_TEXT"), std::invalid_argument);
}

TEST_F(TextsTest, ALanguageNamesIdsInAnyCaseOrByNumberAndMustBeComplete) {
    // The additions follow the full English text, and a later entry replaces an earlier one. The
    // id 2 is POPUP_PAYOUT_FACEBOOK_DESC; 9999 and UNKNOWN match no id and do not stop the load.
    Load("pirate", English() + "[ok] Aye [2] Booty [9999] x [UNKNOWN] y");
    EXPECT_EQ(Strings::Get(StringID::OK), "Aye");
    EXPECT_EQ(Strings::Get(StringID::POPUP_PAYOUT_FACEBOOK_DESC), "Booty");

    // A key with nothing after it replaces the English text by an empty one, which counts as not
    // set.
    EXPECT_THAT([] { Load("short", English() + "[ON]"); },
                ThrowsMessage<engine::ContentError>("Strings.Load: String not set for ON"));
    EXPECT_THAT([] { Load("null", English() + "[NULL] x"); },
                ThrowsMessage<engine::ContentError>("Strings.Load: String set for NULL"));
}

TEST_F(TextsTest, TheLastActiveLayerWithAKeyAnswers) {
    const auto lower = std::make_shared<DictionaryLayer<int, int>>(engine::OrderedMap<int, int>{{1, 10}, {2, 20}});
    const auto upper = std::make_shared<RandomDictionaryLayer<int, int>>(
        engine::OrderedMap<int, std::vector<int>>{{1, {11}}, {2, {}}});
    DictionaryLayerCollection<int, int> layers;
    layers.Add(lower);
    layers.Add(upper);
    // Both layers are still inactive here, so key 1 is not found although both hold it.
    EXPECT_THROW(layers[1], std::out_of_range);
    lower->active = upper->active = true;
    // Key 1 comes from the upper layer, whose only choice is 11. Its list for key 2 is empty, so
    // the lower layer answers with 20.
    EXPECT_EQ(std::pair(layers[1], layers[2]), std::pair(11, 20));
}

using OptionsTest = ProfileTest;

TEST_F(OptionsTest, TheSoundOptionLastsAndAToggleDoesNot) {
    Settings::SetOptionSound(false);
    Settings::ToggleCurrentSoundOption();
    EXPECT_EQ(AudioListener::Volume(), 1);
    Restart();
    // Building the Settings component applies the stored option, which is still off.
    Build("components: {Settings: {}}");
    EXPECT_EQ(AudioListener::Volume(), 0);
}

TEST_F(OptionsTest, AChangeOfTheMessagesOptionIsSentOnce) {
    struct Social : SocialStatus {
        void UpdateRemoteNotificationControl(bool isOn) override { sent.push_back(isOn); }
        std::vector<bool> sent;
    };
    const Social& social = engine::ProvideNew<SocialStatus, Social>();
    Settings::SetOptionMessages(false);
    EXPECT_FALSE(Settings::optionMessages());
    Settings::UpdateOptionMessagesIfNeeded();
    Settings::UpdateOptionMessagesIfNeeded();
    EXPECT_EQ(social.sent, std::vector{false});
    EXPECT_TRUE(Settings::optionMessages()) << "The profile has the say again, and the server has not confirmed.";
}

}  // namespace
}  // namespace dashmere
