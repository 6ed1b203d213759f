// The real program in a process of its own, killed at random moments or left without room on its disk.
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include "common/Json.h"
#include "engine/base/maths/Random.h"
#include "engine/base/text/Text.h"
#include "playtest/TemporaryFolder.h"
#include "support/engine/Mutator.h"

namespace dashmere {
namespace {

using namespace testing;

constexpr int HIGH_SCORE = 900;
const std::string RICH_PLAYER = fmt::format(
    "--profile TutorialCompleted=True --profile AmountOfCoins=90000 --profile AmountOfKeys=40 "
    "--profile HighestScore={} --profile hoverboard=5",
    HIGH_SCORE);

// Once the game has loaded, which may end in a popup on the front screen after a life that logged in.
constexpr const char* LOADED = "wait 4\nstate\n";

// Taps through the shop and its runs, buying and saving, for far longer than it is let live.
const std::string MISCHIEF = std::string(LOADED) + "monkey 100000\n";

// The playtest driver, which saves as the game does, reading its script from a file and logging to another.
class Program {
public:
    Program(const std::string& folder, const std::string& arguments, const std::string& script)
        : _log(folder + "/log.txt") {
        const std::string scriptFile = folder + "/script.txt";
        std::ofstream(scriptFile) << script;
        const std::string command = "echo $$; exec '" PLAYTEST_PROGRAM "' --data-dir '" + folder + "/data' " +
                                    arguments + " '" + scriptFile + "' 2>'" + _log + "'";
        _output = popen(command.c_str(), "r");
        _id = std::stoi(ReadLine());
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { Kill(); }

    // The next line that the game printed, which is the JSON of a `state`; an empty object once it has ended.
    Json NextState() {
        const std::string line = ReadLine();
        return Json::Parse(line.empty() ? "{}" : line);
    }

    // Its exit status, once it has ended by itself.
    int Wait() {
        const int status = pclose(std::exchange(_output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Kill() {
        if (!_output) return;
        kill(_id, SIGKILL);
        pclose(std::exchange(_output, nullptr));
    }

    // What it logged.
    std::string Log() const {
        std::ifstream file(_log);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string ReadLine() {
        std::string line;
        for (int c = std::fgetc(_output); c != EOF && c != '\n'; c = std::fgetc(_output)) line += static_cast<char>(c);
        return line;
    }

    std::string _log;
    std::FILE* _output = nullptr;
    pid_t _id = 0;
};

class KilledProgramTest : public Test {
protected:
    // Each launch an hour after the one before, as a player comes back to the game.
    std::string NextLaunch(const std::string& arguments) {
        const int launch = _launches++;
        return fmt::format("--seed {} --clock 2014-03-{:02}T{:02}:00:00 {} {}", TestSeed() + launch, 10 + launch / 24,
                           launch % 24, services, arguments);
    }

    struct Life {
        Json state;
        std::string log;
    };

    // Started once, to end by itself: the first state that it printed, and what it logged.
    Life PlayToTheEnd(const std::string& arguments, const std::string& script) {
        Program game(folder(), NextLaunch(arguments), script);
        Life life{game.NextState(), {}};
        EXPECT_EQ(game.Wait(), 0) << game.Log();
        life.log = game.Log();
        return life;
    }

    static int HighScoreOf(const Json& state) { return state.Object("profile")->Int("highScore").value_or(-1); }

    const std::string& folder() const { return _folder.path(); }

    // The options of every launch that say which services it has.
    std::string services;

private:
    playtest::TemporaryFolder _folder;
    int _launches = 0;
};

class KilledWhileSavingTest : public KilledProgramTest, public WithParamInterface<const char*> {
protected:
    KilledWhileSavingTest() { services = GetParam(); }
};

// A save cut short costs at most what it was saving, so a high score once loaded is never lost.
TEST_P(KilledWhileSavingTest, KilledAtRandomMomentsTheProfileIsWholeEachTime) {
    constexpr int KILLS = 8;
    constexpr int LONGEST_LIFE_MS = 2500;
    PlayToTheEnd(RICH_PLAYER, "until FrontUI\nstate\nwait 1\n");

    engine::RandomGenerator luck(TestSeed());
    int highScore = HIGH_SCORE;
    for (int kill = 0; kill < KILLS; ++kill) {
        Program game(folder(), NextLaunch(""), MISCHIEF);
        const Json state = game.NextState();
        ASSERT_TRUE(state.Has("profile")) << "after kill " << kill << '\n' << game.Log();
        EXPECT_EQ(state.Int("errors"), 0) << game.Log();
        EXPECT_GE(HighScoreOf(state), highScore) << "after kill " << kill;
        highScore = HighScoreOf(state);

        std::this_thread::sleep_for(std::chrono::milliseconds(luck.Range(0, LONGEST_LIFE_MS)));
        game.Kill();
    }
    const Json state = PlayToTheEnd("", LOADED).state;
    EXPECT_EQ(state.Int("errors"), 0);
    EXPECT_GE(HighScoreOf(state), highScore);
}

INSTANTIATE_TEST_SUITE_P(, KilledWhileSavingTest, Values("", "--sandbox --local-server"),
                         [](const TestParamInfo<const char*>& info) {
                             return *info.param ? "InTheSandbox" : "Offline";
                         });

// A disk of its own, so small that a filler can leave no room at all.
class FullDisk {
public:
    static constexpr const char* SIZE = "size=4m";

    explicit FullDisk(std::string folder) : _folder(std::move(folder)) {
        _isMounted = mount("tmpfs", _folder.c_str(), "tmpfs", 0, SIZE) == 0;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        if (_isMounted) umount2(_folder.c_str(), MNT_DETACH);
    }

    bool isMounted() const { return _isMounted; }

    void Fill() {
        std::FILE* filler = std::fopen((_folder + "/filler").c_str(), "w");
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }

    void MakeRoom() const { std::remove((_folder + "/filler").c_str()); }

private:
    std::string _folder;
    bool _isMounted = false;
};

TEST_F(KilledProgramTest, OnAFullDiskTheGameGoesOnAndKeepsTheProfileItHad) {
    const std::string data = folder() + "/data";
    ASSERT_EQ(mkdir(data.c_str(), 0755), 0);
    FullDisk disk(data);
    if (!disk.isMounted()) GTEST_SKIP() << "a disk cannot be mounted here: " << std::strerror(errno);
    PlayToTheEnd(RICH_PLAYER, "until FrontUI\nstate\nwait 1\n");

    disk.Fill();
    const Life onAFullDisk = PlayToTheEnd("", "until FrontUI\nmonkey 120\nbackground\nforeground\nmonkey 60\nstate\n");
    const auto isAFailedSave = [](const std::string& line) {
        return line.find("Error saving") != std::string::npos || line.find("could not be stored") != std::string::npos;
    };
    const std::vector<std::string> lines = engine::Split(onAFullDisk.log, '\n');
    EXPECT_GT(onAFullDisk.state.Int("errors"), 0);
    EXPECT_GT(std::ranges::count_if(lines, isAFailedSave), 0);

    // The log prints an absent service as an error too, though it is none.
    for (const std::string& line : lines) {
        const bool isAnError = line.starts_with("error: ") && !line.ends_with("SERVICE_NOT_AVAILABLE");
        EXPECT_TRUE(!isAnError || isAFailedSave(line)) << line;
    }

    disk.MakeRoom();
    const Json afterwards = PlayToTheEnd("", "until FrontUI\nstate\nwait 1\n").state;
    EXPECT_EQ(afterwards.Int("errors"), 0);
    EXPECT_EQ(HighScoreOf(afterwards), HIGH_SCORE);
}

}  // namespace
}  // namespace dashmere
