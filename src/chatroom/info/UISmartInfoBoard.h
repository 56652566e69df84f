#pragma once

#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

#include "app/state/eQuovaraStates.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

class ResponseListenerContainer;
class UISmartInfoBoard;

// One place of the administrator roster: a member, an add button or an empty place.
struct NoticeEditContent {
    Q_GADGET
    Q_PROPERTY(int face READ Face)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(int permission MEMBER permission)
    Q_PROPERTY(double midx READ Midx)
    Q_PROPERTY(QString photoURL READ PhotoURL)
    Q_PROPERTY(bool deleteButton MEMBER deleteButton)

public:
    enum class eContentType { defaultContent = 0, addContent = 1, userInfo = 2 };

    // The add face lets the ambassador fill an empty place.
    void Init(bool isAddFace);
    void ClearContent(bool isAddFace) { Init(isAddFace); }
    void SwitchContent(eContentType type) { face = type; }
    void SetInfo(const QString& name, int in_permission, qint64 in_midx, bool userIsAmbassador);

    int Face() const { return int(face); }
    double Midx() const { return double(midx); }
    QString PhotoURL() const;

    eContentType face = eContentType::defaultContent;
    QString userName;
    int permission = 3;
    qint64 midx = 0;
    bool deleteButton = false;
};

namespace chatroom {

// The administrator roster: the ambassador's place, then the co-creators' and the moderators' in screen order.
struct SmartInfoBoardRoster {
    void SetContentsInfo(const QList<ChatRoomAdminInfos::AdminInfo>& admins, bool userIsAmbassador);
    // Empties the member's place of that kind; false, logged, when the member has none.
    bool DeleteContent(qint64 midx, int permission, bool userIsAmbassador);

    NoticeEditContent creatorContent;
    QList<NoticeEditContent> cocreContentList = QList<NoticeEditContent>(kCocreatorMax);
    QList<NoticeEditContent> modContentList = QList<NoticeEditContent>(kModeratorMax);
    QHash<qint64, int> selectedCocreDictionary;  // member index to place
    QHash<qint64, int> selectedModDictionary;
    int cocreCount = 0;
    int modCount = 0;
};

// The star the info board is about: the chat party's inside one, else the party room's.
QString StarOfInfoBoard();
// A figure as the boards show it: grouped by thousands.
QString Figure(qint64 value);
// The text of the block that stands for the event's figures, or none when the fandom takes part in the event.
std::optional<QString> NotEventText(bool eventInProgress, eQuovaraStates state, bool roomStarIsEventStar);

}  // namespace chatroom

// The info board popup, portrait: the star, the notice board and the administrator roster behind tabs.
class UISmartInfoBoard : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* creatorContent MEMBER creatorContent CONSTANT)
    Q_PROPERTY(RowModel* cocreContentList MEMBER cocreContentList CONSTANT)
    Q_PROPERTY(RowModel* modContentList MEMBER modContentList CONSTANT)

public:
    struct Ininfo : UIData {
        QString roomGrade;
        int membershipCount = 0;
        int roomUserCount = 0;
        int totalScore = 0;
    };

    void Init(const UIData& InData) override;
    void Release() override;

    Q_INVOKABLE void OnClick_TapButtons(int pageNum);
    Q_INVOKABLE void ShowComingSoonPopup();
    void RefreshStarImage();

    // The star
    void SetInfo(const QString& in_roomGrade, int in_memberShipCount, int in_roomUserCount, int in_totalScore);
    void SetStarImage(int myStarIndex);
    void SetEventInfo(qint64 in_starRank, double in_starScore);
    Q_INVOKABLE void OnClick_UploadPhoto();
    Q_INVOKABLE void OnClick_GradeInfo();
    Q_INVOKABLE void OnClick_PointBookOpen() {}

    // The roster
    void SetContentsInfo();
    void DeleteContent(qint64 midx, int permission);
    Q_INVOKABLE void AddButton(int type);
    Q_INVOKABLE void OnClick_Delete(int permission, int place);
    Q_INVOKABLE void OnClick_Exit();
    void SendUpdateList(const QList<qint64>& targetMidx, int adminType, int changeType);

    // The notice board's page, active while its tab is chosen.
    class UIChatNotice* BoardPage() const;

    VIEW_PROPERTY(int, page){1};
    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, fandomText);
    VIEW_PROPERTY(int, starIndex);
    VIEW_PROPERTY(bool, starPhotoCameraImage);
    VIEW_PROPERTY(QString, membershipText);
    VIEW_PROPERTY(QString, membershipPointText);
    VIEW_PROPERTY(QString, roomUserCountText);
    VIEW_PROPERTY(QString, partyRoomGradeText);
    VIEW_PROPERTY(QString, totalPointScoreText);
    VIEW_PROPERTY(bool, eventShown);
    VIEW_PROPERTY(QString, notEventText);
    VIEW_PROPERTY(QString, eventRankText);
    VIEW_PROPERTY(QString, eventScoreText);
    VIEW_PROPERTY(bool, isAmbassador);

    chatroom::SmartInfoBoardRoster roster;

private:
    void ShowRoster();

    RowModel* const creatorContent = new RowModel(this);
    RowModel* const cocreContentList = new RowModel(this);
    RowModel* const modContentList = new RowModel(this);
    QPointer<class UIChatNotice> boardPage;
};

namespace chatroom {
void Send_PACKET_SMART_INFO_DETAIL();
void DoInitListener_SmartInfo(ResponseListenerContainer& listeners);
}  // namespace chatroom

Q_DECLARE_METATYPE(NoticeEditContent)
