/*
 * Drives the Facebook side of SocialManager against a scripted network and HTTP responder, from
 * login through the friends' pictures to the brag dialog. A test sets what the network will
 * answer, logs in, lets frames pass with Step or Run, and then reads the state, the friends and
 * the logged errors. The script is kept between logins, so an answer changed for one case still
 * holds for the next.
 */
#include "engine/assets/Content.h"
#include "support/meta/FriendsTest.h"

namespace dashmere {
namespace {

using namespace testing;
using FacebookTest = FriendsTest;
using FacebookState = SocialManager::FacebookState;

TEST_F(FacebookTest, ALoginTimesOutOnlyOverFramesThatWerePlayed) {
    network().opens = false;
    std::vector<bool> outcomes;
    social().FacebookLogin([&](bool success) { outcomes.push_back(success); });
    EXPECT_FALSE(social().FacebookLogin());
    // These 25 frames of 0.6 s come to 15 s, yet the login has to outlive them and the 8 s of play
    // that follow, so frames this long cannot count in full.
    for (int frame = 0; frame < 25; ++frame) application().Step(0.6);
    Run(8);
    network().results.clear();
    network().ChangeState("OPENED");
    // Opening the session starts a new limit. Counted from the login, 8 + 9 s would be past ten;
    // counted from the opening, 9 s is not, and the next 2 s make it 11.
    Run(9);
    EXPECT_THAT(outcomes, IsEmpty()) << "the replies have ten seconds of their own";
    Run(2);
    EXPECT_EQ(social().facebookState(), FacebookState::Error);

    // A reply that comes after the timeout must neither call the callback a second time nor fill
    // in the profile.
    ScriptedNetwork::CompleteRequest(network().lastCookie, R"({"id": "late"})");
    Step(3);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(social().facebookProfile(), nullptr);
}

TEST_F(FacebookTest, ARefusedTokenLogsOutAndANewSessionCanLogInAgain) {
    LogIn();
    network().error = R"({"errortype": "OAuthException", "errorcode": 190})";
    EXPECT_EQ(LogIn(), false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("errorCode=190")));
    EXPECT_FALSE(social().facebookIsLoggedIn());
    EXPECT_THAT(social().FriendsSortedByScore(), IsEmpty());
    EXPECT_EQ(social().localUserName(), "Me");

    network().error = "null";
    EXPECT_EQ(LogIn(), true);
    EXPECT_EQ(social().facebookState(), FacebookState::LoggedIn);
}

TEST_F(FacebookTest, MalformedAnswersAreLoggedAndFailTheLogin) {
    const std::array<const char*, 3> cases[] = {
        {"me/friends", R"({"data": 3})", "Could not retreive friends"},
        {"me", R"({"id": 5})", "Error getting user info"},
    };
    for (const auto& [path, result, error] : cases) {
        // The bad friends answer stays in place for the second case, where only the error about
        // the user is expected.
        network().results[path] = result;
        EXPECT_EQ(LogIn(), false);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
    for (const std::string text : {"{", "[]", R"({"cookie": 1, "state": "AJAR"})"}) {
        FacebookSession::Instance()->object().Send("OnFacebookSessionStateChanged", text);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid json")));
    }
    EXPECT_EQ(social().facebookState(), FacebookState::LoggedIn);
}

TEST_F(FacebookTest, PicturesWaitForTheRunsEndAndSurviveBadOnesAndOddIds) {
    network().results["me"] = R"({"id": "../x?y"})";
    // The capture copies the old responder before the new one replaces it, so requests with a body
    // still reach the server's replies.
    http().responder = [server = http().responder](const engine::HttpRequest& request) {
        if (request.url == "a/picture?type=square") return std::optional(engine::HttpResponse{"not a picture"});
        if (request.body) return server(request);
        return std::optional(engine::HttpResponse{engine::Content::Instance().Read("art/textures/People/mei.png")});
    };
    social().SetPausePhotoDownloading(true);
    LogIn();
    // An id goes into the path as a single segment: the slash becomes %2F and the question mark
    // %3F, or the id would change the address asked for.
    EXPECT_THAT(http().requests, Contains(Field(&engine::HttpRequest::url, "..%2Fx%3Fy/picture?type=square")));
    EXPECT_NE(social().localUserImage(), nullptr);
    EXPECT_EQ(social().FindFriend(2)->image(), nullptr);

    social().SetPausePhotoDownloading(false);
    Step(10);
    EXPECT_EQ(social().FindFriend(1)->image(), nullptr);
    EXPECT_NE(social().FindFriend(3)->image(), nullptr);
}

TEST_F(FacebookTest, ABragNamesTheBestOfTheBeaten) {
    LogIn();
    Friends friends;
    for (int place = 1; place <= 5; ++place) {
        const FriendPtr someone = friends.emplace_back(std::make_shared<Friend>());
        someone->score = place * 10;
        someone->fbProfile = std::make_shared<FacebookProfile>(FacebookProfile{.fullName = fmt::format("F{}", place)});
    }
    // A best of 10 only equals F1 and so beats nobody. A best of 51 beats all five, of whom the
    // two highest are named and 5 - 2 = 3 are counted.
    const std::pair<int, const char*> cases[] = {
        {10, "10 points dodging trains in Dashmere on my Android Device. Check it out!"},
        {11, "11 points in Dashmere on my Android Device and beat F1"},
        {21, "and beat F2 and F1"},
        {31, "and beat F3, F2 and F1"},
        {51, "and beat F5, F4 and 3 others"},
    };
    for (const auto& [best, ending] : cases) {
        player().SetHighestScore(best);
        social().BragFacebook(friends);
        EXPECT_THAT(*Json::Parse(network().lastDialog).Text("caption"), EndsWith(ending));
    }
}

}  // namespace
}  // namespace dashmere
