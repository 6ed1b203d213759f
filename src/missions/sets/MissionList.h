#pragma once

#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace dashmere {

struct MissionInfo;

// The current set's three missions, and a bar of how many are done.
class MissionList final : public engine::Component {
public:
    struct Line {
        static void Describe(engine::Fields<Line>& fields);

        void Show(const MissionInfo& mission, int number) const;

        engine::Ref<engine::Label> MissionLabel;
        engine::Ref<engine::Label> MissionNumber;
        engine::Ref<engine::Object> MissionCheckBox;
    };

    static void Describe(engine::Fields<MissionList>& fields);

    // How many of the four kinds of power-up are still to be picked up in this run.
    static int oneOfEach();

    void Refresh();

private:
    std::vector<Line> lines;
    engine::Ref<engine::Slider> missionProgressSlider;
    engine::Ref<engine::Label> progressLabel;
};

}  // namespace dashmere
