/*
 * Evaluates curves read from short texts and compares them with values worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/animation/KeyframeCurve.h"

namespace engine {
namespace {

TEST(KeyframeCurveTest, FollowsItsKeysAndTangentsAndKeepsItsEnds) {
    const struct {
        const char* keys;
        float time, value;
    } CASES[] = {
        {"[]", 1, 0},
        {"3", 9, 3},
        {"[[0, 2], [4, 10]]", 1, 4},
        {"[[0, 2], [4, 10]]", -1, 2},
        {"[[0, 2], [4, 10]]", 5, 10},
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f},
        {"[[0, 0, 0, 1], [2, 0, -1, 0]]", 1, 0.5f},
    };
    for (const auto& [keys, time, value] : CASES) {
        EXPECT_FLOAT_EQ(KeyframeCurve::FromContent(Value::Parse(keys, "curve")).Evaluate(time), value) << keys;
    }
}

}  // namespace
}  // namespace engine
