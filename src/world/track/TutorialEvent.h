#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dashmere {

// One lesson of the tutorial, given as the runner leaves its trigger.
class TutorialEvent final : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialEvent>& fields);

    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Routine ShowArrow();
    engine::Object& mesh();

    bool displayText = false;
    std::string text;

    // The swipe arrow, its angle from straight up, and the seconds that its stroke takes.
    bool displayMesh = false;
    float direction = 0;
    float time = 1;

    bool endTutorial = false;
    bool allowHoverboard = false;

    engine::Ref<engine::Object> _mesh;
};

}  // namespace dashmere
