/*
 * Turns the keys of a clip into one pose per joint. Play picks the state, Advance moves its time
 * on, and Sample lays the clip's tracks over the rest poses, mixing in the pose that Play captured
 * if a fade is under way. The current state points into the model held by `clips`, so SetClips
 * drops both together.
 */
#include "engine/graphics/Animator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float ReturnFade = 0.2F;

QVector3D Mix(const QVector3D& from, const QVector3D& to, float share) { return from + (to - from) * share; }
QQuaternion Mix(const QQuaternion& from, const QQuaternion& to, float share) {
    return QQuaternion::nlerp(from, to, share);
}

// Needs at least one key per track, with times in rising order. Outside the keys the nearest end
// value holds. With keys at 0, 0.5 and 1, time 0.6 gives `next` 2 and a share of 0.2.
template <class Value>
void Apply(const std::vector<Clip::Track<Value>>& tracks, float time, std::vector<Pose>& joints, Value Pose::*field) {
    for (const auto& [joint, times, values] : tracks) {
        const auto next = static_cast<size_t>(std::ranges::upper_bound(times, time) - times.begin());
        if (next == 0 || next == times.size())
            joints[joint].*field = next == 0 ? values.front() : values.back();
        else
            joints[joint].*field =
                Mix(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
    }
}

}  // namespace

void Animator::SetClips(std::shared_ptr<const Model> model) {
    clips = std::move(model);
    current = {};
    fadeLeft = 0;
}

bool Animator::Has(const QString& state) const { return clips && clips->clips.contains(state); }

float Animator::Length(const QString& state) const { return Has(state) ? clips->clips.find(state)->length : 0; }

bool Animator::Play(const QString& state, float fadeSeconds) {
    if (!Has(state)) return false;
    // With the speed at 0 a fade would never end.
    if (!current.clip || speed == 0) fadeSeconds = 0;
    // Sampled before `current` changes, and into a local, since Sample may itself read
    // `fadingFrom`. A fade cut short thus goes on from the mixed pose on show.
    if (fadeSeconds > 0) {
        std::vector<Pose> now;
        Sample(now);
        fadingFrom = std::move(now);
    }
    fadeLength = fadeLeft = fadeSeconds;
    current = {state, &*clips->clips.find(state)};
    return true;
}

void Animator::Seek(float seconds) {
    if (current.clip) current.time = std::clamp(seconds, 0.F, current.clip->length);
    fadeLeft = 0;
}

void Animator::Advance(float seconds, float groundSpeed) {
    if (!current.clip) return;
    const Clip& clip = *current.clip;
    // A clip made for speed 2 plays 1.5 times as fast at ground speed 3; at 10 it is held to 2
    // times. The fade below is not paced.
    const float pace =
        clip.groundSpeed > 0 && groundSpeed > 0 ? std::clamp(groundSpeed / clip.groundSpeed, 0.6F, 2.F) : 1;
    fadeLeft = std::max(0.F, fadeLeft - seconds * speed);
    current.time += seconds * speed * pace;
    if (current.time < clip.length) return;

    // A loop keeps the overshoot: 1.3 in a clip of 1.2 becomes 0.1. The length test avoids a
    // remainder by 0, and other clips stop on their last pose.
    current.time = clip.loops && clip.length > 0 ? std::fmod(current.time, clip.length) : clip.length;
    // If there is no such basic state, Play does nothing and the last pose stays.
    if (!clip.loops && current.name != basicState) Play(basicState, ReturnFade);
}

void Animator::Sample(std::vector<Pose>& joints) const {
    joints.clear();
    if (!clips) return;
    for (const Joint& joint : clips->joints) joints.push_back(joint.rest);
    if (!current.clip) return;
    Apply(current.clip->rotations, current.time, joints, &Pose::rotation);
    Apply(current.clip->positions, current.time, joints, &Pose::position);
    Apply(current.clip->scales, current.time, joints, &Pose::scale);

    if (fadeLeft <= 0) return;
    // The old pose's share, falling from 1 to 0: with 0.05 left of a 0.2 fade it is 0.25.
    const float share = fadeLeft / fadeLength;
    for (size_t i = 0; i < joints.size(); ++i)
        joints[i] = {Mix(joints[i].position, fadingFrom[i].position, share),
                     Mix(joints[i].rotation, fadingFrom[i].rotation, share),
                     Mix(joints[i].scale, fadingFrom[i].scale, share)};
}

}  // namespace engine
