/*
 * Drives the engine's loop frame by frame and checks when actors, routines and futures may run and
 * when they must stay silent. Most tests start work for an owner, move time on with Step, Frames
 * or Pass, and then read the counters that Probe and Count leave behind. The last two tests cover
 * scene activation and overlaid resources.
 */
#include "engine/Future.h"
#include "unit/AppTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using LoopTest = AppTest;

class Probe : public Actor {
public:
    Probe() : Actor(Persistent()) {}

    std::function<void()> onFrame;
    int frames = 0;
    int steps = 0;

private:
    void OnFixedStep() override { ++steps; }
    void OnFrame() override {
        ++frames;
        if (onFrame) onFrame();
    }
};

// The loop has no exit, so the routine lasts until it is stopped from outside, and turns must live
// at least as long.
Routine Count(int* turns, double seconds) {
    while (true) {
        co_await Seconds(seconds);
        ++*turns;
    }
}

Routine FailLater() {
    co_await NextFrame();
    throw Error("inner fault");
}

TEST_F(LoopTest, FixedStepsFollowTheClockNotTheFrames) {
    const auto* probe = new Probe;
    // Thirty frames of 1/30 s make one second, and 50 steps in it mean a fixed step of 0.02 s.
    for (int frame = 0; frame < 30; ++frame) Loop::Get().Step(1.0 / 30);
    EXPECT_EQ(probe->frames, 30);
    EXPECT_EQ(probe->steps, 50);

    bool realWaitEnded = false;
    StartRoutine(Persistent(), [&]() -> Routine {
        co_await RealSeconds(0.5);
        realWaitEnded = true;
    });
    // With game time at a standstill no fixed step falls due, while RealSeconds still runs out.
    Clock::Get().timeScale = 0;
    Pass(1);
    EXPECT_EQ(probe->steps, 50);
    EXPECT_TRUE(realWaitEnded);
}

TEST_F(LoopTest, NothingRunsForAnOwnerThatIsGone) {
    const QPointer<Probe> parent = new Probe;
    auto* destroyed = new QObject(parent);
    auto* deleted = new QObject;
    int turns = 0;
    const Future<int> result;
    for (QObject* owner : {destroyed, deleted}) {
        StartRoutine(owner, Count(&turns, 0.1));
        result.Then(owner, [](int) { ADD_FAILURE(); });
    }
    // Two routines with a turn every 0.1 s take two turns each, which gives 4.
    Pass(0.2);
    EXPECT_EQ(turns, 4);

    // This brings the time to 0.28 s, just short of the third turn at 0.3 s. Resolve comes while
    // both owners still exist, so a callback run inside it would already fail the test.
    Pass(0.08);
    result.Resolve(1);
    delete deleted;
    Destroy(parent);
    EXPECT_TRUE(parent) << "it is deleted at the end of the frame";
    Frames();
    EXPECT_FALSE(parent);
    Pass(1);
    EXPECT_EQ(turns, 4);
}

TEST_F(LoopTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    auto* owner = new Probe;
    int turns = 0;
    RoutineHandle handle;
    handle = StartRoutine(Persistent(), [&]() -> Routine {
        // The wait lets StartRoutine return and fill handle before the body uses it.
        co_await NextFrame();
        handle.Stop();
        co_await Count(&turns, 0);
    });
    StartRoutine(owner, [&]() -> Routine {
        Destroy(owner);
        co_await Count(&turns, 0);
    });
    Frames(5);
    EXPECT_EQ(turns, 0);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(LoopTest, AnErrorIsLoggedAndStopsNothingElse) {
    const ConsoleCapture console;
    auto* faulty = new Probe;
    faulty->onFrame = [] { throw Error("frame fault"); };
    const auto* sound = new Probe;
    int turns = 0;
    StartRoutine(faulty, [&]() -> Routine {
        co_await FailLater();
        ADD_FAILURE();
    });
    StartRoutine(faulty, Count(&turns, 0));
    Frames(3);
    // Probe counts a frame before it calls onFrame, so 3 shows that the throwing actor is still
    // called every frame.
    EXPECT_EQ(faulty->frames, 3);
    EXPECT_EQ(sound->frames, 3);
    EXPECT_EQ(turns, 3);
    EXPECT_THAT(console.Text(), testing::AllOf(HasSubstr("frame fault"), HasSubstr("inner fault")));
}

TEST_F(LoopTest, BackgroundWorkIsHandedOverOnTheMainThread) {
    QThread* worker = nullptr;
    InBackground([] { return QThread::currentThread(); }).Then(Persistent(), [&](QThread* thread) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        worker = thread;
    });
    ASSERT_TRUE(RunUntil([&] { return worker != nullptr; }));
    EXPECT_NE(worker, qApp->thread());
}

TEST_F(LoopTest, ASceneWaitsForItsActivation) {
    const auto load = Scenes::Get().Load("01.Intro", false);
    ASSERT_TRUE(RunUntil([&] { return load->progress >= SceneLoad::Ready; }));
    Frames(5);
    EXPECT_EQ(Scenes::Get().Active(), nullptr);

    load->allowActivation = true;
    Frames(2);
    EXPECT_TRUE(load->isDone);
    EXPECT_NE(Scenes::Get().Active(), nullptr);
}

TEST_F(LoopTest, AnOverlayReplacesContentButNeverCodeOrFilesOutsideIt) {
    QDir(folder.path()).mkpath("patch/Images");
    for (const char* name : {"patch/Images/Logo.png", "patch/UIErrorPopUp.qml", "patch/Extra.qml", "secret.txt"})
        QFile(folder.filePath(name)).open(QFile::WriteOnly);
    Resources& resources = Resources::Get();
    resources.SetOverlay(folder.filePath("patch"));

    EXPECT_EQ(resources.Require("Images/Logo").File(), folder.filePath("patch/Images/Logo.png"));
    // A path that starts with ':' lies in Qt's built-in resources, so the overlay's QML file of
    // the same name was passed over.
    EXPECT_TRUE(resources.Require("UIErrorPopUp").File().startsWith(':'));
    EXPECT_FALSE(resources.Find("Extra.qml"));
    EXPECT_FALSE(resources.Find("../secret"));
}

}  // namespace
