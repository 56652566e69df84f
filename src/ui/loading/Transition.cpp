/*
 * Covers the screen with tiles in the order of TransitionOrder and later lifts them.
 * TransitionStart runs Cover, which raises revealedCount step by step and then calls FinishAction;
 * TransitionEnd runs Uncover, which clears the tiles, fades the stars out and hides the screen.
 * Both routines are held in `running`, so starting one stops the other.
 */
#include "ui/loading/Transition.h"

#include "engine/Clips.h"
#include "engine/Clock.h"

namespace {

// Tile indices, row by row from the top left, in the order in which they appear: from the edges to the middle.
constexpr std::array<int, Transition::Columns * Transition::Rows> TransitionOrder{
    0,   111, 81,  12,  48, 142, 128, 31,  1,   143, 112, 14,  33,  126, 130, 62, 20,  139, 97,  15,  16,
    138, 115, 95,  64,  79, 3,   28,  2,   77,  116, 27,  50,  108, 131, 61,  17, 93,  4,   140, 114, 123,
    7,   135, 9,   121, 22, 117, 18,  13,  84,  133, 60,  124, 96,  47,  29,  32, 132, 63,  66,  46,  104,
    24,  102, 99,  10,  52, 21,  91,  105, 100, 113, 30,  19,  80,  141, 127, 94, 136, 6,   8,   129, 134,
    137, 49,  118, 44,  65, 69,  101, 41,  23,  11,  5,   119, 71,  40,  125, 42, 39,  26,  35,  89,  110,
    122, 120, 98,  107, 34, 45,  87,  109, 78,  38,  51,  106, 25,  82,  103, 76, 83,  85,  43,  36,  37,
    92,  58,  56,  53,  86, 67,  90,  75,  68,  59,  88,  72,  54,  73,  70,  74, 55,  57};

constexpr int LastSparklingPlace = 115;
constexpr int TilesPerStep = 4;
constexpr double StepSeconds = 0.02;
constexpr char StarFadeIn[] = "TransitionStarFadeInAnimation";
constexpr char StarFadeOut[] = "TransitionStarFadeOutAnimation";

}  // namespace

// Tile 111 is the second entry, so its place is 1. A number that is not in the table gives the
// table's size.
int Transition::PlaceInOrder(int tile) const {
    return static_cast<int>(std::ranges::find(TransitionOrder, tile) - TransitionOrder.begin());
}

// Places 0 to 115 sparkle, which are the first 116 tiles to appear.
bool Transition::HasSparkle(int tile) const { return PlaceInOrder(tile) <= LastSparklingPlace; }

void Transition::TransitionStart() {
    // The last cover may still be lifting, and would take the new tiles with it.
    running.Stop();
    // Nothing of an earlier cover may count as revealed when the new tiles are set.
    DestroyObjects();
    tileCount = Columns * Rows;
    Show();
    running = engine::StartRoutine(this, Cover());
}

void Transition::TransitionEnd() {
    running.Stop();
    running = engine::StartRoutine(this, Uncover());
}

engine::Routine Transition::Cover() {
    engine::StartRoutine(this, engine::PlayClip(View(), StarFadeIn));
    constexpr int Steps = Columns * Rows / TilesPerStep;
    // The cast drops the fraction, so tiles appear in whole groups: with 36 steps, t = 0.49 gives
    // 17 steps and 68 tiles. The full count comes only at t = 1.
    co_await engine::Tween(Steps * StepSeconds, QEasingCurve::Linear,
                           [this](float t) { revealedCount = static_cast<int>(t * Steps) * TilesPerStep; });
    co_await engine::Seconds(engine::ClipLength(View(), StarFadeIn));
    // The call goes through a copy, so the action may replace FinishAction while it runs.
    if (const auto action = FinishAction) action();
}

engine::Routine Transition::Uncover() {
    co_await engine::Seconds(1);
    revealedCount = 0;
    co_await engine::PlayClip(View(), StarFadeOut);
    DestroyObjects();
    Hide();
}

void Transition::DestroyObjects() {
    tileCount = 0;
    revealedCount = 0;
}

void Transition::OnFixedStep() {
    // The remainder keeps the offset below 1: 0.98 moved on by 0.05 becomes 0.03.
    if (isShown) starOffset = std::fmod(starOffset + engine::Clock::FixedStep * offsetSpeed, 1);
}

#include "moc_Transition.cpp"
