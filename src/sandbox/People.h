#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dashmere::sandbox {

// Where the local server stands in for the simulated services. It has each person's picture under "<id>/picture", and
// answers a device's token with its push messages, one a line.
inline constexpr const char* GRAPH_PATH = "/graph/";
inline constexpr const char* INBOX_PATH = "/push/inbox";

// One of the invented people who are all friends on the simulated social network. The local server plays for those as
// whom nobody has logged in.
struct Person {
    std::string fullName() const { return std::string(firstName) + ' ' + std::string(lastName); }

    // On the social network. It is also what `--sandbox-player` takes, and the name of their picture.
    std::string_view id;
    std::string_view firstName;
    std::string_view lastName;

    // As the server first meets them.
    int bestScore;
    int gamesPerDay;
};

// The first is the player unless another is chosen.
// clang-format off
inline constexpr std::array<Person, 12> PEOPLE = {{
    {"robin",    "Robin",    "Quayle",      9150,  20},
    {"odile",    "Odile",    "Marsh",     184620,  96},
    {"kwame",    "Kwame",    "Tolliver",   97340,  72},
    {"sunniva",  "Sunniva",  "Brack",      58910,  58},
    {"teo",      "Téo",      "Valcourt",   36275,  44},
    {"priya",    "Priya",    "Hallam",     21480,  37},
    {"barnaby",  "Barnaby",  "Finch",      12730,  30},
    {"mei",      "Mei",      "Ashgrove",    7465,  25},
    {"ignatius", "Ignatius", "Pell",        4190,  18},
    {"zofia",    "Zofia",    "Wren",        2260,  13},
    {"hamish",   "Hamish",   "Oduya",       1035,   8},
    {"lulu",     "Lulu",     "Carrow",       140,   4},
}};
// clang-format on

// Null for an id that is nobody's.
constexpr const Person* FindPerson(std::string_view id) {
    for (const Person& person : PEOPLE) {
        if (person.id == id) return &person;
    }
    return nullptr;
}

}  // namespace dashmere::sandbox
