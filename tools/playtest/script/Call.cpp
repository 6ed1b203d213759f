/*
 * Takes a script line apart word by word. The calls share one stream and move it forward, so a
 * command has to read its arguments in written order. A missing or unfit argument throws.
 */
#include "playtest/script/Call.h"

#include <fmt/core.h>

#include <charconv>

#include "playtest/Session.h"

namespace dashmere::playtest {
namespace {

constexpr double MOST_SECONDS = 1e8;

}  // namespace

bool Call::isAtEnd() {
    return (_words >> std::ws).eof();
}

std::string Call::Word() {
    std::string word;
    if (!(_words >> word)) throw std::runtime_error("an argument is missing");
    return word;
}

std::string Call::Rest() {
    std::string rest = Word();
    while (!isAtEnd()) rest += " " + Word();
    return rest;
}

double Call::Seconds() {
    return Number(MOST_SECONDS);
}

engine::Vec2 Call::Point() {
    // Braces evaluate from left to right, so X is read before Y.
    return session.size().ToScreen({Number(1), Number(1)});
}

double Call::Number(double most) {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Parsing stops at the first character that fits no number, so "5s" fails the test for the
    // closing NUL. That test relies on `RunLine` turning away lines that hold a NUL themselves.
    // NaN fails both comparisons.
    if (error == std::errc() && *end == '\0' && number >= 0 && number <= most) return number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number from 0 to {}", word, most));
}

}  // namespace dashmere::playtest
