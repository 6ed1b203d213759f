#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tavrel::Plugins {

// Carries the text that the plug-in sent: the id of a session that has been created, and otherwise nothing of use.
using Callback = engine::Event<std::string_view>;

// Receives the messages of one network's plug-in. They have the same names on every platform and for every network,
// though each network sends only some.
class PlatformBridge final : public engine::Component {
public:
    static void Describe(engine::Fields<PlatformBridge>& fields) {
        using Self = PlatformBridge;
        fields.Message("callback_didCacheInterstitial", &Self::Raise<&Self::didCacheInterstitial>);
        fields.Message("callback_didFailToLoadInterstitial", &Self::Raise<&Self::didFailToLoadInterstitial>);
        fields.Message("callback_didFailToShowInterstitial", &Self::Raise<&Self::didFailToShowInterstitial>);
        fields.Message("callback_didDismissInterstitial", &Self::Raise<&Self::didDismissInterstitial>);
        fields.Message("callback_didCloseInterstitial", &Self::Raise<&Self::didCloseInterstitial>);
        fields.Message("callback_didClickInterstitial", &Self::Raise<&Self::didClickInterstitial>);
        fields.Message("callback_willLeaveApplication", &Self::Raise<&Self::willLeaveApplication>);
        fields.Message("callback_didCreateSession", &Self::Raise<&Self::didCreateSession>);
        fields.Message("callback_didFailToCreateSession", &Self::Raise<&Self::didFailToCreateSession>);
    }

    Callback didCacheInterstitial, didFailToLoadInterstitial, didFailToShowInterstitial;
    Callback didDismissInterstitial, didCloseInterstitial, didClickInterstitial, willLeaveApplication;
    Callback didCreateSession, didFailToCreateSession;

private:
    template <Callback PlatformBridge::*event>
    void Raise(std::string_view text) {
        (this->*event)(text);
    }
};

}  // namespace Tavrel::Plugins
