#pragma once

#include "ui/navigation/UIScreen.h"

namespace engine {
class ScrollView;
class Table;
}  // namespace engine

namespace dashmere {

// The coin shop, as a screen and as a popup: the packs, the row that restores purchases, and ways to earn coins.
class CoinScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<CoinScreen>& fields);

    void Init() override;
    void Show() override;

    void RefreshCurrencyEarners() { FillTable(); }

    // How many packs have moved up under the header for a sale.
    int counterForElementsOnDisplay = 0;

private:
    void FillTable();
    void AddEarners(int place);
    std::function<void()> Refresher();

    engine::Ref<engine::Object> coinPrefab;
    engine::Ref<engine::Object> restorePrefab;
    engine::Ref<engine::Table> _table;
    engine::Ref<engine::ScrollView> _parentDragPanel;
    engine::Ref<engine::Widget> _outline;
    bool shouldShowEarners = false;
    bool firstRun = true;
};

}  // namespace dashmere
