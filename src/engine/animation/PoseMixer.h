#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimationState.h"

namespace engine {

// Blends playing clips into the local poses of a tree of objects.
//
// Each layer, from the highest down, takes as much of the weight that is left as its states add up to. Weight that no
// layer takes keeps the pose as it is, so a clip that fades in from nothing starts where the last one stopped. On the
// base layer, a clip that lacks a track which an earlier one had stands for the rest pose there.
class PoseMixer {
public:
    explicit PoseMixer(Object& root) : _root(root) {}

    // `states` are in order of falling layer.
    void Apply(std::span<AnimationState* const> states);

private:
    // One property of one object.
    struct Channel {
        void AddToLayer(Vec4 value, float weight);
        void CloseLayer();

        Ref<Object> target;
        AnimationClip::Property property;
        Vec4 rest;

        Vec4 sum{0};
        float weightLeft = 1;
        Vec4 layerSum{0};
        float layerWeight = 0;
        bool isKeyed = false;
    };

    void Bind(AnimationState& state);
    int ChannelFor(Object& target, AnimationClip::Property property);
    void AddToLayer(const AnimationState& state);

    Object& _root;
    std::vector<Channel> _channels;
};

}  // namespace engine
