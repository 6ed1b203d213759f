/*
 * Reads the settings of single and looping sounds from content. Both Describe methods bind keys to
 * members and make each one optional, so what content omits keeps the default in the header.
 * FromContent also uses its Describe to read a map by hand.
 */
#include "presentation/sound/AudioClipInfo.h"

namespace dashmere {

void AudioClipInfo::Describe(engine::Fields<AudioClipInfo>& fields) {
    fields.Optional("Clip", &AudioClipInfo::Clip);
    fields.Optional("minPitch", &AudioClipInfo::minPitch);
    fields.Optional("maxPitch", &AudioClipInfo::maxPitch);
    fields.Optional("minVolume", &AudioClipInfo::minVolume);
    fields.Optional("maxVolume", &AudioClipInfo::maxVolume);
    fields.Optional("Rollof", &AudioClipInfo::Rollof);
}

AudioClipInfo AudioClipInfo::FromContent(const engine::Value& value) {
    // Plain text names just the clip. The braces fill the first member, so Clip must stay first,
    // and the other members keep their defaults.
    if (value.isText()) return {engine::AudioClip::FromContent(value)};
    AudioClipInfo info;
    engine::FieldList list;
    // Fields ties the list to the members of info, so Describe fills the list and Read then writes
    // into info, which is complete only after that.
    engine::Fields<AudioClipInfo> fields(info, list);
    Describe(fields);
    list.Read(value, nullptr);
    return info;
}

void AudioLoopInfo::Describe(engine::Fields<AudioLoopInfo>& fields) {
    fields.Optional("clips", &AudioLoopInfo::clips);
    fields.Optional("minStartTime", &AudioLoopInfo::minStartTime);
    fields.Optional("maxStartTime", &AudioLoopInfo::maxStartTime);
    fields.Optional("minStartPitch", &AudioLoopInfo::minStartPitch);
    fields.Optional("maxStartPitch", &AudioLoopInfo::maxStartPitch);
    fields.Optional("minStartVolume", &AudioLoopInfo::minStartVolume);
    fields.Optional("maxStartVolume", &AudioLoopInfo::maxStartVolume);
    fields.Optional("minTargetPitch", &AudioLoopInfo::minTargetPitch);
    fields.Optional("maxTargetPitch", &AudioLoopInfo::maxTargetPitch);
    fields.Optional("minTargetVolume", &AudioLoopInfo::minTargetVolume);
    // The key is spelled like the member, and content has to match it.
    fields.Optional("maxTargatVolume", &AudioLoopInfo::maxTargatVolume);
    fields.Optional("minStopTime", &AudioLoopInfo::minStopTime);
    fields.Optional("maxStopTime", &AudioLoopInfo::maxStopTime);
    fields.Optional("minStopPitch", &AudioLoopInfo::minStopPitch);
    fields.Optional("maxStopPitch", &AudioLoopInfo::maxStopPitch);
    fields.Optional("Rollof", &AudioLoopInfo::Rollof);
}

}  // namespace dashmere
