// What the administration's scene objects show.

#include "chatroom/info/SmartInfoBoard.h"
#include "chatroom/invite/InviteFriendManager.h"
#include "driver/Driver.h"

namespace driver {
namespace {

// Reports the texts as the board holds them, not the data behind them, so a figure that was never
// filled in shows up as it stands there. Whether it is lit is read from the flag for the player
// being near. Without a board the call returns before it sets a result.
const Command infoBoard("info-board", ": the info board's star, figures and whether it is lit; null without one",
                        [](Call& call) {
                            const SmartInfoBoard* board = SmartInfoBoard::Current();
                            if (!board) return;
                            call.result = QJsonObject{{"star", board->starNameText.value()},
                                                      {"membership", board->membershipPointText.value()},
                                                      {"users", board->roomUserCountText.value()},
                                                      {"grade", board->partyRoomGradeText.value()},
                                                      {"total", board->totalScoreText.value()},
                                                      {"lit", board->IsNearPlayer.value()}};
                        });

// A plain yes or no; the fans themselves are not listed.
const Command suggested("suggested", ": whether this chat-party visit's fans to befriend have come",
                        [](Call& call) { call.result = chatroom::SuggestionsCame(); });

}  // namespace
}  // namespace driver
