#include "media/ImageElement.h"

#include "engine/Future.h"

void ImageElement::Show(const QImage& picture) {
    ++claims;
    shrinking.Stop();
    texture = picture;

    // Painting scales the picture on the main thread, so a large one is brought down beforehand.
    constexpr int LargestPainted = 1024;
    if (std::max(picture.width(), picture.height()) <= LargestPainted) return Paint(picture);
    const auto smaller = engine::InBackground([picture] {
        return picture.scaled(LargestPainted, LargestPainted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
    shrinking = smaller.Then(this, std::bind_front(&ImageElement::Paint, this));
}

void ImageElement::Paint(const QImage& picture) {
    image = picture;
    emit Changed();
}

#include "moc_ImageElement.cpp"
