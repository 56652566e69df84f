#include "media/screenshot/Blur.h"

QImage Blurred(const QImage& picture, int iterations) {
    if (picture.isNull()) return {};
    constexpr int WorkingWidth = 480;
    QImage soft = picture.scaledToWidth(WorkingWidth, Qt::SmoothTransformation);
    // Down and up again by halves: in one step the pixels would show as squares.
    for (const double factor : {0.5, 2.0})
        for (int step = 0; step < iterations; ++step)
            soft = soft.scaledToWidth(qRound(soft.width() * factor), Qt::SmoothTransformation);
    return soft;
}
