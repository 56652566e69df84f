#pragma once

#include <QPointer>

#include "app/Format.h"
#include "app/Logger.h"
#include "engine/Actor.h"
#include "engine/Guard.h"
#include "engine/Loop.h"

// Base of the managers that need the loop's calls or own routines. There is one of each, and it survives scene loads.
template <class T>
class Singleton : public engine::Actor {
public:
    // Made on first use; null once the app has shut down or the instance has been destroyed.
    static T* Instance() {
        if (ShuttingDown()) {
            Logger::Log(Format("[Singleton] Instance '{0}' already destroyed. Returning null.", ClassName()));
            return nullptr;
        }
        if (!instance) instance = engine::Find<T>();
        if (!instance) {
            instance = new T;
            instance->setParent(engine::Persistent());
            instance->setObjectName(ClassName() + " (Singleton)");
            static_cast<Singleton*>(instance.data())->Initialized();
        }
        return instance;
    }

    static bool ShuttingDown() { return !engine::Loop::Exists() || engine::Loop::Get().IsShutDown() || endedUnder; }

protected:
    ~Singleton() override {
        if (engine::Loop::Exists()) endedUnder = engine::Persistent();
    }

    // Set-up that may use Instance(), which the constructor may not.
    virtual void Initialized() {}
    virtual void ApplicationQuit() {}

private:
    static QString ClassName() { return QString(QMetaType::fromType<T*>().name()).chopped(1); }
    void OnQuit() final { ApplicationQuit(); }

    static inline QPointer<T> instance;
    // The engine's root at the time of destruction, so that a new engine (the next test's) starts afresh.
    static inline QPointer<QObject> endedUnder;
};
