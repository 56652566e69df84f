#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <vector>

namespace engine {

// An object that the loop calls. It lives on the heap, belongs to its QObject parent, and ends with Destroy().
class Actor : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(bool enabled MEMBER enabled)

public:
    explicit Actor(QObject* parent = nullptr);
    ~Actor() override;

    QString tag;
    bool enabled = true;  // a disabled actor is not started and gets no frames or steps

    // An inactive actor is treated as a disabled one.
    virtual bool IsActive() const { return true; }

protected:
    virtual void OnCreate() {}  // only when placed by a layout: its settings have been applied
    virtual void OnStart() {}   // before its first step or frame
    virtual void OnFixedStep() { idleHooks |= FixedStepHook; }
    virtual void OnFrame() { idleHooks |= FrameHook; }
    virtual void OnLateFrame() { idleHooks |= LateFrameHook; }  // after every actor's OnFrame and the routines
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}  // just before deletion, while it and its parents are still whole

private:
    friend class Loop;
    void classBegin() final {}
    void componentComplete() final;

    bool started = false;
    // The hooks that this actor leaves as they are, learnt at their first call: the loop calls them no more.
    enum Hook : quint8 { FixedStepHook = 1, FrameHook = 2, LateFrameHook = 4 };
    quint8 idleHooks = 0;
};

// Ends an object and its children: they get no more calls from now on and are deleted at the end of the frame.
void Destroy(QObject* object);
bool IsAlive(const QObject* object);

// The parent of whatever survives scene loads.
QObject* Persistent();

// Every living actor, oldest first.
std::vector<Actor*> Actors();
Actor* FindWithTag(const QString& tag);

template <class T>
QList<T*> FindAll() {
    QList<T*> found;
    for (Actor* actor : Actors())
        if (auto* match = dynamic_cast<T*>(actor)) found.append(match);
    return found;
}

template <class T>
T* Find() {
    return FindAll<T>().value(0);
}

}  // namespace engine
