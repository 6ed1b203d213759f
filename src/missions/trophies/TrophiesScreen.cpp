/*
 * Fills a grid with one entry for each trophy and keeps the entries up to date. The screen clears
 * the grid, creates the entries from a prefab and hands each its trophy. While enabled, an entry
 * listens for unlocked trophies and then reads its texts and picture again.
 */
#include "missions/trophies/TrophiesScreen.h"

#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"

namespace dashmere {

ENGINE_COMPONENT(TrophyHelper);
ENGINE_COMPONENT(TrophiesScreen);

void TrophyHelper::Describe(engine::Fields<TrophyHelper>& fields) {
    fields.Required("title", &TrophyHelper::title);
    fields.Required("description", &TrophyHelper::description);
    fields.Optional("image", &TrophyHelper::image);
}

void TrophyHelper::OnEnable() {
    PlayerInfo::Instance().OnTrophyUnlocked.Add(this, &TrophyHelper::updateDisplay);
    // An unlock that came while the entry was disabled went unheard, so the display is refreshed
    // here as well.
    updateDisplay();
}

void TrophyHelper::OnDisable() {
    PlayerInfo::Instance().OnTrophyUnlocked.Remove(this, &TrophyHelper::updateDisplay);
}

void TrophyHelper::setTrophy(Trophies::Trophy trophy) {
    _trophy = trophy;
    updateDisplay();
}

void TrophyHelper::updateDisplay() {
    // An entry can be enabled before setTrophy has given it a trophy; setTrophy then does the
    // first real update.
    if (!_trophy) return;
    const TrophyData& data = Trophies::trophyData.at(*_trophy);
    title->SetText(Strings::Get(data.name));
    description->SetText(Strings::Get(data.description));
    if (!image) return;

    image->SetSpriteName(PlayerInfo::Instance().isTrophyUnlocked(*_trophy) ? data.spriteUnlocked : data.spriteLocked);
    image->SetColor(engine::WHITE);
    // Comes after the sprite's name is set, since the size is to fit the picture now chosen.
    image->MakePixelPerfect();
}

void TrophiesScreen::Describe(engine::Fields<TrophiesScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("gridGo", &TrophiesScreen::gridGo);
    fields.Required("trophyPrefab", &TrophiesScreen::trophyPrefab);
}

void TrophiesScreen::Init() {
    UIScreen::Init();
    loadTrophies();
}

void TrophiesScreen::loadTrophies() {
    // Out of the grid's layout at once, though gone only at the frame's end.
    for (const auto& entry : gridGo->children()) {
        entry->SetActive(false);
        entry->Destroy();
    }
    for (const Trophies::Trophy trophy : engine::ValuesOf<Trophies::Trophy>()) {
        const auto entry = trophyPrefab->Instantiate(gridGo);
        entry->SetName(engine::FormatText("{0:000}trophy", static_cast<int>(trophy)));
        entry->GetComponent<TrophyHelper>()->setTrophy(trophy);
    }
}

}  // namespace dashmere
