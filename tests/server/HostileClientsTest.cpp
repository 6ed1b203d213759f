#include <fmt/format.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <latch>
#include <thread>

#include "engine/base/text/Text.h"
#include "engine/device/storage/FileSystem.h"
#include "monetisation/offerwall/W3iDataHandler.h"
#include "support/profile/ProfileTest.h"
#include "support/profile/ServerProcess.h"

// What the server program does with clients that mean it harm, or that are merely broken.
namespace dashmere::server {
namespace {

using namespace std::chrono_literals;
using HostileClientsTest = ProfileTest;

// As the program takes.
constexpr std::size_t LARGEST_REQUEST = 1 << 20;
constexpr auto TIME_TO_SERVE = 5s;

// The head of a request whose body comes in chunks.
std::string ChunkedHead(std::string_view method = "POST") {
    return fmt::format("{} /newonlinesettings.php HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n",
                       method);
}

// The body in chunks of the given size, or less for the last.
int SendInChunks(const ServerProcess& server, std::string_view method, std::size_t size, std::size_t chunk) {
    const ServerProcess::Connection connection(server);
    connection.Send(ChunkedHead(method));
    const std::string bytes(chunk, 't');
    for (std::size_t sent = 0; sent < size; sent += chunk) {
        const std::size_t part = std::min(chunk, size - sent);
        if (!connection.Send(fmt::format("{:x}\r\n{}\r\n", part, std::string_view(bytes).substr(0, part)))) break;
    }
    connection.Send("0\r\n\r\n");
    return connection.Status();
}

TEST_F(HostileClientsTest, EveryByteOfAChunkedBodyCountsTowardsTheLargestRequest) {
    // Not a divisor of the largest request, so that the limit falls inside a chunk.
    constexpr std::size_t CHUNK = 1000;
    const ServerProcess server;
    EXPECT_EQ(SendInChunks(server, "POST", LARGEST_REQUEST, CHUNK), 200);
    EXPECT_EQ(SendInChunks(server, "POST", LARGEST_REQUEST + 1, CHUNK), 413);
}

// A chunk's size line is held while it comes, as a head is, and is bounded as a head is, extensions and all. A size
// that is not plain hexadecimal could be read as another size than the one the body is cut by.
TEST_F(HostileClientsTest, TakesAChunksSizeInPlainHexadecimalOnALineOfUpTo64KiB) {
    const std::pair<std::string, int> cases[] = {
        {"5;e=" + std::string(60'000, 'e'), 200},
        {"5;e=" + std::string(70'000, 'e'), 400},
        {"0x5", 400},
    };
    const ServerProcess server;
    for (const auto& [size, status] : cases) {
        const ServerProcess::Connection connection(server);
        connection.Send(ChunkedHead() + size + "\r\nttttt\r\n0\r\n\r\n");
        EXPECT_EQ(connection.Status(), status) << size.substr(0, 8) << ", " << size.size() << " bytes";
    }
}

// Whatever the method, as no script takes the others.
TEST_F(HostileClientsTest, NoMoreOfAHugeBodyIsHeldThanTheLargestRequest) {
    constexpr std::size_t HUGE_BODY = 64 << 20;
    for (const char* method : {"POST", "PUT", "PATCH"}) {
        const ServerProcess server;
        const std::size_t before = server.PeakMemory();
        SendInChunks(server, method, HUGE_BODY, 1 << 16);
        EXPECT_LT(server.PeakMemory() - before, HUGE_BODY / 4) << method;
    }
}

// Headers by the thousand take far more memory than their bytes, and a line that never ends grows while it comes. A
// client that is still sending when it is refused hears why all the same.
TEST_F(HostileClientsTest, TakesAHeadOfUpTo64KiB) {
    const auto withHeaders = [](int count) {
        std::string head = "GET /newonlinesettings.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (int header = 0; header < count; ++header) head += fmt::format("X-Filler: {}\r\n", std::string(100, 'f'));
        return head;
    };
    const auto withTarget = [](std::size_t size) {
        return fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n", std::string(size, 't'));
    };
    const std::pair<std::string, int> cases[] = {
        {withHeaders(500), 200},    {withHeaders(700), 400},       {withTarget(70'000), 400},
        {withTarget(200'000), 400}, {withTarget(10'000'000), 400},
    };
    const ServerProcess server;
    for (const auto& [head, status] : cases) {
        const ServerProcess::Connection connection(server);
        connection.Send(head + "\r\n");
        EXPECT_EQ(connection.Status(), status) << head.size() << " bytes";
    }
}

// Opens connections that each send what `start` gives for it, and then what `more` gives, again and again, until the
// server closes them. Returns how many it has closed within some seconds, once `meanwhile` has run.
int CountDropped(const ServerProcess& server, int count, const std::function<std::string(int)>& start,
                 const std::function<std::string()>& more, const std::function<void()>& meanwhile) {
    constexpr auto PATIENCE_WITH_THE_DROPPING = 30s;
    std::atomic<bool> isOver = false;
    std::atomic<int> dropped = 0;
    std::latch connected(count);
    const auto send = [&](int sender) {
        const ServerProcess::Connection connection(server);
        bool isOpen = connection.Send(start(sender));
        connected.count_down();
        while (isOpen && !isOver) isOpen = connection.Send(more());
        if (!isOpen) ++dropped;
    };
    std::vector<std::jthread> senders;
    senders.reserve(count);
    for (int sender = 0; sender < count; ++sender) senders.emplace_back(send, sender);
    connected.wait();
    meanwhile();

    const auto end = std::chrono::steady_clock::now() + PATIENCE_WITH_THE_DROPPING;
    while (dropped < count && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(100ms);
    isOver = true;
    senders.clear();
    return dropped;
}

// Half of them send a header a byte at a time, and half a body. They are four times as many as the program serves at
// once, so that the ordinary client, which comes after them all, would wait for each four in turn, and far longer than
// it waits for an answer, if their time in the queue did not count.
TEST_F(HostileClientsTest, NoNumberOfSlowSendersKeepsAnOrdinaryClientWaiting) {
    constexpr int SLOW_SENDERS = 128;
    const std::string starts[] = {
        "GET /newonlinesettings.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ",
        "POST /register2.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n",
    };
    const ServerProcess server;
    const auto start = [&](int sender) { return starts[sender % 2]; };
    const auto trickle = [] {
        std::this_thread::sleep_for(1s);
        return std::string("t");
    };
    const auto ordinary = [&] { EXPECT_EQ(server.Get("/newonlinesettings.php"), 200); };
    EXPECT_EQ(CountDropped(server, SLOW_SENDERS, start, trickle, ordinary), SLOW_SENDERS);
}

// They send as fast as they can and never stop: a chunk's size without end, or chunks of a byte each. They are as many
// as the program serves at once.
TEST_F(HostileClientsTest, AClientThatNeverStopsSendingIsClosedWhenItsTimeIsUp) {
    constexpr int SENDERS = 32;
    std::string byteChunks;
    for (int chunk = 0; chunk < 1000; ++chunk) byteChunks += "1\r\nt\r\n";
    // Each may have a line of 64 KiB held, or a body as large as any request. Texts that grow, and the sanitizers'
    // bookkeeping, take some times as much.
    struct Sender {
        const char* what;
        std::string start;
        std::string bytes;
        std::size_t mostHeld;
    };
    const Sender endlessly[] = {
        {"a size", "5", std::string(1 << 12, '0'), SENDERS * 2 * LARGEST_REQUEST},
        {"chunks of a byte", "", byteChunks, SENDERS * 8 * LARGEST_REQUEST},
    };
    for (const Sender& sending : endlessly) {
        const ServerProcess server;
        const std::size_t before = server.PeakMemory();
        const auto start = [&](int /*sender*/) { return ChunkedHead() + sending.start; };
        const auto more = [&] { return sending.bytes; };
        const auto ordinary = [&] { EXPECT_EQ(server.Get("/newonlinesettings.php"), 200) << sending.what; };
        EXPECT_EQ(CountDropped(server, SENDERS, start, more, ordinary), SENDERS) << sending.what;
        EXPECT_LT(server.PeakMemory() - before, sending.mostHeld) << sending.what;
    }
}

// They have their answer, and neither read it nor close: twice as many as the program serves at once. It lets go of
// each as soon as it has answered, so that they hold up nobody.
TEST_F(HostileClientsTest, AClientThatHasItsAnswerHoldsUpNobody) {
    constexpr int HOLDERS = 64;
    const ServerProcess server;
    std::deque<ServerProcess::Connection> holders;
    for (int holder = 0; holder < HOLDERS; ++holder) holders.emplace_back(server).SendGet("/newonlinesettings.php");
    for (const ServerProcess::Connection& holder : holders) EXPECT_TRUE(holder.IsLetGo());
    EXPECT_EQ(server.Get("/newonlinesettings.php"), 200);
}

// They read an answer of some 8 MB, a player with the longest numbers there are asked for 200,000 times, at about 400
// KB a second, and are as many as the program serves at once. Once they all have the start of theirs, the ordinary
// client waits at most until the first of them has had its time.
TEST_F(HostileClientsTest, AClientThatReadsSlowlyHoldsUpNobodyForLongerThanARequestHas) {
    constexpr int SLOW_READERS = 32;
    constexpr std::size_t BLOCK = 4096;
    constexpr auto PAUSE_BETWEEN_BLOCKS = 10ms;
    const std::string longest = std::to_string(std::numeric_limits<int>::max());
    const ServerProcess server;
    ASSERT_EQ(server.Post("/register2.php?android",
                          SignedForm({{"fbid", "robin"}, {"devicetoken", "t"}, {"score", longest}, {"rank", longest}})),
              200);
    ASSERT_EQ(server.Post("/report2.php?android", SignedForm({{"userid", "1"}, {"games", longest}})), 200);
    const std::string scores = SignedForm({{"idlist", engine::Join(std::vector<std::string>(200'000, "1"), ";")}});

    std::atomic<bool> isOver = false;
    std::latch answering(SLOW_READERS);
    const auto readSlowly = [&] {
        const ServerProcess::Connection connection(server);
        connection.SendPost("/scores2.php?android", scores);
        // The scripts take turns, and those of all the others may come first.
        for (int wait = 0; wait < SLOW_READERS && connection.Read(BLOCK) == 0; ++wait) {
        }
        answering.count_down();
        while (!isOver && connection.Read(BLOCK) > 0) std::this_thread::sleep_for(PAUSE_BETWEEN_BLOCKS);
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::jthread> readers;
    readers.reserve(SLOW_READERS);
    for (int reader = 0; reader < SLOW_READERS; ++reader) readers.emplace_back(readSlowly);
    answering.wait();

    const auto latest =
        std::max<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start, TIME_TO_SERVE) + TIME_TO_SERVE / 2;
    EXPECT_EQ(server.Get("/newonlinesettings.php"), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, latest);
    isOver = true;
}

// Where a file or its draft has been made something else, by hand or by a tool gone wrong. A folder would fail every
// write, and a pipe would wait for ever to be read or written.
TEST_F(HostileClientsTest, AnythingButAFileInThePlaceOfAStateFileIsSetAsideAsADamagedFileIs) {
    namespace fs = std::filesystem;
    struct Stranger {
        const char* what;
        fs::file_type kind;
        std::function<void(const std::string&)> make;
    };
    const Stranger strangers[] = {
        {"folder", fs::file_type::directory, [](const std::string& path) { fs::create_directory(path); }},
        {"pipe", fs::file_type::fifo, [](const std::string& path) { mkfifo(path.c_str(), S_IRUSR | S_IWUSR); }},
    };
    for (const Stranger& stranger : strangers) {
        const ServerProcess server;
        const std::string names[] = {"players.json", "duels.json", "offerwall.json"};
        for (const std::string& name : names) {
            for (const char* draft : {"", ".tmp"}) stranger.make(server.stateFolder() + '/' + name + draft);
        }

        const auto askEachFile = [&] {
            EXPECT_EQ(server.Post("/register2.php?android", SignedForm({{"fbid", "robin"}, {"devicetoken", "t"}})), 200)
                << stranger.what;
            EXPECT_EQ(server.Post("/duelstatus.php?android", SignedForm({{"userid", "1"}, {"idlist", "2"}})), 200)
                << stranger.what;
            EXPECT_EQ(server.Post(W3iDataHandler::REDEEM_PATH,
                                  R"({"BalanceDateTime": "2024-06-15#0", "Session": {"SessionId": 5}})"),
                      200)
                << stranger.what;
        };
        askEachFile();
        askEachFile();

        // What was set aside stays as it was when a damaged file follows. A pipe left in place would keep that write
        // waiting for a reader.
        for (const std::string& name : names) {
            const std::string path = server.stateFolder() + '/' + name;
            ASSERT_NE(fs::symlink_status(path).type(), stranger.kind) << stranger.what << ' ' << name;
            engine::DiskFileSystem().Write(path, "{");
        }
        askEachFile();
        for (const std::string& name : names) {
            for (const char* draft : {"", ".tmp"}) {
                EXPECT_EQ(fs::status(server.stateFolder() + "/unreadable-1-" + name + draft).type(), stranger.kind)
                    << stranger.what << ' ' << name << draft;
            }
            EXPECT_TRUE(fs::is_regular_file(server.stateFolder() + "/unreadable-2-" + name))
                << stranger.what << ' ' << name;
        }
    }
}

}  // namespace
}  // namespace dashmere::server
