/*
 * Instantiates the listed components and adopts the results, skipping those that fail.
 */
#include "world/lobby/ParticleBase.h"

void ParticleBase::OnCreate() {
    for (QQmlComponent* particle : std::as_const(Particles))
        if (QObject* made = particle->create(particle->creationContext())) made->setParent(this);
}

#include "moc_ParticleBase.cpp"
