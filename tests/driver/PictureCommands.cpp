#include <QColor>

#include "app/signin/AuthInstance.h"
#include "driver/Driver.h"
#include "media/CDNInstance.h"
#include "media/ImageElement.h"
#include "media/PictureLoading.h"

namespace driver {
namespace {

const Command picture("picture", "ADDRESS|KEY: load it as a picture that is kept; its width, or 0",
                      [](Call& call) -> engine::Routine {
                          ImageElement element;
                          bool isOver = false;
                          PictureLoading::LoadImageUrl(call.Text(0), &element, false, &element,
                                                       [&](bool, const QString&) { isOver = true; });
                          while (!isOver) co_await engine::NextFrame();
                          call.result = element.Texture().width();
                      });

// Noise, so that the body is large enough to be caught on its way.
QImage Speckled(const QColor& colour) {
    QImage image(256, 256, QImage::Format_RGB32);
    quint32 noise = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            noise = noise * 1664525 + 1013904223;
            image.setPixelColor(x, y, colour.lighter(100 + static_cast<int>(noise >> 28)));
        }
    return image;
}

const Command upload("upload-picture", "COLOUR: upload a speckled picture as the member's own; whether it was stored",
                     [](Call& call) -> engine::Routine {
                         const QColor colour = QColor::fromString(call.Text(0));
                         if (!colour.isValid()) throw engine::Error("Not a colour: " + call.Text(0));
                         QObject receiver;
                         std::optional<bool> isStored;
                         CDNInstance::Instance()->UploadUserProfileImage(
                             AuthInstance::GetMIDX().toLongLong(), Speckled(colour), &receiver,
                             [&](bool stored, const QString&) { isStored = stored; });
                         while (!isStored) co_await engine::NextFrame();
                         call.result = *isStored;
                     });

}  // namespace
}  // namespace driver
