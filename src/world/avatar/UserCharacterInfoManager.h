/*
 * Passes edits and requests on to a single CharacterInfo, so that several steps can fill it in
 * before one of them sends it.
 */
#pragma once

#include "world/avatar/CharacterInfo.h"

// Holds the avatar record that sign-up and the avatar editor fill in and send.
class UserCharacterInfoManager {
public:
    void UpdateUserCharacterInfo(const QString& name, const QString& gender, int hair, int face, int eye, int costume) {
        characterInfo.Update(name, gender, hair, face, eye, costume);
    }
    // Keeps the name that an earlier step has stored.
    void UpdateUserAvartar(const QString& gender, int hair, int face, int eye, int costume) {
        characterInfo.UpdateAvatar(gender, hair, face, eye, costume);
    }
    void UpdateNickName(const QString& name) { characterInfo.UpdateCharacterName(name); }
    // The reference points into the record, so it shows later changes of the name too.
    const QString& GetNickName() const { return characterInfo.FLAG_USER_NAME; }
    void SendUserCreateCharacter() const { characterInfo.SendUserCreateCharacter(); }
    void SendUpdateUserCharacter() const { characterInfo.SendUpdateUserCharacter(); }

    CharacterInfo characterInfo;
};
