/*
 * Slides the gender toggle's button to the chosen side while fading the two labels between their
 * selected and unselected colours.
 */
#include "fandom/stars/ToggleStarGender.h"

namespace {

constexpr float MalePosx = -88, FemalePosx = 71;
constexpr float SelectAlpha = 1, UnSelectAlpha = 0.31F;
const QColor SelectColor = QColor::fromRgbF(0.55686F, 0.53725F, 0.98824F, SelectAlpha);
const QColor UnSelectColor = QColor::fromRgbF(1, 1, 1, UnSelectAlpha);

QColor Mix(const QColor& from, const QColor& to, float t) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), t), std::lerp(from.greenF(), to.greenF(), t),
                            std::lerp(from.blueF(), to.blueF(), t), std::lerp(from.alphaF(), to.alphaF(), t));
}

}  // namespace

void ToggleStarGender::DoSwitch(StarGender gender, double duration) {
    // Values outside the enum are ignored, leaving a running switch untouched.
    if (gender != StarGender::Male && gender != StarGender::Female) return;
    const bool isMale = gender == StarGender::Male;
    // The current position and colours are captured as the start, so a switch begun midway
    // continues from there without a jump.
    const auto apply = [this, isMale, x = buttonX.value(), male = maleText.value(),
                        female = femaleText.value()](float t) {
        buttonX = std::lerp(x, isMale ? MalePosx : FemalePosx, t);
        maleText = Mix(male, isMale ? SelectColor : UnSelectColor, t);
        femaleText = Mix(female, isMale ? UnSelectColor : SelectColor, t);
    };
    // Stopped first, so the old tween cannot overwrite the new values.
    switching.Stop();
    // Without a duration the end state is set at once.
    if (duration == 0) return apply(1);
    switching = engine::StartRoutine(this, engine::Tween(duration, QEasingCurve::OutQuad, apply));
}

#include "moc_ToggleStarGender.cpp"
