/*
 * Builds the address of a star's picture and uses it both to download the picture and to drop the
 * downloaded data.
 */
#include "media/RemoteImageManager.h"

#include "app/GameInstance.h"
#include "media/CDNInstance.h"
#include "media/ImageDownloadController.h"
#include "platform/ObjectStore.h"

// The address also identifies the picture in the download controller, so downloading and clearing
// must both take it from here. For star 7 it ends in the server type's name and "/7.png".
QString RemoteImageManager::GetStarImageUrl(int starIndex) {
    const QString StarImageRootURL = platform::ObjectStore::PublicBase() + "/StarImage";
    return Format("{0}/{1}/{2}.png", StarImageRootURL, CDNInstance::Instance()->ServerTypeName(), starIndex);
}

void RemoteImageManager::DownloadStarImage(int starIndex, ImageElement* element) {
    GameInstance::Instance()->imageDownloadController->DownloadImage(GetStarImageUrl(starIndex), element);
}

void RemoteImageManager::ClearStarImage(int starIndex) {
    GameInstance::Instance()->imageDownloadController->RemoveImageData(GetStarImageUrl(starIndex));
}
