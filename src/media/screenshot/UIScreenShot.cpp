/*
 * Turns a captured scene into a blurred background and a watermarked picture, and shows both in a
 * popup. Prepare makes the pictures without needing a popup, and its result is what Init takes.
 * Init hides the main HUD and Release brings it back, so the two must stay paired. Sharing and
 * saving both use mergedTexture and report through Confirm.
 */
#include "media/screenshot/UIScreenShot.h"

#include <QPainter>

#include "engine/Clips.h"
#include "engine/Clock.h"
#include "media/screenshot/Blur.h"
#include "platform/Gallery.h"
#include "platform/Share.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/kit/Markup.h"
#include "world/emote/UIEmote.h"

namespace {

// As large a part of the picture whatever the window's size.
QImage WaterMarkFor(const QImage& picture, const QImage& waterMark) {
    // A capture 2000 pixels wide gets a watermark 400 wide, with its height in proportion.
    return waterMark.scaledToWidth(picture.width() / 5, Qt::SmoothTransformation);
}

}  // namespace

void UIScreenShot::Init() { throw engine::Error("The screenshot popup needs a picture."); }

UIScreenShot::Ininfo UIScreenShot::Prepare(QImage capture, const QImage& watermark) {
    constexpr int BlurIterations = 3;
    Ininfo info;
    // The empty result is not an error yet: Init finds the null picture and throws on the main
    // path.
    if (capture.isNull()) return info;
    // The blur is taken before the watermark is painted, because AddWatermark changes the capture
    // in place and the mark would otherwise smear into the background. The capture is passed by
    // value, so the caller's picture stays unmarked.
    info.blurredScene = Blurred(capture, BlurIterations);
    info.captureTexture = AddWatermark(capture, WaterMarkFor(capture, watermark));
    return info;
}

void UIScreenShot::Init(const UIData& InData) {
    // Data of another type makes this cast throw instead of opening a popup without pictures.
    const auto& info = dynamic_cast<const Ininfo&>(InData);
    if (info.captureTexture.isNull()) return Init();
    CurrentType = ePopupType::ScreenShot;
    blurredScene = QVariant(info.blurredScene);
    mergedTexture = info.captureTexture;
    screenShotImage = QVariant(mergedTexture);

    if (UIMainHUD* hud = UIInstance::Instance()->MainHUD) {
        hud->emote->SetEndAnim();
        hud->Hide();
    }
}

void UIScreenShot::Release() {
    if (UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->Show();
}

QImage& UIScreenShot::AddWatermark(QImage& picture, const QImage& watermark) {
    // With a 1920 by 1080 picture and a 384 by 100 watermark the corner is at x = 1920 - 384 - 30
    // = 1506 and y = 1080 - 100 - 10 = 970. The painter is a temporary, so it has finished with
    // the picture before the return.
    QPainter(&picture).drawImage(picture.width() - watermark.width() - waterMarkXPadding,
                                 picture.height() - watermark.height() - waterMarkYPadding, watermark);
    return picture;
}

void UIScreenShot::OnClick_Share() { engine::StartRoutine(this, Share()); }

engine::Routine UIScreenShot::Share() {
    co_await engine::EndOfFrame();
    const QString fileName = engine::Clock::Get().UtcNow().toLocalTime().toString("yyyy MM dd HH mm ss");
    platform::SharePicture(mergedTexture, fileName, "Join me and let's make a big community in Quovara!", "");
    Confirm("Copied! Paste it wherever you like.");
}

void UIScreenShot::SaveImageToGallery() {
    constexpr char Album[] = "Quov_Gallery";
    const platform::Gallery::Saving saving = platform::Gallery::Save(mergedTexture, Album, "Image.png");
    Logger::Log("Permission result : " + platform::Gallery::NameOf(saving.permission));
    saving.file.Then(this, [this](const QString& file) {
        // An empty name means that nothing was saved; savedFile then keeps its former value and no
        // confirmation plays.
        if (file.isEmpty()) return Logger::Log("Image Save Fail!");
        savedFile = file;
        Confirm("Saved to your gallery!");
    });
}

void UIScreenShot::Confirm(const QString& text) {
    // The view reads infoText as markup, so plain text is escaped to keep its characters from
    // being taken for tags.
    infoText = Markup::Escape(text);
    engine::StartRoutine(this, engine::PlayClip(View(), "saveInfoAnim"));
}

#include "moc_UIScreenShot.cpp"
