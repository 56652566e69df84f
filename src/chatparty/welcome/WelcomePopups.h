#pragma once

#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// Invites the user to join or create a chat party of their fandom. Only the room chooser's Previous opens it.
class UIWelcomePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    Q_INVOKABLE void OnClick_Join();
    Q_INVOKABLE void OnClick_Create();
    Q_INVOKABLE void OnClick_Explore();

    VIEW_PROPERTY(QString, descText);
    VIEW_PROPERTY(QString, joinText);
    VIEW_PROPERTY(QString, createText){"Create a chatroom!"};

    bool bHasMyRoom = false;  // the user owns a chat party
    QString tmp_MyChatRoomID;
};

// One room of the chooser's page.
struct SelectChatRoomButton {
    Q_GADGET
    Q_PROPERTY(QString roomTitle MEMBER roomTitle)
    Q_PROPERTY(QString starName MEMBER starName)
    Q_PROPERTY(QString fandomName MEMBER fandomName)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString roomTitle;
    QString starName;  // the user's own star and fandom
    QString fandomName;
    QString countText;
    bool selected = false;
};

// Chooses one of several chat parties, three to a page. Lies over the screen outside the popup stack; nothing
// opens it yet.
class UISelectChatPopup : public UIBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* Rooms MEMBER Rooms CONSTANT)

public:
    struct RoomInfo {
        QString roomTitle;
        int TalkerCnt = 0;
        int TalkerMax = 0;
        QString ChatID;
    };
    struct Ininfo : UIData {
        QList<RoomInfo> RoomInfos;
    };

    static UISelectChatPopup* Open(const Ininfo& info);
    void Init(const UIData& InData) override;
    // Round and round: left of the first page is the last.
    Q_INVOKABLE void OnClick_Left() { ShowPage(page.value() == 0 ? LastPage() : page.value() - 1); }
    Q_INVOKABLE void OnClick_Right() { ShowPage(page.value() == LastPage() ? 0 : page.value() + 1); }
    Q_INVOKABLE void OnClick_Room(int index);  // on the page
    Q_INVOKABLE void OnClick_Join();
    Q_INVOKABLE void OnClick_Cancel() { Dispose(); }
    Q_INVOKABLE void OnClick_Previous();

    RowModel* const Rooms = new RowModel(this);
    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(bool, arrows);
    VIEW_PROPERTY(int, page);

private:
    static constexpr int PerPage = 3;
    const char* ViewPropertyName() const override { return "popup"; }
    int LastPage() const { return std::max<int>(0, static_cast<int>(rooms.size()) - 1) / PerPage; }
    void ShowPage(int number);

    QList<RoomInfo> rooms;
    int selected = -1;  // among all rooms
};
