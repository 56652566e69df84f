#pragma once

#include <QString>

// The avatar record that the create and update requests are built from.
struct CharacterInfo {
    void Update(const QString& name, const QString& gender, int hair, int face, int eye, int costume);
    void UpdateAvatar(const QString& gender, int hair, int face, int eye, int costume);
    void UpdateCharacterName(const QString& name) { FLAG_USER_NAME = name; }

    void SendUserCreateCharacter() const;
    void SendUpdateUserCharacter() const;

    QString FLAG_USER_NAME;
    QString FLAG_USER_GENDER;
    int FLAG_USER_HAIR = 0;
    int FLAG_USER_FACE = 0;
    int FLAG_USER_EYE = 0;
    int FLAG_USER_COSTUME = 0;
};
