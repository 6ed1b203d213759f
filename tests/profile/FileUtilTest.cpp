#include "engine/base/Sha1.h"
#include "profile/storage/FileUtil.h"
#include "support/common/RecordedAnalytics.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class FileUtilTest : public ProfileTest {
protected:
    static void Save(const std::string& payload) { FileUtil::Save({"/data/f", 1, 5}, "salt", payload); }
    static std::string Load() { return FileUtil::Load("/data/f", "salt"); }
    static std::vector<std::string> Copies() { return FileUtil::GetFilesForPath("/data/f", false); }
};

TEST_F(FileUtilTest, WritesTheFrameByteForByte) {
    BinaryWriter writer;
    FileUtil::WriteStringStringDictionary(writer, {{"k", std::string(200, 'v')}});
    const std::string payload = "\1\0\0\0\1k\xC8\1"s + std::string(200, 'v');
    FileUtil::Save({"/data/f"}, "salt", writer.bytes());

    EXPECT_EQ(engine::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(files().Read("/data/f"), "\x14\0\0\0"s + engine::Sha1("salt" + payload) + "\xD0\0\0\0"s + payload);
    EXPECT_EQ(Load(), payload);
}

TEST_F(FileUtilTest, SlotsTakeTurnsWhetherTheClockStandsStillOrGoesBack) {
    Save("first");
    Save("second");
    clock().Skip(engine::TimeSpan::FromHours(-1));
    Save("");
    EXPECT_THAT(Copies(), ElementsAre("/data/f.0", "/data/f.4", "/data/f.3", "/data/f.2", "/data/f.1"));
    EXPECT_EQ(files().WriteTime("/data/f.3"), engine::DateTime::UtcNow().AddMinutes(-1));
    EXPECT_EQ(Load(), "");
}

TEST_F(FileUtilTest, OnlyTheBaseFileAndNumberedOnesAreCopies) {
    for (const char* name : {"f", "f.7", "f.bak", "f.-1", "f.0.tmp", "g.1"}) files().Write("/data/"s + name, "");
    EXPECT_THAT(Copies(), testing::UnorderedElementsAre("/data/f", "/data/f.7"));
    EXPECT_THAT(FileUtil::GetFilesForPath("/data/f", true), ElementsAre("/data/f.7"));
}

TEST_F(FileUtilTest, TellsAMissingFileFromAForeignOne) {
    const RecordedAnalytics& analytics = RecordedAnalytics::Provide();
    EXPECT_THROW(Load(), engine::FileNotFound);
    FileUtil::Save({"/data/f"}, "another salt", "payload");
    EXPECT_THAT(Load, testing::ThrowsMessage<engine::FileError>("File is corrupt along with all redundant files"));
    EXPECT_THAT(TakeErrors(), ElementsAre("FileUtil.TryLoadFile: File data is corrupted: /data/f"));
    EXPECT_THAT(analytics.events, ElementsAre("FileUtil load corrupted [Filename=f]"));
}

TEST_F(FileUtilTest, WithAnAlternatePathSlotsComeBeforeEvenNewerBaseFiles) {
    FileUtil::Save({"/old/f", 0, 2}, "salt", "slot");
    clock().Skip(engine::TimeSpan::FromHours(1));
    FileUtil::Save({"/data/f"}, "salt", "base");
    EXPECT_EQ(FileUtil::Load("/data/f", "salt", "/old/f", true), "slot");
    EXPECT_EQ(FileUtil::Load("/data/f", "salt", "/old/f", false), "base");
    files().Remove("/old/f.0");
    EXPECT_EQ(FileUtil::Load("/data/f", "salt", "/old/f", true), "base");
}

TEST_F(FileUtilTest, ASingleCopySurvivesAFailedWrite) {
    FileUtil::Save({"/data/f"}, "salt", "old");
    files().shouldFail = [](std::string_view operation, const std::string&) { return operation == "Write"; };
    EXPECT_THROW(FileUtil::Save({"/data/f"}, "salt", "new"), engine::FileError);
    EXPECT_EQ(Load(), "old");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Error saving file: /data/f: ")));
}

TEST_F(FileUtilTest, LengthsAndCountsAreBoundedByTheBytesLeft) {
    for (const std::string& bytes : {"\xFF\xFF\xFF\x7F"s, "\xFF\xFF\xFF\xFF"s, "\1\0\0\0\xFF\xFF\xFF\xFF\x7Fx"s,
                                     "\1\0\0\0\x80\x80\x80\x80\x80\x80"s, "\1\0"s}) {
        BinaryReader reader(bytes);
        EXPECT_THROW(FileUtil::ReadStringStringDictionary(reader), DamagedData);
    }
}

}  // namespace
}  // namespace dashmere
