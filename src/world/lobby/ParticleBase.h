/*
 * Lets QML list components as particles, which OnCreate turns into child objects.
 */
#pragma once

#include <QQmlComponent>

#include "engine/graphics/SceneObject.h"

// Makes its particle objects below itself.
class ParticleBase : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQmlComponent> particles READ ListParticles)

    void OnCreate() override;
    // QML appends straight into Particles through this.
    QQmlListProperty<QQmlComponent> ListParticles() { return {this, &Particles}; }

    QList<QQmlComponent*> Particles;
};
