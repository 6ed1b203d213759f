#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace dashmere {

class UIScreenController;

// The navigation controller's popups: the first is on screen and the others wait. Subscribers to the controller's
// events may queue and close popups from inside any of these calls.
class PopupQueue {
public:
    explicit PopupQueue(UIScreenController& controller) : _controller(controller) {}

    // Asks for a login bonus's popup, which waits until it may be shown.
    static void RequestPayoutPopup(const std::string& id);

    // An id that names no popup is logged and changes nothing, and so does a celebration that is queued already.
    void Queue(std::string_view id);
    // Shows the popup now, in front of the others.
    void Push(std::string_view id);
    void Close();
    void Detour(std::string_view id);
    void QueueMysteryBox();
    void TryQueuePayoutPopups();

    // The top screen hears the back key only while no popup covers it.
    void UpdateScreenBackKey() const;

    std::string current() const { return _popupQueue.empty() ? "" : _popupQueue.front(); }
    std::string next() const { return _popupQueue.size() < 2 ? "" : _popupQueue[1]; }

private:
    bool HoldsCelebration(std::string_view id) const;
    void ActivateNextPopup();
    void ReturnFromCelebration() const;
    void ReportLastClosed() const;
    void ActivateAnchors(bool active) const;

    UIScreenController& _controller;
    std::deque<std::string> _popupQueue;
    bool _popupActive = false;
};

}  // namespace dashmere
