/*
 * Runs a portal: its trigger and taps lead to a room or a popup, and its text becomes a turning
 * ring of letters. The lobby portal builds its ring in OnStart from a fixed text, while the others
 * have none until SetText finds their row. bFirst ties the parts together, as the ring turns only
 * while it is false.
 */
#include "world/portals/Portal.h"

#include <QTextBoundaryFinder>

#include "app/GameInstance.h"
#include "app/ResInstance.h"
#include "world/directory/PartyroomListPopup.h"
#include "world/directory/UIPartyRoomInfoPopup.h"
#include "world/movement/PlayerController.h"
#include "world/rooms/RoomTransitionManager.h"

namespace {

// As a reader counts them, so that an emoji is neither cut nor reversed.
QStringList Characters(const QString& text) {
    QStringList characters;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // Each pass takes the text between two boundaries. At the end toNextBoundary() gives -1, so an
    // empty text yields an empty list.
    for (qsizetype start = 0; graphemes.toNextBoundary() > 0; start = graphemes.position())
        characters.append(text.mid(start, graphemes.position() - start));
    return characters;
}

const LobbyPartyRoomList::PartyRoomInfo* RowAt(int index) {
    return GameInstance::Instance()->lobbyPartyRoomList->RowAt(index);
}

}  // namespace

void Portal::OnStart() {
    engine::After(this, delayTime, [this] { isDelayed = true; });
    connect(trigger, &engine::Trigger::entered, this, [this](const SceneObject* visitor) {
        // An entry in the first 3 seconds is dropped, not kept for later.
        if (isDelayed && PlayerController::IsOn(visitor)) EnterPortal();
    });
    if (Index != LobbyIndex) return;
    RoundText = "Portal to main Lobby";
    for (SceneObject* effect : std::as_const(PortalEffects)) effect->SetActive(true);
    BuildRing();
}

void Portal::OnFixedStep() {
    if (!bFirst) ParentObject->SetLocalYaw(ParentObject->LocalYaw() + rotateSpeed);
}

void Portal::EnterPortal() const {
    if (Index == DirectoryIndex)
        PartyroomListPopup::Open();
    else if (Index == LobbyIndex)
        Rooms().TryJoinRoom(eQuovaraStates::Lobby);
    else if (const auto* row = RowAt(Index))
        Rooms().TryJoinRoom(eQuovaraStates::Partyroom, row->starName);
}

void Portal::ShowInfo() const {
    if (Index == DirectoryIndex)
        PartyroomListPopup::Open();
    else
        UIPartyRoomInfoPopup::Open(Index);
}

void Portal::SetText() {
    const auto* row = RowAt(Index);
    if (!row) return;
    const bool hasStar = !row->starName.isEmpty();
    RoundText = hasStar ? Format("#{0} #{1}", row->starName, row->fandomName) : "There is no Party Room available";
    // A row without a star hides the whole portal, though its ring is still rebuilt with the
    // fallback text.
    SetActive(hasStar);

    const QString ellipsis = ".... ";
    if (const QStringList characters = Characters(RoundText); characters.size() > maxTextLength)
        RoundText = characters.first(maxTextLength - ellipsis.size()).join("") + ellipsis;

    // The exchange empties the list before BuildRing appends to it, so it never mixes old letters
    // with new ones.
    for (SceneObject* letter : std::exchange(PortalTextObject, {})) {
        letter->SetActive(false);
        engine::Destroy(letter);
    }
    // Stops the turning until a ring stands again. If BuildRing returns early for want of a letter
    // resource, it stays stopped.
    bFirst = true;
    BuildRing();
}

void Portal::BuildRing() {
    if (letterResource.isEmpty()) return Logger::Log("The portal's letter resource is missing.", LogLevel::ERROR);
    const engine::Resource resource = ResInstance::Instance()->GetObjectWithTemplate(letterResource);

    // Seen from outside, the angle grows to the left.
    QStringList characters = Characters(RoundText);
    // The last character comes first, at angle 0: "ABC" puts C at 0, B at 7 and A at 14 degrees.
    std::ranges::reverse(characters);
    // Up to 25 letters, at 7 degrees each, take 175 degrees and so fit in half the ring; 26 would
    // take 182.
    const bool fitsTwice = characters.size() <= maxTextLength / 2;
    for (int i = 0; i < characters.size(); ++i) {
        auto* letter = qobject_cast<SceneObject*>(resource.Instantiate(
            ParentObject,
            {{"objectName", Format("{0}_TEMP", i)}, {"character", characters[i]}, {"repeated", fitsTwice}}));
        // The step is 360 / 50 cut to 7, so even 50 letters end at 343 degrees and do not run into
        // the first.
        const auto angle = static_cast<float>(i * letterStep);
        letter->SetLocalPosition(engine::YawRotation(angle).rotatedVector({0, -0.025F, Radius}));
        letter->SetLocalYaw(angle + 180);
        PortalTextObject.append(letter);
    }
    // The text's last character, where the ring closes, stands on its head.
    if (SceneObject* last = PortalTextObject.value(0))
        last->SetLocalRotation(last->LocalRotation() * QQuaternion::fromAxisAndAngle(engine::Forward, 180));
    bFirst = false;
}

#include "moc_Portal.cpp"
