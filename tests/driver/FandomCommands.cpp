// Commands for what the fandom event shows in the 3D world.

#include <QJsonArray>
#include <QJsonObject>

#include "app/GameInstance.h"
#include "driver/Driver.h"
#include "fandom/leaderboard/LobbyLeaderboard.h"
#include "fandom/points/VitaMeter.h"
#include "media/ImageDownloadController.h"
#include "media/ImageElement.h"
#include "media/RemoteImageManager.h"
#include "world/lobby/LobbyWorldCanvas.h"

namespace driver {
namespace {

// Reads the meter as it stands in this frame, without waiting; it fails where there is no meter or
// the meter has no view yet.
const Command vitaMeter("vita-meter", ": the party room's meter, its total and the gains floating up", [](Call& call) {
    VitaMeterController* meter = fandom::VitaMeter();
    if (!meter || !meter->VitaMeterView) throw engine::Error("There is no vita meter here.");
    const VitaMeterView& view = *meter->VitaMeterView;
    QJsonArray entries;
    for (int slot = 0; slot < view.pointLogs->Count(); ++slot) {
        const auto entry = view.pointLogs->At<VitaMeterPointLog>(slot);
        // Slots with a serial of zero are left out. The others read as type and text, so type 2
        // with the text +50 gives 2:+50, in slot order.
        if (entry.serial) entries.append(QString::number(entry.currentPointType) + ":" + entry.pointText);
    }
    call.result = QJsonObject{{"shown", view.isShown.value()},
                              {"total", view.totalVitaPointText.value()},
                              {"label", view.vitaPointForMillionText.value()},
                              {"entries", entries},
                              {"made", view.LogsMade()}};
});

// Answers with whether the board is active, its gender and the names in its two lists of rows. Any
// first argument other than toggle only reads.
const Command chartBoard("chart-board", "[toggle]: the lobby's chart board; toggle switches its gender",
                         [](Call& call) {
                             LobbyWorldCanvas* canvas = GameInstance::Instance()->lobbyWorldCanvas;
                             // The cast gives null for a null pointer as well as for an object of
                             // another class, so the one check below covers a missing canvas, a
                             // missing board and a wrong one.
                             auto* board = canvas ? qobject_cast<LobbyLeaderboard*>(canvas->lobbyLeaderboard) : nullptr;
                             if (!board) throw engine::Error("This is not the lobby.");
                             // value() gives an empty text when there is no argument, where Text()
                             // would throw. The toggle comes before the reading, so the reply is
                             // taken after the click has been handled.
                             if (call.arguments.value(0) == "toggle") board->OnClickToggleStarGender();
                             QJsonArray names;
                             // The top rows come first and the remaining ones after them, each in
                             // model order; rows that are not shown add no name.
                             for (RowModel* rows : {board->starRankTop, board->uIStarRankContents}) {
                                 for (int i = 0; i < rows->Count(); ++i)
                                     if (const auto row = rows->At<StarRankRow>(i); row.shown)
                                         names.append(row.starName);
                             }
                             call.result = QJsonObject{{"shown", board->IsActiveSelf()},
                                                       {"gender", board->starGender.value()},
                                                       {"stars", names}};
                         });

const Command starPicture("star-picture",
                          "INDEX: the colour in the middle of the star's picture, as the screens load it",
                          [](Call& call) -> engine::Routine {
                              ImageElement element;
                              // Empty means that the callback has not run yet; a null image inside
                              // means that it ran without a picture. The loop below needs the two
                              // kept apart.
                              std::optional<QImage> loaded;
                              // The callback writes to a local of this coroutine, so the coroutine
                              // must not end before it has run; the wait below sees to that.
                              GameInstance::Instance()->imageDownloadController->DownloadImage(
                                  RemoteImageManager::GetStarImageUrl(call.Text(0).toInt()), &element,
                                  ImageDownloadType::Caching, &element,
                                  [&](bool, const QString&, const QImage& picture) { loaded = picture; });
                              while (!loaded) co_await engine::NextFrame();
                              if (loaded->isNull()) throw engine::Error("The star's picture did not load.");
                              // The answer has the form #rrggbb. For a picture 200 wide and 100
                              // high it is the pixel at 100, 50.
                              call.result = loaded->pixelColor(loaded->width() / 2, loaded->height() / 2).name();
                          });

}  // namespace
}  // namespace driver
