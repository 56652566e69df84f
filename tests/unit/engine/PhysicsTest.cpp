/*
 * Checks movement, triggers and rays against boxes placed by hand. The Colliders fixture lays a
 * floor, Box adds walls or triggers, and Walker adds a tagged object with a Body, which the tests
 * then move by Move, SetPosition or the passing of time.
 */
#include "engine/physics/Trigger.h"
#include "unit/AppTest.h"

using namespace engine;

class Colliders : public AppTest {
protected:
    // The box is 2 high and centred at y = -1, so its top is at y = 0, where a landed body must
    // rest.
    Colliders() { Box({0, -1, 0}, {100, 2, 100}); }

    template <class T = Collider>
    T* Box(QVector3D position, QVector3D size) {
        auto* box = new T(Persistent());
        box->SetPosition(position);
        box->size = size;
        box->solid = !std::is_same_v<T, Trigger>;
        return box;
    }

    Body* Walker(QVector3D position) {
        auto* walker = new SceneObject(Persistent());
        walker->tag = "Walker";
        walker->SetPosition(position);
        return new Body(walker);
    }
};

TEST_F(Colliders, ABodyLandsStopsAtAThinWallAndSlidesAlongIt) {
    Box({0, 1, 5}, {20, 2, 0.1F});
    Body* body = Walker({0, 3, 0});
    Pass(2);
    EXPECT_NEAR(body->Position().y(), 0, 0.02);

    // The wall's near face is at 5 - 0.05 = 4.95, and the body's centre has to stop one radius
    // before it.
    body->Move({0, 0, 40});
    EXPECT_NEAR(body->Position().z(), 4.95 - body->radius, 0.05) << "one long step must not pass through";
    // Fifty moves of 0.1 add up to 5 along x, while the wall keeps blocking the z part.
    for (int step = 0; step < 50; ++step) body->Move({0.1F, 0, 0.1F});
    EXPECT_NEAR(body->Position().x(), 5, 0.1);
    EXPECT_NEAR(body->Position().z(), 4.95 - body->radius, 0.05);
    body->Move({0, 0, -1});
    EXPECT_NEAR(body->Position().z(), 3.95 - body->radius, 0.05);
}

TEST_F(Colliders, ATriggerFiresOnCrossingOnlyAndNotForWhatAppearsInside) {
    Trigger* trigger = Box<Trigger>({0, 1, 0}, {2, 2, 2});
    std::string crossings;
    QObject::connect(trigger, &Trigger::entered, [&](const SceneObject*) { crossings += "in "; });
    QObject::connect(trigger, &Trigger::exited, [&](const SceneObject*) { crossings += "out "; });
    Frames(2);

    Body* body = Walker({0, 0, 0});
    Frames(5);
    EXPECT_EQ(crossings, "");
    // The trigger spans x from -1 to 1: the steps lead to 5 (out), back to 0 (in) and to 0.1 (no
    // crossing).
    for (const float step : {5.F, -5.F, 0.1F}) {
        body->Move({step, 0, 0});
        Frames(2);
    }
    EXPECT_EQ(crossings, "out in ");

    for (const bool active : {false, true}) {
        trigger->SetActive(active);
        Frames(2);
    }
    Destroy(body->Parent());
    Frames(2);
    EXPECT_EQ(crossings, "out in ");
}

TEST_F(Colliders, ARayAnswersTheNearestOwnerAndPassesTriggers) {
    Box<Trigger>({0, 1, 2}, {1, 1, 1});
    Box({0, 1, 10}, {4, 2, 2})->tag = "Wall";
    Body* body = Walker({0, 0, 5});
    Frames();
    const auto tagHit = [](float length, Physics::Against against = Physics::Against::All) {
        const auto hit = Physics::Get().Raycast({{0, 1, 0}, Forward}, length, against);
        return hit ? hit->object->tag : "nothing";
    };

    EXPECT_EQ(tagHit(30), "Walker");
    // The trigger at z = 2 is within this length and the walker at z = 5 is not, so the ray must
    // ignore triggers.
    EXPECT_EQ(tagHit(4), "nothing");
    EXPECT_EQ(tagHit(30, Physics::Against::Solids), "Wall");
    body->Parent()->SetPosition({3, 0, 5});
    Frames();
    EXPECT_EQ(tagHit(30), "Wall");
}
