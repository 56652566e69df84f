/*
 * Ties actors to the loop's list: construction appends an actor, destruction blanks its slot. The
 * list therefore runs from oldest to newest and may hold nulls, which whoever walks it must skip.
 */
#include "engine/Actor.h"

#include "engine/Guard.h"
#include "engine/Loop.h"

namespace engine {

Actor::Actor(QObject* parent) : QObject(parent) { Loop::Get().actors.push_back(this); }

Actor::~Actor() {
    // The slot is only emptied, since the loop may be walking the list.
    if (Loop::Exists()) std::ranges::replace(Loop::Get().actors, this, nullptr);
}

void Actor::componentComplete() {
    Guard([this] { OnCreate(); });
}

void Destroy(QObject* object) { Loop::Get().Destroy(object); }

bool IsAlive(const QObject* object) { return object && !Loop::Get().IsDoomed(object); }

QObject* Persistent() { return &Loop::Get().persistent; }

// The result is a copy, so callers may create or destroy actors while walking it. IsAlive drops
// both the blank slots and the doomed actors.
std::vector<Actor*> Actors() {
    std::vector<Actor*> living;
    std::ranges::copy_if(Loop::Get().actors, std::back_inserter(living), IsAlive);
    return living;
}

Actor* FindWithTag(const QString& tag) {
    for (Actor* actor : Actors())
        if (actor->tag == tag) return actor;
    return nullptr;
}

}  // namespace engine

#include "moc_Actor.cpp"
