/*
 * Loads clips from models or builds them from written content, and samples their tracks. Written
 * content is read into a `WrittenClip`, which yields one track for each property that has keys,
 * and `AddTrack` stretches the clip's length to cover them. `Track::Sample` uses a binary search,
 * so a track's times must rise and match its values one for one.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/AssetCache.h"
#include "engine/assets/Model.h"
#include "engine/scene/content/Fields.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

struct WrittenClip {
    static void Describe(Fields<WrittenClip>& fields) {
        fields.Required("name", &WrittenClip::name);
        fields.Optional("wrap", &WrittenClip::wrap);
        fields.Required("tracks", &WrittenClip::tracks);
    }

    std::string name;
    WrapMode wrap = WrapMode::once;
    std::map<std::string, std::map<Property, std::map<float, Vec3>>> tracks;
};

// The map hands over its keys in rising time, which `Sample` relies on. Angles become a quaternion
// here, so sampling blends quaternions and not angles.
AnimationClip::Track MakeTrack(const std::string& target, Property property, const std::map<float, Vec3>& keys) {
    AnimationClip::Track track{.target = target, .property = property};
    for (const auto& [time, value] : keys) {
        const Quat turn = Euler(value);
        track.times.push_back(time);
        track.values.push_back(property == Property::rotation ? Vec4(turn.x, turn.y, turn.z, turn.w) : Vec4(value, 1));
    }
    return track;
}

}  // namespace

Vec4 AnimationClip::Track::Sample(float time) const {
    // Index of the first key later than `time`. With keys at 0, 0.5 and 1, a time of 0.25 gives 1,
    // and the blend is halfway from key 0 to key 1.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) return values.front();
    const Vec4& from = values[next - 1];
    if (next == times.size() || isStepped) return from;

    const float t = InverseLerp(times[next - 1], times[next], time);
    if (property != Property::rotation) return glm::mix(from, values[next], t);
    // A quaternion and its negative are one rotation, so the flip picks the shorter way. Mixing
    // shortens the quaternion, hence the normalizing.
    return glm::normalize(glm::mix(from, glm::dot(from, values[next]) < 0 ? -values[next] : values[next], t));
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view name) {
    std::shared_ptr<AnimationClip> clip = Model::Load(name).FindClip(Model::MemberOf(name));
    if (!clip) throw ContentError(fmt::format("\"{}\" does not name one clip", name));
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromContent(const Value& value) {
    if (!value.isMap()) return LoadNamed(value, Load);
    const auto written = ReadAs<WrittenClip>(value);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = written.name;
    clip->wrapMode = written.wrap;
    for (const auto& [target, properties] : written.tracks) {
        for (const auto& [property, keys] : properties) {
            // `AddTrack` reads the track's last time, so a property without keys must not reach
            // it.
            if (!keys.empty()) clip->AddTrack(MakeTrack(target, property, keys));
        }
    }
    return clip;
}

void AnimationClip::AddTrack(Track track) {
    length = std::max(length, track.times.back());
    _tracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // The upper bound places an event behind those of equal time, so they stay in the order they
    // were added.
    const auto place = std::ranges::upper_bound(_events, event.time, {}, &AnimationEvent::time);
    _events.insert(place, std::move(event));
}

}  // namespace engine
