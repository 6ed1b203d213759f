/*
 * Turns a State into one line of JSON. The ordered type keeps the keys as they are listed here,
 * where the plain one would sort them.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "playtest/State.h"

namespace dashmere::playtest {
namespace {

double Rounded(double number) {
    // 1.23456 becomes 1.235, and -0.0004 rounds to -0 and so comes out as 0.
    return std::round(number * 1000) / 1000 + 0.0;  // The sum turns -0 into 0.
}

}  // namespace

std::string State::ToJson() const {
    const nlohmann::ordered_json json{
        {"screen", screen},
        {"popup", popup},
        {"timeScale", Rounded(timeScale)},
        {"run",
         {{"state", run.state},
          {"lane", run.lane},
          {"x", Rounded(run.x)},
          {"y", Rounded(run.y)},
          {"z", Rounded(run.z)},
          {"speed", Rounded(run.speed)},
          {"score", run.score},
          {"coins", run.coins}}},
        {"profile",
         {{"coins", profile.coins},
          {"keys", profile.keys},
          {"highScore", profile.highScore},
          {"multiplier", profile.multiplier},
          {"character", profile.character},
          {"board", profile.board}}},
        {"buttons", buttons},
        {"texts", texts},
        {"errors", errors},
    };
    // An indent of -1 keeps it on one line. Text that is not valid UTF-8 gets replacement
    // characters, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace dashmere::playtest
