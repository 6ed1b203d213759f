#pragma once

// What the system knows of this process.
namespace dashmere::benchmark {

// To a hundredth of a second, with the loading of its libraries.
double SecondsSinceLaunch();

double ResidentMegabytes();
double PeakMegabytes();

}  // namespace dashmere::benchmark
