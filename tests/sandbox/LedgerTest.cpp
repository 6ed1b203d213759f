#include "engine/device/storage/FileSystem.h"
#include "sandbox/store/Ledger.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using LedgerTest = engine::EngineTest;

// As when the game has run out of descriptors at its start: the ledger may well be whole. It is read again before a
// change, which fails while it cannot be.
TEST_F(LedgerTest, ALedgerThatTheMachineFailedToReadIsNotStoredOver) {
    const std::string path = "/data/store-ledger.txt";
    Ledger(path).Add("coins.small");
    FailReadsOf("store-ledger");
    Ledger unread(path);
    EXPECT_TRUE(unread.orders().empty());
    EXPECT_THROW(unread.Add("coins.large"), engine::FileUnavailable);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Sandbox store: the ledger could not be read: " + path + ": Too many open files"));

    files().shouldFail = nullptr;
    unread.Add("coins.large");
    EXPECT_THAT(Ledger(path).orders(), testing::ElementsAre(testing::Field(&Ledger::Order::productId, "coins.small"),
                                                            testing::Field(&Ledger::Order::productId, "coins.large")));
}

}  // namespace
}  // namespace dashmere
