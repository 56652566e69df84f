#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Actor.h"
#include "engine/Routine.h"
#include "engine/Service.h"

class QAnimationDriver;

namespace engine {

// Makes the frames. One is: fixed steps, OnFrame, routines, layout animations, OnLateFrame, end-of-frame routines,
// deletions.
class Loop : public QObject, public Service<Loop> {
    Q_OBJECT

public:
    Loop();
    ~Loop() override;

    // Makes frames in real time from Qt's event loop. Tests call Step() instead.
    void Run();
    void Step(double seconds);

    void SetPaused(bool paused);
    // Tells the actors, then deletes them all.
    void Shutdown();
    bool IsShutDown() const { return shutDown; }
    // Deletes the destroyed objects now. Not for use inside a call to one of them.
    void DeleteDoomedObjects();

    double speed = 1;                      // clock seconds to a real one
    std::optional<int> frameRateOverride;  // in place of the clock's target; 0 takes the cap off

signals:
    void FrameBegan();
    void FixedStepEnded();  // after every actor's OnFixedStep: the moment for physics
    void FrameEnded();

private:
    friend class Actor;
    friend void Destroy(QObject*);
    friend bool IsAlive(const QObject*);
    friend QObject* Persistent();
    friend std::vector<Actor*> Actors();

    void Tick();
    void CleanUp();
    void CallActors(void (Actor::*hook)(), quint8 hookBit);
    void Destroy(QObject* object);
    bool IsDoomed(const QObject* object) const;

    std::vector<Actor*> actors;
    std::vector<QPointer<QObject>> doomed;
    Routines routines;
    QObject persistent;
    std::unique_ptr<QAnimationDriver> animations;
    QTimer timer;
    QElapsedTimer sinceTick;
    double unsteppedTime = 0;
    bool shutDown = false;
};

// Ends the program once the current frame is over.
void Quit();

}  // namespace engine
