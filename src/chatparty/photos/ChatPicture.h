#pragma once

#include "media/RemotePicture.h"

// The size a picture takes in a box of that side: its longer side fills the box, the other keeps the aspect.
QSizeF FitInBox(QSizeF picture, double box);

// A posted picture that, once loaded, is drawn at its own aspect within a square box.
class ChatPicture : public RemotePicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double box MEMBER box NOTIFY Changed)
    Q_PROPERTY(QSizeF fitted READ Fitted NOTIFY Changed)
    Q_PROPERTY(QSizeF textureSize READ TextureSize NOTIFY Changed)

public:
    using RemotePicture::RemotePicture;
    QSizeF Fitted() const { return FitInBox(TextureSize(), box); }
    QSizeF TextureSize() const { return IsLoaded() ? QSizeF(Texture().size()) : QSizeF(); }

private:
    double box = 450;
};
