/*
 * Plays clips on an object through one state per clip name, grouped in layers where starting one
 * fades the others out. While enabled, Advance runs once in each animation phase: it moves times
 * and fades on, starts queued clips, applies the mixed pose, stops finished clips and finally
 * sends the events that came due. Play, CrossFade and the queue all end in Begin, which alone
 * starts a state.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/PoseMixer.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/Model.h"
#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Application.h"

namespace engine {

ENGINE_COMPONENT(Animation);

void Animation::Describe(Fields<Animation>& fields) {
    fields.Optional("models", &Animation::_models);
    fields.Optional("clips", &Animation::_clips);
    fields.Optional("play", &Animation::_play);
}

Animation::ModelClips Animation::ModelClips::FromContent(const Value& name) {
    return {LoadNamed(name, Model::Load).clips};
}

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::OnEnable() {
    Application::Current().On(FramePhase::Animation).Add(this, &Animation::Advance);
    // Without a clip to play on enabling, the states go on from where disabling left them.
    if (_play.empty()) return;
    Stop();
    Play(_play);
}

void Animation::OnDisable() {
    Application::Current().On(FramePhase::Animation).RemoveAll(this);
}

// Other components may ask for the states before this one is created, so the listed clips are added on first use.
std::vector<std::unique_ptr<AnimationState>>& Animation::States() {
    // The flag is set before the clips are added because AddClip comes back here through GetClip,
    // and would otherwise recurse without end.
    if (std::exchange(_hasListedClips, true)) return _states;
    for (const ModelClips& model : _models) {
        for (const auto& clip : model.clips) AddClip(clip);
    }
    for (const auto& clip : _clips) AddClip(clip);
    return _states;
}

void Animation::AddClip(const std::shared_ptr<AnimationClip>& clip, std::string_view name) {
    if (!clip) return;
    if (name.empty()) name = clip->name;
    // Adding the same clip again leaves its state alone, so callers may do it before every play
    // without losing time or weight. A different clip under the same name replaces the state.
    if (GetClip(name) == clip) return;
    auto state = std::make_unique<AnimationState>(std::string(name), clip);
    std::erase_if(States(), [&](const auto& other) { return other->name() == state->name(); });
    _states.push_back(std::move(state));
}

void Animation::RemoveClip(const std::shared_ptr<AnimationClip>& clip) {
    std::erase_if(States(), [&](const auto& state) { return state->clip() == clip; });
}

Ref<AnimationState> Animation::State(std::string_view name) {
    const auto found = std::ranges::find(States(), name, &AnimationState::name);
    return found == _states.end() ? nullptr : found->get();
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) {
    const Ref<AnimationState> state = State(name);
    return state ? state->clip() : nullptr;
}

std::vector<Ref<AnimationState>> Animation::states() {
    std::vector<Ref<AnimationState>> all;
    for (const auto& state : States()) all.emplace_back(*state);
    return all;
}

Ref<AnimationState> Animation::StateToPlay(std::string_view name) {
    Ref<AnimationState> state = State(name);
    if (!state && !name.empty()) Log::Error("{}: there is no clip \"{}\".", object().Path(), name);
    return state;
}

void Animation::Play(std::string_view name) {
    CrossFade(name, 0);
}

void Animation::CrossFade(std::string_view name, float seconds) {
    const Ref<AnimationState> state = StateToPlay(name);
    if (!state) return;
    // Only this layer's queue is dropped; clips waiting on other layers still get their turn.
    std::erase_if(_queue, [&](const Queued& queued) { return !queued.state || queued.state->layer == state->layer; });
    Begin(*state, seconds);
}

void Animation::CrossFadeQueued(std::string_view name, float seconds) {
    const Ref<AnimationState> state = StateToPlay(name);
    if (!state) return;
    _queue.push_back({state, seconds});
    StartQueued();
}

void Animation::Stop() {
    for (const auto& state : States()) state->Stop();
    _queue.clear();
}

bool Animation::IsPlaying(std::string_view name) {
    const Ref<AnimationState> state = State(name);
    return state && state->enabled;
}

// A clip that does not loop starts afresh when it is asked for again on its way out or at its end.
void Animation::Begin(AnimationState& state, float fadeSeconds) {
    if (!state.enabled) state.weight = 0;
    // This has to be worked out before FadeTo below turns a fade-out around. A 2-second clip asked
    // for again at 1.5 carries on from there, but at 2 it restarts from 0, or from its end if it
    // runs backwards.
    const bool isSpent = state.wrapMode != WrapMode::loop && (state.isFadingOut() || state.TimeLeft() == 0);
    if (isSpent) state.time = state.speed < 0 ? state.length() : 0;
    state.enabled = true;
    for (const auto& other : _states) {
        if (other->enabled && other->layer == state.layer) other->FadeTo(other.get() == &state ? 1 : 0, fadeSeconds);
    }
}

void Animation::StartQueued() {
    std::erase_if(_queue, [](const Queued& queued) { return !queued.state; });
    std::vector<int> layersSeen;
    // Only the first entry of a layer may start, so later ones cannot overtake it. With layers 0,
    // 0 and 1 queued, the first and the third are considered, and the second waits for a later
    // call.
    std::erase_if(_queue, [&](const Queued& queued) {
        const bool isFirst = std::ranges::count(layersSeen, queued.state->layer) == 0;
        layersSeen.push_back(queued.state->layer);
        if (!isFirst || !IsReadyFor(queued)) return false;
        Begin(*queued.state, queued.fadeSeconds);
        return true;
    });
}

// A clip gets to its full weight before the next may fade in, however short it is. One that follows itself has
// nothing to fade from, so it waits for its very end.
bool Animation::IsReadyFor(const Queued& queued) const {
    return std::ranges::all_of(_states, [&](const auto& state) {
        if (!state->enabled || state->layer != queued.state->layer || state->isFadingOut()) return true;
        const bool mayOverlap = !state->isFadingIn() && state.get() != queued.state.get();
        // With a fade of 0.3, the next clip starts once 0.3 is left of the current one, or nothing
        // if that one is still fading in or is the same state. An idle layer is ready at once.
        return state->TimeLeft() <= (mayOverlap ? queued.fadeSeconds : 0);
    });
}

void Animation::Advance() {
    std::vector<DueEvent> due;
    for (const auto& state : _states) {
        if (state->enabled) AdvanceTime(*state, Time::Delta(), due);
        if (state->enabled) state->AdvanceFade(Time::Delta());
    }
    StartQueued();
    // Sampling comes after the queue, so a clip started now shows in this frame, and before
    // finished clips are stopped, so their last pose is still applied.
    Sample();
    for (const auto& state : _states) {
        if (state->enabled && state->wrapMode == WrapMode::once && state->speed != 0 && state->TimeLeft() == 0) {
            state->Stop();
        }
    }

    // Sent outside the loops over the states, since a receiver may add or remove clips and so
    // change that list.
    for (const auto& [state, event] : due) {
        _eventState = state;
        object().Send(event.functionName, event.argument);
    }
    _eventState = nullptr;
}

// The events from the old time up to, but not including, the new one are due; at the clip's end, that one's too.
void Animation::AdvanceTime(AnimationState& state, float seconds, std::vector<DueEvent>& due) {
    const float length = state.length();
    const bool loops = state.wrapMode == WrapMode::loop && length > 0;
    float from = state.ClipTime();
    const float reached = from + seconds * state.speed;
    state.time = reached;
    state.time = state.ClipTime();
    // Running backwards or standing still sends nothing, and a clip resting at its end does not
    // send its last event again.
    if (reached <= from || (!loops && from >= length)) return;

    // Each pass covers one round of a loop. With length 1, going from 0.9 to 2.2 takes the events
    // from 0.9 to the end, then a whole round, then those before 0.2. An event set beyond the
    // length counts as being at the end.
    for (float to = reached; to > 0; to -= length, from = 0) {
        for (const AnimationEvent& event : state.clip()->events()) {
            const float time = std::min(event.time, length);
            if (time >= from && (time < to || to >= length)) due.push_back({state, event});
        }
        if (!loops) break;
    }
}

void Animation::Sample() {
    std::vector<AnimationState*> playing;
    for (const auto& state : _states) {
        if (state->EffectiveWeight() > 0) playing.push_back(state.get());
    }
    // With nothing to mix, the object keeps the pose it has.
    if (playing.empty()) return;
    // Higher layers come first, and states of equal layer keep the order in which they were added.
    std::ranges::stable_sort(playing, std::greater(), &AnimationState::layer);
    if (!_mixer) _mixer = std::make_unique<PoseMixer>(object());
    _mixer->Apply(playing);
}

}  // namespace engine
