/*
 * Replaces a star's picture with one from the gallery: the picked file is read and resized in the
 * background, shown as a data address, then uploaded to the CDN under the star's index. A
 * successful upload drops the old stored picture, closes the popup, and tells the star panels and
 * StarImageNotifier's listeners. A good server reply to the picture packet updates the picture
 * cache and tells the same parties, but leaves the popup open. Init must run first, since it
 * copies the record that later steps read and registers the packet handler, which Release takes
 * off.
 */
#include "fandom/leaderboard/UILeaderboardImageSubmitPopup.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/Logger.h"
#include "app/analytics/Analytics.h"
#include "chatparty/photos/ChatPhotoPopups.h"
#include "engine/Future.h"
#include "fandom/FandomProtocol.h"
#include "fandom/centre/QuoviteCenter.h"
#include "fandom/leaderboard/UILeaderBoard.h"
#include "fandom/leaderboard/UIStarInfoPopup.h"
#include "media/CDNInstance.h"
#include "media/PicCacheManager.h"
#include "media/Pictures.h"
#include "media/RemoteImageManager.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "ui/UIInstance.h"

namespace {

// A gallery file larger than this is not read at all.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

// Each failure, whether of size, opening or decoding, comes back as a null image, which ShowPicked
// tests for. The size is checked before anything is read; a file of exactly 67108864 bytes still
// passes. PickFile runs this in the background, so it touches no popup state.
QImage ReadPicture(const QString& path) {
    QFile file(path);
    if (file.size() > MaxFileBytes || !file.open(QIODevice::ReadOnly)) return {};
    const QImage picture = Pictures::Decode(file.readAll());
    if (picture.isNull()) return {};
    const float side = UILeaderboardImageSubmitPopup::PreviewSide;
    return Pictures::ResizeTexture(picture, side, side);
}

QString DataAddress(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

// The star popup and the chart each have their own panel, and either may be absent, so both are
// looked up and raised separately.
void RefreshStarPanels() {
    if (auto* popup = UIInstance::Instance()->GetPopup<UIStarInfoPopup>()) popup->RefreshStarImage();
    if (UILeaderBoard* chart = GameInstance::Instance()->CurrentLeaderboard)
        chart->starRanking->pictureVersion = chart->starRanking->pictureVersion + 1;
}

}  // namespace

StarImageNotifier& StarImageNotifier::Get() {
    static StarImageNotifier notifier;
    return notifier;
}

void StarProfileImageUploadProc::Send(const QString& starName, const QString& imageKey) {
    PacketProcessor::Send(
        protocol::Object().PutText(Flag::FLAG_STAR_NAME, starName).PutText(Flag::FLAG_STAR_PHOTO, imageKey));
}

UILeaderboardImageSubmitPopup::UILeaderboardImageSubmitPopup()
    : starProfileImageUploadProc([this](const protocol::Object& data) { RECIEVE_PACKET_STAR_PROFILE_IMAGE(data); }) {}

void UILeaderboardImageSubmitPopup::Init(const UIData& InData) {
    // ownType is read here and not in the constructor, because a derived class sets it only after
    // this class's constructor has finished.
    CurrentType = ownType;
    const auto* info = dynamic_cast<const Ininfo*>(&InData);
    if (!info) return Logger::Log("The picture popup was opened without its record", LogLevel::ERROR);
    ininfo = *info;
    titleText = Format("Submit {0}'s image?", ininfo.starName.trimmed());
    starIndex = ininfo.starIndex;
    starProfileImageUploadProc.Register();
}

void UILeaderboardImageSubmitPopup::Release() { starProfileImageUploadProc.Unregister(); }

void UILeaderboardImageSubmitPopup::OnClick_UploadPhoto() {
    UIGalleryPickerPopup::InInfo picker;
    // The picker may answer after this popup is gone, hence the guarded pointer; an empty path
    // changes nothing.
    picker.picked = [popup = QPointer(this)](const QString& path) {
        if (popup && !path.isEmpty()) popup->PickFile(path);
    };
    Logger::Log("Permission result: Granted");
    UIInstance::Instance()->ShowPopupUI<UIGalleryPickerPopup>(ePopupType::GalleryPicker, picker);
}

void UILeaderboardImageSubmitPopup::PickFile(const QString& path) {
    engine::InBackground([path] { return ReadPicture(path); }).Then(this, [this, path](const QImage& picture) {
        ShowPicked(path, picture);
    });
}

// A null picture leaves an earlier pick in place. A pick made during an upload is shown, but OK
// stays off.
void UILeaderboardImageSubmitPopup::ShowPicked(const QString& path, const QImage& picture) {
    if (picture.isNull()) return Logger::Log(Format("Couldn't load texture from : {0}", path), LogLevel::WARN);
    picTexture = picture;
    photoImage = DataAddress(picture);
    okButton = !isUploading;
    imageKey = path;
}

void UILeaderboardImageSubmitPopup::OnClick_Submit() {
    if (picTexture.isNull() || isUploading) return;
    CDNInstance::Instance()->UploadStarImage(
        ininfo.starIndex, picTexture, this, [this](bool success, const QString& key) { UploadCallback(success, key); });
    okButton = false;
    isUploading = true;
    SendAttributionEvent("QC_Star_Image_Submitted");
}

void UILeaderboardImageSubmitPopup::UploadCallback(bool success, const QString& /*key*/) {
    isUploading = false;
    if (!success) {
        Logger::Log(Format("The picture of {0} was not stored", ininfo.starName), LogLevel::WARN);
        return;
    }
    // Copies are taken because closing the popup may end its life, and the lines after that still
    // need the star and the picture.
    const Ininfo done = ininfo;
    const QImage picture = picTexture;
    // This has to come before the panels refresh, or they could load the old picture again.
    RemoteImageManager::ClearStarImage(done.starIndex);
    UIInstance::Instance()->ClosePopupUI(this);
    fandom::Toast(done.starName + "'s image has been changed.");
    Core::System().QuoviteCenter->HologramInfoBoardRefreshAllItems();
    RefreshStarPanels();
    emit StarImageNotifier::Get().StarImageReplaced(done.starIndex, done.starName, picture);
}

// A reply counts only without an error code and with a result that is present and 0; the presence
// test keeps a missing field from passing as success.
void UILeaderboardImageSubmitPopup::RECIEVE_PACKET_STAR_PROFILE_IMAGE(const protocol::Object& data) {
    if (data.Contains(Flag::FLAG_ERROR_CODE) || !data.Contains(Flag::FLAG_RESULT) ||
        data.GetInt(Flag::FLAG_RESULT) != 0 || picTexture.isNull())
        return;
    PicCacheManager::Instance()->UpdateStarCacheImage(
        ininfo.starName, {ininfo.starImageURL, QDateTime::currentDateTimeUtc(), picTexture});
    RefreshStarPanels();
    emit StarImageNotifier::Get().StarImageReplaced(ininfo.starIndex, ininfo.starName, picTexture);
}

#include "moc_UILeaderboardImageSubmitPopup.cpp"
