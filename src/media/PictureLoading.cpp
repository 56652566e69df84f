#include "media/PictureLoading.h"

#include "app/GameInstance.h"
#include "media/ImageElement.h"
#include "media/PicCacheManager.h"
#include "media/PictureAddress.h"
#include "media/Pictures.h"

namespace {

engine::Routine ReadOrDownload(QString address, bool refresh, engine::Future<QImage> result) {
    PicCacheManager* cache = PicCacheManager::Instance();
    if (!refresh && cache->ExistCacheImage(address)) {
        auto reading = cache->ReadCacheImage(address);
        if (!reading.IsReady()) co_await reading;
        if (!reading.Value().isNull()) co_return result.Resolve(reading.Value());
    }
    const auto download = Pictures::Download(address, cache);
    const Pictures::Downloaded downloaded = co_await download;
    cache->AddCacheImage(address, downloaded.texture, refresh);
    result.Resolve(downloaded.texture);
}

engine::Future<QImage> Load(const QString& url, bool refresh) {
    const engine::Future<QImage> result;
    engine::StartRoutine(PicCacheManager::Instance(), ReadOrDownload(PictureAddress::Resolve(url), refresh, result));
    return result;
}

}  // namespace

void PictureLoading::LoadImageUrl(const QString& url, ImageElement* element, bool refresh, QObject* receiver,
                                  ImageLoadCallback callback) {
    if (url.isEmpty() || !element) return;
    GameInstance* game = GameInstance::Instance();
    const ImageElement::Claim claim = element->MakeClaim();
    if (url.contains("rank_img_default.png")) {
        if (!game->defaultTexture.isNull()) element->Show(game->defaultTexture);
        return;
    }
    Load(url, refresh)
        .Then(game, [url, claim, receiver = QPointer(receiver), callback = std::move(callback)](const QImage& texture) {
            if (claim.IsSuperseded()) return;
            const bool success = !texture.isNull() && !claim.IsGone();
            if (success) claim.element->Show(texture);
            if (callback && receiver && engine::IsAlive(receiver)) callback(success, url);
        });
}

void PictureLoading::LoadUrlTexture(const QString& url, bool refresh, QObject* receiver,
                                    ImageLoadReturnCallback callback) {
    Load(url, refresh).Then(receiver, [url, callback = std::move(callback)](const QImage& texture) {
        if (callback) callback(!texture.isNull(), url, texture);
    });
}
