#include "engine/assets/Content.h"
#include "engine/base/Sha1.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/DateTime.h"
#include "engine/device/Config.h"
#include "server/scripts/Scripts.h"

namespace dashmere::server {
namespace {

using engine::TimeSpan;

const engine::Setting DAILY_WORD_SALT("server.dailyWordSalt");

constexpr const char* WORDS_FILE = "content/server/daily_words.txt";

// The game counts a streak by the day on which each word expires, going by its own clock. Words change well away from
// midnight UTC, so that a slow reply or a clock that is a little off cannot tip a word into another day.
constexpr std::int64_t CHANGE_OF_WORD = 4 * TimeSpan::TICKS_PER_HOUR;

std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (const std::string& line : engine::Split(engine::Content::Instance().Read(WORDS_FILE), '\n')) {
        if (line.starts_with('#')) continue;
        for (const std::string& word : engine::Split(engine::Trim(line), ' ', engine::EmptyItems::Drop))
            words.push_back(word);
    }
    if (words.empty()) throw std::runtime_error("there are no daily words");
    return words;
}

std::string Answer(const Request& request) {
    using std::to_string;
    const engine::DateTime now = engine::DateTime::UtcNow();
    const engine::DateTime wordTime = now - TimeSpan(CHANGE_OF_WORD);
    const auto day = static_cast<std::size_t>(wordTime.ticks() / TimeSpan::TICKS_PER_DAY);
    const std::int64_t secondsLeft =
        (TimeSpan::TICKS_PER_DAY - wordTime.timeOfDay().ticks()) / TimeSpan::TICKS_PER_SECOND;

    const std::vector<std::string> words = Words();
    const std::size_t index = day % words.size();
    const std::vector<std::string> head = {to_string(index), words[index], to_string(now.year())};
    const std::vector<std::string> tail = {to_string(now.month()),  to_string(now.day()),    to_string(now.hour()),
                                           to_string(now.minute()), to_string(now.second()), to_string(secondsLeft)};
    const std::string checksum = engine::Sha1Hex(engine::Join(head, "") + request.Field("key") +
                                                 engine::Config::Text(DAILY_WORD_SALT) + engine::Join(tail, ""));
    return engine::Join({engine::Join(head, ";"), checksum, engine::Join(tail, ";")}, ";");
}

}  // namespace

void AddDailyWordScript(LocalServer& server) {
    server.Serve("/dm_dailyquests.php", Answer);
}

}  // namespace dashmere::server
