/*
 * Builds the coin shop's table from scratch when the screen is shown, and again when a row reports
 * that it is done. FillTable clears the old rows, then adds the store header, the packs, the
 * restore row and, where wanted, the ways to earn. One running number names the rows, which fixes
 * their order. The Refresher passed to the restore and earning rows leads back to FillTable.
 */
#include "monetisation/shop/coins/CoinScreen.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Arrangement.h"
#include "engine/widgets/motion/ScrollView.h"
#include "monetisation/earn/EarnCoinsRows.h"
#include "monetisation/earn/EarnCurrencyInfo.h"
#include "monetisation/shop/ShopList.h"
#include "monetisation/shop/StoreComponents.h"
#include "monetisation/shop/coins/CoinButtonHelper.h"
#include "monetisation/store/InAppData.h"
#include "ui/widgets/Footer.h"

namespace dashmere {

ENGINE_COMPONENT(CoinScreen);

void CoinScreen::Describe(engine::Fields<CoinScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("coinPrefab", &CoinScreen::coinPrefab);
    fields.Required("restorePrefab", &CoinScreen::restorePrefab);
    fields.Required("table", &CoinScreen::_table);
    fields.Required("parentDragPanel", &CoinScreen::_parentDragPanel);
    fields.Optional("outline", &CoinScreen::_outline);
    fields.Optional("shouldShowEarners", &CoinScreen::shouldShowEarners);
}

void CoinScreen::Init() {
    UIScreen::Init();
    InitializeCoinbox(_outline, false, true, true);
}

void CoinScreen::Show() {
    UIScreen::Show();
    if (_footerHandler) _footerHandler->HandleStickers();
    FillTable();
}

void CoinScreen::FillTable() {
    engine::Object& rows = _table->object();
    ShopList::Clear(rows);
    // Must be zeroed before the packs are added, as each pack on sale counts itself in during its
    // Init.
    counterForElementsOnDisplay = 0;

    int place = 0;
    // The header takes place 0, so pack 0 is named "001" and pack 1 "002".
    ShopList::AddHeader(StringID::COIN_SCREEN_STORE, rows, place++);
    for (int pack = 0; pack < InAppData::PACK_COUNT; ++pack) {
        ShopList::AddRow(*coinPrefab, rows, place++)->GetComponent<CoinButtonHelper>()->Init(pack);
    }
    ShopList::AddRow(*restorePrefab, rows, place++)
        ->GetComponent<RestorePurchaseHelper>()
        ->setOnClickDelegate(Refresher());
    if (shouldShowEarners) AddEarners(place);

    _table->Reposition();
    // The first fill leaves the panel where it is. Later ones may have changed the table's length,
    // so the panel is brought back within its bounds.
    if (!std::exchange(firstRun, false)) _parentDragPanel->RestrictWithinBounds(true);
}

void CoinScreen::AddEarners(int place) {
    ShopList::AddHeader(StringID::COIN_SCREEN_EARN_COINS, _table->object(), place++);
    for (std::size_t index = 0; index < EarnCurrencyInfo::profiles.size(); ++index) {
        // Skipped before the place goes up, so hidden earners leave no gap in the names.
        if (!EarnCurrencyInfo::ShouldShowInGUI(index)) continue;
        EarnCoinsRows::Create(index, _table->object(), Refresher())->SetName(ShopList::RowName(place++));
    }
}

// What a row calls when it is done, which may be after the shop has closed. It fills again when it is next shown.
std::function<void()> CoinScreen::Refresher() {
    return [screen = engine::Ref<CoinScreen>(this)] {
        if (screen && screen->isLive()) screen->RefreshCurrencyEarners();
    };
}

}  // namespace dashmere
