/*
 * Builds the two feed posts and shows them in the session's feed dialog. RecommendApp and Brag
 * supply the words and the action for a successful post, while Post adds the link and the picture
 * and deals with failure. The caption of a brag is worked out from the friends handed in and the
 * best score held by PlayerInfo.
 */
#include "social/facebook/FacebookFeed.h"

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/device/Config.h"
#include "profile/PlayerInfo.h"
#include "profile/online/GameServer.h"
#include "profile/text/Strings.h"
#include "social/facebook/FacebookSession.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

const engine::Setting MAKER_PAGE("social.makerUrl");
const engine::Setting LOGO_PATH("social.logoPath");

// Needs an open session, and otherwise logs an error without calling onPosted. As a plain function
// pointer, onPosted is copied into the callback and cannot carry captured state.
void Post(FacebookSession::Parameters parameters, void (*onPosted)()) {
    if (!FacebookSession::HasOpenInstance()) return engine::Log::Error("Not logged in to facebook");
    parameters["link"] = engine::Config::Text(MAKER_PAGE) + "/dashmereapp.php";
    parameters["picture"] = GameServer::AddressOf(engine::Config::Text(LOGO_PATH));
    FacebookSession::Instance()->ShowDialog("feed", parameters, [onPosted](const auto& result, const auto& error) {
        // Only a post_id counts as posted. An answer with neither a post_id nor an error passes
        // silently, without event or popup.
        if (result && result->Has("post_id")) {
            onPosted();
        } else if (error) {
            DeviceUtility::showNativePopup(Strings::Get(StringID::FACEBOOK),
                                           Strings::Get(StringID::FACEBOOK_DIALOG_ERROR_MESSAGE),
                                           Strings::Get(StringID::OK));
        }
    });
}

// Needs at least one friend, each with an fbProfile, which BragText sees to. Two are named and the
// rest counted: five friends give "A, B and 3 others". Three are named in full, so "1 others" is
// never written.
std::string NamesOf(const Friends& beaten) {
    const auto name = [&](std::size_t index) { return beaten[index]->fbProfile->fullName; };
    if (beaten.size() == 1) return name(0);
    if (beaten.size() == 2) return name(0) + " and " + name(1);
    const std::string rest = beaten.size() == 3 ? name(2) : std::to_string(beaten.size() - 2) + " others";
    return name(0) + ", " + name(1) + " and " + rest;
}

std::string BragText(Friends beaten) {
    const int score = PlayerInfo::Instance().highestScore();
    // A tie is not a win: with a best score of 500, a friend at 500 is dropped and one at 499
    // stays. The profile is tested because NamesOf reads the name from it.
    std::erase_if(beaten, [score](const FriendPtr& someone) { return !someone->fbProfile || someone->score >= score; });
    // Highest score first, so that the friends named are the strongest ones beaten. Equal scores
    // keep the order they came in.
    std::ranges::stable_sort(beaten, std::greater(), &Friend::score);
    const std::string device = FacebookFeed::GetDeviceTypeString();
    return beaten.empty() ? fmt::format("I just scored {} points dodging trains in Dashmere on my {}. Check it out!",
                                        score, device)
                          : fmt::format("I just scored {} points in Dashmere on my {} and beat {}", score, device,
                                        NamesOf(beaten));
}

}  // namespace

void FacebookFeed::RecommendApp() {
    Post({{"name", "Dashmere"}, {"caption", Strings::Get(StringID::FACEBOOK_RECOMMEND_CAPTION)}},
         [] { Flurry::LogEvent(Flurry::EVENT_FACEBOOK_SHARE); });
}

void FacebookFeed::Brag(const Friends& friends) {
    const auto onPosted = [] {
        Flurry::LogEvent(Flurry::EVENT_SOCIAL_BRAGFACEBOOK);
        // Runs when the dialog answers, so it first asks whether there is a screen controller to
        // slide the reward in.
        if (UIScreenController::isInstanced()) UIScreenController::Instance().QueueSlideIn(SlideInType::Brag);
    };
    Post(
        {{"name", "New Dashmere High Score"}, {"caption", BragText(friends)}, {"description", "Download Dashmere now"}},
        onPosted);
}

}  // namespace dashmere
