#pragma once

#include "engine/graphics/Model.h"

namespace engine {

// Plays the clips of a model as named states. A state that does not loop gives way to the basic state at its end.
class Animator {
public:
    void SetClips(std::shared_ptr<const Model> model);
    const Model* Clips() const { return clips.get(); }

    bool Has(const QString& state) const;
    float Length(const QString& state) const;  // 0 when there is no such state

    // Starts a state from its beginning, fading over from the present pose. An unknown state changes nothing.
    bool Play(const QString& state, float fadeSeconds = 0);
    const QString& Current() const { return current.name; }
    float Time() const { return current.time; }
    void Seek(float seconds);

    // A gait's clip is paced to `groundSpeed`, so that the feet do not slide; at 0 it keeps its own pace.
    void Advance(float seconds, float groundSpeed = 0);
    // Each joint's pose within its parent.
    void Sample(std::vector<Pose>& joints) const;

    QString basicState;
    float speed = 1;

private:
    struct State {
        QString name;
        const Clip* clip = nullptr;
        float time = 0;
    };

    std::shared_ptr<const Model> clips;
    State current;
    std::vector<Pose> fadingFrom;
    float fadeLength = 0;
    float fadeLeft = 0;
};

}  // namespace engine
