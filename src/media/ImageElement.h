#pragma once

#include <QPointer>

#include "engine/Actor.h"
#include "engine/Routine.h"
#include "ui/kit/RoundPicture.h"

// What the loaders fill. Only the load that claimed it last may do so, which keeps a slow one out of a recycled row.
class ImageElement : public RoundPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoaded READ IsLoaded NOTIFY Changed)

public:
    struct Claim {
        bool IsGone() const { return !element || !engine::IsAlive(element); }
        bool IsSuperseded() const { return element && element->claims != number; }

        QPointer<ImageElement> element;
        quint64 number = 0;
    };

    using RoundPicture::RoundPicture;

    Claim MakeClaim() { return {this, ++claims}; }
    // Both hold over whatever is still loading.
    void Show(const QImage& picture);
    void Clear() { Show({}); }  // back to the placeholder

    const QImage& Texture() const { return texture; }
    bool IsLoaded() const { return !texture.isNull(); }

private:
    void Paint(const QImage& picture);

    QImage texture;
    quint64 claims = 0;
    engine::RoutineHandle shrinking;
};
