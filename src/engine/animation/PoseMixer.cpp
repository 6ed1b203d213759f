/*
 * Gathers the states' tracks into weighted sums, one channel for each driven property of an
 * object, and writes the results to the objects. `Apply` binds states that have no channels yet,
 * adds each state to the current layer, closes the layer after its last state, and fills the
 * weight that is left with the present pose. States keep indices into the shared channels, so
 * channels are only appended, not removed or reordered.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

Vec4 Read(const Object& object, Property property) {
    if (property == Property::position) return {object.localPosition(), 1};
    if (property == Property::scale) return {object.localScale(), 1};
    const Quat rotation = object.localRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Write(Object& object, Property property, Vec4 value) {
    switch (property) {
        case Property::position: return object.SetLocalPosition(value);
        case Property::scale: return object.SetLocalScale(value);
        case Property::rotation:
            // The quaternion's constructor takes w first, while the vector holds it last. A
            // weighted sum is not of unit length, hence the normalizing.
            return object.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    }
}

// A rotation and its negative are the same; the one nearer the sum blends the short way round.
void Accumulate(Vec4& sum, Vec4 value, float weight, Property property) {
    sum += value * (property == Property::rotation && glm::dot(sum, value) < 0 ? -weight : weight);
}

}  // namespace

void PoseMixer::Channel::AddToLayer(Vec4 value, float weight) {
    Accumulate(layerSum, value, weight, property);
    layerWeight += weight;
}

void PoseMixer::Channel::CloseLayer() {
    // Nothing was added, and the division below would be by zero.
    if (layerWeight <= 0) return;
    // A layer whose weights add up to more than 1 is scaled down, a lighter one is not. If an
    // upper layer took 0.25, a base layer with weights 0.5 and 1.5 shares the other 0.75, so its
    // states count 0.1875 and 0.5625.
    const float share = weightLeft * std::min(layerWeight, 1.0f);
    Accumulate(sum, layerSum, share / layerWeight, property);
    weightLeft -= share;
    layerSum = Vec4(0);
    layerWeight = 0;
}

void PoseMixer::Apply(std::span<AnimationState* const> states) {
    // All are bound before any is mixed, so a base state can add the rest pose even for channels
    // that a later state brings in.
    for (AnimationState* state : states) {
        if (state->_channels.empty()) Bind(*state);
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        AddToLayer(*states[i]);
        // The layer stays open while the next state shares it, which needs the states grouped by
        // layer.
        if (i + 1 < states.size() && states[i + 1]->layer == states[i]->layer) continue;
        for (Channel& channel : _channels) channel.CloseLayer();
    }
    for (Channel& channel : _channels) {
        // A full `weightLeft` means that no state took any weight, so the property is not written
        // and keeps what other code gave it.
        if (channel.target && channel.weightLeft < 1) {
            Accumulate(channel.sum, Read(*channel.target, channel.property), channel.weightLeft, channel.property);
            Write(*channel.target, channel.property, channel.sum);
        }
        channel.sum = Vec4(0);
        channel.weightLeft = 1;
    }
}

void PoseMixer::AddToLayer(const AnimationState& state) {
    const float weight = state.EffectiveWeight();
    const float time = state.ClipTime();
    const std::vector<AnimationClip::Track>& tracks = state.clip()->tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (state._channels[i] < 0) continue;
        Channel& channel = _channels[state._channels[i]];
        channel.AddToLayer(tracks[i].Sample(time), weight);
        channel.isKeyed = true;
    }
    const bool posesEverything = state.layer == 0 && state._mixingRoots.empty();
    for (Channel& channel : _channels) {
        // The exchange stands first so that it clears the mark for every channel, even when the
        // state poses only a part; otherwise the mark would carry over to the next state.
        if (!std::exchange(channel.isKeyed, false) && posesEverything) channel.AddToLayer(channel.rest, weight);
    }
}

// Of namesakes the shallowest is meant, so a board under a runner cannot take over the runner's tracks.
void PoseMixer::Bind(AnimationState& state) {
    std::vector<Object*> byDepth{&_root};
    std::unordered_map<std::string_view, Object*> byName{{".", &_root}};
    // Goes by index because the list grows during the loop. This visits the tree level by level,
    // and `emplace` keeps the first object of a name. The root's own name goes in last, so it
    // yields to a namesake below.
    for (std::size_t i = 0; i < byDepth.size(); ++i) {
        for (int n = 0; n < byDepth[i]->childCount(); ++n) {
            Object& child = byDepth[i]->child(n);
            byDepth.push_back(&child);
            byName.emplace(child.name(), &child);
        }
    }
    byName.emplace(_root.name(), &_root);

    for (const AnimationClip::Track& track : state.clip()->tracks()) {
        const auto found = byName.find(track.target);
        const auto holdsTarget = [&](const Ref<Object>& root) { return root && found->second->IsInside(*root); };
        // Mixing roots that are gone match nothing but still count as a restriction, so such a
        // state drives no channel instead of the whole tree.
        const bool isDriven = found != byName.end() &&
                              (state._mixingRoots.empty() || std::ranges::any_of(state._mixingRoots, holdsTarget));
        state._channels.push_back(isDriven ? ChannelFor(*found->second, track.property) : -1);
    }
}

int PoseMixer::ChannelFor(Object& target, Property property) {
    const auto existing = std::ranges::find_if(_channels, [&](const Channel& channel) {
        return channel.target.get() == &target && channel.property == property;
    });
    // Taken before the push, which may invalidate the iterator; for a new channel it equals the
    // old size. The rest pose is what the object shows at that moment, and later states reuse it.
    const auto index = static_cast<int>(existing - _channels.begin());
    if (existing == _channels.end()) _channels.push_back({target, property, Read(target, property)});
    return index;
}

}  // namespace engine
