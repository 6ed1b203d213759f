// The readers of outside bytes, each by itself. DamagedGameTest gives such bytes to the whole game.
#include "common/Json.h"
#include "common/StringUtility.h"
#include "engine/assets/Content.h"
#include "engine/assets/Image.h"
#include "engine/device/storage/FileSystem.h"
#include "monetisation/offerwall/W3iRecords.h"
#include "profile/player/ProfileFormat.h"
#include "profile/storage/FileUtil.h"
#include "sandbox/People.h"
#include "support/engine/Mutator.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using engine::Image;
using testing::PrintToString;

// GoogleTest builds a new fixture for each test, so no test inherits the mutator state of another.
class DamagedBytesTest : public ProfileTest {
public:
    // Readers may log what they refuse.
    ~DamagedBytesTest() override { TakeErrors(); }

protected:
    // Each mutant is made from the original bytes and not from the mutant before it, so damage
    // does not pile up over the 300 rounds.
    std::vector<std::string> MutantsOf(const std::string& bytes, int count = 300) {
        std::vector<std::string> mutants;
        while (std::ssize(mutants) < count) mutants.push_back(_mutator.Mutate(bytes));
        return mutants;
    }

private:
    Mutator _mutator;
};

TEST_F(DamagedBytesTest, ASaltedFileGivesItsOwnPayloadOrNone) {
    const std::string path = "/data/file", payload = "coins 1200, keys 3";
    FileUtil::Save({path}, "salt", payload);
    // The range is evaluated once, before the first pass, so all mutants come from the file as
    // saved although the loop overwrites it.
    for (const std::string& mutant : MutantsOf(engine::FileSystem::Instance().Read(path))) {
        engine::FileSystem::Instance().Write(path, mutant);
        // A refusal gives no value, and value_or turns it into the expected payload, so it passes.
        // What fails is a file that loads with other content, such as "coins 9200, keys 3".
        EXPECT_EQ(FileUtil::TryLoadFile(path, "salt").value_or(payload), payload);
    }
}

TEST_F(DamagedBytesTest, AProfileIsRefusedOrCanBeSavedAndReadAgain) {
    for (const std::string& mutant : MutantsOf(ProfileFormat::Write(ProfileRecord::ForNewPlayer()), 100)) {
        std::string saved;
        try {
            // Only DamagedData counts as a refusal. Any other exception leaves the loop and fails
            // the test.
            saved = ProfileFormat::Write(ProfileFormat::Read(mutant));
        } catch (const DamagedData&) {
            continue;
        }
        // Compared with the first rewrite and not with the mutant, which need not be in the form
        // that Write gives. This second Read stands outside the try, so refusing the game's own
        // output fails.
        EXPECT_EQ(ProfileFormat::Write(ProfileFormat::Read(saved)), saved);
    }
}

TEST_F(DamagedBytesTest, PropertyTextAndSetsAlwaysRead) {
    for (const std::string& mutant : MutantsOf("head [score] 1200 [name] A \\[b\\] c\n[sets] (1;2);(30;4)")) {
        EXPECT_NO_THROW(StringUtility::ParseProperties(mutant)) << PrintToString(mutant);
        EXPECT_NO_THROW(StringUtility::ParseSets(mutant)) << PrintToString(mutant);
    }
}

TEST_F(DamagedBytesTest, JsonIsRefusedOrAnswersEveryQuestion) {
    const auto read = [](const std::string& text) {
        try {
            const Json json = Json::Parse(text);
            // Without a "data" list the document itself becomes the one item, so a mutant that
            // lost the list is still questioned.
            for (const Json& item : json.List("data").value_or(std::vector{json})) {
                // "id" is asked for both as text and as a number, and the sample holds 12, "3" and
                // a bare 4, so questions of the wrong type come up even in undamaged items.
                std::ignore = std::tuple(item.Text("id"), item.Int("id"), item.Bool("on"), item.Object("error"));
            }
        } catch (const std::invalid_argument&) {
            // The one failure that callers expect.
        }
    };
    for (const std::string& mutant : MutantsOf(R"({"data": [{"id": 12, "on": true}, {"id": "3", "error": {}}, 4]})")) {
        EXPECT_NO_THROW(read(mutant)) << PrintToString(mutant);
    }
    // Nesting 20,000 deep is aimed at the stack: running out of it would end the process, which no
    // catch could turn into a refusal.
    EXPECT_NO_THROW(read(std::string(20'000, '[') + std::string(20'000, ']')));
}

// A grey square: tables of ones, a frame with that side, and one code each for "no difference" and "no detail".
std::string Jpeg(int side) {
    using namespace std::string_literals;
    // High byte first: 8 gives 0x00 0x08, and 5000 gives 0x13 0x88.
    const std::string size = {static_cast<char>(side >> 8), static_cast<char>(side)};
    const std::string oneCode = "\1" + std::string(16, '\0');
    // The s suffix keeps the zero bytes inside these literals; as plain C strings they would end
    // at the first one.
    return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\1') + "\xFF\xC0\0\x0B\x08"s + size + size + "\1\1\x11\0"s +
           "\xFF\xC4\0\x14\0"s + oneCode + "\xFF\xC4\0\x14\x10"s + oneCode +
           "\xFF\xDA\0\x08\1\1\0\0\x3F\0\x3F\xFF\xD9"s;
}

TEST_F(DamagedBytesTest, APictureIsRefusedOrWhole) {
    for (const std::string& picture :
         {engine::Content::Instance().Read("art/textures/People/" + std::string(sandbox::PEOPLE[0].id) + ".png"),
          Jpeg(8)}) {
        // The undamaged picture must decode first, or a decoder that refused everything would
        // pass.
        ASSERT_TRUE(Image::Decode(picture));
        for (const std::string& mutant : MutantsOf(picture, 60)) {
            // A refusal is replaced by a 1 by 1 image, so the same two checks serve both outcomes.
            const Image image = Image::Decode(mutant).value_or(Image(1, 1));
            // Needed beside the next check, which an image of 0 by 0 with no pixels would pass.
            EXPECT_GT(image.pixels.size(), 0u);
            EXPECT_EQ(std::ssize(image.pixels), image.width * image.height);
        }
    }
}

TEST_F(DamagedBytesTest, AHugePictureAndAnyOtherFormatAreRefused) {
    // Differs from the accepted Jpeg(8) only in the side it states: a few hundred bytes that ask
    // for 25 million pixels.
    EXPECT_FALSE(Image::Decode(Jpeg(5000)));
    EXPECT_FALSE(Image::Decode(R"(<svg width="8" height="8"></svg>)"));
    EXPECT_FALSE(Image::Decode("P5 1 1 255 x"));
}

TEST_F(DamagedBytesTest, AnOfferWallReplyIsReadOrRefused) {
    const std::string offer = R"({"Id":"12","DisplayName":"A","IsFeatured":true,"PurchasePrice":0,)"
                              R"("ShortConversionActionMessage":"B","PayoutConversionType":1,)"
                              R"("Currencies":[{"Id":1,"DevicePayoutAmount":250.5,"IsDefault":"TRUE"}]})";
    const auto expectEveryMutantRead = [&](const std::string& reply, auto read) {
        // ASSERT_TRUE leaves only this lambda, so the other kinds of reply are still tried after
        // one fails.
        ASSERT_TRUE(read(reply)) << reply;
        for (const std::string& mutant : MutantsOf(reply, 150)) EXPECT_NO_THROW(read(mutant)) << PrintToString(mutant);
    };
    expectEveryMutantRead(R"({"TotalOfferCount":2,"Offers":[)" + offer + ',' + offer + "]}",
                          W3iQualifiedOffersResponse::DeserializeJsonOffers);
    expectEveryMutantRead(
        R"({"BalanceDateTime":"2014-03-15","Balances":[{"Id":1,"Amount":"10.4"},{"Id":2,"Amount":20}]})",
        W3iAvailableBalancesResponse::DeserializeJsonBalances);
    expectEveryMutantRead(R"({"ReceiptId":"r-1"})", W3iRedeemBalanceResponse::DeserializeJsonRedeemBalance);
    expectEveryMutantRead(R"({"Session":{"SessionId":"41"},"W3iDeviceId":7,"IsAfppOfferwallEnabled":false})",
                          W3iSessionResponse::DeserializeJsonSession);
}

}  // namespace
}  // namespace dashmere
