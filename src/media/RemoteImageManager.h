#pragma once

#include <QString>

class ImageElement;

// The stars' pictures.
namespace RemoteImageManager {

QString GetStarImageUrl(int starIndex);
void DownloadStarImage(int starIndex, ImageElement* element);
void ClearStarImage(int starIndex);  // the next request downloads it again

}  // namespace RemoteImageManager
