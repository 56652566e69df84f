// What the administration's scene objects show.

#include "chatroom/info/SmartInfoBoard.h"
#include "driver/Driver.h"

namespace driver {
namespace {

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

}  // namespace
}  // namespace driver
