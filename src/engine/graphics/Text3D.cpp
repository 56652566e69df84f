/*
 * Cuts a text into letters when it is set, and lays them out anew in each frame as quads in a
 * batch drawn with the shared alphabet's picture. The letters held there by SetText are released
 * by the next SetText or the destructor, so the list must not change in between.
 */
#include "engine/graphics/Text3D.h"

#include <QTextBoundaryFinder>

#include "engine/graphics/Alphabet.h"
#include "engine/graphics/Stage.h"

namespace engine {

Text3D::~Text3D() {
    if (!letters.isEmpty()) Alphabet::Shared().Release(letters);
}

void Text3D::SetText(const QString& value) {
    text = value;
    Alphabet::Shared().Release(letters);
    letters.clear();
    // A grapheme may span several code units, such as a letter with a combining accent, and must
    // stay one entry.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0; graphemes.toNextBoundary() > 0; start = graphemes.position())
        letters.append(text.mid(start, graphemes.position() - start));
    Alphabet::Shared().Hold(letters);
}

bool Text3D::Draw(Stage& stage) {
    Pose pose = WorldPose();
    if (facesCamera) pose.rotation = stage.View().Eye().rotation;
    constexpr float FadeLength = 3;
    const float distance = pose.position.distanceToPoint(stage.View().Eye().position);
    if (distance >= maxDistance) return false;
    // Fades over the last 3 units: with a maxDistance of 20, a text at 18.5 has half its opacity.
    const QVector4D colour = Tint(color, opacity * std::min(1.F, (maxDistance - distance) / FadeLength));
    // Shrinking in step with the distance keeps the size on screen constant. With a minDistance of
    // 0 this branch is never taken, so nothing is divided by zero.
    pose.scale *= distance < minDistance ? height * distance / minDistance : height;
    const bool isTurnedAway = pose.Unmap(stage.View().Eye().position).z() > 0 && !doubleSided;
    if (letters.isEmpty() || isTurnedAway || !stage.View().Contains(pose.position, pose.scale.x() * letters.size()))
        return false;

    const Alphabet& alphabet = Alphabet::Shared();
    const auto startOfLine = [&](qsizetype first) {
        float width = 0;
        for (qsizetype i = first; i < letters.size() && letters[i] != u'\n'; ++i) width += alphabet[letters[i]].advance;
        return -width / 2;
    };
    constexpr float LineHeight = 1.2F;
    // Centres the block: two lines lie at 0.6 and -0.6.
    float x = startOfLine(0), y = text.count(u'\n') * LineHeight / 2;

    constexpr float Size = float(Alphabet::Cell) / Alphabet::FontSize;
    const QQuaternion towardsViewer = YawRotation(180);
    // Double-sided for all texts, since the check above has already dropped those turned away.
    Batch& batch = stage.BatchFor({alphabet.Picture(), Blend::Alpha, true}, Stage::Turn::Late);
    for (qsizetype next = 0; const QString& letter : std::as_const(letters)) {
        ++next;
        if (letter == u'\n') {
            x = startOfLine(next);
            y -= LineHeight;
            continue;
        }
        const auto [uv, advance] = alphabet[letter];
        // x is the letter's left edge, while a quad is placed by its centre.
        batch.AddQuad(pose * Pose{{x + advance / 2, y, 0}, towardsViewer, {Size, Size, 1}}, uv, colour);
        x += advance;
    }
    return true;
}

}  // namespace engine

#include "moc_Text3D.cpp"
