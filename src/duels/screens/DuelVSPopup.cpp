/*
 * Prepares a duel with the chosen friend and starts the run. Show presents a live duel at once if
 * there is one. Otherwise it starts two timers, one that sends the request and one that gives up.
 * The answer comes back through OnDuelReceived, which ends in a playable duel, in a duel that
 * can't be run from here, or in a failure. The last two leave just the way back to the duels. The
 * chosen friend lives in a shared service, and Reset clears it when the player goes or leaves.
 */
#include "duels/screens/DuelVSPopup.h"

#include "core/Game.h"
#include "duels/service/DuelManager.h"
#include "duels/widgets/DuelStage.h"
#include "duels/widgets/DuelStatsPrefab.h"
#include "duels/widgets/DuelTypeHeaderHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/touch/TouchArea.h"
#include "social/SocialManager.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/GlobalColors.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {
namespace {

// Held outside the popup, so that the friend can be set through a static call before the popup is
// shown.
struct ChosenOpponent {
    std::shared_ptr<Friend> opponent;
};

// An expired duel cannot be run, so it gives way to a new one.
std::optional<Duel> FindLiveDuel(int opponentId) {
    const DuelManager& duels = DuelManager::Instance();
    const std::optional<Duel> duel = duels.FindDuelWithUserId(opponentId);
    return duels.GetDuelState(duel) == DuelState::Expired ? std::nullopt : duel;
}

// An inactive button stays on screen in the disabled color, but its touch area is off and its
// overlay hidden.
void SetButtonActive(UIButtonOverlayOff& button, engine::Color color, bool active) {
    button.fillWithPrimeColor->GetComponent<engine::Sprite>()->SetColor(
        active ? color : GlobalColors::DUELS_POPUP_DISABLED_BUTTON_COLOR);
    button.Init();
    button.ResetTweens();
    button.overlay->object().SetActive(active);
    button.GetComponent<engine::TouchArea>()->SetEnabled(active);
}

}  // namespace

ENGINE_COMPONENT(DuelVSPopup);

void DuelVSPopup::Describe(engine::Fields<DuelVSPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("widgetContainer", &DuelVSPopup::widgetContainer);
    fields.Required("stage", &DuelVSPopup::stage);
    fields.Required("laterButton", &DuelVSPopup::laterButton);
    fields.Required("boostsButton", &DuelVSPopup::boostsButton);
    fields.Required("goButton", &DuelVSPopup::goButton);
    fields.Required("duelsButton", &DuelVSPopup::duelsButton);
    fields.Message("OnGoClicked", &DuelVSPopup::OnGoClicked);
    fields.Message("OnBoostsClicked", &DuelVSPopup::OnBoostsClicked);
    fields.Message("OnLaterClicked", &DuelVSPopup::OnLaterClicked);
    fields.Message("OnDuelsClicked", &DuelVSPopup::OnDuelsClicked);
}

std::shared_ptr<Friend>& DuelVSPopup::currentOpponent() {
    return engine::Service<ChosenOpponent>().opponent;
}

void DuelVSPopup::Show() {
    DuelPopup::Show();
    if (!currentOpponent()) return engine::Log::Error("No opponent set. Aborting initialization on DuelVSPopup");
    // The header and statistics are built once and reused, while the runners are cast at each Show
    // because Hide clears the stage.
    if (!duelHeader) CreateWidgets();
    CreateModels();
    Present(FindLiveDuel(currentOpponent()->userid));
    if (currentDuel) return;
    // Both timers start now, so a request sent after 1 second has about 9 seconds left before the
    // popup gives up.
    Start(RequestDuelAfterSeconds(DUEL_MINIMUM_WAITING_TIME));
    Start(KillIfExpired(DUEL_MAXIMUM_WAITING_TIME));
}

void DuelVSPopup::Hide() {
    DuelPopup::Hide();
    stage->Clear();
    SetButtonsActive(false);
}

void DuelVSPopup::CreateWidgets() {
    duelHeader = InitializeDuelTypeHeader(widgetContainer, std::nullopt, 0, -0.02f);
    duelStats = InitializeDuelStats(object(), 0, 0.25f);
    // The statistics are created under the popup itself but are laid out against the container
    // that holds the header.
    duelStats->anchor->container = widgetContainer;
}

void DuelVSPopup::CreateModels() {
    const UserExtras extras = DuelManager::Instance().GetUserExtras(currentOpponent()->userid);
    stage->Cast(Duellist::Player(), Duellist::Opponent(extras)).PlayChallenge();
}

// An empty duel means that the answer is still awaited: the header and statistics are drawn
// without one and the buttons are off.
void DuelVSPopup::Present(const std::optional<Duel>& duel) {
    currentDuel = duel;
    duelHeader->RefreshDuel(duel, false, false);
    duelStats->RefreshDuel(duel, true, currentOpponent().get());
    // Brings back the go button, which an earlier failure may have hidden.
    OfferOnlyTheWayBack(false);
    SetButtonsActive(duel.has_value());
}

void DuelVSPopup::SetButtonsActive(bool active) {
    SetButtonActive(*laterButton, GlobalColors::DUELS_POPUP_GIVEUP_BUTTON_COLOR, active);
    SetButtonActive(*boostsButton, GlobalColors::DUELS_POPUP_BOOSTS_BUTTON_COLOR, active);
    SetButtonActive(*goButton, GlobalColors::DUELS_POPUP_GO_BUTTON_COLOR, active);
}

// The go button and the duels button replace each other, so one of the two is shown at a time.
void DuelVSPopup::OfferOnlyTheWayBack(bool only) {
    if (only) SetButtonsActive(false);
    goButton->object().SetActive(!only);
    duelsButton->SetActive(only);
}

engine::Routine DuelVSPopup::RequestDuelAfterSeconds(float seconds) {
    co_await engine::Seconds(seconds);
    RequestDuel(currentOpponent()->userid);
}

// An answer that arrives after this point is still accepted, and Present then undoes the failure.
engine::Routine DuelVSPopup::KillIfExpired(float seconds) {
    co_await engine::Seconds(seconds);
    OnDuelRetrievalFailed();
}

// By the time of the answer the popup may be closed, or open for someone else.
void DuelVSPopup::RequestDuel(int opponentId) {
    // A duel may have turned up during the wait, so the look-up is repeated before a new one is
    // requested.
    if (const auto duel = FindLiveDuel(opponentId)) return OnDuelReceived(duel, DuelResultCode::DuelAlreadyInProgress);
    DuelManager::Instance().StartDuel(opponentId, [popup = engine::Ref<DuelVSPopup>(this), opponentId](
                                                      const std::optional<Duel>& duel, DuelResultCode code, auto&&) {
        const bool isAwaited = popup && popup->isLive() && currentOpponent() && currentOpponent()->userid == opponentId;
        if (isAwaited) popup->OnDuelReceived(duel, code);
    });
}

void DuelVSPopup::OnDuelReceived(const std::optional<Duel>& receivedDuel, DuelResultCode resultcode) {
    const bool existedAlready = resultcode == DuelResultCode::DuelAlreadyInProgress;
    if (!existedAlready && resultcode != DuelResultCode::DuelCreated) return OnDuelRetrievalFailed();
    engine::Log::Info("Result code on VS popup: {}", engine::NameOf(resultcode));
    // Without this KillIfExpired would later replace the received duel with a failure.
    StopAllRoutines();
    // Even a successful code counts as a failure when it brings no duel or one without a rule.
    if (!receivedDuel || receivedDuel->rule == DuelRule::None) return OnDuelRetrievalFailed();

    Present(receivedDuel);
    // This has to follow Present, which shows the go button again. An existing duel with an
    // opponent result of 1200 stays playable, while one with 0 or less leaves just the way back.
    if (existedAlready && receivedDuel->opponentResult <= 0) OnDuelRetrievedAlreadyStarted();
    SocialManager::Instance().ResetDuelPokeTime(receivedDuel->opponentId);
}

void DuelVSPopup::OnDuelRetrievalFailed() {
    currentDuel.reset();
    duelHeader->RefreshDuel(std::nullopt, false, true);
    OfferOnlyTheWayBack(true);
}

void DuelVSPopup::OnDuelRetrievedAlreadyStarted() {
    // Unlike after a failure, currentDuel is kept, so the header can still show the duel.
    duelHeader->RefreshDuel(currentDuel, true, false);
    OfferOnlyTheWayBack(true);
}

void DuelVSPopup::OnGoClicked() {
    if (!currentDuel) return;
    const std::string ownName = SocialManager::Instance().GetNameForRelation(*currentOpponent());
    // The id and the name are read before Reset, which clears both the duel and the friend.
    Game::Instance().StartNewDuelRun(currentDuel->duelId, ownName);
    Reset();
    UIScreenController::Instance().PushScreen(UIScreens::INGAME_SCREEN);
    UIScreenController::Instance().ClosePopup();
}

// There is no Reset here, since the friend is needed when this popup is shown again.
void DuelVSPopup::OnBoostsClicked() {
    UIScreenController::Instance().PushPopup(UIScreens::UPGRADE_POPUP);
}

void DuelVSPopup::OnLaterClicked() {
    Reset();
    UIScreenController::Instance().ClosePopup();
}

// With the friend cleared, a late answer to the request is no longer awaited and gets dropped.
void DuelVSPopup::Reset() {
    currentOpponent().reset();
    currentDuel.reset();
}

}  // namespace dashmere
