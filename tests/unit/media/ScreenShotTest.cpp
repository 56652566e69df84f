/*
 * Checks where a watermark lands when it is blended into a picture, that the screenshot popup
 * refuses to open without a usable picture, and that saves started together each keep their own
 * file. Filled makes small one-coloured images, so one pixel or the width alone shows what
 * happened to a picture.
 */
#include <QFile>

#include "media/screenshot/UIScreenShot.h"
#include "platform/Gallery.h"
#include "ui/UIInstance.h"
#include "unit/AppTest.h"

namespace {

QImage Filled(QSize size, const QColor& colour, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(colour);
    return image;
}

}  // namespace

using Screenshots = AppTest;

TEST_F(Screenshots, TheWatermarkIsBlendedThirtyPixelsFromTheRightAndTenFromTheBottom) {
    QImage picture = Filled({100, 50}, Qt::black);
    QImage watermark = Filled({20, 10}, Qt::white, QImage::Format_ARGB32);
    watermark.setPixelColor(1, 1, QColor(255, 255, 255, 128));
    watermark.setPixelColor(2, 2, Qt::transparent);
    // The mark's left edge is 100 - 30 - 20 = 50 and its top 50 - 10 - 10 = 30, so it covers x 50
    // to 69 and y 30 to 39. Its pixel (1, 1) lands on (51, 31), where half-opaque white over black
    // gives about 128.
    UIScreenShot::AddWatermark(picture, watermark);

    const std::pair<QPoint, int> cases[]{{{50, 30}, 255}, {{69, 39}, 255}, {{70, 39}, 0},
                                         {{69, 40}, 0},   {{51, 31}, 128}, {{52, 32}, 0}};
    for (const auto& [point, red] : cases) EXPECT_NEAR(picture.pixelColor(point).red(), red, 1);

    // Here the mark starts at 35 - 30 - 20 = -15 and 12 - 10 - 10 = -8, so it is clipped. Its last
    // pixel (19, 9) falls on (4, 1), and (5, 1) stays black.
    QImage tiny = Filled({35, 12}, Qt::black);
    EXPECT_EQ(UIScreenShot::AddWatermark(tiny, watermark).pixelColor(4, 1), Qt::white);
    EXPECT_EQ(tiny.pixelColor(5, 1), Qt::black);
}

TEST_F(Screenshots, ThePopupDoesNotOpenWithoutAPicture) {
    UIInstance& ui = *UIInstance::Instance();
    EXPECT_ANY_THROW(ui.ShowPopupUI<UIScreenShot>(ePopupType::ScreenShot));
    EXPECT_ANY_THROW(ui.ShowPopupUI<UIScreenShot>(ePopupType::ScreenShot, UIScreenShot::Ininfo()));
    EXPECT_ANY_THROW(ui.ShowPopupUI<UIScreenShot>(ePopupType::ScreenShot,
                                                  UIScreenShot::Prepare({}, QImage(8, 8, QImage::Format_ARGB32))));
    EXPECT_FALSE(ui.IsExistPopup());
}

TEST_F(Screenshots, SavesAtOnceKeepEveryPictureAndAFailureIsReported) {
    using platform::Gallery::Save;
    QList<engine::Future<QString>> files;
    // The six saves share album and name but differ in width, so a file overwritten by another
    // save would show the wrong width.
    for (int width = 1; width <= 6; ++width) files.append(Save(Filled({width, 1}, Qt::red), "Album", "Image.png").file);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(files, &engine::Future<QString>::IsReady); }));
    for (int width = 1; const auto& file : files) EXPECT_EQ(QImage(file.Value()).width(), width++);

    // A plain file takes the place where the album's folder would go, which makes the save fail.
    ASSERT_TRUE(QFile(platform::Profile::Get().PathOf("Gallery/Blocked")).open(QIODevice::WriteOnly));
    const auto refused = Save(Filled({1, 1}, Qt::red), "Blocked", "Image.png");
    EXPECT_EQ(refused.permission, platform::Gallery::Permission::Denied);
    EXPECT_EQ(refused.file.Value(), "");
}
