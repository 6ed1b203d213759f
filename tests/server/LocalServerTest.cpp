#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/base/text/Text.h"
#include "engine/device/Config.h"
#include "engine/device/storage/FileSystem.h"
#include "engine/net/CurlHttp.h"
#include "monetisation/offerwall/W3iDataHandler.h"
#include "profile/OnlineSettings.h"
#include "profile/online/GameServer.h"
#include "sandbox/People.h"
#include "server/InProcessServer.h"
#include "server/Listener.h"
#include "server/Players.h"
#include "support/profile/ProfileTest.h"
#include "support/profile/ServerProcess.h"

namespace dashmere::server {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LocalServerTest : public ProfileTest {
protected:
    void UseRealNetwork(const std::string& address) {
        engine::ProvideNew<engine::Clock, engine::SystemClock>();
        engine::ProvideNew<engine::Http, engine::CurlHttp>();
        engine::Config::Set("server.url", address);
    }

    void Download() {
        OnlineSettings::Instance().DownloadNow();
        while (OnlineSettings::Instance().isDownloading()) {
            Step();
            usleep(500);
        }
    }
};

TEST_F(LocalServerTest, ItsSettingsComeOverASocketAndKeepEverythingOnOfferWhenItHasGone) {
    std::string address;
    {
        const ServerProcess server;
        address = server.address();
        ASSERT_THAT(address, testing::StartsWith("http://127.0.0.1:"));
        UseRealNetwork(address);
        Download();
    }
    Restart();
    UseRealNetwork(address);
    Download();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::StartsWith("OnlineSettings download failed: ")));

    for (const auto character : Characters::characterOrder) {
        EXPECT_TRUE(player().isCharacterActive(character)) << engine::NameOf(character);
    }
    for (const auto& [board, row] : Hoverboards::boardData) {
        EXPECT_TRUE(!row.hasOnlineTimeLimit || player().isBoardActive(board)) << engine::NameOf(board);
    }
}

TEST_F(LocalServerTest, ReadsAPersonsSettingsAfreshOnTheGamesClock) {
    InProcessServer::Attach(http(), {"/data/server", "/settings.txt"});
    Download();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("/settings.txt")));

    files().Write("/settings.txt", "[from] {today-15}\n# [hidden] 1\n[until] {today}\n");
    Download();
    EXPECT_EQ(OnlineSettings::Instance().TryGetValue("from"), "31-05-2024 00:00:00");
    EXPECT_EQ(OnlineSettings::Instance().TryGetDate("until"), engine::DateTime(2024, 6, 15));
    EXPECT_FALSE(OnlineSettings::Instance().HasValue("hidden"));
}

TEST_F(LocalServerTest, ASignedScriptHearsOnlyTheGame) {
    LocalServer& server = InProcessServer::Attach(http(), {"/data/server"}).server;
    server.ServeSigned("/note.php", [&](const Request& request) {
        server.WriteState("notes", server.ReadState("notes").value_or("") + request.Field("text"));
        return *server.ReadState("notes");
    });

    std::string heard;
    const auto listen = [&](auto, const std::string& output, const std::any&) { heard = output; };
    for (auto request = GameServer::WWWRequestCoroutine(listen, "/note.php?android", {}, {{"text", "a b"}});
         request.Step();)
        Step();
    EXPECT_EQ(heard, "a b");

    engine::HttpRequest forged = http().requests.back();
    *forged.body += "c";
    EXPECT_EQ(server.Handle(forged).status, 403);
    EXPECT_EQ(server.Handle({"/../notes"}).status, 404);
    EXPECT_EQ(server.ReadState("notes"), "a b");
}

TEST_F(LocalServerTest, SetsADamagedStateFileAsideOnceAndStartsItAfresh) {
    LocalServer server{{"/data/server"}};
    // What a crash while writing, a full disk and an edit by hand might leave.
    files().Write("/data/server/players.json", R"({"opened": 638, "players": [{"userid": 1, "fb)");
    files().Write("/data/server/duels.json", "");
    files().Write("/data/server/offerwall.json", "[]");

    const auto askEachFile = [&] {
        EXPECT_EQ(server.Handle({"/register2.php", SignedForm({{"fbid", "robin"}, {"devicetoken", "t"}})}).status, 200);
        EXPECT_EQ(server.Handle({"/duelstatus.php", SignedForm({{"userid", "1"}, {"idlist", "2"}})}).status, 200);
        EXPECT_EQ(server.Handle({W3iDataHandler::BALANCES_PATH, R"({"Session": {"SessionId": 5}})"}).status, 200);
    };
    askEachFile();
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("players.json"), HasSubstr("duels.json"), HasSubstr("offerwall.json")));
    askEachFile();
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_EQ(files().Read("/data/server/unreadable-1-offerwall.json"), "[]");
    EXPECT_EQ(Players(server).ByNetworkId("robin")->deviceToken, "t");
}

// Only the request fails, and a burst of failures for the machine's sake is logged once, whatever comes between.
TEST_F(LocalServerTest, AStateFileThatTheDiskFailsToGiveIsKept) {
    struct Failure {
        const char* operation;
        std::function<void(const std::string& path)> fail;
        int status;
        std::size_t warnings, errors;
    };
    const auto shortOfDescriptors = [](const std::string& path) {
        throw engine::FileUnavailable(path + ": Too many open files");
    };
    const Failure failures[] = {
        {"Read", shortOfDescriptors, 503, 1, 0},
        {"Write", shortOfDescriptors, 503, 1, 0},
        {"Read", [](const std::string&) { throw std::bad_alloc(); }, 503, 1, 0},
        {"Read", [](const std::string& path) { throw engine::FileError(path + ": Input/output error"); }, 500, 0, 3},
    };
    constexpr int REQUESTS = 3;
    const std::string path = "/data/server/players.json";
    LocalServer server{{"/data/server"}};
    const auto registerDevice = [&](const std::string& token) {
        return server.Handle({"/register2.php", SignedForm({{"devicetoken", token}})}).status;
    };
    ASSERT_EQ(registerDevice("kept"), 200);
    for (const Failure& failure : failures) {
        const std::string stored = files().Read(path);
        files().shouldFail = [&](std::string_view operation, const std::string& failing) {
            if (operation == failure.operation && failing.starts_with(path)) failure.fail(failing);
            return false;
        };
        for (int request = 0; request < REQUESTS; ++request) {
            EXPECT_EQ(registerDevice("lost"), failure.status) << failure.operation;
            EXPECT_EQ(server.Handle({"/newonlinesettings.php"}).status, 200);
        }
        files().shouldFail = nullptr;
        EXPECT_EQ(files().Read(path), stored) << failure.operation;
        EXPECT_THAT(TakeWarnings(), testing::SizeIs(failure.warnings)) << failure.operation;
        EXPECT_THAT(TakeErrors(), testing::SizeIs(failure.errors)) << failure.operation;
        EXPECT_EQ(registerDevice("later"), 200) << failure.operation;
        clock().Skip(engine::TimeSpan::FromMinutes(2));
    }
    EXPECT_FALSE(files().IsNameTaken("/data/server/unreadable-1-players.json"));
    EXPECT_NE(Players(server).ByDeviceToken("kept"), nullptr);
}

// In the program and inside the game alike, as it could answer nothing.
TEST_F(LocalServerTest, RefusesAStateFolderThatCannotTakeAFile) {
    EXPECT_THAT([] { LocalServer{{""}}; }, ThrowsMessage<std::runtime_error>(HasSubstr("has no name")));
    files().shouldFail = [](std::string_view operation, const std::string&) { return operation == "Write"; };
    const auto refusal = ThrowsMessage<std::runtime_error>(HasSubstr("/data/server cannot be written"));
    EXPECT_THAT([] { LocalServer{{"/data/server"}}; }, refusal);
    EXPECT_THAT([&] { InProcessServer::Attach(http(), {"/data/server"}); }, refusal);
}

TEST_F(LocalServerTest, KeepsNoTextLongerThanItsMeaningAllows) {
    LocalServer server{{"/data/server"}};
    const std::string longest(LONGEST_DEVICE_TOKEN, 't'), tooLong(500'000, 't');
    EXPECT_EQ(server.Handle({"/register2.php", SignedForm({{"devicetoken", longest}})}).status, 200);
    const std::size_t size = files().Read("/data/server/players.json").size();

    const std::pair<const char*, engine::Form> refused[] = {
        {"/register2.php", {{"devicetoken", tooLong}}},
        {"/register2.php", {{"fbid", tooLong}, {"devicetoken", "t"}}},
        {"/poke.php", {{"friend", "13"}, {"name", tooLong}}},
        {"/brag.php", {{"useridlist", "13"}, {"relationlist", "1"}, {"fbname", tooLong}, {"newscore", "5"}}},
    };
    for (const auto& [script, form] : refused) {
        EXPECT_EQ(server.Handle({script, SignedForm(form)}).status, 400) << script;
    }
    EXPECT_EQ(files().Read("/data/server/players.json").size(), size);
}

// A server whose state is on the disk, in a folder of its own, for the limits that only the disk has.
class DiskStateTest : public LocalServerTest {
public:
    ~DiskStateTest() override { std::filesystem::remove_all(folder); }

protected:
    static constexpr std::size_t LARGEST_FILE = 64 << 20;  // as the disk reads

    int RegisterDevice(const std::string& token) {
        return server.Handle({"/register2.php", SignedForm({{"devicetoken", token}})}).status;
    }

    // Makes players.json, in the server's own format, that many bytes long with one player's device token, and
    // returns what it holds. It is written as another program would, since the disk writes no file that it would not
    // read.
    std::string FillPlayers(std::size_t size) {
        const std::string mark = "filler";
        EXPECT_EQ(RegisterDevice(mark), 200);
        std::string stored = disk.Read(players);
        stored.replace(stored.find(mark), mark.size(), std::string(mark.size() + size - stored.size(), 't'));
        std::ofstream(players, std::ios::binary | std::ios::trunc) << stored;
        return stored;
    }

    std::string folder = MakeFolder();
    engine::FileSystem& disk = engine::ProvideNew<engine::FileSystem, engine::DiskFileSystem>();
    LocalServer server{{folder}};
    const std::string players = folder + "/players.json";

private:
    static std::string MakeFolder() {
        std::string folder = testing::TempDir() + "dashmere-XXXXXX";
        EXPECT_TRUE(mkdtemp(folder.data()));
        return folder;
    }
};

// The player's device token fills the file to a little less than the disk reads. The refusals come with every request
// until the file shrinks, and are logged once.
TEST_F(DiskStateTest, NoRequestTakesAStateFilePastWhatTheDiskReads) {
    constexpr std::size_t ROOM_LEFT = 1000;
    const std::string stored = FillPlayers(LARGEST_FILE - ROOM_LEFT);
    for (int request = 0; request < 3; ++request) {
        EXPECT_EQ(RegisterDevice(std::string(LONGEST_DEVICE_TOKEN, 't')), 507);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("players.json")));
    EXPECT_EQ(disk.Read(players), stored);
    EXPECT_FALSE(disk.IsNameTaken(folder + "/unreadable-1-players.json"));
}

// One that a person or another program has made larger than the disk reads is no request's fault, and no reason to
// start afresh: every script that reads it says that it cannot, logged once, and it stays as it was. So does the
// online settings' file.
TEST_F(DiskStateTest, AStateFileTooLargeToReadIsKeptAndEveryRequestSaysItCannotBeRead) {
    const std::string stored = FillPlayers(LARGEST_FILE + 1);
    LocalServer settingsFromIt{{folder, players}};
    const std::pair<LocalServer*, engine::HttpRequest> requests[] = {
        {&server, {"/register2.php", SignedForm({{"devicetoken", "t"}})}},
        {&server, {"/duelstatus.php", SignedForm({{"userid", "1"}, {"idlist", "2"}})}},
        {&settingsFromIt, {"/newonlinesettings.php"}},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& [asked, request] : requests) {
            const engine::HttpResponse reply = asked->Handle(request);
            EXPECT_EQ(reply.status, 500) << request.url;
            EXPECT_EQ(reply.body, "The server cannot read what it keeps") << request.url;
        }
    }
    const auto cannotRead = AllOf(HasSubstr("cannot read"), HasSubstr("players.json"));
    EXPECT_THAT(TakeErrors(), ElementsAre(cannotRead, cannotRead)) << "one for each server";
    std::ifstream kept(players);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), stored);
    EXPECT_THAT(disk.List(folder), ElementsAre("players.json"));
}

// Each request reads the whole state, on whichever of the program's workers took it, and one after another they come to
// every worker in turn. What one read took is the next one's to use again, so that the memory that the program holds
// follows the state, and not the number of its workers.
TEST_F(DiskStateTest, TheProgramHoldsAFewTimesItsStateWhicheverWorkersServe) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers hand out memory of their own, and hold what is freed for a while";
#endif
    constexpr int DEVICES = 4000;
    constexpr int REQUESTS = 40;  // more than the program has workers
    constexpr std::size_t TIMES_THE_STATE = 16;
    Players known(server);
    for (int device = 0; device < DEVICES; ++device) {
        known.Add().deviceToken = fmt::format("{:t>{}}", device, LONGEST_DEVICE_TOKEN);
    }
    known.Save();
    const std::size_t state = std::filesystem::file_size(players);

    const ServerProcess program(folder);
    const std::size_t before = program.PeakMemory();
    for (int request = 0; request < REQUESTS; ++request) {
        ASSERT_EQ(program.Post("/register2.php?android", SignedForm({{"devicetoken", std::to_string(request)}})), 200);
    }
    EXPECT_LT(program.PeakMemory() - before, TIMES_THE_STATE * state) << state << " bytes of state";
}

// Links left at the drafts' names: to the file that the draft replaces, and to a file outside the folder, which must
// stay as it is. The probe of the folder at the start writes one too.
TEST_F(LocalServerTest, WritesNoStateFileThroughALinkAtItsDraft) {
    namespace fs = std::filesystem;
    std::string folder = testing::TempDir() + "dashmere-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string outside = folder + "-outside", outsideBytes = "someone else's\n";
    engine::FileSystem& disk = engine::ProvideNew<engine::FileSystem, engine::DiskFileSystem>();
    const auto registerDevice = [&](LocalServer& server, const std::string& token) {
        return server.Handle({"/register2.php", SignedForm({{"devicetoken", token}})}).status;
    };
    {
        LocalServer first{{folder}};
        ASSERT_EQ(registerDevice(first, "first"), 200);
    }
    disk.Replace(outside, outsideBytes);
    fs::create_symlink("players.json", folder + "/players.json.tmp");
    fs::create_symlink(outside, folder + "/duels.json.tmp");
    fs::create_symlink(outside, folder + "/.probe.tmp");

    LocalServer server{{folder}};
    EXPECT_EQ(registerDevice(server, "second"), 200);
    EXPECT_EQ(server.Handle({"/duelstatus.php", SignedForm({{"userid", "1"}, {"idlist", "2"}})}).status, 200);
    EXPECT_THAT(TakeWarnings(),
                testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("is not a file, and is set aside"))));
    EXPECT_EQ(disk.Read(outside), outsideBytes);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder + "/players.json")));
    EXPECT_NE(Players(server).ByDeviceToken("first"), nullptr);
    EXPECT_NE(Players(server).ByDeviceToken("second"), nullptr);
    fs::remove_all(folder);
    fs::remove(outside);
}

// A pipe that another process holds open for writing would keep its reader, and every script after it, waiting: one in
// the place of a state file, and one given as the online settings, which are read for every request.
TEST_F(LocalServerTest, APipeWithAWriterInThePlaceOfAFileThatAScriptReadsHoldsUpNobody) {
    std::string folder = testing::TempDir() + "dashmere-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string settings = folder + "/settings.txt", players = folder + "/players.json";
    ASSERT_EQ(mkfifo(settings.c_str(), S_IRUSR | S_IWUSR), 0);
    {
        const ServerProcess server(folder, settings);
        ASSERT_EQ(mkfifo(players.c_str(), S_IRUSR | S_IWUSR), 0);
        // Both ends, so that opening them waits for no reader.
        const int writers[] = {open(settings.c_str(), O_RDWR), open(players.c_str(), O_RDWR)};
        EXPECT_EQ(server.Post("/register2.php?android", SignedForm({{"devicetoken", "t"}})), 200);
        EXPECT_EQ(server.Get("/newonlinesettings.php"), 500);
        EXPECT_EQ(server.Get("/dm_dailyquests.php"), 200);
        for (const int writer : writers) close(writer);
    }
    EXPECT_EQ(std::filesystem::status(folder + "/unreadable-1-players.json").type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(std::filesystem::status(settings).type(), std::filesystem::file_type::fifo);
    std::filesystem::remove_all(folder);
}

TEST_F(LocalServerTest, AClientThatIsSlowToSendHoldsUpNobody) {
    const ServerProcess server;
    const std::string form = SignedForm({{"devicetoken", "slow"}});
    const ServerProcess::Connection slow(server);
    slow.Send(
        fmt::format("POST /register2.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    form.size(), form.substr(0, form.size() / 2)));

    // Another is answered while the first is still sending, and the first once it has sent the rest.
    EXPECT_EQ(server.Get("/newonlinesettings.php"), 200);
    slow.Send(form.substr(form.size() / 2));
    EXPECT_EQ(slow.Status(), 200);
}

// A player with thousands of friends on the social network sends a form of about a hundred kilobytes. One of more than
// a mebibyte is refused whole, and never reaches a script.
TEST_F(LocalServerTest, TakesAFormAsLargeAsAnyRequest) {
    const ServerProcess server;
    const std::vector<std::string> friends(5000, "1000000000000001");
    EXPECT_EQ(server.Post("/friends2.php?android", SignedForm({{"fblist", engine::Join(friends, ";")}})), 200);
    EXPECT_EQ(server.Post(sandbox::INBOX_PATH, std::string((1 << 20) + 1, 't')), 413);
}

// What the system gives in place of a connection: one that ended before it was taken, or the machine short of buffers,
// memory or descriptors, passes, and is logged once for the burst. A socket that no longer listens ends the taking,
// and says why.
TEST_F(LocalServerTest, TakesConnectionsOnPastAFailureThatPassesAndSaysWhyItStops) {
    const int passing[] = {ECONNABORTED, ENOBUFS, ENOMEM, ENFILE, EMFILE, EINTR, EPROTO};
    for (const int ending : {EINVAL, EBADF, ENOTSOCK}) {
        // A connection is its socket, and a failure its error, negated: each that passes comes between two
        // connections.
        std::vector<int> given, connections;
        for (const int error : passing) {
            connections.push_back(static_cast<int>(given.size()) + 100);
            given.insert(given.end(), {connections.back(), -error});
        }
        given.push_back(-ending);
        std::size_t next = 0;
        const auto take = [&](int /*listening*/) {
            const int outcome = given.at(next++);
            errno = std::max(-outcome, 0);
            return std::max(outcome, -1);
        };
        std::vector<int> served;
        std::mutex turns;
        const auto serve = [&](int socket) { served.push_back(socket); };
        EXPECT_THAT([&] { TakeConnections(0, turns, serve, take); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::generic_category().message(ending))));
        EXPECT_EQ(served, connections);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(std::generic_category().message(passing[0]))));
    }
}

// Each request comes on a connection of its own, as the game's do. None may fail, not even those that come while the
// server is too busy to take them in.
TEST_F(LocalServerTest, ServesSixteenClientsAtOnce) {
    constexpr int CLIENTS = 16;
    constexpr int TURNS = 6;
    const ServerProcess server;
    const std::string score = SignedForm({{"idlist", "1;2;3;4"}});
    std::vector<std::string> registrations;
    registrations.reserve(CLIENTS);
    for (int client = 0; client < CLIENTS; ++client) {
        registrations.push_back(SignedForm({{"devicetoken", fmt::format("device{}", client)}, {"score", "10"}}));
    }

    // They all come while it is given no turn, and wait to be taken in.
    std::deque<ServerProcess::Connection> waiting;
    {
        const ServerProcess::Pause busy(server);
        for (int client = 0; client < CLIENTS; ++client) waiting.emplace_back(server).SendGet("/newonlinesettings.php");
    }
    for (const ServerProcess::Connection& connection : waiting) EXPECT_EQ(connection.Status(), 200);

    std::atomic<int> failed = 0;
    const auto play = [&](const std::string& registration) {
        for (int turn = 0; turn < TURNS; ++turn) {
            const int status = turn % 3 == 0   ? server.Get("/newonlinesettings.php")
                               : turn % 3 == 1 ? server.Post("/register2.php?android", registration)
                                               : server.Post("/scores2.php?android", score);
            if (status != 200) ++failed;
        }
    };
    std::vector<std::jthread> clients;
    clients.reserve(CLIENTS);
    for (const std::string& registration : registrations) clients.emplace_back(play, std::cref(registration));
    clients.clear();
    EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace dashmere::server
