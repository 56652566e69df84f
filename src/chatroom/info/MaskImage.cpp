/*
 * Holds the picture, size and label that QML shows, with one shared signal announcing a change.
 */
#include "chatroom/info/MaskImage.h"

#include "ui/kit/Markup.h"

void MaskImage::SetImage(const QString& in_url) {
    // An empty address leaves the former picture in place.
    if (in_url.isEmpty()) return;
    url = in_url;
    emit Changed();
}

void MaskImage::SetImageSize(float size_x, float size_y) {
    imageSize = QSizeF(size_x, size_y);
    emit Changed();
}

void MaskImage::SetText(const QString& text) {
    if (hasPlainLabel)
        plainText = text;
    else
        richText = "<b>" + Markup::Escape(text) + "</b>";
    emit Changed();
}

#include "moc_MaskImage.cpp"
