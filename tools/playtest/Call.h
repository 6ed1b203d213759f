#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/maths/Maths.h"

namespace dashmere::playtest {

class Session;

// One line of a script, read from the left. Each reader throws when its argument is missing or malformed.
class Call {
public:
    Call(Session& session, const std::string& line, std::ostream& output)
        : session(session), output(output), _words(line) {}

    bool isAtEnd();

    std::string Word();
    double Seconds();

    // All that is left, which may have spaces in it.
    std::string Rest();

    // Two fractions of the window, as a pixel of the screen.
    engine::Vec2 Point();

    template <engine::NamedEnum E>
    E Name() {
        const std::string word = Word();
        if (const auto value = engine::EnumByName<E>(word, engine::Case::Ignore)) return *value;
        throw std::runtime_error("\"" + word + "\" is unknown");
    }

    Session& session;
    std::ostream& output;

private:
    double Number(double most);

    std::istringstream _words;
};

}  // namespace dashmere::playtest
