/*
 * Holds callbacks in one shared mailbox and runs those that are due in the input phase of a frame.
 * The overload that takes an object name wraps its lookup in such a callback, so the receiver is
 * sought at delivery, not at posting.
 */
#include "engine/device/PlatformMessages.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class Mailbox : public Tracked {
public:
    Mailbox() { Application::Current().On(FramePhase::Input).Add(this, &Mailbox::DeliverWhatIsDue); }

    void Add(std::function<void()> answer, float realDelay) {
        _letters.push_back({std::move(answer), Time::Frame(), Time::RealNow() + realDelay});
    }

private:
    struct Letter {
        std::function<void()> answer;
        std::int64_t postedFrame;
        double dueTime;

        // With no delay, a letter posted in frame 10 waits for frame 11 at the earliest. A delay
        // is counted in real time, so a later letter with a shorter one can overtake.
        bool isDue() const { return postedFrame < Time::Frame() && dueTime <= Time::RealNow(); }
    };

    void DeliverWhatIsDue() {
        // Searches afresh each time, because an answer may post again and so invalidate iterators.
        // What it posts carries the current frame and is not yet due.
        for (auto due = NextDue(); due != _letters.end(); due = NextDue()) {
            const std::function<void()> answer = std::move(due->answer);
            _letters.erase(due);
            try {
                answer();
            } catch (const std::exception& failure) {
                // One answer that throws does not hold up the others.
                Log::Error(failure.what());
            }
        }
    }

    std::vector<Letter>::iterator NextDue() { return std::ranges::find_if(_letters, &Letter::isDue); }

    std::vector<Letter> _letters;
};

}  // namespace

void PlatformMessages::Post(std::string objectName, std::string message, std::string text, float realDelay) {
    Post(
        [objectName = std::move(objectName), message = std::move(message), text = std::move(text)] {
            if (const Ref<Object> receiver = Scene::FindObject(objectName)) {
                receiver->Send(message, text);
            } else {
                Log::Warning("There is no object \"{}\" to receive \"{}\".", objectName, message);
            }
        },
        realDelay);
}

void PlatformMessages::Post(std::function<void()> answer, float realDelay) {
    Service<Mailbox>().Add(std::move(answer), realDelay);
}

}  // namespace engine
