#pragma once

#include <array>
#include <vector>

#include "profile/catalogues/PowerupType.h"
#include "ui/navigation/UIScreen.h"

namespace engine {
class Table;
}  // namespace engine

namespace dashmere {

class ScrollViewHeightResizer;
class TableElementAlwaysVisible;
class UpgradeHelper;

// The upgrade shop, as a screen and as a popup. Its table is built once, and only the rows that skip missions come and
// go. The game clock stands still while it shows.
class UpgradeScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<UpgradeScreen>& fields);

    // Has the next shop that is shown scroll back to its top.
    static void ForceScrollRearange();

    static bool BundlesActiveInThisLocale();

    void Init() override;
    void Show() override;
    void Hide() override;

    const std::vector<engine::Ref<UpgradeHelper>>& cachedUpgradeHelpers() const { return _cachedUpgradeHelpers; }

    // The place of the row that last began to fold, and that row while it is still on its way.
    int IndexExpanded = -1;
    engine::Ref<TableElementAlwaysVisible> LastElementOpen() const;
    bool IsLastElementOpen() const { return static_cast<bool>(LastElementOpen()); }

private:
    void OnDestroy() override { HoldTheClock(false); }

    void FillTable();
    engine::Ref<UpgradeHelper> MakeBuyable(PowerupType type, bool permanent, int place);
    void AddSkipRows();
    void RemoveSkipRow(int mission);
    void OnMissionComplete();
    void OnMissionSetComplete();

    void HoldTheClock(bool hold);

    engine::Ref<engine::Object> DoubleCoinsPrefab, BundlesPrefab, ConsumablePrefab, PermanentPrefab;
    engine::Ref<engine::Table> _table;
    engine::Ref<engine::Widget> _outline;
    engine::Ref<ScrollViewHeightResizer> _scrollViewHeightResizer;

    std::vector<engine::Ref<UpgradeHelper>> _cachedUpgradeHelpers;
    engine::Ref<engine::Object> _bundlesButton;

    // A mission keeps its place in the table while it has no row.
    std::array<engine::Ref<UpgradeHelper>, 3> skipMissions;
    int _firstSkipPlace = 0;

    bool _isHoldingTheClock = false;
};

}  // namespace dashmere
