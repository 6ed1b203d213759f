/*
 * Reads the process's age and memory from Linux's /proc, and throws if a memory entry is absent.
 */
#include "benchmark/Process.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace dashmere::benchmark {
namespace {

double MegabytesOf(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is in kilobytes and stod stops at the unit, so 204800 kB gives 200.
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    throw std::runtime_error("the system does not report " + key);
}

}  // namespace

double SecondsSinceLaunch() {
    constexpr int START_TIME_AFTER_NAME = 20;
    std::ifstream stat("/proc/self/stat");
    // The program's name may hold spaces, so counting fields starts after its bracket.
    stat.ignore(std::numeric_limits<std::streamsize>::max(), ')');
    std::string field;
    for (int i = 0; i < START_TIME_AFTER_NAME; ++i) stat >> field;

    timespec now{};
    // Like the start time, this clock counts from boot, including sleep.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double launch = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - launch;
}

double ResidentMegabytes() {
    return MegabytesOf("VmRSS:");
}

double PeakMegabytes() {
    return MegabytesOf("VmHWM:");
}

}  // namespace dashmere::benchmark
