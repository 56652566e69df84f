// Commands for the lobby's screens.

#include <QJsonObject>

#include "app/GameInstance.h"
#include "driver/Driver.h"
#include "world/lobby/LobbyWorldCanvas.h"

namespace driver {
namespace {

// Looks up the players anew at each call and keys the reply by object name. The position comes in
// milliseconds and goes out in seconds, so 1500 reads as 1.5.
const Command videos("videos", ": each video screen by name: its frames shown, video, second, pause and sound",
                     [](Call& call) {
                         QJsonObject all;
                         for (const auto* player : engine::FindAll<engine::VideoPlayer>()) {
                             all[player->objectName()] = QJsonObject{
                                 {"frames", player->FramesShown()},
                                 {"id", player->url.isEmpty() ? player->clip : player->url.section('/', -1)},
                                 {"second", player->PositionMs() / 1000.0},
                                 {"paused", !player->IsPlaying()},
                                 {"sound", player->IsSoundOn()},
                                 {"seekable", player->CanSeek()}};
                         }
                         call.result = all;
                     });

const Command bigScreen("big-screen", "soon|URL: what an event would put on the lobby's big screen", [](Call& call) {
    LobbyWorldCanvas* canvas = GameInstance::Instance()->lobbyWorldCanvas;
    if (!canvas || !canvas->soonImage) throw engine::Error("This is not the lobby.");
    canvas->DisableImages();
    // Whatever is not "soon" goes to the player as an address, and the command ends here, so the
    // lines that turn on the soon image are not reached.
    if (call.Text(0) != "soon") return canvas->SetVideoPlayer(call.Text(0));
    canvas->soonImage->SetActive(true);
    canvas->SetSoonText();
});

}  // namespace
}  // namespace driver
