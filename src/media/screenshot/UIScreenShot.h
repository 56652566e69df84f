#pragma once

#include <QImage>

#include "ui/UIBase.h"

// Shows a capture with the watermark, to be saved or shared.
class UIScreenShot : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QImage captureTexture;  // with the watermark
        QImage blurredScene;
    };
    // Makes the popup's pictures from a capture. Slow, and safe on any thread.
    static Ininfo Prepare(QImage capture, const QImage& watermark);

    void Init() override;
    void Init(const UIData& InData) override;
    void Release() override;

    // Blends the watermark into the picture's lower right corner.
    static QImage& AddWatermark(QImage& picture, const QImage& watermark);

    Q_INVOKABLE void OnClick_Share();
    Q_INVOKABLE void SaveImageToGallery();

    QImage mergedTexture;
    VIEW_PROPERTY(QVariant, screenShotImage);
    VIEW_PROPERTY(QVariant, blurredScene);
    VIEW_PROPERTY(QString, infoText);  // markup
    VIEW_PROPERTY(QString, savedFile);

private:
    static constexpr int waterMarkXPadding = 30;
    static constexpr int waterMarkYPadding = 10;

    engine::Routine Share();
    void Confirm(const QString& text);
};
