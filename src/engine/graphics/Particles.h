#pragma once

#include <QColor>
#include <cmath>

#include "engine/graphics/Drawable.h"

namespace engine {

// A flow of sparks or paper, endless unless told to stop looping. Where each one is follows from the time alone, so
// there is nothing to keep up while it is out of view. All the sparks of a world are one draw, and so is all its paper.
class Particles : public engine::Drawable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(float lifetime MEMBER lifetime)
    Q_PROPERTY(float size MEMBER size)
    Q_PROPERTY(QVector3D area MEMBER area)
    Q_PROPERTY(QVector3D travel MEMBER travel)
    Q_PROPERTY(float sway MEMBER sway)
    Q_PROPERTY(float burst MEMBER burst)
    Q_PROPERTY(QList<QColor> colors MEMBER colors)
    Q_PROPERTY(bool looping READ IsLooping WRITE SetLooping)

public:
    enum Kind { Spark, Paper };
    Q_ENUM(Kind)

    using Drawable::Drawable;

    Kind kind = Spark;
    int count = 20;
    float lifetime = 4;  // seconds
    float size = 0.2F;
    QVector3D area;    // the box, centred on the object, in which they are born
    QVector3D travel;  // how far each goes in its life
    float sway = 0;
    float burst = 0;  // with a radius here, all are born at one time and place and fly apart, as a firework does
    QList<QColor> colors{Qt::white};

    // Looping from now on, from the first lives on; or no new lives from now on, so that each ends its current one.
    void SetLooping(bool on);
    bool IsLooping() const { return looping; }
    // How many are alive now.
    int Alive() const;

protected:
    bool Draw(Stage& stage) override;
    void OnCreate() override;

private:
    struct Particle;
    Particle Drifting(int number, double time) const;
    Particle Bursting(int number, double time) const;
    double Time() const;
    bool IsBornInPlay(double age) const;

    bool looping = true;
    double playsFrom = -INFINITY, playsUntil = INFINITY;  // the clock's times between which lives begin
};

}  // namespace engine
