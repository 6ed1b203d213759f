#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

class PoseMixer;

// Plays clips on its object and those below it, in game time. Each operation touches only the layer of the clip that
// it names, and playing a clip that it lacks only logs an error.
class Animation final : public Component {
public:
    static constexpr float DEFAULT_FADE = 0.3f;

    // `models` lists files whose clips it has, `clips` single ones, and `play` names one to play whenever it is
    // enabled. A copy of the object has these, but no clip that was added later.
    static void Describe(Fields<Animation>& fields);

    Animation();
    ~Animation() override;

    // Adds a state under that name, or the clip's own. One that has the same clip already is left as it is.
    void AddClip(const std::shared_ptr<AnimationClip>& clip, std::string_view name = {});
    void RemoveClip(const std::shared_ptr<AnimationClip>& clip);

    // Empty when there is no such clip.
    Ref<AnimationState> State(std::string_view name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name);
    std::vector<Ref<AnimationState>> states();

    // These two clear the layer's queue. A clip that is playing already goes on from where it is.
    void Play(std::string_view name);
    void CrossFade(std::string_view name, float seconds = DEFAULT_FADE);

    // The same once the layer's clips have reached their ends, or are within the fade of them.
    void PlayQueued(std::string_view name) { CrossFadeQueued(name, 0); }
    void CrossFadeQueued(std::string_view name, float seconds = DEFAULT_FADE);

    // Stops every clip and empties every queue. The pose stays.
    void Stop();

    bool IsPlaying(std::string_view name);

    // Poses the objects now instead of later in the frame.
    void Sample();

    // While a clip's event is being delivered, the state that it came from.
    Ref<AnimationState> eventState() const { return _eventState; }

private:
    struct Queued {
        Ref<AnimationState> state;
        float fadeSeconds = 0;
    };

    struct DueEvent {
        Ref<AnimationState> state;
        AnimationEvent event;
    };

    struct ModelClips {
        static ModelClips FromContent(const Value& name);
        std::vector<std::shared_ptr<AnimationClip>> clips;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::unique_ptr<AnimationState>>& States();
    void Begin(AnimationState& state, float fadeSeconds);
    void Advance();
    Ref<AnimationState> StateToPlay(std::string_view name);
    void StartQueued();
    bool IsReadyFor(const Queued& queued) const;
    static void AdvanceTime(AnimationState& state, float seconds, std::vector<DueEvent>& due);

    std::vector<ModelClips> _models;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    std::string _play;

    bool _hasListedClips = false;
    std::vector<std::unique_ptr<AnimationState>> _states;
    std::vector<Queued> _queue;
    std::unique_ptr<PoseMixer> _mixer;
    Ref<AnimationState> _eventState;
};

}  // namespace engine
