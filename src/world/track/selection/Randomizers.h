#pragma once

#include <memory>
#include <vector>

#include "world/track/TrackObject.h"
#include "world/track/selection/Selector.h"

namespace engine {
class Texture;
}

namespace dashmere {

// Shows one of its children.
class Randomizer final : public Selector {
public:
    void PerformSelection(Objects& objectsToVisit) override;
};

// Shows one of `Targets`, which may be anywhere.
class RandomizerTarget final : public Selector {
public:
    static void Describe(engine::Fields<RandomizerTarget>& fields);
    void PerformSelection(Objects& objectsToVisit) override;

private:
    Objects Targets;
};

// Shows the same entry of `children` as all others in the same stretch of track, so that a district lasts a while.
class RandomizerHold final : public Selector {
public:
    static constexpr float holdDistance = 3000;

    // Draws the district that this run begins in.
    static void Initialize();

    static void Describe(engine::Fields<RandomizerHold>& fields);
    void PerformSelection(Objects& objectsToVisit) override;

private:
    Objects children;
};

// Moves its object into one of the lanes that it allows.
class RandomizeOffset final : public engine::Component {
public:
    struct RandomOffsets {
        static void Describe(engine::Fields<RandomOffsets>& fields);

        bool left = true;
        bool mid = true;
        bool right = true;
    };

    static void Describe(engine::Fields<RandomizeOffset>& fields);
    void ChooseRandomOffset();

private:
    RandomOffsets randomOffsets;
};

// Puts up one of several buildings. It sits on the first child of the `RendererActivator` that drives it.
class RandomizerBuild final : public engine::Component {
public:
    static void Describe(engine::Fields<RandomizerBuild>& fields);

    void OnActivate();
    void OnDeactivate();

private:
    std::vector<engine::Ref<engine::Object>> builds;
    engine::Ref<engine::Object> _build;
};

// Gives a train one of two looks, for good.
class RandomTrainStart final : public engine::Component {
public:
    static void Describe(engine::Fields<RandomTrainStart>& fields);

private:
    void OnStart() override;

    std::vector<std::shared_ptr<engine::Texture>> textures;
};

// Every other time or so, swaps its children between left and right.
class Mirror final : public TrackBehaviour {
private:
    void OnCreate() override;
    void OnActivate() override;

    std::vector<engine::Ref<engine::Object>> children;
};

}  // namespace dashmere
