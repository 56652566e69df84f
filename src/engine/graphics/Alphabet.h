#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QStringList>

namespace engine {

// The letters that the world's texts show, white with a dark outline, in one picture of square cells. A letter stays
// where it is while a text holds it. A new letter takes a free cell, or the cell of a letter that no text holds, or
// else the picture grows by rows.
class Alphabet {
public:
    static constexpr int FontSize = 44;
    static constexpr int Cell = 64;
    static constexpr int Columns = 16;
    static constexpr int MostRows = 128;  // 2048 letters at once

    struct Letter {
        QRectF uv;
        float advance = 0;  // in font sizes
    };

    Alphabet();
    static Alphabet& Shared();

    // Each letter of a text, as often as it appears; a text lets go of what it held with the same list.
    void Hold(const QStringList& wanted);
    void Release(const QStringList& held);

    // Nothing for a letter that is not in the picture.
    Letter operator[](const QString& text) const;
    const QImage& Picture() const { return picture; }

private:
    struct Entry {
        int cell;
        float advance;
        int holders = 0;
    };

    bool Add(const QString& text);
    int FreeCell();
    QRect CellRect(int cell) const;

    QFont font;
    QImage picture;
    int cellsUsed = 0;  // cells past these have never held a letter
    QHash<QString, Entry> letters;
};

}  // namespace engine
