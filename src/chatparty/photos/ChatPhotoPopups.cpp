/*
 * Shows the photos of the open chat as a grid and one at a time, saves or reports a picture, and
 * lets the user pick a local image. The grid and the viewer each take their own list from
 * PhotosOfOpenChat and fill their rows from it in the same order, so a row's index is also an
 * index into photoInfos. A tap in the grid hands one photo to the viewer, which finds its place in
 * the chat again by message ID. Portrait screens leave through ExitPopup and landscape ones
 * through Dispose, so isPortrait must be set before any click. Both save buttons go through
 * SavePhoto, which finishes later by callback.
 */
#include "chatparty/photos/ChatPhotoPopups.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "chatparty/UIChatPartyPopup.h"
#include "media/PictureLoading.h"
#include "platform/Gallery.h"
#include "platform/Profile.h"
#include "social/friends/FriendDialogs.h"
#include "social/friends/UIFriendSystem.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/PartyManager.h"

namespace {

constexpr char Album[] = "Quov_Gallery";
// Shared by the gallery scan and the file chooser, so both offer the same kinds of file.
const QStringList PictureFiles{"*.png", "*.jpg", "*.jpeg"};
QString lastFolder;  // where the file chooser was last, for the run

ChatPhotoContent ContentOf(const ChatPartyPhotoInfo::PhotoInfo& photo) {
    return {photo.photoURL, photo.userName, photo.messageID, photo.midx};
}

// The viewer reports a picture by its key, who sent it, and its message.
void ReportPicture(const QString& photoURL, qint64 sender, const QString& messageID) {
    UIReportPopup::ReportData report;
    report.photoURL = photoURL;
    report.midx = sender;
    report.messageID = messageID;
    UIReportPopup::Open(report);
}

// The texture field stays unset here; the viewer's Init works from the URL and the message ID.
UIChatImagePopup::Ininfo ViewerInfo(const ChatPartyPhotoInfo::PhotoInfo& photo) {
    UIChatImagePopup::Ininfo info;
    info.userName = photo.userName;
    info.midx = photo.midx;
    info.timeStamp = photo.timeStamp;
    info.photoURL = photo.photoURL;
    info.messageID = photo.messageID;
    return info;
}

}  // namespace

// Returned by value, so a popup keeps the list as it was when it opened. A chat party whose photo
// info is not there yet counts as having no photos.
QList<ChatPartyPhotoInfo::PhotoInfo> PhotosOfOpenChat() {
    const CurrentChat* chat = PartyManager::GetCurrentChat();
    if (!chat) return {};
    if (chat->CurrentChatType() == CurrentChatType::PrivateChat)
        return PartyMaister::PrivateChat().PrivateChatPhotoInfo.photoInfos;
    const auto& photos = PartyMaister::ChatParty().ChatPartyPhotoInfo;
    return photos ? photos->photoInfos : QList<ChatPartyPhotoInfo::PhotoInfo>();
}

// The shorter side fills the cell and the longer one overflows: 400x200 in a cell of 100 gives
// 200x100. An empty picture takes the square, which also keeps a zero side out of the divisions.
QSizeF FillCell(QSizeF picture, double side) {
    if (picture.isEmpty()) return {side, side};
    if (picture.width() > picture.height()) return {side * picture.width() / picture.height(), side};
    if (picture.height() > picture.width()) return {side, side * picture.height() / picture.width()};
    return {side, side};
}

// Two steps that each finish later: load the picture, then write it to the album. A failed load or
// a null image reports false without trying to write; after that, an empty file name from the
// gallery means failure.
void SavePhoto(const QString& photoURL, QObject* receiver, std::function<void(bool saved)> done) {
    PictureLoading::LoadUrlTexture(
        photoURL, false, receiver, [receiver, done](bool ok, const QString&, const QImage& image) {
            if (!ok || image.isNull()) return done(false);
            platform::Gallery::Save(image, Album, "Image.png").file.Then(receiver, [done](const QString& file) {
                done(!file.isEmpty());
            });
        });
}

// The grid

void UIChatPhotoPopup::Open() { UIInstance::Instance()->ShowPopupUI<UIChatPhotoPopup>(ePopupType::ChatPhoto); }

void UIChatPhotoPopup::Init() {
    CurrentType = ePopupType::ChatPhoto;
    photoInfos = PhotosOfOpenChat();
    emptyImage = photoInfos.isEmpty();
    QList<ChatPhotoContent> cells;
    for (const auto& photo : std::as_const(photoInfos)) cells.append(ContentOf(photo));
    Photos->Reset(cells);
}

// The flag is cleared before the grid is returned, so its clicks take the landscape paths from the
// start.
UIChatPhotoPopup* UIChatPhotoPopup::Place(UIBase* screen) {
    auto* grid = Create<UIChatPhotoPopup>(screen, "UIChatPhotoPopup", screen->View());
    grid->isPortrait = false;
    grid->Init();
    return grid;
}

void UIChatPhotoPopup::OnClick_Image(int index) {
    if (index < 0 || index >= photoInfos.size()) return;
    if (!isPortrait) return OnClick_L_Image(index);
    UIInstance::Instance()->ShowPopupUI<UIChatImagePopup>(ePopupType::ChatImage, ViewerInfo(photoInfos[index]));
}

// In landscape the viewer opens over the friends window, off the popup stack, and only while that window is open.
void UIChatPhotoPopup::OnClick_L_Image(int index) {
    UIFriendSystem* friends = UIInstance::Instance()->GetPopup<UIFriendSystem>();
    if (!friends || !friends->View()) return;
    auto* viewer = Create<UIChatImagePopup>(friends, "L_UIChatImagePopup", friends->View());
    viewer->isPortrait = false;
    viewer->Init(ViewerInfo(photoInfos[index]));
}

void UIChatPhotoPopup::OnClick_Back() {
    if (isPortrait) return ExitPopup();
    Dispose();
}

// The viewer

void UIChatImagePopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatImage;
    const auto& info = dynamic_cast<const Ininfo&>(InData);
    photoInfos = PhotosOfOpenChat();
    int start = -1;
    // Stops at the first photo with that message ID; start stays -1 when none matches.
    for (int i = 0; i < photoInfos.size() && start < 0; ++i)
        if (photoInfos[i].messageID == info.messageID) start = i;
    // A picture that is not among the chat's photos is shown alone.
    if (start < 0) {
        photoInfos = {{info.photoURL, info.userName, info.messageID, info.midx, info.timeStamp}};
        start = 0;
    }
    QList<ChatPhotoContent> rows;
    for (const auto& photo : std::as_const(photoInfos)) rows.append(ContentOf(photo));
    Photos->Reset(rows);
    // The index the layout opens at; SetImageData then sets the matching current photo and name,
    // as it does after each swipe.
    startIndex = start;
    SetImageData(start);
}

// Moving to another photo also clears the saved and failed marks, which belong to the previous
// one. An index out of range leaves everything as it was.
void UIChatImagePopup::SetImageData(int index) {
    if (index < 0 || index >= photoInfos.size()) return;
    current = index;
    userNameText = photoInfos[index].userName;
    checkImage = false;
    failImage = false;
}

void UIChatImagePopup::OnClick_Exit() {
    if (isPortrait) return ExitPopup();
    Dispose();
}

// The saving flag ignores further taps until the callback clears it, so one viewer runs one save
// at a time.
void UIChatImagePopup::OnClick_Download() {
    if (saving) return;
    saving = true;
    checkImage = false;
    failImage = false;
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    // The receiver is the UIInstance, not the viewer, so closing the viewer does not keep the
    // waiting display from being taken down. The QPointer turns null if the viewer is destroyed
    // meanwhile, and its marks are then left alone.
    SavePhoto(photoInfos[current].photoURL, UIInstance::Instance(), [viewer = QPointer(this)](bool saved) {
        UIInstance::Instance()->CloseUIWaitingForReceiveData();
        if (!viewer) return;
        viewer->saving = false;
        viewer->checkImage = saved;
        viewer->failImage = !saved;
    });
}

void UIChatImagePopup::OnClick_Report() {
    const auto& photo = photoInfos[current];
    ReportPicture(photo.photoURL, photo.midx, photo.messageID);
}

// Picture options

void UIPicOptionPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::PicOption;
    ininfo = dynamic_cast<const InInfo&>(InData);
}

void UIPicOptionPopup::OnClick_Save() {
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    SavePhoto(ininfo.photoURL, UIInstance::Instance(), [](bool saved) {
        UIInstance& ui = *UIInstance::Instance();
        ui.CloseUIWaitingForReceiveData();
        // The options popup is looked up again rather than captured, since the user may have
        // closed it while the save ran. The notice is shown either way.
        if (auto* options = ui.GetPopup<UIPicOptionPopup>()) ui.ClosePopupUI(options);
        P_UINoticePopup::InInfo notice;
        notice.desc = saved ? "Save succeed!" : "Save fail!";
        ui.ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, notice);
    });
}

// A held picture is reported as its message.
void UIPicOptionPopup::OnClick_Report() {
    // Filled before ExitPopup, so the report does not depend on this popup's data once it has
    // closed.
    UIReportPopup::ReportData report;
    report.messageID = ininfo.msgID;
    ExitPopup();
    UIReportPopup::Open(report);
}

// The picker

void UIGalleryPickerPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::GalleryPicker;
    picked = dynamic_cast<const InInfo&>(InData).picked;
    QFileInfoList found;
    QDirIterator files(platform::Profile::Get().PathOf("Gallery"), PictureFiles, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) found.append(QFileInfo(files.next()));
    // Sorted by modification time with greater, so the latest file comes first across all
    // subfolders.
    std::ranges::sort(found, std::greater{}, &QFileInfo::lastModified);
    QStringList urls;
    for (const QFileInfo& file : std::as_const(found))
        urls.append(QUrl::fromLocalFile(file.absoluteFilePath()).toString());
    Files->Reset(urls);
}

void UIGalleryPickerPopup::OnClick_File(const QString& file) {
    // Copied to a local before the popup exits, so the call below does not rely on a member of a
    // closed popup. The popup is closed first, which leaves the callback free to open another
    // screen.
    const Picked then = picked;
    ExitPopup();
    if (then) then(QUrl(file).toLocalFile());
}

void UIGalleryPickerPopup::OnClick_Cancel() {
    if (!browsing) return ExitPopup();
    browsing = false;
}

void UIGalleryPickerPopup::OnClick_Browse() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Tries the last folder visited, then the system's pictures folder, then home. The isEmpty
    // check matters because QDir takes an empty path as the current directory, which would exist
    // and win on the first use.
    Show(QDir(lastFolder).exists() && !lastFolder.isEmpty() ? lastFolder
         : QDir(pictures).exists()                          ? pictures
                                                            : QDir::homePath());
    browsing = true;
}

void UIGalleryPickerPopup::OnClick_Entry(int index) {
    const QVariantMap entry = Entries->At<QVariantMap>(index);
    if (entry.isEmpty()) return;
    if (entry["isFolder"].toBool()) return Show(entry["path"].toString());
    // Rows hold plain paths while OnClick_File takes a URL, so the path is converted here and back
    // again there.
    OnClick_File(QUrl::fromLocalFile(entry["path"].toString()).toString());
}

void UIGalleryPickerPopup::OnClick_Up() {
    QDir above(folder);
    // cdUp fails at the root, and the chooser then stays where it is.
    if (above.cdUp()) Show(above.absolutePath());
}

void UIGalleryPickerPopup::Show(const QString& path) {
    const QDir here(path);
    QVariantList rows;
    const auto add = [&](const QFileInfoList& found, bool isFolder) {
        for (const QFileInfo& info : found)
            rows.append(
                QVariantMap{{"name", info.fileName()}, {"path", info.absoluteFilePath()}, {"isFolder", isFolder}});
    };
    // Folders are listed before pictures, each group by name without regard to case.
    add(here.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase), true);
    add(here.entryInfoList(PictureFiles, QDir::Files, QDir::Name | QDir::IgnoreCase), false);
    Entries->Reset(rows);
    // Every folder shown is remembered outside the popup, so a later picker starts browsing there.
    lastFolder = here.absolutePath();
    folder = lastFolder;
}

#include "moc_ChatPhotoPopups.cpp"
