/*
 * Draws letters into one picture and tells where each lies in it. A text calls Hold before it
 * looks letters up and Release when done; the holder counts decide which cells FreeCell may clear
 * for others. Add enters a letter with no holders, so its caller counts it straight after. Growth
 * changes the picture's height, so a `uv` taken before it no longer fits and has to be looked up
 * again.
 */
#include "engine/graphics/Alphabet.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cstring>

namespace engine {
namespace {

// The alpha is 0. Through fromRgba this fills with transparent pixels of the outline's colour, so
// a letter's smoothed rim blends into no other colour. QColor(Outline) ignores the alpha and is
// opaque.
constexpr QRgb Outline = 0x231942;

}  // namespace

Alphabet::Alphabet() : picture(Columns * Cell, Columns * Cell, QImage::Format_RGBA8888) {
    font.setFamilies({"Quicksand", "Inter", "Noto Sans CJK KR", "Noto Color Emoji"});
    font.setPixelSize(FontSize);
    picture.fill(QColor::fromRgba(Outline));
    // Printable ASCII is drawn from the start and kept. Each later letter changes the picture, which the renderer then
    // uploads again whole with its mipmaps: a long frame, which a ticking countdown would bring about with each digit.
    for (char16_t code = u' '; code <= u'~'; ++code)
        if (const QString letter(QChar{code}); Add(letter)) ++letters[letter].holders;
}

Alphabet& Alphabet::Shared() {
    static Alphabet alphabet;
    return alphabet;
}

// A letter that finds no room is skipped and gets no holder; operator[] then returns an empty
// Letter for it.
void Alphabet::Hold(const QStringList& wanted) {
    for (const QString& text : wanted) {
        if (!letters.contains(text) && !Add(text)) continue;
        ++letters[text].holders;
    }
}

void Alphabet::Release(const QStringList& held) {
    for (const QString& text : held)
        if (auto known = letters.find(text); known != letters.end() && known->holders > 0) --known->holders;
}

Alphabet::Letter Alphabet::operator[](const QString& text) const {
    const auto known = letters.constFind(text);
    if (known == letters.constEnd()) return {};
    const QRectF cell = CellRect(known->cell);
    return {{cell.x() / picture.width(), cell.y() / picture.height(), cell.width() / picture.width(),
             cell.height() / picture.height()},
            known->advance};
}

// Cells are numbered row by row: cell 18 is column 2 of row 1, at (128, 64).
QRect Alphabet::CellRect(int cell) const { return {cell % Columns * Cell, cell / Columns * Cell, Cell, Cell}; }

// Tries an unused cell, then one whose letter has no holder, then more rows: 16, 32, 64, 128.
// Returns -1 when all are held.
int Alphabet::FreeCell() {
    if (cellsUsed < picture.height() / Cell * Columns) return cellsUsed++;
    for (auto letter = letters.begin(); letter != letters.end(); ++letter)
        if (letter->holders == 0) {
            const int cell = letter->cell;
            letters.erase(letter);
            QPainter painter(&picture);
            // Source replaces the pixels. The default mode would lay a transparent fill over the
            // old letter and leave it visible.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(CellRect(cell), QColor::fromRgba(Outline));
            return cell;
        }
    const int rows = picture.height() / Cell;
    if (rows >= MostRows) return -1;
    QImage taller(picture.width(), std::min(rows * 2, MostRows) * Cell, picture.format());
    taller.fill(QColor::fromRgba(Outline));
    // The width is unchanged, so the rows match byte for byte and every cell keeps its number and
    // place.
    std::memcpy(taller.bits(), picture.constBits(), picture.sizeInBytes());  // the same rows, and more under them
    picture = taller;
    return cellsUsed++;
}

// `text` must not be empty, as its first character is read.
bool Alphabet::Add(const QString& text) {
    const int cell = FreeCell();
    if (cell < 0) {
        qWarning() << "No room is left in the alphabet of the world's texts for" << text;
        return false;
    }
    const QRectF area = CellRect(cell);
    // Colour glyphs have no bold form and no outline.
    font.setBold(!text.front().isSurrogate());
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    // Centred across the cell, with the baseline 15.4 pixels below the middle.
    const QPointF start = area.center() + QPointF(-advance / 2, FontSize * 0.35);
    QPainterPath shape;
    if (font.bold()) shape.addText(start, font, text);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A free pixel on each side keeps neighbouring cells apart when the picture is sampled
    // smoothly.
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    // Stroked before the white text, which then covers the inner half of the line and leaves about
    // 3 pixels outside the letter.
    painter.strokePath(shape, QPen(QColor(Outline), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(start, text);
    letters.insert(text, {cell, static_cast<float>(advance / FontSize)});
    return true;
}

}  // namespace engine
