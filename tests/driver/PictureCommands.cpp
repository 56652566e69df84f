/*
 * Loads and uploads pictures through the app's own media code and waits for the outcome. Both
 * commands start a request whose callback writes to a local variable, then give up frames until it
 * is set, so the coroutine outlives the request's use of that variable. The uploaded portrait is
 * painted here from a colour, which makes it the same picture each time for the same colour.
 */
#include <QColor>
#include <QLinearGradient>
#include <QPainter>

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
                          // A flag and not the width ends the wait, since a load that fails leaves
                          // no width to wait for.
                          bool isOver = false;
                          PictureLoading::LoadImageUrl(call.Text(0), &element, false, &element,
                                                       [&](bool, const QString&) { isOver = true; });
                          while (!isOver) co_await engine::NextFrame();
                          call.result = element.Texture().width();
                      });

// A face on a ground of the colour, drawn here, with grain so that the body is large enough to be caught on its way.
QImage Portrait(const QColor& colour) {
    QImage image(256, 256, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 256);
    // The ground runs from a lighter tone at the top to a darker one at the bottom.
    ground.setColorAt(0, colour.lighter(125));
    ground.setColorAt(1, colour.darker(135));
    painter.fillRect(image.rect(), ground);

    const QColor skin("#f4cdb0"), hair("#3b2a4a");
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(190));
    // Reaches down to 334 in a picture 256 high, so only the upper curve shows.
    painter.drawEllipse(QRectF(40, 184, 176, 150));  // shoulders
    painter.setBrush(skin);
    painter.drawRoundedRect(QRectF(110, 150, 36, 48), 12, 12);
    painter.setBrush(hair);
    // The order of painting makes the head: the hair first, the face over it, then the fringe over
    // the forehead.
    painter.drawEllipse(QRectF(68, 44, 120, 136));
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(82, 70, 92, 104));
    painter.setBrush(hair);
    // QPainter counts angles in sixteenths of a degree, counterclockwise from three o'clock; this
    // is the upper half of the ellipse.
    painter.drawChord(QRectF(74, 48, 108, 64), 0, 180 * 16);  // fringe
    painter.setBrush(QColor("#2a1d3a"));
    painter.drawEllipse(QRectF(104, 114, 11, 14));
    painter.drawEllipse(QRectF(141, 114, 11, 14));
    painter.setBrush(QColor(255, 110, 150, 100));
    painter.drawEllipse(QRectF(94, 134, 18, 10));
    painter.drawEllipse(QRectF(144, 134, 18, 10));
    painter.setPen(QPen(QColor("#8a3c5e"), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // From 200 degrees on through 140 more to 340, which is the lower part of the ellipse: a
    // smile.
    painter.drawArc(QRectF(112, 132, 32, 24), 200 * 16, 140 * 16);
    // The painter has to let go of the image before its pixels are changed directly below.
    painter.end();

    // A fixed start gives the same grain at each run; the unsigned arithmetic wraps around by
    // design of the type.
    quint32 noise = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            noise = noise * 1664525 + 1013904223;
            // The top three bits give 0 to 7, so a pixel gets at most 7 percent lighter. The first
            // value is 1015568748, whose top bits are 1, so the first pixel is lightened by 101.
            image.setPixelColor(x, y, image.pixelColor(x, y).lighter(100 + static_cast<int>(noise >> 29)));
        }
    return image;
}

const Command upload("upload-picture",
                     "COLOUR: upload a portrait on that colour as the member's own; whether it was stored",
                     [](Call& call) -> engine::Routine {
                         // Takes a name such as red or a form such as #ff8800; anything else is
                         // invalid and refused before an upload starts.
                         const QColor colour = QColor::fromString(call.Text(0));
                         if (!colour.isValid()) throw engine::Error("Not a colour: " + call.Text(0));
                         QObject receiver;
                         // Empty while the upload runs. Once set it may hold false, so the wait
                         // asks whether there is a value and not what it is.
                         std::optional<bool> isStored;
                         CDNInstance::Instance()->UploadUserProfileImage(
                             AuthInstance::GetMIDX().toLongLong(), Portrait(colour), &receiver,
                             [&](bool stored, const QString&) { isStored = stored; });
                         while (!isStored) co_await engine::NextFrame();
                         call.result = *isStored;
                     });

}  // namespace
}  // namespace driver
