#pragma once

#include <string>
#include <vector>

namespace dashmere::sheets {

// One picture of a sheet.
struct Subject {
    std::string caption;

    // What to show, written like a prefab.
    std::string yaml;

    // Degrees that the camera is round from the subject's front, and above it.
    float yaw = 25;
    float pitch = 10;

    // A clip to pose it in, named as in content, and how far through.
    std::string clip;
    float progress = 0;
};

struct Sheet {
    std::vector<Subject> subjects;
    int columns = 6;
};

// Every runner from the front and from behind.
Sheet CastSheet();
Sheet OutfitSheet();
Sheet BoardSheet();
Sheet PropSheet();

// A row of frames for each clip. A name is "File#clip", or "File" for all its clips.
Sheet ClipSheet(const std::vector<std::string>& names, const std::string& model);

// Each model from four sides.
Sheet ModelSheet(const std::vector<std::string>& names);

}  // namespace dashmere::sheets
