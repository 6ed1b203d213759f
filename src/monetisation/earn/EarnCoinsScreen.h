#pragma once

#include "ui/navigation/UIScreen.h"

namespace engine {
class ScrollView;
class Table;
}  // namespace engine

namespace dashmere {

class CoinEarnerLoadingOffer;

// The shop's page of free coins: the best offer, the video, the links, and then the other offers.
class EarnCoinsScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<EarnCoinsScreen>& fields);

    void Init() override;
    void Show() override;
    void Hide() override;
    void OnApplicationPause(bool paused) override;

    void RefreshCurrencyEarners() { FillTable(); }

private:
    void Subscribe();
    void Unsubscribe();

    void FillTable();
    void AddLoadingRowIfWaiting();
    void AddOfferRows(int first, int end);
    void AddOfferWallRow();
    void Place(engine::Object& row);

    // The panel keeps the order of its widgets, except in a frame in which they change.
    void LetWidgetsChange();
    engine::Routine SetStatic();

    void SessionDownloadComplete(bool success);

    engine::Ref<engine::Object> loadingOffersPrefab;
    engine::Ref<engine::Table> table;
    engine::Ref<engine::ScrollView> dragPanel;

    engine::Ref<engine::Object> _tableItemParent;

    // The last offer-wall row of the present fill.
    engine::Ref<CoinEarnerLoadingOffer> _coinEarnerLoadingOffer;
};

}  // namespace dashmere
