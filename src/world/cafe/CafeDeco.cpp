/*
 * Puts downloaded pictures on the cafe's walls and cups when the scene starts, from the addresses
 * that the game instance holds as JSON. Both kinds go through Decorate(), which changes a material
 * only after its picture has arrived intact.
 */
#include "world/cafe/CafeDeco.h"

#include "app/GameInstance.h"
#include "media/PictureLoading.h"

namespace {

void Decorate(engine::Scenery& scenery, const QString& node, int material, const QString& url, LogLevel failureLevel) {
    // An index outside 0 to MaterialCount() - 1 ends here, before anything is downloaded.
    if (material < 0 || material >= scenery.MaterialCount(node)) return;
    // The node name and address are captured as copies because the download can outlast this call;
    // the scenery is captured by reference.
    PictureLoading::Fetch(url).Then(&scenery, [=, &scenery](const Pictures::Downloaded& picture) {
        if (picture.texture.isNull()) return Logger::Log(Format("{0}: {1}", url, picture.error), failureLevel);
        scenery.SetPicture(node, picture.texture, material);
    });
}

}  // namespace

void LobbyImage::SetImageByURL(const QString& url) {
    if (meshrenderer) Decorate(*meshrenderer, key, materialNum, url, LogLevel::INFO);
}

void CafeDeco::OnStart() {
    for (LobbyImage* image : engine::FindAll<LobbyImage>()) {
        // Pictures are found by key, so a second image with the same key would displace the first.
        if (lobbyImageDictionary.contains(image->key))
            throw engine::Error("Two decorations have the key " + image->key);
        lobbyImageDictionary.insert(image->key, image);
    }
    const QJsonObject& addresses = GameInstance::Instance()->wallDecoJson;
    for (const QString& key : addresses.keys()) SetLobbyImage(key, addresses[key].toString());
}

void CafeDeco::SetLobbyImage(const QString& key, const QString& url) {
    // An address whose key has no image in the scene is skipped.
    if (LobbyImage* image = lobbyImageDictionary.value(key)) image->SetImageByURL(url);
}

void CafeCupsleeve::OnStart() {
    const QJsonObject& addresses = GameInstance::Instance()->cupDecoJson;
    // With no data at all, the cups keep their own sleeves; the default is for cups missing from
    // data that exists.
    if (addresses.isEmpty()) return;
    for (int cup = 0; cup < cupMaterial.size(); ++cup) {
        // The keys are the cups' positions in cupMaterial, written in decimal: "0" is the first.
        if (const QString key = QString::number(cup); addresses.contains(key))
            SetCupTexture(cup, addresses[key].toString());
        else
            scenery->SetPicture(cupMaterial[cup], defaultTexture);
    }
}

void CafeCupsleeve::SetCupTexture(int key, const QString& url) {
    Decorate(*scenery, cupMaterial.value(key), 0, url, LogLevel::ERROR);
}

#include "moc_CafeDeco.cpp"
