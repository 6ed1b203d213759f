#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>

#include "engine/base/Value.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Each level is an anchor that holds `width` aliases of the level before.
std::string MultiplyingAliases(int levels, int width, std::string_view text = "x") {
    std::string yaml = fmt::format("a0: &a0 {}\n", text);
    for (int level = 1; level < levels; ++level) {
        yaml += fmt::format("a{0}: &a{0} [*a{1}", level, level - 1);
        for (int alias = 1; alias < width; ++alias) yaml += fmt::format(", *a{}", level - 1);
        yaml += "]\n";
    }
    return yaml;
}

TEST(ValueTest, AnAliasRepeatsWhatItsAnchorHolds) {
    const Value document =
        Value::Parse("left: &catch {clip: caught, at: [1, 2]}\nright: *catch\nboth: [*catch, *catch]", "test");
    EXPECT_EQ(document["right"].key(), "right");
    EXPECT_EQ(document["right"]["at"].AsVec2(), Vec2(1, 2));
    EXPECT_EQ(document["both"].items()[1]["clip"].AsText(), "caught");
}

// Six levels of nine would be 59,000 values from 300 bytes, and ten levels a billion.
TEST(ValueTest, AliasesThatMultiplyAreRefusedBeforeTheyAreExpanded) {
    EXPECT_NO_THROW(Value::Parse(MultiplyingAliases(3, 9), "small.yaml"));
    EXPECT_THAT([] { Value::Parse(MultiplyingAliases(6, 9), "bomb.yaml"); },
                ThrowsMessage<ContentError>(HasSubstr("bomb.yaml: its aliases repeat too much")));
    // Few values, but each a copy of a long text.
    EXPECT_THAT([] { Value::Parse(MultiplyingAliases(3, 9, std::string(10'000, 'x')), "texts.yaml"); },
                ThrowsMessage<ContentError>(HasSubstr("texts.yaml: its aliases repeat too much")));
}

// Were it copied for each item, a long key over a long list would fill the memory from a small file.
TEST(ValueTest, AListsItemsShareItsKey) {
    const Value list = Value::Parse("wide: [1, [2]]", "test")["wide"];
    EXPECT_EQ(list.items()[1].items()[0].key(), "wide");
    EXPECT_EQ(&list.items()[1].items()[0].key(), &list.key());
}

// The processor time that this thread has taken, to which a busy machine adds nothing.
std::chrono::nanoseconds WorkDone() {
    timespec taken{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &taken);
    return std::chrono::seconds(taken.tv_sec) + std::chrono::nanoseconds(taken.tv_nsec);
}

// Comparing each key with those before it took minutes for this many; a look-up in a table takes a second or so.
TEST(ValueTest, ALargeMapIsReadAndARepeatedKeyFoundInTimeThatGrowsWithItsSize) {
    constexpr int ENTRIES = 200'000;
    std::string yaml;
    for (int entry = 0; entry < ENTRIES; ++entry) yaml += fmt::format("key{}: {}\n", entry, entry);
    const auto start = WorkDone();

    const Value document = Value::Parse(yaml, "large.yaml");
    ASSERT_EQ(document.entries().size(), ENTRIES);
    EXPECT_EQ(document.entries().back().key(), fmt::format("key{}", ENTRIES - 1));
    EXPECT_THAT([&] { Value::Parse(yaml + "key0: again\n", "large.yaml"); },
                ThrowsMessage<ContentError>(fmt::format("large.yaml:{}: key0: is given twice", ENTRIES + 1)));
    EXPECT_LT(WorkDone() - start, std::chrono::minutes(1));
}

}  // namespace
}  // namespace engine
