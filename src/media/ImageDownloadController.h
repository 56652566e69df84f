#pragma once

#include <QDateTime>
#include <QHash>

#include "media/ImageElement.h"

enum class ImageDownloadType {
    ForcedReflush = 0,  // always downloads
    Caching = 1,        // takes any copy in memory
    CoolTime = 2,       // takes a copy that is younger than the cool time
};

// The key is the address as it was asked for; the texture is null after a failure.
using ImageDownloadCallback = std::function<void(bool success, const QString& key, const QImage& texture)>;

struct ImageCachingData {
    void SetTexture(const QImage& picture);
    bool Answers(ImageDownloadType type) const;

    QImage texture;
    QDateTime lastReflushTime;
    int reflushCoolTime = 5;  // minutes
};

// Keeps pictures in memory for the run, with one download an address however many elements wait for it.
// Reached as GameInstance::imageDownloadController. Wherever it takes an address it takes a storage key too.
class ImageDownloadController : public QObject {
public:
    void DownloadImage(const QString& url, ImageElement* element, ImageDownloadType type = ImageDownloadType::Caching,
                       QObject* receiver = nullptr, ImageDownloadCallback callback = {});

    void CancelImageDownload(ImageElement* element);
    void CancelImageDownload(const QString& url);
    void CancelAllImageDownload();

    void RemoveImageData(const QString& url);
    void RemoveAllImageData();

private:
    struct ImageDownloadData {
        void Report(const QImage& texture) const;

        QString URL;
        QString address;
        ImageElement::Claim claim;
        QPointer<QObject> receiver;
        ImageDownloadCallback callback;
    };

    void Start(const QString& address);
    void Complete(const QString& address, const QImage& texture);

    QHash<QString, std::shared_ptr<ImageCachingData>> ImageCachingDatas;
    QList<ImageDownloadData> downloadDatas;     // each waits for a running download
    QHash<QString, QObject*> imageDownloaders;  // the owner of each running download
};
