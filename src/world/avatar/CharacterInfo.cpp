/*
 * Keeps the avatar's name and looks as plain values and turns them into the create and update
 * requests. The Update methods only change the record; nothing reaches the server until a Send
 * method is called, which sends what the record holds at that moment.
 */
#include "world/avatar/CharacterInfo.h"

#include "app/GameInstance.h"
#include "app/signin/AuthInstance.h"
#include "net/ServerInstance.h"

namespace {

protocol::Object WithLooks(protocol::Object packet, const CharacterInfo& info) {
    return packet.PutText(Flag::FLAG_USER_GENDER, info.FLAG_USER_GENDER)
        .PutInt(Flag::FLAG_USER_HAIR, info.FLAG_USER_HAIR)
        .PutInt(Flag::FLAG_USER_FACE, info.FLAG_USER_FACE)
        .PutInt(Flag::FLAG_USER_COSTUME, info.FLAG_USER_COSTUME)
        .PutInt(Flag::FLAG_USER_EYE, info.FLAG_USER_EYE);
}

}  // namespace

// The eye comes before the costume here, while figures take the body before the eye. All are ints,
// so the compiler does not notice a swap.
void CharacterInfo::Update(const QString& name, const QString& gender, int hair, int face, int eye, int costume) {
    UpdateCharacterName(name);
    UpdateAvatar(gender, hair, face, eye, costume);
}

void CharacterInfo::UpdateAvatar(const QString& gender, int hair, int face, int eye, int costume) {
    FLAG_USER_GENDER = gender;
    FLAG_USER_HAIR = hair;
    FLAG_USER_FACE = face;
    FLAG_USER_EYE = eye;
    FLAG_USER_COSTUME = costume;
}

// Only this request carries the app's UUID and the name.
void CharacterInfo::SendUserCreateCharacter() const {
    protocol::Object packet;
    packet.PutText(Flag::FLAG_APP_UUID, AuthInstance::GetAppUUID())
        .PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX)
        .PutText(Flag::FLAG_USER_NAME, FLAG_USER_NAME);
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CREATE_CHARACTER, WithLooks(packet, *this));
}

// The name is left out, so a changed name does not travel with this request.
void CharacterInfo::SendUpdateUserCharacter() const {
    protocol::Object packet;
    packet.PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX);
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_UPDATE_CHARACTER, WithLooks(packet, *this));
}
