#pragma once

#include <QString>
#include <memory>

enum class StreamingState { Default = 0, None = 1, OnlyReminder = 2, PartyOn = 3 };

// The figures of a room's streaming party, as its variables give them.
struct StreamingPartyController {
    void SetUserCount(int count) { userCount = count; }
    void SetStreamingTimer(qint64 totalSeconds) { streamedSeconds = totalSeconds; }
    void SetBoardTimer(qint64 totalSeconds) { secondsToNextCheck = totalSeconds; }

    int userCount = 0;
    qint64 streamedSeconds = 0;
    qint64 secondsToNextCheck = 0;
};

// The state of the party room that the user is in.
class PartyroomManager {
public:
    void OpenPartyroomControl();
    void ClosePartyroomControl();

    // For the next time the controls open
    void SetInitializeInfo_StreamingState(StreamingState state) { InitialStreamingState = state; }
    void SetInitialilzeInfo_IsInsideStreamingZone(bool state) { IsInsideStreamingZone = state; }

    void SetVitaMeterText(qint64 point) { fandomVita = point; }

    std::unique_ptr<StreamingPartyController> Party;  // while the controls are open
    StreamingState InitialStreamingState = StreamingState::Default;
    bool IsInsideStreamingZone = false;
    bool IsJoiningStreaming = false;
    qint64 fandomVita = 0;
};
