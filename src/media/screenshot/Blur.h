#pragma once

#include <QImage>

// A soft, smaller copy of a picture, to be stretched over the screen. Each iteration doubles the blur's reach.
QImage Blurred(const QImage& picture, int iterations);
