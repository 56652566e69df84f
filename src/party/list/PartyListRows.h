#pragma once

#include <QObject>

#include "party/list/PartyListData.h"

// One live party as its row shows it.
struct PartyActivationContent {
    Q_GADGET
    Q_PROPERTY(int partyType MEMBER partyType)
    Q_PROPERTY(QString chatID MEMBER chatID)
    Q_PROPERTY(QString starName MEMBER starName)
    Q_PROPERTY(QString starText MEMBER starText)
    Q_PROPERTY(QString titleText MEMBER titleText)
    Q_PROPERTY(QString userNameText MEMBER userNameText)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(bool isFull MEMBER isFull)
    Q_PROPERTY(int role MEMBER role)

public:
    void SetItemData(const PartyInfo& info);

    int partyType = 0;  // 0 chat, 1 streaming
    QString chatID, starName, starText, titleText, userNameText, countText;
    bool isFull = false;
    int role = -1;  // 0 ambassador, 1 co-creator, 2 moderator, else none
    PartyInfo _info;
};

// One reminder as its row and its detail show it. The row keeps its own copy of the relation and the count.
struct PartyReminderContent {
    Q_GADGET
    Q_PROPERTY(QString uID MEMBER uID)
    Q_PROPERTY(int partyType MEMBER partyType)
    Q_PROPERTY(QString timeText MEMBER timeText)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(QString starText MEMBER starText)
    Q_PROPERTY(QString titleText MEMBER titleText)
    Q_PROPERTY(QString descText MEMBER descText)
    Q_PROPERTY(QString userNameText MEMBER userNameText)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(bool beforeNoti MEMBER beforeNoti)
    Q_PROPERTY(bool afterNoti MEMBER afterNoti)
    Q_PROPERTY(bool edit MEMBER edit)
    Q_PROPERTY(bool join MEMBER join)
    Q_PROPERTY(bool create MEMBER create)

public:
    void SetItemData(const ReminderRef& myReminderInfo);
    // Subscribed becomes not, and the reverse, with the count; written into the shared record and its lists.
    void ToggleNoti();

    QString uID;
    int partyType = 0;
    QString timeText, dateText, starText, titleText, descText, userNameText, countText;
    bool beforeNoti = false, afterNoti = false, edit = false, join = false, create = false;
    ReminderNotiType _notiType = ReminderNotiType::unNoti;
    int _notiCount = 0;
    ReminderRef _info;

private:
    void ShowControls();
};

// The number a subscribe toggle sends: 0 to leave, 1 to join.
int NotiFlagFor(ReminderNotiType current);
