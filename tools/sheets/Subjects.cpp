/*
 * Turns names of models and clips into lists of subjects, one function for each kind of sheet.
 * Each picks its names, has the prefab text written for them and adds angles, captions and poses;
 * no picture is drawn here. The order of the list is the order on the page, row by row, so several
 * column counts are chosen to fit the number of subjects in a group.
 */
#include "sheets/Subjects.h"

#include <fmt/core.h>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Content.h"
#include "engine/assets/Model.h"

namespace dashmere::sheets {

using namespace engine;

namespace {

// Must cover the highest outfit number in the models, since outfits past it are not removed and
// would show over the chosen one.
constexpr int MOST_OUTFITS = 3;
constexpr int FRAMES_A_CLIP = 10;
constexpr float FROM_THE_FRONT = 20;
constexpr float FROM_BEHIND = 200;
constexpr const char* AT_EASE = "Clips/Menu#pose_hip";

// The prefix is compared with the bare name, before the folder is put in front. An empty prefix
// lets every name through.
std::vector<std::string> ModelsIn(const std::string& folder, std::string_view prefix = "") {
    std::vector<std::string> names;
    for (const std::string& name : Content::Instance().List("art/models/" + folder, ".glb")) {
        if (name.starts_with(prefix)) names.push_back(fmt::format("{}/{}", folder, name));
    }
    return names;
}

// "Clips/Menu#pose_hip" gives "pose_hip". With no separator, npos + 1 wraps to 0 and the whole
// name is kept.
std::string ShortName(const std::string& name) {
    return name.substr(name.find_last_of("/#") + 1);
}

bool HasOutfit(const std::string& model, int outfit) {
    return Model::Load(model).FindMesh(fmt::format("Outfit{}", outfit)) != nullptr;
}

// Any model as it is, but a runner in one outfit and with its eyes open.
std::string Dressed(const std::string& model, int outfit = 0) {
    std::string yaml = fmt::format("model: {}\nchildren:\n", model);
    if (Model::Load(model).FindMesh("Lids")) yaml += "  '**/Lids': remove\n";
    for (int other = 0; other < MOST_OUTFITS; ++other) {
        if (other != outfit) yaml += fmt::format("  Outfit{}: remove\n", other);
    }
    // Outfit 0 keeps the body texture the model came with. Outfit 2 of Cast/runner00 gets
    // Cast/runner00_2 instead.
    if (outfit == 0) return yaml;
    return yaml +
           fmt::format(
               "  Body: {{components: {{SkinnedMeshRenderer: {{material: {{textures: {{_MainTex: {}_{}}}}}}}}}}}\n",
               model, outfit);
}

// The second picture has no caption, so the name appears once for the pair. The column count must
// be even to keep pairs side by side.
void AddFrontAndBack(Sheet& sheet, const std::string& model, const std::string& pose) {
    sheet.subjects.push_back({ShortName(model), Dressed(model), FROM_THE_FRONT, 10, pose});
    sheet.subjects.push_back({"", Dressed(model), FROM_BEHIND, 10, pose});
}

}  // namespace

Sheet CastSheet() {
    Sheet sheet{.columns = 10};
    for (const std::string& runner : ModelsIn("Cast", "runner")) AddFrontAndBack(sheet, runner, AT_EASE);
    AddFrontAndBack(sheet, "Cast/Guard", "Clips/Guard#Guard_Run");
    AddFrontAndBack(sheet, "Cast/Dog", "Clips/Dog#Dog_Run");
    return sheet;
}

Sheet OutfitSheet() {
    Sheet sheet{.columns = 9};
    for (const std::string& runner : ModelsIn("Cast", "runner")) {
        // Stops at the first number without a mesh, so outfits must be numbered from 0 with no
        // gaps.
        for (int outfit = 0; HasOutfit(runner, outfit); ++outfit) {
            sheet.subjects.push_back({fmt::format("{} {}", ShortName(runner), outfit), Dressed(runner, outfit),
                                      FROM_THE_FRONT, 10, AT_EASE});
        }
    }
    return sheet;
}

Sheet BoardSheet() {
    Sheet sheet{.columns = 8};
    for (const std::string& board : ModelsIn("Boards", "board"))
        sheet.subjects.push_back({ShortName(board), Dressed(board), 30, 55});
    return sheet;
}

Sheet PropSheet() {
    Sheet sheet{.columns = 10};
    for (const char* folder : {"Pickups", "Rewards", "Tokens", "Trophies", "Medals", "Obstacles", "Trains"}) {
        for (const std::string& prop : ModelsIn(folder))
            sheet.subjects.push_back({ShortName(prop), Dressed(prop), 205, 18});
    }
    return sheet;
}

Sheet ClipSheet(const std::vector<std::string>& names, const std::string& model) {
    std::vector<std::string> clips;
    for (const std::string& name : names) {
        // A name that already picks out a clip is used as it is; a bare file name is replaced by
        // all the clips in it.
        if (!Model::MemberOf(name).empty()) {
            clips.push_back(name);
            continue;
        }
        for (const auto& clip : Model::Load(name).clips) clips.push_back(fmt::format("{}#{}", name, clip->name));
    }

    Sheet sheet{.columns = FRAMES_A_CLIP};
    for (const std::string& clip : clips) {
        for (int frame = 0; frame < FRAMES_A_CLIP; ++frame) {
            // Divides by 9, not 10, so the row includes both ends of the clip: frame 0 is 0, frame
            // 3 is a third and frame 9 is exactly 1.
            const float progress = static_cast<float>(frame) / (FRAMES_A_CLIP - 1);
            sheet.subjects.push_back({frame == 0 ? ShortName(clip) : "", Dressed(model), 115, 12, clip, progress});
        }
    }
    return sheet;
}

Sheet ModelSheet(const std::vector<std::string>& names) {
    Sheet sheet{.columns = 4};
    for (const std::string& name : names) {
        // Four angles to match the four columns, so each model fills one row.
        for (const float yaw : {25, 90, 180, 315}) sheet.subjects.push_back({ShortName(name), Dressed(name), yaw, 18});
    }
    return sheet;
}

}  // namespace dashmere::sheets
