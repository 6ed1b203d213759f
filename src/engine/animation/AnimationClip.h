#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Value.h"
#include "engine/scene/Message.h"

namespace engine {

// What a clip does at its end: stop, begin again, or stay on its last frame.
ENGINE_ENUM(WrapMode, once, loop, hold);

// A message that the animated object gets whenever a clip passes a moment.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    MessageArgument argument;
};

// Keyed motion for objects that it knows by name. All who play a clip share it, its events included.
class AnimationClip {
public:
    static constexpr float FRAME_RATE = 25;

    ENGINE_NESTED_ENUM(Property, position, rotation, scale);

    // One property of one object. A rotation's values are the x, y, z and w of a quaternion.
    struct Track {
        Vec4 Sample(float time) const;

        std::string target;
        Property property = Property::position;
        bool isStepped = false;
        std::vector<float> times;
        std::vector<Vec4> values;
    };

    // "Model#clip", or "Model" for that file's only clip. Throws `ContentError`.
    static std::shared_ptr<AnimationClip> Load(std::string_view name);

    // Such a name, or a small clip written out, with rotations as three angles and "." for the animated object:
    //   {name: bob, wrap: loop, tracks: {Lid: {position: {0: [0, 0, 0], 0.5: [0, 2, 0], 1: [0, 0, 0]}}}}
    static std::shared_ptr<AnimationClip> FromContent(const Value& value);

    // Lengthens the clip to the track's last key.
    void AddTrack(Track track);
    const std::vector<Track>& tracks() const { return _tracks; }

    void AddEvent(AnimationEvent event);

    // In order of time.
    const std::vector<AnimationEvent>& events() const { return _events; }

    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::once;

private:
    std::vector<Track> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace engine
