/*
 * Works out where each spark or piece of paper is from the clock, the object's id and its number,
 * so that no particle is stored between frames. Draw goes through the numbers, leaves out the
 * lives that did not begin while the system played, asks Drifting or Bursting for the rest and
 * adds a quad to a batch for those in view. SetLooping only moves the ends of the time in which
 * lives may begin.
 */
#include "engine/graphics/Particles.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/Clock.h"
#include "engine/graphics/Stage.h"

namespace engine {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

// The same numbers, from 0 to 1, for the same seeds.
class Dice {
public:
    // The round is floored, so a particle gets the same numbers in every frame of one life and
    // others in the next. They come in the order of the calls, so an added call changes those
    // after it.
    Dice(quint64 owner, int number, double round) : generator(qHashMulti(0, owner, number, std::floor(round))) {}

    float operator()() { return std::generate_canonical<float, 16>(generator); }
    QVector3D InBox(const QVector3D& size) { return (QVector3D{(*this)(), (*this)(), (*this)()} * 2 - One) * size / 2; }
    const QColor& Pick(const QList<QColor>& colors) { return colors[generator() % colors.size()]; }

private:
    static constexpr QVector3D One{1, 1, 1};
    std::minstd_rand generator;
};

// A soft dot with four rays.
const Material& SparkMaterial() {
    static const Material material = [] {
        QImage spark(32, 32, QImage::Format_RGBA8888);
        for (int y = 0; y < spark.height(); ++y)
            for (int x = 0; x < spark.width(); ++x) {
                const QVector2D at = QVector2D(x - 15.5F, y - 15.5F) / 15.5F;
                const float near = std::max(0.F, 1 - at.length());
                // 1 on either axis and 0 from a seventh of the radius away from both; `near` then
                // ends the rays at the rim.
                const float ray = std::max(0.F, 1 - 7 * std::min(std::abs(at.x()), std::abs(at.y())));
                spark.setPixelColor(x, y, QColor::fromRgbF(1, 1, 1, std::min(1.F, near * (2 * near * near + ray))));
            }
        return Material{spark, Blend::Add, true};
    }();
    return material;
}

}  // namespace

struct Particles::Particle {
    QVector3D position;
    QColor color;
    float strength = 1;  // from 0 to 1 as it comes and goes
    float spin = 0;      // radians
};

Particles::Particle Particles::Drifting(int number, double time) const {
    // Births are spread evenly: of 20 particles, number 5 is a quarter of a life ahead of number
    // 0. The whole part tells which life it is and seeds the dice; the rest is its age.
    const double lives = time + static_cast<double>(number) / count;
    const auto age = static_cast<float>(lives - std::floor(lives));
    Dice dice(id, number, lives);
    const QVector3D start = dice.InBox(area);
    const float phase = dice() * Turn + age * lifetime * (1 + dice());
    return {start + travel * age + QVector3D(std::sin(phase), 0, std::cos(phase * 0.7F)) * sway, dice.Pick(colors),
            std::min({1.F, age * 6, (1 - age) * 6}), phase * 3};
}

Particles::Particle Particles::Bursting(int number, double time) const {
    constexpr int Tail = 3;  // particles to a streak
    constexpr float GoldenAngle = 2.39996F;
    const auto age = static_cast<float>(time - std::floor(time));
    // The number is 0 for all, so that the particles of one burst agree on its centre and colours.
    Dice dice(id, 0, time);
    const QVector3D centre = dice.InBox(area);
    const QColor head = dice.Pick(colors), tail = dice.Pick(colors);

    const int streakNumber = number / Tail;
    const auto streak = static_cast<float>(streakNumber), behind = static_cast<float>(number % Tail);
    // Spreads the streaks evenly over a sphere: 30 particles make 10 streaks, at heights from 0.9
    // down to -0.9. With a count that Tail does not divide, the last may fall below -1, hence the
    // max under the root.
    const float height = 1 - (2 * streak + 1) * Tail / static_cast<float>(count);
    const float width = std::sqrt(std::max(0.F, 1 - height * height));
    const QVector3D way(width * std::cos(streak * GoldenAngle), height, width * std::sin(streak * GoldenAngle));
    // Fast at first, then slowing: at half of its life a head has gone 97% of the way. The two
    // behind it get 89% and 78% as far.
    const float out = (1 - std::pow(1 - age, 5.F)) * (1 - behind * 0.11F);
    return {centre + way * burst * out + travel * age * age, behind < 2 ? head : tail,
            std::min(1.F, (1 - age) * 2.2F) * (1 - behind * 0.2F), streak + age * 40};
}

void Particles::SetLooping(bool on) {
    // Setting it to what it is already must not move playsFrom, which would end the lives under
    // way.
    if (on == looping) return;
    looping = on;
    const double now = Clock::Get().Now();
    playsFrom = on ? now : playsFrom;
    playsUntil = on ? INFINITY : now;
}

// Laid out as not looping, it waits for its first loop.
void Particles::OnCreate() {
    // No birth is as early as this, whereas the time that SetLooping noted would let the lives
    // begun before it show.
    if (!looping) playsUntil = -INFINITY;
}

// In lifetimes, each system from its own offset.
double Particles::Time() const { return Clock::Get().Now() / lifetime + Dice(id, -1, 0)(); }

// Whether the life that is `age` lifetimes old began while the system played.
bool Particles::IsBornInPlay(double age) const {
    const double birth = Clock::Get().Now() - age * lifetime;
    return birth >= playsFrom && birth <= playsUntil;
}

int Particles::Alive() const {
    if (lifetime <= 0) return 0;
    const double time = Time();
    int alive = 0;
    for (int number = 0; number < count; ++number) {
        const double lives = burst > 0 ? time : time + static_cast<double>(number) / count;
        alive += IsBornInPlay(lives - std::floor(lives)) ? 1 : 0;
    }
    return alive;
}

bool Particles::Draw(Stage& stage) {
    const Pose pose = WorldPose();
    const float reach = (area.length() + travel.length()) / 2 + sway + burst + size;
    if (colors.isEmpty() || lifetime <= 0 || !stage.View().Contains(pose.Map(travel / 2), reach)) return false;

    const double time = Time();
    Batch& batch = stage.BatchFor(kind == Spark ? SparkMaterial() : Material{.doubleSided = true}, Stage::Turn::Early);
    for (int number = 0; number < count; ++number) {
        const double lives = burst > 0 ? time : time + static_cast<double>(number) / count;
        if (!IsBornInPlay(lives - std::floor(lives))) continue;
        const auto [position, color, strength, spin] = burst > 0 ? Bursting(number, time) : Drifting(number, time);
        const QVector3D at = pose.Map(position);
        if (!stage.View().Contains(at, size)) continue;
        if (kind == Spark) {
            const float width = size * (0.8F + 0.2F * std::sin(spin));
            batch.AddQuad({at, stage.View().Eye().rotation, {width, width, 1}}, {0, 0, 1, 1}, Tint(color, strength));
        } else {
            // Paper is opaque, so it comes and goes by its size rather than by its alpha.
            const QQuaternion tumble = QQuaternion::fromAxisAndAngle({1, 0.6F, 0.8F}, spin * 360 / Turn);
            batch.AddQuad({at, tumble, QVector3D(size, size * 0.6F, 1) * strength}, {0, 0, 1, 1}, Tint(color, 1));
        }
    }
    return true;
}

}  // namespace engine

#include "moc_Particles.cpp"
