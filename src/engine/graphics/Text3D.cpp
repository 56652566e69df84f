#include "engine/graphics/Text3D.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include "engine/graphics/Stage.h"

namespace engine {
namespace {

// The letters in use, white with a dark outline, in one picture.
class Alphabet {
public:
    static constexpr int FontSize = 44;
    static constexpr int Cell = 64;
    static constexpr int Columns = 16;

    struct Letter {
        QRectF uv;
        float advance = 0;  // in font sizes
    };

    Alphabet() {
        font.setFamilies({"Quicksand", "Inter", "Noto Sans CJK KR", "Noto Color Emoji"});
        font.setPixelSize(FontSize);
        Clear();
    }

    void Include(const QStringList& wanted) {
        const auto isMissing = [this](const QString& text) { return !letters.contains(text); };
        if (letters.size() + std::ranges::count_if(wanted, isMissing) > Columns * Columns) Clear();
        for (const QString& text : wanted)
            if (isMissing(text) && letters.size() < Columns * Columns) Add(text);
    }

    Letter operator[](const QString& text) const { return letters.value(text); }
    const QImage& Picture() const { return picture; }

private:
    static constexpr QRgb Outline = 0x231942;

    // Printable ASCII is drawn from the start. Each later letter changes the picture, which the renderer then uploads
    // again whole with its mipmaps: a long frame, which a ticking countdown would bring about with each new digit.
    void Clear() {
        letters.clear();
        picture = QImage(Columns * Cell, Columns * Cell, QImage::Format_RGBA8888);
        picture.fill(QColor::fromRgba(Outline));
        for (char16_t code = u' '; code <= u'~'; ++code) Add(QString(QChar(code)));
    }

    void Add(const QString& text) {
        const qsizetype row = letters.size() / Columns, column = letters.size() % Columns;
        const QRectF cell(column * Cell, row * Cell, Cell, Cell);
        // Colour glyphs have no bold form and no outline.
        font.setBold(!text.front().isSurrogate());
        const double advance = QFontMetricsF(font).horizontalAdvance(text);
        const QPointF start = cell.center() + QPointF(-advance / 2, FontSize * 0.35);
        QPainterPath shape;
        if (font.bold()) shape.addText(start, font, text);

        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(cell.adjusted(1, 1, -1, -1));
        painter.strokePath(shape, QPen(QColor(Outline), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(start, text);
        letters.insert(text, {{cell.topLeft() / picture.width(), cell.size() / picture.width()},
                              static_cast<float>(advance / FontSize)});
    }

    QFont font;
    QImage picture;
    QHash<QString, Letter> letters;
};

Alphabet& TheAlphabet() {
    static Alphabet alphabet;
    return alphabet;
}

}  // namespace

const QImage& Text3D::LetterSheet() { return TheAlphabet().Picture(); }

void Text3D::SetText(const QString& value) {
    text = value;
    letters.clear();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0; graphemes.toNextBoundary() > 0; start = graphemes.position())
        letters.append(text.mid(start, graphemes.position() - start));
    TheAlphabet().Include(letters);
}

bool Text3D::Draw(Stage& stage) {
    Pose pose = WorldPose();
    if (facesCamera) pose.rotation = stage.View().Eye().rotation;
    constexpr float FadeLength = 3;
    const float distance = pose.position.distanceToPoint(stage.View().Eye().position);
    if (distance >= maxDistance) return false;
    const QVector4D colour = Tint(color, opacity * std::min(1.F, (maxDistance - distance) / FadeLength));
    pose.scale *= distance < minDistance ? height * distance / minDistance : height;
    const bool isTurnedAway = pose.Unmap(stage.View().Eye().position).z() > 0 && !doubleSided;
    if (letters.isEmpty() || isTurnedAway || !stage.View().Contains(pose.position, pose.scale.x() * letters.size()))
        return false;

    Alphabet& alphabet = TheAlphabet();
    alphabet.Include(letters);
    const auto startOfLine = [&](qsizetype first) {
        float width = 0;
        for (qsizetype i = first; i < letters.size() && letters[i] != u'\n'; ++i) width += alphabet[letters[i]].advance;
        return -width / 2;
    };
    constexpr float LineHeight = 1.2F;
    float x = startOfLine(0), y = text.count(u'\n') * LineHeight / 2;

    constexpr float Size = float(Alphabet::Cell) / Alphabet::FontSize;
    const QQuaternion towardsViewer = YawRotation(180);
    Batch& batch = stage.BatchFor({alphabet.Picture(), Blend::Alpha, true}, Stage::Turn::Late);
    for (qsizetype next = 0; const QString& letter : std::as_const(letters)) {
        ++next;
        if (letter == u'\n') {
            x = startOfLine(next);
            y -= LineHeight;
            continue;
        }
        const auto [uv, advance] = alphabet[letter];
        batch.AddQuad(pose * Pose{{x + advance / 2, y, 0}, towardsViewer, {Size, Size, 1}}, uv, colour);
        x += advance;
    }
    return true;
}

}  // namespace engine

#include "moc_Text3D.cpp"
