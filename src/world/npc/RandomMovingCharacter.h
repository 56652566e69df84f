/*
 * Keeps a randomly changing index that GetDirection and GetGetCharAngles both read, so the two
 * results always belong together. Begin starts the loop and should be called once, since a second
 * loop would change the same index.
 */
#pragma once

#include <QVector2D>
#include <QVector3D>
#include <array>

#include "engine/Random.h"
#include "engine/Routine.h"

// Picks one of four ways to go, and another every so often.
class RandomMovingCharacter : public QObject {
public:
    void Begin() { engine::StartRoutine(this, Wander()); }
    QVector3D GetDirection() const { return Directions[_index]; }
    QVector2D GetGetCharAngles() const { return Angles[_index]; }

private:
    static constexpr std::array<QVector3D, 4> Directions{
        {{-0.094F, 0, -0.596F}, {0.583F, 0, -0.184F}, {-0.600F, 0, 0.015F}, {0.077F, 0, 0.597F}}};
    static constexpr std::array<QVector2D, 4> Angles{
        {{0.054F, 0.999F}, {-1.000F, -0.005F}, {0.999F, 0.052F}, {-0.002F, -0.577F}}};

    engine::Routine Wander() {
        for (;;) {
            co_await engine::Seconds(_waitingSecTime / 1000.0);
            // Sets the wait of the next pass, so the first lasts 3000 ms and later ones 500, 1000
            // or 1500.
            _waitingSecTime = 500 * engine::RandomInt(1, 4);
            // A draw of 37 gives 37 % 4 = 1. The old index can come up again, so the way does not
            // change each time.
            _index = engine::RandomInt(0, 100) % Directions.size();
        }
    }

    size_t _index = 0;
    int _waitingSecTime = 3000;  // milliseconds
};
