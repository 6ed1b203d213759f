/*
 * Requests the day's word and hands it to the profile once it has passed its checks. A download
 * starts with the component, and again when the front or game over screen appears after the word
 * has expired. Download limits the rate, sends a fresh key and waits; Install then compares the
 * checksum, stores the server's time and finally the word. The only state kept here is the time of
 * the last request.
 */
#include "missions/daily/DailyWord.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Sha1.h"
#include "engine/base/maths/Random.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/device/Config.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "profile/PlayerInfo.h"
#include "profile/online/GameServer.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using namespace engine;

const engine::Setting DAILY_WORD_SALT("server.dailyWordSalt");

// The profile's mask of collected letters has no room for more.
constexpr std::size_t LONGEST_WORD = 31;

std::string RandomString(std::size_t size) {
    std::string letters(size, 'A');
    for (char& letter : letters) letter = static_cast<char>(Random::Range('A', 'Z' + 1));
    return letters;
}

bool CanBeCollected(std::string_view word) {
    return !word.empty() && word.size() <= LONGEST_WORD &&
           std::ranges::all_of(word, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

void CalculateAndSaveLastKnownServerTime(const DailyWord::Reply& reply) {
    // A field that is not a number becomes -1, which is no valid part of a date. A date that fails
    // is logged, and Install still goes on to the word.
    const auto number = [&](std::size_t field) { return ParseInt(reply[field]).value_or(-1); };
    try {
        PlayerInfo::Instance().SetLastKnownServerTime(DateTime(number(DailyWord::year), number(DailyWord::month),
                                                               number(DailyWord::day), number(DailyWord::hour),
                                                               number(DailyWord::minute), number(DailyWord::second)));
    } catch (const std::out_of_range& failure) {
        Log::Error(
            "DailyWord.CalculateAndSaveLastKnownServerTime: Was not able to parse the date received from the server. "
            "Exception: {}",
            failure.what());
    }
}

void Install(const DailyWord::Reply& reply, std::string_view key) {
    // This has to come first, as it also makes sure that the reply has the fields read by index
    // below.
    if (!DailyWord::SHA1HashCheck(reply, key)) return Log::Warning("The daily word failed its integrity check");
    CalculateAndSaveLastKnownServerTime(reply);

    const std::string& word = reply[DailyWord::dailyWord];
    const std::optional<int> secondsLeft = ParseInt(reply[DailyWord::expireSeconds]);
    if (!CanBeCollected(word) || !secondsLeft) return Log::Warning("The server's daily word cannot be played");
    PlayerInfo::Instance().InitDailyWord(word, *secondsLeft);
}

}  // namespace

ENGINE_COMPONENT(DailyWord);

Ref<DailyWord> DailyWord::Instance() {
    return SceneInstance<DailyWord>();
}

// Four letters, a number of up to three digits and two letters, such as QWXZ57AB.
std::string DailyWord::GenerateKey() {
    std::string key = RandomString(4);
    key += std::to_string(Random::Range(0, 999));
    return key + RandomString(2);
}

bool DailyWord::SHA1HashCheck(const Reply& reply, std::string_view key) {
    if (reply.size() < FIELD_COUNT) return false;
    // The order is part of the protocol: index, word and year, then key and salt, then the
    // remaining fields without the checksum itself. Nothing separates them, and a change here
    // would make genuine replies fail.
    std::string signedText = reply[wordIndex] + reply[dailyWord] + reply[year];
    signedText.append(key).append(Config::Text(DAILY_WORD_SALT));
    for (const std::size_t field : {month, day, hour, minute, second, expireSeconds}) signedText += reply[field];
    return reply[checksum] == Sha1Hex(signedText);
}

void DailyWord::OnStart() {
    // Without a screen controller, the download below is the only one this component starts by
    // itself.
    if (UIScreenController::isInstanced())
        UIScreenController::Instance().OnChangedScreen.Add(this, &DailyWord::AutoSyncer);
    DownloadDaily();
}

void DailyWord::AutoSyncer(const std::string& screenName) {
    if (screenName == UIScreens::FRONT_SCREEN || screenName == UIScreens::GAMEOVER_SCREEN) DownloadDailyIfExpired();
}

void DailyWord::DownloadDailyIfExpired() {
    if (PlayerInfo::Instance().dailyWordTimeLeft() <= TimeSpan()) DownloadDaily();
}

Routine DailyWord::Download() {
    if ((DateTime::UtcNow() - _lastRequestTime).totalSeconds() <= Globals::DAILY_QUEST_MIN_REQUEST_INTERVAL) co_return;
    // Set before the transfer, so that a request still under way or one that failed also counts
    // towards the interval.
    _lastRequestTime = DateTime::UtcNow();

    const std::string key = GenerateKey();
    const auto transfer = Http::Post(GameServer::AddressOf(URL), {{"key", key}});
    co_await Finished(transfer);
    // Trimmed because a line break at the end would stick to expireSeconds, which is both hashed
    // and parsed.
    if (!transfer->error()) Install(Split(Trim(transfer->text()), FIELD_SEPARATOR), key);
}

}  // namespace dashmere
