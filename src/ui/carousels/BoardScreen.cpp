/*
 * Fills a carousel with the hoverboards on offer and keeps the centred one in step with the
 * runner's model, the texts and the sticker. Init builds the row, Show compares it with the
 * current event and offers, and then Update reads the centred index each frame and passes a change
 * on through ShowHoverboardInMenu. The texts, the sticker and selection work from
 * _currentlyShownBoard, so it must be set before they run. An index in scrollBoards means the same
 * board as that index in the carousel, whereas boardList may be longer.
 */
#include "ui/carousels/BoardScreen.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/widgets/Label.h"
#include "missions/events/DZEventsManager.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"
#include "ui/carousels/ActivateItemButton.h"
#include "ui/carousels/OverlayHelpers.h"
#include "ui/models/HoverboardModelPreviewFactory.h"
#include "ui/models/UIModelController.h"
#include "ui/widgets/EventWatch.h"
#include "ui/widgets/Sticker.h"

namespace dashmere {
namespace {

using BoardType = Hoverboards::BoardType;

// The sticker says "FREE" in big letters, and the days that are left in small ones.
constexpr float BIG_FONT_SCALE = 17;
constexpr float BIG_BOTTOM_LABEL_Y = -5.5f;
constexpr float SMALL_FONT_SCALE = 12;
constexpr float SMALL_BOTTOM_LABEL_Y = -3.5f;

// Keeps the order of boardOrder, so two results can be compared with == to learn whether an offer
// has begun or ended. An unlocked board stays in even when it is not active.
std::vector<BoardType> BoardsToShow() {
    const PlayerInfo& player = PlayerInfo::Instance();
    std::vector<BoardType> boards;
    std::ranges::copy_if(Hoverboards::boardOrder, std::back_inserter(boards), [&](BoardType board) {
        return player.isHoverboardUnlocked(board) || player.isBoardActive(board);
    });
    return boards;
}

}  // namespace

ENGINE_COMPONENT(BoardScreen);

void BoardScreen::Describe(engine::Fields<BoardScreen>& fields) {
    fields.Inherit<CarouselScreen>();
    fields.Required("staticPowerupLabel", &BoardScreen::staticPowerupLabel);
    fields.Required("descriptionLabel", &BoardScreen::descriptionLabel);
    fields.Required("powerIcon", &BoardScreen::powerIcon);
    fields.Required("smallFont", &BoardScreen::smallFont);
    fields.Required("bigFont", &BoardScreen::bigFont);
}

// A wish set here lasts until RefreshBoards reads and clears it, so it serves one showing.
BoardScreen::Requests& BoardScreen::NextShow() {
    return engine::Service<Requests>();
}

void BoardScreen::Init() {
    CarouselScreen::Init();
    _activateItemButton->SetOriginState(ActivateItemButton::OriginStates::boards);
    InitBoards();
}

void BoardScreen::Show() {
    CarouselScreen::Show();
    // Stopping first keeps a second Show, without a Hide in between, from leaving two
    // subscriptions.
    StopWatchingSpecialEvents(this);
    WatchSpecialEvents(this, &BoardScreen::RefreshEventBoardAndUI);
    // Must come before RefreshEventBoardAndUI, which overwrites _currentActiveEventType: the other
    // way round, a new event would already look familiar and would not cause a rebuild.
    RefreshBoards();
    RefreshEventBoardAndUI();
    WatchOffers();
}

void BoardScreen::SelectCurrentlyShownBoard() {
    UIModelController::Instance().SelectCurrentlyShownBoard(_currentlyShownBoard);
    UpdateNamesAndButtons();
}

void BoardScreen::ShowHoverboardInMenu() {
    UIModelController::Instance().ShowHoverboardMenuModel(_currentlyShownBoard);
    UpdateNamesAndButtons();
}

void BoardScreen::UpdateNamesAndButtons() {
    const Hoverboards::Board& row = Hoverboards::boardData.at(_currentlyShownBoard);
    // Text in the description is what marks a board as having a power. Only a board without one
    // gets its limited-offer text.
    const bool hasPower = !Strings::Get(row.description).empty();
    nameLabel->SetText(Strings::Get(row.name));
    descriptionLabel->SetText(Strings::Get(row.description));
    staticPowerupLabel->SetText(Strings::Get(hasPower ? StringID::BOARD_SCREEN_SPECIAL_POWER : StringID::Null));
    powerIcon->SetActive(hasPower);
    themeLimitedLabel->SetText(Strings::Get(hasPower ? StringID::Null : row.limitedDescription));
    UpdateSticker(row);
}

void BoardScreen::UpdateSticker(const Hoverboards::Board& row) {
    const PlayerInfo& player = PlayerInfo::Instance();
    sticker->Hide();
    // An owned board carries no sticker. Below, the first match wins: event, gift, then days left.
    // An event board that has been tried can still fall through to the other two.
    if (player.isHoverboardUnlocked(_currentlyShownBoard)) return;

    if (EventBoard() == _currentlyShownBoard && !DZEventsManager::HasTheCurrentEventBeenTried()) {
        sticker->ShowEvent();
    } else if (row.unlockType == Hoverboards::UnlockType::free) {
        sticker->ShowGift(Strings::Get(StringID::BOARD_SCREEN_FREE), Strings::Get(StringID::BOARD_SCREEN_GIFT));
        sticker->SetLettering(bigFont, BIG_FONT_SCALE, BIG_BOTTOM_LABEL_Y);
    } else if (row.hasOnlineTimeLimit) {
        ShowDaysLeft(player.BoardExpirationTimespan(_currentlyShownBoard).days(), "{0:0} DAY{1}",
                     StringID::BOARD_SCREEN_LEFT, StringID::BOARD_SCREEN_LAST, StringID::BOARD_SCREEN_DAY);
        sticker->SetLettering(smallFont, SMALL_FONT_SCALE, SMALL_BOTTOM_LABEL_Y);
    }
}

void BoardScreen::Update() {
    const std::optional<int> index = carousel->centeredIndex();
    if (!index) return;
    TurnBoards(*index);

    const BoardType board = HelperAt(*index).GetBoardType();
    // The exchange stands first so that the flag is cleared on every pass. Behind the comparison
    // it would be skipped when the board changes, and the next frame would show the same board
    // again.
    if (!std::exchange(resetBoardAnimation, false) && board == _currentlyShownBoard) return;
    _currentlyShownBoard = board;
    ShowHoverboardInMenu();
    HelperAt(*index).SelectedInMenu();
}

// The centred board turns by a radian a second, and the others ease back to rest.
void BoardScreen::TurnBoards(int centered) {
    const float seconds = engine::Time::Delta();
    int index = 0;
    for (const BoardState& state : scrollBoards) {
        const engine::Quat rotation = state.boardTransform->localRotation();
        // The new turn is multiplied on the right, so it goes about the board's own axis, and
        // normalizing stops rounding errors from building up over many frames. The others cover a
        // share of the remaining angle: a frame of 0.02 seconds closes 2% of it.
        state.boardTransform->SetLocalRotation(index++ == centered
                                                   ? glm::normalize(rotation * glm::angleAxis(-seconds, engine::RIGHT))
                                                   : engine::Slerp(rotation, state.defaultRotation, seconds));
    }
}

// A tap selects owned boards only. For any other it returns false, which also keeps ScrollClicked
// silent.
bool BoardScreen::SelectByTap() {
    if (!PlayerInfo::Instance().isHoverboardUnlocked(_currentlyShownBoard)) return false;
    SelectCurrentlyShownBoard();
    return true;
}

// Records the event and the list that later refreshes compare against. Because centring also sets
// _currentlyShownBoard, Update may see no change afterwards, so a caller has to refresh the menu
// model and texts itself.
void BoardScreen::InitBoards() {
    _currentActiveEventType = DZEventsManager::ActiveEventType();
    boardList = BoardsToShow();
    scrollBoards.clear();
    carousel->Clear();
    for (const BoardType board : boardList) AddBoard(board);
    CenterOnBoardToShow();
}

void BoardScreen::AddBoard(BoardType board) {
    const std::string& modelName = Hoverboards::boardData.at(board).boardModelName;
    const HoverboardModelPreviewFactory& factory = HoverboardModelPreviewFactory::Instance();
    const auto boardRoot = factory.GetHoverboardModelPreview(modelName);
    // A board without a preview is left out of the row but stays in boardList, so the comparisons
    // with BoardsToShow still match and do not rebuild the row each second.
    if (!boardRoot) return engine::Log::Error("Board: '{}' not found.", modelName);

    // The child is what turns, because the carousel sets the pose of the root. This entry and the
    // carousel's item must be added together, or their indices drift apart.
    scrollBoards.push_back({board, factory.GetHoverboardDefaultRotation(modelName), boardRoot->child(0)});
    const int index = carousel->Add(engine::NameOf(board), boardRoot);
    HelperAt(index).Init(index, board, *boardRoot, *_activateItemButton);
}

HoverboardOverlayHelper& BoardScreen::HelperAt(int index) const {
    return *carousel->overlay(index).GetComponent<HoverboardOverlayHelper>();
}

void BoardScreen::RefreshOffers() {
    // Runs every second, and a rebuild would throw away the player's scroll position, so an
    // unchanged list ends it here.
    if (BoardsToShow() == boardList) return;
    InitBoards();
    ShowHoverboardInMenu();
}

// A new carousel starts on the event's board, which spends the request to centre on it.
void BoardScreen::RefreshBoards() {
    const bool isAskedToCenter = std::exchange(NextShow().forceCenterOnBoardEvent, false);
    if (DZEventsManager::ActiveEventType() != _currentActiveEventType || BoardsToShow() != boardList) {
        InitBoards();
    } else if (isAskedToCenter) {
        const BoardType shown = _currentlyShownBoard;
        CenterOnBoardToShow();
        // Update would find the new board already recorded, so the overlay is told here. With an
        // empty row the shown board cannot change, and the missing centred index is not read.
        if (_currentlyShownBoard != shown) HelperAt(*carousel->centeredIndex()).SelectedInMenu();
    }
}

// The event's board if it is in the carousel, else the player's, else the first.
void BoardScreen::CenterOnBoardToShow() {
    if (scrollBoards.empty()) return;
    const BoardType current = PlayerInfo::Instance().currentHoverboard();
    auto found = std::ranges::find(scrollBoards, EventBoard().value_or(current), &BoardState::type);
    if (found == scrollBoards.end()) found = std::ranges::find(scrollBoards, current, &BoardState::type);
    if (found == scrollBoards.end()) found = scrollBoards.begin();
    // The distance from the start is the carousel index: a board found third in scrollBoards gives
    // 2.
    carousel->CenterOn(static_cast<int>(found - scrollBoards.begin()));
    _currentlyShownBoard = found->type;
}

void BoardScreen::RefreshEventBoardAndUI() {
    _currentActiveEventType = DZEventsManager::ActiveEventType();
    DZEventsManager::RestoreBoardAfterEventIfNeeded();
    ActivateEventRibbon();
    UIModelController::Instance().ActivateHoverboardModel();
    ShowHoverboardInMenu();
}

void BoardScreen::ActivateEventRibbon() {
    const std::optional<BoardType> board = EventBoard();
    if (!board) return ShowRibbon(std::nullopt);
    ShowRibbon(OnlineRibbonOr({Strings::Get(StringID::EVENT_BOARD_RIBBON_TEXT_LINE_1),
                               Strings::Get(StringID::EVENT_BOARD_RIBBON_TEXT_LINE_2),
                               Strings::Format(StringID::EVENT_BOARD_RIBBON_TEXT_LINE_3,
                                               Strings::Get(Hoverboards::boardData.at(*board).name))}));
}

}  // namespace dashmere
