/*
 * Keeps two separate lines of notices, banners and centre messages, and shows one of each at a
 * time, oldest first. A new notice joins the back and asks to be shown, which does nothing while
 * the line's flag is up. When the widget raises OnFinished, the flag falls and the next one is
 * taken. The connecting banner stands outside the queue but shares the banners' flag. Floating
 * texts take no turn: each has its own label and routine.
 */
#include "ui/notices/NoticeQueues.h"

#include <algorithm>
#include <utility>

#include "common/motion/pTween.h"
#include "engine/widgets/Label.h"
#include "missions/sets/MissionsManager.h"
#include "presentation/sound/So.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"
#include "social/SocialManager.h"
#include "ui/notices/UIMessageHelper.h"
#include "ui/notices/UISlideIn.h"

namespace dashmere {
namespace {

constexpr engine::Color COLLECT_TEXT_COLOR = engine::Color::Bytes(250, 198, 60, 0);
constexpr float COLLECT_TEXT_SIZE = 17;
constexpr float COLLECT_TEXT_RISE = 50;

engine::Routine Fade(engine::Ref<engine::Label> label, float seconds, float alpha) {
    return pTween::To(seconds, label->alpha(), alpha, [label](float value) { label->SetAlpha(value); });
}

// The start height is read once, here, so the text ends 50 local units above where it stood when
// the rise began.
engine::Routine Rise(engine::Ref<engine::Label> label, float seconds) {
    const float y = label->object().localPosition().y;
    return pTween::To(seconds, y, y + COLLECT_TEXT_RISE, [label](float value) { label->object().SetLocalY(value); });
}

}  // namespace

ENGINE_COMPONENT(NoticeQueues);

void NoticeQueues::Describe(engine::Fields<NoticeQueues>& fields) {
    fields.Required("banners", &NoticeQueues::banners);
    fields.Required("slideInSound", &NoticeQueues::slideInSound);
    fields.Required("slideInFanfare", &NoticeQueues::slideInFanfare);
    fields.Required("messageHelper", &NoticeQueues::messageHelper);
    fields.Required("superPopupAnchor", &NoticeQueues::superPopupAnchor);
    fields.Optional("FloatingTextFont", &NoticeQueues::FloatingTextFont);
    fields.Optional("connectingSlideIn", &NoticeQueues::connectingSlideIn);
}

void NoticeQueues::OnCreate() {
    MissionsManager::Instance().onMissionComplete.Add(this, &NoticeQueues::OnMissionCompleted);
    MissionsManager::Instance().onMissionSetComplete.Add(this, &NoticeQueues::OnMissionSetCompleted);
    PlayerInfo::Instance().OnPickedUpLetter.Add(this, &NoticeQueues::OnLetterPickedUp);
    messageHelper->OnFinished.Add(this, &NoticeQueues::ReadyForNextMessage);
    // ShowConnecting uses this banner without a check. That holds because the login is followed
    // only when there is one, so _isLoginOnItsWay stays false otherwise.
    if (connectingSlideIn) {
        SocialManager::Instance().AddFacebookStateChangedHandler(this, &NoticeQueues::ShowLoginProgress);
        connectingSlideIn->OnFinished.Add(this, &NoticeQueues::ReadyForNextSlide);
    }

    // One banner serves several kinds.
    for (const auto& [type, banner] : banners) {
        // A banner listed under three kinds comes by three times. Subscribed thrice, it would call
        // ReadyForNextSlide thrice for one exit, and the second call would drop the flag that the
        // first had just set for the next banner.
        banner->OnFinished.RemoveAll(this);
        banner->OnFinished.Add(this, &NoticeQueues::ReadyForNextSlide);
    }
}

void NoticeQueues::PreloadAllSlideIn() {
    if (std::exchange(slideHasPreloaded, true)) return;
    for (const auto& [type, banner] : banners) Start(banner->PreloadSlideIn());
}

void NoticeQueues::QueueSlideIn(SlideInType type, std::string payload) {
    _slideInQueue.push_back({type, std::move(payload)});
    ShowSlideIn();
}

int NoticeQueues::CountQueued(SlideInType type) const {
    return static_cast<int>(std::ranges::count(_slideInQueue, type, &SlideIn::type));
}

void NoticeQueues::ShowSlideIn() {
    if (slideInActive) return;
    // A login goes ahead of the queue, but not over a banner that is in: it waits for the flag
    // like the rest.
    if (_isLoginOnItsWay) return ShowConnecting();
    if (_slideInQueue.empty()) return;
    const SlideIn next = std::move(_slideInQueue.front());
    _slideInQueue.pop_front();

    const bool isQuiet = next.type == SlideInType::Letters || next.type == SlideInType::ErrorMessage;
    So::Instance().playSound(isQuiet ? slideInSound : slideInFanfare);
    // Each queued kind needs an entry in the map, since at throws std::out_of_range without one.
    banners.at(next.type)->Announce(next.type, next.payload);
    slideInActive = true;
}

void NoticeQueues::ReadyForNextSlide() {
    slideInActive = false;
    ShowSlideIn();
}

void NoticeQueues::QueueMessage(std::string text) {
    _messageQueue.push_back(std::move(text));
    ShowMessage();
    ShowSlideIn();
}

void NoticeQueues::ShowMessage() {
    if (messageShowing || _messageQueue.empty()) return;
    // The helper gets a view into the front string, so the pop has to come after the call.
    messageHelper->ShowMessage(_messageQueue.front(), false);
    _messageQueue.pop_front();
    messageShowing = true;
}

void NoticeQueues::ReadyForNextMessage() {
    messageShowing = false;
    ShowMessage();
}

void NoticeQueues::SpawnCollectText(engine::Vec3 position, std::string_view text) {
    const auto holder = engine::Object::Create("CollectText", superPopupAnchor);
    holder->SetPosition({position.x, position.y, holder->position().z});
    holder->SetLocalScale({COLLECT_TEXT_SIZE, COLLECT_TEXT_SIZE, 1});

    const auto label = holder->AddComponent<engine::Label>();
    label->SetText(text);
    label->SetFont(FloatingTextFont);
    label->SetColor(COLLECT_TEXT_COLOR);
    label->effect = engine::Label::Effect::Outline;
    Start(FloatAway(label));
}

// The rise starts after the 0.1 s fade-in and takes 1 s. The fade-out starts 0.8 s into it and
// takes 0.2 s, so both end together. The label goes at 0.8 + 0.25 = 1.05 s, just after them. Both
// are stopped first because their setters hold the label.
engine::Routine NoticeQueues::FloatAway(engine::Ref<engine::Label> label) {
    co_await Fade(label, 0.1f, 1);
    const engine::RoutineHandle rising = Start(Rise(label, 1));
    co_await engine::Seconds(0.8f);
    const engine::RoutineHandle fading = Start(Fade(label, 0.2f, 0));
    co_await engine::Seconds(0.25f);
    rising.Stop();
    fading.Stop();
    label->object().Destroy();
}

// The banner takes its turn like the others, so that it never hangs over one that is in.
void NoticeQueues::ShowLoginProgress() {
    const bool isConnecting = SocialManager::Instance().facebookState() == SocialManager::FacebookState::LoggingIn;
    if (std::exchange(_isLoginOnItsWay, isConnecting) == isConnecting) return;
    if (isConnecting) {
        ShowSlideIn();
    } else if (std::exchange(_isShowingConnecting, false)) {
        // Reached only if the banner had its turn. A login that ends while it still waits merely
        // clears _isLoginOnItsWay, and the queue goes on without it.
        connectingSlideIn->SlideOut();
    }
}

void NoticeQueues::ShowConnecting() {
    connectingSlideIn->SetupSlidein(Strings::Get(StringID::SOCIAL_BUTTON_FEEDBACK_CONNECTING));
    _isShowingConnecting = slideInActive = true;
}

}  // namespace dashmere
