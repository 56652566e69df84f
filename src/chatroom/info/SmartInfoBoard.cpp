/*
 * Keeps the figures of the room's info board as display texts and opens the full board from them.
 * Trigger events track whether the player is near, and the board that started last is the one
 * Current returns.
 */
#include "chatroom/info/SmartInfoBoard.h"

#include "chatroom/info/UISmartInfoBoard.h"
#include "ui/UIInstance.h"
#include "world/movement/PlayerController.h"

namespace {
QPointer<SmartInfoBoard> current;
}

SmartInfoBoard* SmartInfoBoard::Current() { return engine::IsAlive(current) ? current.data() : nullptr; }

void SmartInfoBoard::OnStart() {
    current = this;
    // Without a trigger the board still works, but IsNearPlayer is not updated here.
    if (!trigger) return;
    connect(trigger, &engine::Trigger::entered, this, [this](const SceneObject* visitor) {
        if (PlayerController::IsOn(visitor)) IsNearPlayer = true;
    });
    connect(trigger, &engine::Trigger::exited, this, [this](const SceneObject* visitor) {
        if (PlayerController::IsOn(visitor)) IsNearPlayer = false;
    });
}

void SmartInfoBoard::SetSmartBoardInfo(int in_membershipPoint, int in_roomUserCount, const QString& in_partyRoomGrade,
                                       int in_score) {
    starNameText = chatroom::StarOfInfoBoard();
    membershipPointText = chatroom::Figure(in_membershipPoint);
    roomUserCountText = chatroom::Figure(in_roomUserCount);
    partyRoomGradeText = in_partyRoomGrade;
    totalScoreText = chatroom::Figure(in_score);
}

void SmartInfoBoard::SetRoomUserCount(int count) { roomUserCountText = chatroom::Figure(count); }

void SmartInfoBoard::OnClick_SeeMore() {
    // Does nothing while the star or membership text is empty, as before SetSmartBoardInfo has
    // filled them.
    if (starNameText.value().isEmpty() || membershipPointText.value().isEmpty()) return;
    // The numbers are read back from the shown texts. English rules accept grouping commas, so
    // "1,234" gives 1234, and unreadable text gives 0.
    const auto number = [](const QString& text) { return QLocale(QLocale::English).toInt(text); };
    UISmartInfoBoard::Ininfo info;
    info.roomGrade = partyRoomGradeText;
    info.membershipCount = number(membershipPointText);
    info.roomUserCount = number(roomUserCountText);
    // A total shown as "-" reads as nothing, which counts as 0.
    info.totalScore = number(totalScoreText);
    UIInstance::Instance()->ShowPopupUI<UISmartInfoBoard>(ePopupType::SmartInfoBoard, info);
}

#include "moc_SmartInfoBoard.cpp"
