/*
 * Answers picture requests from the cache where possible and by download otherwise. Both loaders
 * resolve the given text to an address and go through Fetch, which starts one ReadOrDownload
 * routine per call. The routine resolves the future that Fetch has already returned, and the
 * loaders turn that answer into a callback with a null image for a failure.
 */
#include "media/PictureLoading.h"

#include "app/GameInstance.h"
#include "media/ImageElement.h"
#include "media/PicCacheManager.h"
#include "media/PictureAddress.h"

namespace {

engine::Routine ReadOrDownload(QString address, bool refresh, engine::Future<Pictures::Downloaded> result) {
    PicCacheManager* cache = PicCacheManager::Instance();
    if (!refresh && cache->ExistCacheImage(address)) {
        // A cached file that yields no picture does not end the request: the null texture falls
        // through to the download below.
        auto reading = cache->ReadCacheImage(address);
        if (!reading.IsReady()) co_await reading;
        const Pictures::Downloaded cached{reading.Value()};
        if (!cached.texture.isNull()) co_return result.Resolve(cached);
    }
    const auto download = Pictures::Download(address, cache);
    const Pictures::Downloaded downloaded = co_await download;
    cache->AddCacheImage(address, downloaded.texture, refresh);
    result.Resolve(downloaded);
}

// The answer is a null image after a failure.
void Load(const QString& url, bool refresh, QObject* receiver, std::function<void(const QImage&)> done) {
    PictureLoading::Fetch(PictureAddress::Resolve(url), refresh)
        .Then(receiver, [done = std::move(done)](const Pictures::Downloaded& picture) { done(picture.texture); });
}

}  // namespace

engine::Future<Pictures::Downloaded> PictureLoading::Fetch(const QString& address, bool refresh) {
    const engine::Future<Pictures::Downloaded> result;
    // The cache manager owns the routine, not the requester, so a download still reaches the cache
    // when the screen that asked for it has closed.
    engine::StartRoutine(PicCacheManager::Instance(), ReadOrDownload(address, refresh, result));
    return result;
}

void PictureLoading::LoadImageUrl(const QString& url, ImageElement* element, bool refresh, QObject* receiver,
                                  ImageLoadCallback callback) {
    if (url.isEmpty() || !element) return;
    GameInstance* game = GameInstance::Instance();
    // The claim is made before either branch and travels with the request, so a late answer can
    // tell that the element has since been given another picture.
    const ImageElement::Claim claim = element->MakeClaim();
    if (url.contains("rank_img_default.png")) {
        if (!game->defaultTexture.isNull()) element->Show(game->defaultTexture);
        return;
    }
    // The game instance is the receiver here, because the element must get its picture even when
    // the caller passed no receiver or it has gone. The caller's own receiver guards only the
    // callback.
    Load(url, refresh, game,
         [url, claim, receiver = QPointer(receiver), callback = std::move(callback)](const QImage& texture) {
             if (claim.IsSuperseded()) return;
             // An element that has gone counts as a failure, so a receiver that is still alive is
             // told false even though the picture arrived.
             const bool success = !texture.isNull() && !claim.IsGone();
             if (success) claim.element->Show(texture);
             if (callback && receiver && engine::IsAlive(receiver)) callback(success, url);
         });
}

void PictureLoading::LoadUrlTexture(const QString& url, bool refresh, QObject* receiver,
                                    ImageLoadReturnCallback callback) {
    Load(url, refresh, receiver, [url, callback = std::move(callback)](const QImage& texture) {
        if (callback) callback(!texture.isNull(), url, texture);
    });
}
