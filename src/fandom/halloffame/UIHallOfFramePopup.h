#pragma once

#include <array>

#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

namespace protocol {
class Object;
}

// The seasons of the hall of fame.
class UIHallOfFameSeasonalClassificationPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    static void Open();
    void Init() override { currentSeason = 1; }
    Q_INVOKABLE void OnClick_SeasonButton(int season);
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(int, currentSeason){1};
};

// One place of a season's results, on a podium or in a row.
struct HallOfFameResultContent {
    Q_GADGET
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(int starIndex MEMBER starIndex)
    Q_PROPERTY(int medal MEMBER medal)
    Q_PROPERTY(QString rankText MEMBER rankText)
    Q_PROPERTY(QString starNameText MEMBER starNameText)
    Q_PROPERTY(QString fandomNameText MEMBER fandomNameText)
    Q_PROPERTY(QString voteText MEMBER voteText)

public:
    // A rank above 3 reads "#4"; ranks 1 to 3 show their medal instead.
    static HallOfFameResultContent SetInfo(qint64 rank, const QString& starName, const QString& fandomName);

    bool shown = false;
    int starIndex = 0;
    int medal = 0;  // 1 to 3, or 0 for none
    QString rankText;
    QString starNameText;
    QString fandomNameText;
    QString voteText;
};

// One star of a season's results.
struct HallOfFameStarInfo {
    int starIndex = 0;
    QString starName;
    QString starPhoto;  // not shown
    double starScore = 0;
    qint64 starRank = 0;
    QString fandomName;
};

// A podium of a season's first results: their pictures, names and scores, and their fandoms under it. Places past
// the end of a shorter list stay blank.
struct LeaderboardResult {
    virtual ~LeaderboardResult() = default;
    virtual void SetInfo(const QList<HallOfFameStarInfo>& list) = 0;
    virtual QString FandomText() const = 0;

    QList<HallOfFameResultContent> places;

protected:
    void SetPlaces(const QList<HallOfFameStarInfo>& list, int count, bool withVotes);
};

// Three places, "12345 votes" each; "A, B & C" under them.
struct LeaderboardResultTop3 : LeaderboardResult {
    void SetInfo(const QList<HallOfFameStarInfo>& list) override;
    QString FandomText() const override { return fandomNameText; }
    QString fandomNameText;
};

// Five places with their scores; "A, B, C" and "D & E" under them.
struct LeaderboardResultTop5 : LeaderboardResult {
    void SetInfo(const QList<HallOfFameStarInfo>& list) override;
    QString FandomText() const override {
        return fandomText2.isEmpty() ? fandomText1 : fandomText1 + "\n" + fandomText2;
    }
    QString fandomText1;
    QString fandomText2;
};

// A season's results by kind of event: a podium of three or five and the rows of all places.
class UIHallOfFramePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* podium MEMBER podium CONSTANT)
    Q_PROPERTY(RowModel* contents MEMBER contents CONSTANT)

public:
    enum class eEventList { Mini = 0, Main = 1, Special = 2, FinalS1 = 3 };

    using Top5StarInfo = HallOfFameStarInfo;

    // From a results reply: "Coming soon..." when no kind has results.
    static void ShowResults(const protocol::Object& reply);

    Q_INVOKABLE void OnClick_MiniEvent() { Choose(eEventList::Mini); }
    Q_INVOKABLE void OnClick_MainEvent() { Choose(eEventList::Main); }
    Q_INVOKABLE void OnClick_SpecialEvent() { Choose(eEventList::Special); }
    Q_INVOKABLE void OnClick_FinalS1() { Choose(eEventList::FinalS1); }
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }
    Q_INVOKABLE void OnClick_Content(const QString& starName);

    VIEW_PROPERTY(int, kind);  // an eEventList
    VIEW_PROPERTY(QString, podiumFandoms);

    RowModel* const podium = new RowModel(this);
    RowModel* const contents = new RowModel(this);

private:
    void Read(const protocol::Object& reply);
    void Choose(eEventList chosen);
    void Show(eEventList shown);

    std::array<int, 4> openTypes{};
    std::array<QList<Top5StarInfo>, 4> lists;
    LeaderboardResultTop3 miniTop3;
    LeaderboardResultTop5 mainTop5;
    LeaderboardResultTop5 specialTop5;
    LeaderboardResultTop3 finalS1Top3;
    const std::array<LeaderboardResult*, 4> podiums{&miniTop3, &mainTop5, &specialTop5, &finalS1Top3};
};
