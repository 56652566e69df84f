#pragma once

#include "app/GameTypes.h"
#include "ui/UIBase.h"

// An avatar's looks, and why the editor is opened with them.
struct SelectedCharacterData : UIData {
    QString in_gender;
    int HairID = 0;
    int FaceID = 0;
    int EyeID = 0;
    int BodyID = 0;
    ::eCharacterType eCharacterType = ::eCharacterType::CreateCharacter;
};
