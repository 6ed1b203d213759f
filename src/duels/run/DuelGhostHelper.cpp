/*
 * Drives the duel panel from the run recorder that Game holds. Enabling it picks up the recorder,
 * listens for broken rules and, unless time is stopped, starts the panel off screen and slides it
 * in. From then on Update polls the recorder for the score of the current stretch, while a break
 * arrives as an event. Both paths meet in ShowCurrentAsBest, which switches between one gold score
 * and two scores on a taller background.
 */
#include "duels/run/DuelGhostHelper.h"

#include "common/motion/pTween.h"
#include "core/Game.h"
#include "duels/run/DuelRunKeeper.h"
#include "engine/base/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace dashmere {
namespace {

using engine::Color;
using engine::Vec3;

const Vec3 ORIGINAL_POSITION{-56, -49.5f, 0};
const Vec3 ACTIVE_POSITION{56, -49.5f, 0};
const Vec3 BACKGROUND_SPRITE_ORIGINAL_SCALE{65, 77, 1};
const Vec3 BACKGROUND_SPRITE_INCREASED_SCALE{65, 90, 1};
constexpr Color BEST_SCORE_COLOR = Color::Bytes(255, 219, 0);
constexpr Color CURRENT_SCORE_COLOR = engine::WHITE;
constexpr Color BACKGROUND_PENALTY_COLOR{1, 0, 0, 1};
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 2;

}  // namespace

ENGINE_COMPONENT(DuelGhostHelper);

void DuelGhostHelper::Describe(engine::Fields<DuelGhostHelper>& fields) {
    fields.Required("background", &DuelGhostHelper::background);
    fields.Required("currentScoreLabel", &DuelGhostHelper::currentScoreLabel);
    fields.Required("bestScoreLabel", &DuelGhostHelper::bestScoreLabel);
    fields.Message("AnimateIn", &DuelGhostHelper::AnimateIn);
}

void DuelGhostHelper::OnCreate() {
    _backgroundOriginalColor = background->color();
    bestScoreLabel->SetColor(BEST_SCORE_COLOR);
}

// The HUD also comes back during a pause, for the countdown, and the panel then stays as it was.
void DuelGhostHelper::OnEnable() {
    _currentDuelRun = Game::Instance().isDuel ? DuelRunKeeper::Latest() : nullptr;
    if (_currentDuelRun) _currentDuelRun->onDuelRuleBroken.Add(this, &DuelGhostHelper::UpdateBestScoreLabel);
    // A resumed run keeps its position and colors. Without a duel run, Init still runs even while
    // time stands still, and leaves the panel off screen.
    if (!_currentDuelRun || engine::Time::Scale() > 0) Init();
    // The tint of a break may still be on the background, so it starts again from the color read
    // in OnCreate.
    background->SetColor(_backgroundOriginalColor);
}

void DuelGhostHelper::OnDisable() {
    if (_currentDuelRun) _currentDuelRun->onDuelRuleBroken.RemoveAll(this);
}

void DuelGhostHelper::Init() {
    object().SetLocalPosition(ORIGINAL_POSITION);
    currentAnimationState = AnimatingState::OffScreen;
    _currentAnimationDuration = 0;
    if (!_currentDuelRun || !_currentDuelRun->FindDuel()) return;
    // Before the first break there is no earlier stretch to compare with, so the current score
    // starts in gold and the best score stays hidden.
    ShowCurrentAsBest(true);
    AnimateIn();
}

void DuelGhostHelper::Update() {
    if (!_currentDuelRun) return;
    if (currentAnimationState == AnimatingState::AnimatingIn) SlideIn();
    const int score = _currentDuelRun->currentAttemptScore();
    // The comparison must stay strict. Right after a break that set a best of 300, the recorder
    // still reports 300 as the current score until its next Update, and an equal score must not
    // turn the panel gold again. 301 does.
    if (!_currentScoreIsBest && score > _currentDuelRun->bestRunScore()) ShowCurrentAsBest(true);
    currentScoreLabel->SetText(std::to_string(score));
}

void DuelGhostHelper::SlideIn() {
    // The slide covers 112 units in half a second, so after 0.25 seconds x is -56 + 112 * 0.5 = 0.
    _currentAnimationDuration += engine::Time::Delta();
    object().SetLocalPosition(
        engine::Lerp(ORIGINAL_POSITION, ACTIVE_POSITION, _currentAnimationDuration / SLIDE_SECONDS));
    if (_currentAnimationDuration < SLIDE_SECONDS) return;
    _currentAnimationDuration = 0;
    currentAnimationState = AnimatingState::OnScreen;
}

void DuelGhostHelper::ShowCurrentAsBest(bool isBest) {
    _currentScoreIsBest = isBest;
    bestScoreLabel->object().SetActive(!isBest);
    currentScoreLabel->SetColor(isBest ? BEST_SCORE_COLOR : CURRENT_SCORE_COLOR);
    // The background is 13 units taller while the best score is shown as well.
    background->object().SetLocalScale(isBest ? BACKGROUND_SPRITE_ORIGINAL_SCALE : BACKGROUND_SPRITE_INCREASED_SCALE);
}

// The recorder stores a new best before it raises the event, so the label can read it here.
void DuelGhostHelper::UpdateBestScoreLabel() {
    ShowCurrentAsBest(false);
    bestScoreLabel->SetText(std::to_string(_currentDuelRun->bestRunScore()));
    // A second break within two seconds would otherwise leave two fades writing the same color.
    _fade.Stop();
    _fade = Start(AnimateBackgroundColor());
}

engine::Routine DuelGhostHelper::AnimateBackgroundColor() {
    return pTween::To(FADE_SECONDS, [this](float faded) {
        background->SetColor(engine::Lerp(BACKGROUND_PENALTY_COLOR, _backgroundOriginalColor, faded));
    });
}

}  // namespace dashmere
