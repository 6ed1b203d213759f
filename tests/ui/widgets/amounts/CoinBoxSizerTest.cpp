/*
 * Builds the quick coin box from its prefab and changes the profile's coins and keys to see the
 * box's labels, width and touch area follow. The amounts are set through the profile, not on the
 * box, and the results are read without a step in between, so the box must react within the call
 * that changes an amount.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/touch/TouchArea.h"
#include "support/profile/ProfileTest.h"
#include "ui/widgets/amounts/CoinBoxSizer.h"

namespace dashmere {
namespace {

class CoinBoxSizerTest : public ProfileTest {
protected:
    CoinBoxSizerTest() {
        box = Build("{use: DynamicLoad/CoinboxQuick}")->GetComponentInChildren<CoinBoxSizer>();
        box->Init(nullptr, true, true, true, 0, 0, 0);
        Step();
    }

    std::string Coins() const { return box->coinAmountLabel->text(); }
    std::string Keys() const { return box->keyAmountLabel->text(); }
    // The key icon is the leftmost part measured here, so a smaller x means a wider box.
    float LeftEnd() const { return box->object().Find("Keys/Icon")->localPosition().x; }

    engine::Ref<CoinBoxSizer> box;
};

TEST_F(CoinBoxSizerTest, ItGrowsToTheLeftWithTheAmountsAndShrinksBack) {
    player().SetAmountOfCoins(5);
    const float narrow = LeftEnd();
    player().SetAmountOfCoins(12345);
    EXPECT_LT(LeftEnd(), narrow - 20);
    player().SetAmountOfCoins(5);
    EXPECT_FLOAT_EQ(LeftEnd(), narrow);
}

// The game over and the celebration count the coins up on the box themselves.
TEST_F(CoinBoxSizerTest, WhileTheCoinsAreCountedElsewhereOnlyTheKeysFollowTheProfile) {
    box->SetUpdateAutomatically(false);
    player().SetAmountOfCoins(700);
    player().SetAmountOfKeys(12);
    EXPECT_EQ(Coins(), "0");
    EXPECT_EQ(Keys(), "12");

    box->SetUpdateAutomatically(true);
    // Switching back shows the 700 at once, without waiting for another change of the amount.
    EXPECT_EQ(Coins(), "700");
}

// The box sits above its own origin, and a popup's close button may stand just below it.
TEST_F(CoinBoxSizerTest, ItsTouchAreaCoversThePlusButtonAndNothingBelowTheBox) {
    player().SetAmountOfCoins(123);
    const auto area = box->GetComponent<engine::TouchArea>();
    const engine::Vec3 plus = box->object().Find("Funds/Plus")->localPosition();
    // The area reaches half its height to either side of its centre, so the centre minus this is
    // its lower edge.
    const float halfHeight = area->size.y / 2;
    EXPECT_LE(area->center.y - halfHeight, plus.y);
    EXPECT_GE(area->center.y + halfHeight, plus.y);
    EXPECT_GT(area->center.y - halfHeight, 0) << "the area reaches below the box";
}

}  // namespace
}  // namespace dashmere
