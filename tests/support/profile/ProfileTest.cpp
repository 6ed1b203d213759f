/*
 * Gives a test the default language and a profile on files in memory, and can write new online
 * settings.
 */
#include "support/profile/ProfileTest.h"

#include "profile/OnlineSettings.h"
#include "profile/storage/FileUtil.h"
#include "profile/text/Strings.h"

namespace dashmere {

ProfileTest::ProfileTest() {
    Strings::SetLanguage(Strings::DEFAULT_LANGUAGE);
}

void ProfileTest::Restart() {
    Relaunch();
    Strings::SetLanguage(Strings::DEFAULT_LANGUAGE);
}

// Goes through a saved file and the real loader, so version, secret and layout must match what the
// loader expects.
void ProfileTest::SetOnlineSettings(const Properties& settings) {
    BinaryWriter writer;
    writer.WriteInt32(OnlineSettings::FILEFORMAT_VERSION);
    FileUtil::WriteStringStringDictionary(writer, settings);
    FileUtil::Save({OnlineSettings::GetSaveDataPath()}, OnlineSettings::FileSecret(), writer.bytes());
    OnlineSettings::Instance().LoadFromFile();
}

}  // namespace dashmere
