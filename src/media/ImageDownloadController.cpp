/*
 * Fills image elements from memory where the download type allows it, and otherwise queues the
 * request behind a single download for its address. DownloadImage takes a claim on the element,
 * Start runs the download, and Complete hands the result to the requests queued for that address.
 * The claim decides whether an element may still be filled. Cancelling by address also goes
 * through Complete, with a null picture.
 */
#include "media/ImageDownloadController.h"

#include "app/Logger.h"
#include "engine/Clock.h"
#include "media/PictureAddress.h"
#include "media/Pictures.h"

void ImageCachingData::SetTexture(const QImage& picture) {
    texture = picture;
    lastReflushTime = engine::Clock::Get().UtcNow();
}

bool ImageCachingData::Answers(ImageDownloadType type) const {
    // An entry exists from the start of its first download, so a null texture means that nothing
    // has arrived yet.
    if (texture.isNull() || type == ImageDownloadType::ForcedReflush) return false;
    // With a cool time of 5 minutes, a copy aged 4:59 is taken for CoolTime, and one aged exactly
    // 5:00 is not.
    return type == ImageDownloadType::Caching ||
           engine::Clock::Get().UtcNow() - lastReflushTime < std::chrono::minutes(reflushCoolTime);
}

void ImageDownloadController::ImageDownloadData::Report(const QImage& texture) const {
    // The callback needs a living receiver. A request made without one is never called back.
    if (callback && receiver && engine::IsAlive(receiver))
        engine::Guard([&] { callback(!texture.isNull(), URL, texture); });
}

void ImageDownloadController::DownloadImage(const QString& url, ImageElement* element, ImageDownloadType type,
                                            QObject* receiver, ImageDownloadCallback callback) {
    if (url.isEmpty()) return Logger::Log("Download URL is Null !", LogLevel::ERROR);
    if (!element) return Logger::Log("There is no element to show " + url, LogLevel::ERROR);
    CancelImageDownload(element);
    const ImageDownloadData request{url, PictureAddress::Resolve(url), element->MakeClaim(), receiver,
                                    std::move(callback)};

    if (const auto cached = ImageCachingDatas.value(request.address); cached && cached->Answers(type)) {
        request.Report(cached->texture);
        // The callback has just run and may have destroyed the element or given it another
        // picture, hence the check of the claim.
        if (!request.claim.IsGone() && !request.claim.IsSuperseded()) element->Show(cached->texture);
        return;
    }
    // An element waits for one picture at a time. The download that its old request waited for
    // runs on and still fills the cache.
    downloadDatas.removeIf([element](const ImageDownloadData& queued) { return queued.claim.element == element; });
    downloadDatas.append(request);
    // The request is queued before this, because Complete serves only what it finds in the queue.
    if (!imageDownloaders.contains(request.address)) Start(request.address);
}

void ImageDownloadController::Start(const QString& address) {
    auto& entry = ImageCachingDatas[address];
    // An entry that is already there is reused, so its old picture can answer Caching requests
    // while a new one loads.
    if (!entry) entry = std::make_shared<ImageCachingData>();
    auto* downloader = imageDownloaders[address] = new QObject(this);
    // The continuation hangs on the downloader object, which Complete destroys. The entry is held
    // by shared pointer, so it stays valid even if RemoveImageData takes it out of the cache
    // meanwhile.
    Pictures::Download(address, downloader)
        .Then(downloader, [this, address, entry](const Pictures::Downloaded& result) {
            // A failure leaves the entry's earlier picture and its time as they were.
            if (result.texture.isNull())
                Logger::Log(result.error);
            else
                entry->SetTexture(result.texture);
            Complete(address, result.texture);
        });
}

void ImageDownloadController::Complete(const QString& address, const QImage& texture) {
    // The owner leaves the hash before the callbacks run, so one that asks for this address again
    // can start a new download.
    engine::Destroy(imageDownloaders.take(address));

    // Taken off the queue first, because a callback may ask for another picture.
    QList<ImageDownloadData> waiting;
    const auto isWaiting = [&](const ImageDownloadData& request) { return request.address == address; };
    std::ranges::copy_if(downloadDatas, std::back_inserter(waiting), isWaiting);
    downloadDatas.removeIf(isWaiting);

    for (const ImageDownloadData& request : waiting) {
        // A superseded request is reported as a failure even when the picture arrived. If its
        // element is merely gone, the receiver still gets the picture.
        const QImage result = request.claim.IsSuperseded() ? QImage() : texture;
        if (!result.isNull() && !request.claim.IsGone()) request.claim.element->Show(result);
        request.Report(result);
    }
}

void ImageDownloadController::CancelImageDownload(ImageElement* element) {
    for (const ImageDownloadData& request : std::as_const(downloadDatas)) {
        if (request.claim.element != element || request.claim.IsGone() || request.claim.IsSuperseded()) continue;
        // Making a claim and dropping it is the cancelling: if the queued claim has number 4, the
        // element now counts 5 and the two no longer match.
        element->MakeClaim();
        Logger::Log("Cancel Download:: " + element->objectName());
    }
}

void ImageDownloadController::CancelImageDownload(const QString& url) {
    Logger::Log("Cancel Download:: " + url);
    if (const QString address = PictureAddress::Resolve(url); imageDownloaders.contains(address)) Complete(address, {});
}

void ImageDownloadController::CancelAllImageDownload() {
    Logger::Log("Cancel All Download");
    // keys() returns a copy, so Complete may change the hash during the loop. A callback may also
    // have ended a later download, hence the second look.
    for (const QString& address : imageDownloaders.keys())
        if (imageDownloaders.contains(address)) Complete(address, {});
}

void ImageDownloadController::RemoveImageData(const QString& url) {
    Logger::Log("Remove Caching Data :: " + url);
    ImageCachingDatas.remove(PictureAddress::Resolve(url));
}

void ImageDownloadController::RemoveAllImageData() {
    Logger::Log("Remove All Caching Data");
    ImageCachingDatas.clear();
}
