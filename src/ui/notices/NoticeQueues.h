#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "presentation/sound/AudioClipInfo.h"
#include "ui/notices/SlideInType.h"

namespace engine {
class Font;
class Label;
}  // namespace engine

namespace dashmere {

class UIMessageHelper;
class UISlideIn;
class UISlideInSpinner;

// The short notices that run beside navigation: banners and centre messages, each one at a time, and floating texts.
// Nothing clears the queues.
class NoticeQueues final : public engine::Component {
public:
    static void Describe(engine::Fields<NoticeQueues>& fields);

    void QueueSlideIn(SlideInType type, std::string payload);

    // The one on screen has left the queue.
    int CountQueued(SlideInType type) const;

    void QueueMessage(std::string text);
    void SpawnCollectText(engine::Vec3 position, std::string_view text);

    // Lets every banner run once, so that its first appearance costs nothing.
    void PreloadAllSlideIn();

private:
    struct SlideIn {
        SlideInType type;
        std::string payload;
    };

    void OnCreate() override;
    void OnMissionCompleted(const std::string& message) { QueueSlideIn(SlideInType::Mission, message); }
    // The missions count the reached set themselves; counting it here too would bring the achievement twice as fast.
    void OnMissionSetCompleted() { QueueSlideIn(SlideInType::MissionSet, {}); }
    void OnLetterPickedUp() { QueueSlideIn(SlideInType::Letters, {}); }
    // Keeps a banner in while the social network's login is on its way.
    void ShowLoginProgress();
    void ShowConnecting();

    void ShowSlideIn();
    void ReadyForNextSlide();
    void ShowMessage();
    void ReadyForNextMessage();
    engine::Routine FloatAway(engine::Ref<engine::Label> label);

    std::map<SlideInType, engine::Ref<UISlideIn>> banners;
    engine::Ref<UISlideInSpinner> connectingSlideIn;
    AudioClipInfo slideInSound;
    AudioClipInfo slideInFanfare;
    engine::Ref<UIMessageHelper> messageHelper;
    engine::Ref<engine::Object> superPopupAnchor;
    std::shared_ptr<engine::Font> FloatingTextFont;

    std::deque<SlideIn> _slideInQueue;
    std::deque<std::string> _messageQueue;
    bool slideInActive = false;
    bool slideHasPreloaded = false;
    bool messageShowing = false;
    bool _isLoginOnItsWay = false;
    bool _isShowingConnecting = false;
};

}  // namespace dashmere
