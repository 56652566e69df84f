/*
 * Turns the stored event phase into what the active scene shows. DoSettingEventObjectsState stores
 * the phase, and DoEventReaction reads it back and picks one of the DoEvent functions. Those
 * branch by scene: the lobby changes its canvas, while the party room and the chat party switch
 * their point boards. The two popups of the event's end are opened from there too, each held back
 * by its own flag in GameInstance.
 */
#include "fandom/events/EventPhases.h"

#include <QUrl>

#include "app/Defines.h"
#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "engine/Scenes.h"
#include "fandom/events/PointBoards.h"
#include "fandom/events/UIEventPopups.h"
#include "fandom/leaderboard/LeaderBoardRankManager.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"
#include "world/lobby/LobbyWorldCanvas.h"

namespace fandom {
namespace {

GameInstance& Game() { return *GameInstance::Instance(); }

LobbyWorldCanvas* Canvas() { return Game().lobbyWorldCanvas.data(); }

void Show(engine::SceneObject* element) {
    if (element) element->SetActive(true);
}

void DoEvent_Going_Lobby() {
    LobbyWorldCanvas* canvas = Canvas();
    // Without a canvas the ranks are not requested either.
    if (!canvas) return;
    canvas->DisableImages();
    Show(canvas->lobbyLeaderboard);
    Game().leaderBoardRankManager->RequestLeaderBoardRankEvent();
}

void DoEvent_Couting_Lobby() {
    if (LobbyWorldCanvas* canvas = Canvas()) {
        canvas->DisableImages();
        Show(canvas->soonImage);
        canvas->SetSoonText();
    }
    // Outside the canvas check, so the popup is asked for even when the lobby has no canvas.
    DoShowEventCountingPopUp();
}

// Throws when the lobby room has no such variable, which gives the no-event look instead.
void DoEvent_PlayVideo_Lobby() {
    const platform::RoomPtr room = ServerInstance::Instance()->LastJoinedRoom();
    const QString* video = room ? room->variables.Get("MainScreenVideo").If<QString>() : nullptr;
    // Having no joined room ends here as well. This and the next throw come before the canvas is
    // touched, and DoEventReaction catches them; a direct caller of DoEvent_PlayVideo has to catch
    // them itself.
    if (!video) throw engine::Error("the lobby has no MainScreenVideo");
    // An empty address is not an error: the canvas is left as it is and the results popup is not
    // asked for.
    if (video->isEmpty()) return;
    // Only a web address: a file of the device is nothing the server may play.
    const QString scheme = QUrl(*video).scheme();
    if (scheme != "http" && scheme != "https") throw engine::Error("MainScreenVideo is no web address");
    if (LobbyWorldCanvas* canvas = Canvas()) {
        canvas->DisableImages();
        canvas->SetVideoPlayer(*video);
    }
    DoShowEventCountPopUp();
}

void DoEvent_None_Lobby() {
    if (LobbyWorldCanvas* canvas = Canvas()) {
        canvas->DisableImages();
        Show(canvas->normalImage);
    }
}

}  // namespace

bool DoIsLobby() { return engine::Scenes::Get().ActiveName() == SceneDefine::Lobby; }
bool DoIsPartyRoom() { return engine::Scenes::Get().ActiveName() == SceneDefine::Partyroom; }
bool DoIsChatParty() { return engine::Scenes::Get().ActiveName() == SceneDefine::ChatParty; }

void DoSettingEventObjectsState(eEventStatus type) {
    Game().lobbyLeaderboardType = type;
    // Has to come before DoEventReaction, which takes the phase from the manager and not from an
    // argument.
    QuovaraEventManager::Instance()->SetEventStatus(type);
    DoEventReaction();
}

void DoEventReaction() {
    try {
        switch (QuovaraEventManager::Instance()->EventStatus()) {
        case eEventStatus::InProgress: return DoEvent_Going();
        case eEventStatus::ProcessingPoints: return DoEvent_Couting();
        case eEventStatus::ShowingResults: return DoEvent_PlayVideo();
        // Any status not listed above counts as no event.
        default: return DoEvent_None();
        }
    } catch (const std::exception& error) {
        Logger::Log(QString("The event's phase could not be shown: ") + error.what(), LogLevel::WARN);
        // Only the look falls back. The stored phase stays, so the next DoEventReaction tries it
        // again. This call is outside the try block, so an exception from it reaches the caller.
        DoEvent_None();
    }
}

void DoEvent_Going() {
    if (DoIsLobby()) return DoEvent_Going_Lobby();
    if (DoIsPartyRoom()) return SwitchPointBoard(PointBoardPlace::PartyRoom, true);
    // In a scene that is none of the three nothing happens, and the same holds for the other
    // phases.
    if (DoIsChatParty()) SwitchPointBoard(PointBoardPlace::ChatParty, true);
}

void DoEvent_Couting() {
    if (DoIsLobby()) return DoEvent_Couting_Lobby();
    if (DoIsPartyRoom()) {
        // The event panel goes off already while the votes are counted, since points are shown
        // only in the going phase.
        SwitchPointBoard(PointBoardPlace::PartyRoom, false);
        return DoShowEventCountingPopUp();
    }
    if (DoIsChatParty()) SwitchPointBoard(PointBoardPlace::ChatParty, false);
}

void DoEvent_PlayVideo() {
    if (DoIsLobby()) return DoEvent_PlayVideo_Lobby();
    if (DoIsPartyRoom()) {
        SwitchPointBoard(PointBoardPlace::PartyRoom, false);
        return DoShowEventCountPopUp();
    }
    if (DoIsChatParty()) SwitchPointBoard(PointBoardPlace::ChatParty, false);
}

void DoEvent_None() {
    if (DoIsLobby()) return DoEvent_None_Lobby();
    if (DoIsPartyRoom()) return SwitchPointBoard(PointBoardPlace::PartyRoom, false);
    if (DoIsChatParty()) SwitchPointBoard(PointBoardPlace::ChatParty, false);
}

void DoShowEventCountingPopUp() {
    // exchange sets the flag before the open check below, so a call that finds the popup already
    // open still uses up the one try.
    if (std::exchange(Game().IsEventRevealedSoonOpen, true)) return;
    UIInstance& ui = *UIInstance::Instance();
    // Both layouts are checked, because the popup may have been opened while the screen was turned
    // the other way.
    if (ui.IsOpen(ePopupType::RevealedSoon) || ui.IsOpen(ePopupType::P_UIRevealedSoon)) return;
    if (ui.GetScreenType() == eScreenType::Portrait)
        ui.ShowPopupUI<P_UIRevealedSoonPopup>(ePopupType::P_UIRevealedSoon);
    else
        ui.ShowPopupUI<UIRevealedSoonPopup>(ePopupType::RevealedSoon);
}

void DoShowEventCountPopUp() {
    // A flag of its own, so the counting popup shown earlier does not keep the results popup from
    // opening.
    if (std::exchange(Game().IsEventResultPopupOpen, true)) return;
    UIInstance& ui = *UIInstance::Instance();
    if (ui.IsOpen(ePopupType::ResultAreIn) || ui.IsOpen(ePopupType::P_UIResultAreIn)) return;
    if (ui.GetScreenType() == eScreenType::Portrait)
        ui.ShowPopupUI<P_UIResultAreInPopup>(ePopupType::P_UIResultAreIn);
    else
        ui.ShowPopupUI<UIResultAreInPopup>(ePopupType::ResultAreIn);
}

}  // namespace fandom
