/*
 * Opens the analytics session at creation and on each resume, and closes it on pause and on quit.
 */
#include "common/analytics/FlurryInit.h"

#include "engine/device/Analytics.h"
#include "engine/device/Config.h"

namespace dashmere {

using engine::Analytics;

namespace {

const engine::Setting API_KEY("analytics.apiKey");

constexpr int SESSION_CONTINUATION_MILLISECONDS = 10'000;

}  // namespace

void FlurryInit::OnApplicationPause(bool paused) {
    if (paused) {
        EndSession();
    } else {
        StartSession();
    }
}

void FlurryInit::StartSession() {
    // Set before the session starts, so the new session begins with it in place.
    Analytics::Instance().SetSessionContinuation(SESSION_CONTINUATION_MILLISECONDS);
    Analytics::Instance().StartSession(engine::Config::Text(API_KEY));
}

// A pause followed by a quit calls this twice.
void FlurryInit::EndSession() {
    Analytics::Instance().EndSession();
}

}  // namespace dashmere
