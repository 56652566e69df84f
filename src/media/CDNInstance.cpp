/*
 * Encodes pictures as PNG in the background, puts them into the object store and reports the key.
 * The public upload methods build a key and choose a size, then meet in UploadImage, which starts
 * the Upload routine and connects it to the delegate through a future. Star and profile keys
 * contain the folder of the server type, so InitServerFolder has to come before them.
 */
#include "media/CDNInstance.h"

#include "fandom/stars/StarDatasManager.h"
#include "media/PictureAddress.h"
#include "media/Pictures.h"
#include "net/ServerType.h"
#include "platform/ObjectStore.h"

namespace {

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle.
engine::Routine Upload(QString key, engine::Future<QByteArray> encoding, engine::Future<bool> accepted) {
    const QByteArray png = co_await encoding;
    // Nothing was encoded, so no request is sent. The future is still resolved, or the delegate
    // would wait forever.
    if (png.isEmpty()) co_return accepted.Resolve(false);
    const auto request = platform::ObjectStore::Put(key, png, "image/png");
    accepted.Resolve(co_await request);
}

}  // namespace

QString CDNInstance::ServerTypeName() const { return NameOf(serverType); }

QString CDNInstance::serverFolder() const {
    switch (serverType) {
    case eServerType::Dev: return StarImageFolderDefine::Dev;
    case eServerType::Live: return StarImageFolderDefine::Live;
    case eServerType::Alpha: return StarImageFolderDefine::Alpha;
    // None ends up here as well, which is the type until InitServerFolder has been called.
    default: return StarImageFolderDefine::Local;
    }
}

void CDNInstance::UploadStarImage(int starIndex, const QImage& texture, QObject* receiver, UploadDelegate done) {
    UploadImage(Format("StarImage/{0}/{1}.png", serverFolder(), starIndex), texture, Size::Resized, receiver,
                std::move(done));
}

void CDNInstance::UploadUserProfileImage(qint64 midx, const QImage& texture, QObject* receiver, UploadDelegate done) {
    UploadImage(UserProfileImageKey(midx), texture, Size::Resized, receiver, std::move(done));
}

void CDNInstance::UploadChatImage(const QString& id, const QImage& texture, QObject* receiver, UploadDelegate done) {
    UploadImage(Format("ChatImage/{0}", id), texture, Size::Original, receiver, std::move(done));
}

void CDNInstance::UploadChatNoticeImage(const QString& id, const QImage& texture, QObject* receiver,
                                        UploadDelegate done) {
    UploadImage(Format("ChatNoticeImage/{0}", id), texture, Size::Original, receiver, std::move(done));
}

void CDNInstance::UploadImage(const QString& key, const QImage& texture, Size size, QObject* receiver,
                              UploadDelegate done) {
    if (!done) return;
    // These refusals reach the delegate before this method returns, unlike the result of a started
    // upload.
    if (texture.isNull() || !PictureAddress::IsStorageKey(key)) return done(false, {});

    const auto encoding = engine::InBackground([texture, size] {
        return Pictures::EncodePng(size == Size::Resized ? Pictures::ResizeTexture(texture, resizeWidth, resizeHeight)
                                                         : texture);
    });
    const engine::Future<bool> accepted;
    // The routine is started on this object, not on the receiver. That is what lets an upload go
    // on after its receiver has gone.
    engine::StartRoutine(this, Upload(key, encoding, accepted));
    accepted.Then(receiver,
                  [key, done = std::move(done)](bool isStored) { done(isStored, isStored ? key : QString()); });
}
