// Commands for what a streaming party puts around the big screen, which is drawn into the world and so not on screen.

#include <QJsonArray>
#include <QJsonObject>

#include "driver/Driver.h"
#include "party/PartyroomManager.h"
#include "party/streaming/StreamingScreenChat.h"
#include "party/streaming/StreamingViews.h"
#include "ui/web/UIWebview.h"

namespace driver {
namespace {

// Reads what the streaming party's views hold at this moment, straight from their objects in the
// scene and without waiting. Only looks up an object by its type and throws if there is none, so
// live-chat and boards fail outside a party room instead of answering empty values. The browse
// command stands apart: it opens the in-app browser on an address and needs no party room.
template <class T>
T& Only() {
    T* found = engine::Find<T>();
    if (!found) throw engine::Error("This is not a party room.");
    return *found;
}

const Command liveChat("live-chat", ": the lines of the live chat, newest first, as markup with the badge",
                       [](Call& call) {
                           QJsonArray lines;
                           const RowModel& rows = *Only<StreamingScreenChat>().ListView;
                           // The rows are answered in the model's own order, row 0 first.
                           for (int row = 0; row < rows.Count(); ++row) {
                               const auto line = rows.At<StreamingScreenChatContent>(row);
                               lines.append(QJsonObject{{"markup", line.markup}, {"badge", line.badge}});
                           }
                           call.result = lines;
                       });

const Command boards("boards", ": the streaming timer, point board, next title, hologram and sparks", [](Call& call) {
    const auto& timer = Only<StreamingTimerView>();
    const auto& board = Only<StreamingPointBoardView>();
    // The timer, point board, next title, hologram and effects must all exist: if one is missing,
    // the command fails as a whole. The achievement's text is answered as empty while it is not
    // shown, even if the board still holds one.
    call.result = QJsonObject{
        {"timer", timer.timerText.value()},
        {"timerActive", timer.isActiveLook.value()},
        {"countdown", board.timerText.value()},
        {"users", board.userCountText.value()},
        {"points", board.estimatedPointText.value()},
        {"boardActive", board.isActiveLook.value()},
        {"achievement", board.achievementShown ? board.achievementText.value() : QString()},
        {"next", Only<StreamingNextTitleView>().nextTitleText.value()},
        {"hologram", Only<StreamingStageHoloView>().trigger.value()},
        {"sparks", Only<StreamingEffects>().isPlaying.value()},
    };
});

// No screen of this piece links to a page; the chat's link cards do.
const Command browse("browse", "URL: open the in-app browser on it", [](Call& call) { UIWebview::Show(call.Text(0)); });

}  // namespace
}  // namespace driver
