#pragma once

#include "app/Singleton.h"
#include "world/signup/flow/SelectedCharacterData.h"

// What a newcomer has chosen so far. None of it is stored on the device: an interrupted sign-up starts over.
class SignUpManager : public Singleton<SignUpManager> {
public:
    void SendBirth();
    void SendStar(int index, const QString& name);
    void SetStarList(const QString& starname) { starName = starname; }

    QString birthday;  // yyyyMMdd
    QString starName;
    bool bStarSelected = false;
    int optionalNum = 0;
    SelectedCharacterData SelectedData;

private:
    void Initialized() override;

    qint64 newcomer = 0;  // the member whose choices these are
};
