#pragma once

#include "engine/device/PlatformMessages.h"
#include "support/meta/FakeAdvertPlugin.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {

// A profile whose four interstitial networks are fakes, and a way to answer for them as their bridges would.
class InterstitialNetworksTest : public ProfileTest {
protected:
    // Posts the message to the receiver and lets the game hear it.
    void Say(const char* receiver, const char* message, const char* text = "") {
        engine::PlatformMessages::Post(receiver, message, text);
        Step(2);
    }

    FakeAdvertPlugin& chartboost = FakeAdvertPlugin::Behind(AdNetwork::chartboost);
    FakeAdvertPlugin& inmobi = FakeAdvertPlugin::Behind(AdNetwork::inmobi);
    FakeAdvertPlugin& millennial = FakeAdvertPlugin::Behind(AdNetwork::millennial);
    FakeAdvertPlugin& nativex = FakeAdvertPlugin::Behind(AdNetwork::nativex);
};

}  // namespace dashmere
