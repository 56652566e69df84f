/*
 * Sizes a picture to fit a square box at its own aspect.
 */
#include "chatparty/photos/ChatPicture.h"

// A 900x300 picture in a box of 450 becomes 450x150; an empty one takes the whole box.
QSizeF FitInBox(QSizeF picture, double box) {
    if (picture.isEmpty() || picture.width() == picture.height()) return {box, box};
    if (picture.width() > picture.height()) return {box, box * picture.height() / picture.width()};
    return {box * picture.width() / picture.height(), box};
}

#include "moc_ChatPicture.cpp"
