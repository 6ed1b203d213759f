/*
 * Plays the part of the advert networks by posting the messages that their plug-ins would send to
 * the game. InstallAll makes one object for each dialect, and the dialect's lists decide what is
 * said at each turn. A fetch ends in FinishFetch, which sets whether there is an advert; Show uses
 * it up and asks the player how it ends, and Close reports that ending.
 */
#include "sandbox/adverts/SandboxAdNetwork.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Sha1.h"
#include "engine/base/text/Text.h"
#include "engine/device/Config.h"
#include "engine/device/PlatformMessages.h"
#include "monetisation/interstitials/InterstitialNetworks.h"
#include "monetisation/videos/AdColonyAndroid.h"
#include "monetisation/videos/FlurryAds.h"
#include "monetisation/videos/VungleBridge.h"
#include "sandbox/SandboxPanel.h"

namespace dashmere {

using namespace engine;

namespace {

using Dialect = SandboxAdNetwork::Dialect;

// Names separated by commas, looked up at each fetch.
const engine::Setting EMPTY_NETWORKS("sandboxAdverts.emptyNetworks");

// The wait before a session opens or a fetch ends, so that the answer comes after the call that
// asked for it.
constexpr float ANSWER_SECONDS = 0.3f;

constexpr const char* DISMISSED = "callback_didDismissInterstitial";
constexpr const char* FAILED_TO_LOAD = "callback_didFailToLoadInterstitial";

// To watch an interstitial is to follow it.
Dialect Interstitials(AdNetwork network, const char* receiver) {
    // The common pattern, which InterstitialDialects then adjusts. onShown stays empty, so nothing
    // is posted when an interstitial appears.
    return {.network = network,
            .receiver = receiver,
            .onFound = {"callback_didCacheInterstitial"},
            .onNothingFound = {FAILED_TO_LOAD},
            .onWatched = {DISMISSED},
            .onDismissed = {DISMISSED},
            .onFailed = {FAILED_TO_LOAD}};
}

std::vector<Dialect> InterstitialDialects() {
    using namespace Tavrel::Plugins;
    Dialect inmobi = Interstitials(AdNetwork::inmobi, Inmobi::CALLBACK_RECEIVER_NAME);
    inmobi.onWatched = {"callback_willLeaveApplication", DISMISSED};

    Dialect chartboost = Interstitials(AdNetwork::chartboost, Chartboost::CALLBACK_RECEIVER_NAME);
    chartboost.onWatched = {"callback_didClickInterstitial", DISMISSED};
    // The player's own closing is told apart from a click by the first message; the dismissal
    // follows both.
    chartboost.onDismissed = {"callback_didCloseInterstitial", DISMISSED};

    Dialect nativex = Interstitials(AdNetwork::nativex, NativeX::CALLBACK_RECEIVER_NAME);
    // The only dialect with a session message. OpenSession sends the session id with it.
    nativex.onSession = {"callback_didCreateSession"};

    Dialect millennial = Interstitials(AdNetwork::millennial, Millennial::CALLBACK_RECEIVER_NAME);
    // Says nothing when its advert is watched or dismissed; after a showing only a failure is
    // reported.
    millennial.onWatched = millennial.onDismissed = {};
    millennial.onFailed = {"callback_didFailToShowInterstitial"};

    return {inmobi, chartboost, nativex, millennial};
}

std::vector<Dialect> VideoDialects() {
    // The endings share a closing message, and what sets them apart comes with it. AdColony
    // follows its finish with a success or a failure, while Vungle adds "vungleMoviePlayed" only
    // for a watched video, so its dismissal and failure look alike. The first two leave onFound
    // empty, so their fetches end without a message and HasAdvert alone tells the result.
    return {{.network = AdNetwork::adcolony,
             .receiver = AdColonyAndroidManager::OBJECT_NAME,
             .isVideo = true,
             .onShown = {"OnAdColonyVideoStarted"},
             .onWatched = {"OnAdColonyVideoFinished", "OnAdColonyV4VCResultSuccess"},
             .onDismissed = {"OnAdColonyVideoFinished"},
             .onFailed = {"OnAdColonyVideoFinished", "OnAdColonyV4VCResultFailed"}},
            {.network = AdNetwork::vungleclips,
             .receiver = VungleManager::OBJECT_NAME,
             .isVideo = true,
             .fetchesUnasked = true,
             .onShown = {"vungleViewWillAppear"},
             .onWatched = {"vungleViewDidDisappear", "vungleMoviePlayed"},
             .onDismissed = {"vungleViewDidDisappear"},
             .onFailed = {"vungleViewDidDisappear"}},
            {.network = AdNetwork::flurryvideoads,
             .receiver = FlurryAds::RECEIVER_NAME,
             .isVideo = true,
             .onFound = {"spaceDidReceiveAd"},
             .onNothingFound = {"spaceDidFailToReceiveAd"},
             .onShown = {"adOpened"},
             .onWatched = {"adClosed", "videoCompleted"},
             .onDismissed = {"adClosed"},
             .onFailed = {"renderFailed"}}};
}

bool IsEmpty(AdNetwork network) {
    // Trim allows spaces after the commas: "a, b" splits into "a" and " b", and the second still
    // matches a network named b.
    return std::ranges::any_of(Split(Config::Text(EMPTY_NETWORKS), ','),
                               [network](const std::string& name) { return Trim(name) == NameOf(network); });
}

}  // namespace

void SandboxAdNetwork::InstallAll(std::string_view playerName) {
    constexpr std::size_t HEX_DIGITS = 12;
    // The same name gives the same id each time. Twelve hex digits are 48 bits, at most
    // 281474976710655, which fits a long long; sixteen could overflow it and make stoll throw.
    const std::string sessionId = std::to_string(std::stoll(Sha1Hex(playerName).substr(0, HEX_DIGITS), nullptr, 16));
    for (const auto& dialects : {VideoDialects(), InterstitialDialects()}) {
        for (const Dialect& dialect : dialects) {
            Install(dialect.network, std::make_unique<SandboxAdNetwork>(dialect, sessionId));
        }
    }
}

SandboxAdNetwork::SandboxAdNetwork(Dialect dialect, std::string sessionId)
    : _dialect(std::move(dialect)), _sessionId(std::move(sessionId)) {}

void SandboxAdNetwork::StartSession(const std::vector<std::string>&) {
    PlatformMessages::Post(Bind(this, &SandboxAdNetwork::OpenSession), ANSWER_SECONDS);
    // Nobody calls Cache for such a network, so it has to start its own first fetch.
    if (_dialect.fetchesUnasked) Cache({});
}

void SandboxAdNetwork::OpenSession() {
    _hasSession = true;
    for (const char* message : _dialect.onSession) PlatformMessages::Post(_dialect.receiver, message, _sessionId);
}

// The placement is ignored here and in HasAdvert and Show, so one advert serves them all.
void SandboxAdNetwork::Cache(std::string_view) {
    PlatformMessages::Post(Bind(this, &SandboxAdNetwork::FinishFetch), ANSWER_SECONDS);
}

void SandboxAdNetwork::FinishFetch() {
    // Set before the messages go out, so that a receiver that asks HasAdvert gets the new answer.
    _hasAdvert = !IsEmpty(_dialect.network);
    Say(_hasAdvert ? _dialect.onFound : _dialect.onNothingFound);
}

void SandboxAdNetwork::Show(std::string_view) {
    // Clears the flag as it tests it, so one fetch pays for one showing. A second Show does
    // nothing until another fetch succeeds.
    if (!std::exchange(_hasAdvert, false)) return;
    Say(_dialect.onShown);
    SandboxPanel::Instance().Ask(_dialect.isVideo ? "Rewarded video" : "Advert",
                                 fmt::format("It stands for one from the network \"{}\".", NameOf(_dialect.network)),
                                 {{_dialect.isVideo ? "Watch" : "Follow", [this] { Close(_dialect.onWatched); }},
                                  {"Dismiss", [this] { Close(_dialect.onDismissed); }},
                                  {"Fail", [this] { Close(_dialect.onFailed); }}});
}

void SandboxAdNetwork::Close(const Messages& messages) {
    Say(messages);
    // Fetches the next advert whichever way this one ended.
    if (_dialect.fetchesUnasked) Cache({});
}

void SandboxAdNetwork::Say(const Messages& messages) const {
    // Posted in the order of the list, so a dialect's order matters.
    for (const char* message : messages) PlatformMessages::Post(_dialect.receiver, message);
}

}  // namespace dashmere
