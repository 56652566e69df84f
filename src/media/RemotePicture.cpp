/*
 * Chooses one source for the element's picture and starts its load, again on every change of a
 * property. A star comes before a member, and a member before a plain source.
 */
#include "media/RemotePicture.h"

#include "app/GameInstance.h"
#include "media/ImageDownloadController.h"
#include "media/PictureAddress.h"
#include "media/PictureLoading.h"
#include "media/RemoteImageManager.h"

RemotePicture::RemotePicture(QQuickItem* parent) : ImageElement(parent) {
    connect(this, &RemotePicture::SubjectChanged, this, &RemotePicture::Load);
}

void RemotePicture::SetMidx(double value) {
    // The comparison is made on the whole number, so going from 5 to 5.5 starts no new load.
    if (qint64(value) == midx) return;
    midx = qint64(value);
    emit SubjectChanged();
}

void RemotePicture::componentComplete() {
    ImageElement::componentComplete();
    Load();
}

QString RemotePicture::Placeholder() const {
    const QString given = ImageElement::Placeholder();
    return given.isEmpty() && midx > 0 ? "Images/LeaderBoardImages/UI_img_ProfileDefault_001" : given;
}

void RemotePicture::Load() {
    // Properties set while the layout is still being built end here; componentComplete then loads
    // once with all of them in place.
    if (!isComponentComplete() || GameInstance::ShuttingDown()) return;
    // Clearing comes first so that a recycled row does not show its former subject while the new
    // picture loads.
    Clear();
    ImageDownloadController& downloads = *GameInstance::Instance()->imageDownloadController;
    if (starIndex > 0)
        RemoteImageManager::DownloadStarImage(starIndex, this);
    else if (midx > 0)
        downloads.DownloadImage(PictureAddress::GetUserProfileImageLink(midx), this,
                                revision > 0 ? ImageDownloadType::ForcedReflush : ImageDownloadType::CoolTime);
    else if (keep)
        PictureLoading::LoadImageUrl(source, this);
    else if (!source.isEmpty())
        downloads.DownloadImage(source, this);
}

#include "moc_RemotePicture.cpp"
