/*
 * Turns a reply with a season's results into the podiums and rows of the hall of fame. ShowResults
 * opens the popup only if the reply marks some kind of event as open, and Read then sorts each
 * kind's list and fills its podium. Show puts one kind on screen, first the one Read selects and
 * later the one the user picks through Choose. One index ties together a kind's keys, open flag,
 * list and podium.
 */
#include "fandom/halloffame/UIHallOfFramePopup.h"

#include "app/analytics/Analytics.h"
#include "fandom/FandomProtocol.h"
#include "protocol/Keys.h"
#include "protocol/Object.h"
#include "ui/UIInstance.h"

namespace {

constexpr int CurrentSeason = 1;

struct Kind {
    protocol::Name openKey;
    protocol::Name listKey;
    const char* analytics;
};

// The order must match eEventList and podiums, since the enum's value is used as the index into
// all of them.
const Kind Kinds[] = {
    {Flag::FLAG_HALLOFFAME_TYPE1, Flag::FLAG_MINI_STAR_RANK_LIST, "QuovChart_Rank Mini"},
    {Flag::FLAG_HALLOFFAME_TYPE2, Flag::FLAG_STAR_RANK_LIST, "QuovChart_Rank Main"},
    {Flag::FLAG_HALLOFFAME_TYPE3, Flag::FLAG_SPECIAL_STAR_RANK_LIST, "QuovChart_Rank Special"},
    {Flag::FLAG_HALLOFFAME_TYPE4, Flag::FLAG_FINAL_STAR_RANK_LIST, "QuovChart_Rank Final"},
};

// The general number form: 12345, 12.5.
QString General(double value) { return QString::number(value, 'g', 15); }

// The fandoms of results first to last (from 0), "A, B" with the last joined by `lastJoin`; missing ones left out.
QString Fandoms(const QList<HallOfFameStarInfo>& list, qsizetype first, qsizetype last, const QString& lastJoin) {
    QStringList names;
    for (qsizetype place = first; place <= last && place < list.size(); ++place) names.append(list[place].fandomName);
    // One name stands alone and none gives an empty text. Four results asked for places 3 to 4
    // give just "D", without a join.
    if (names.size() < 2) return names.value(0);
    return names.mid(0, names.size() - 1).join(", ") + lastJoin + names.last();
}

}  // namespace

void UIHallOfFameSeasonalClassificationPopup::Open() {
    UIInstance::Instance()->ShowPopupUI<UIHallOfFameSeasonalClassificationPopup>(
        ePopupType::HallOfFameSeasonalClassification);
}

void UIHallOfFameSeasonalClassificationPopup::OnClick_SeasonButton(int season) {
    // With currentSeason at 1, season 1 is requested, season 2 answers "On Going!" and season 3
    // "Coming Soon!".
    if (season <= currentSeason) return fandom::Send_PACKET_MAIN_HALL_OF_FAME(season);
    fandom::Toast(season == currentSeason + 1 ? "On Going!" : "Coming Soon!");
}

HallOfFameResultContent HallOfFameResultContent::SetInfo(qint64 rank, const QString& starName,
                                                         const QString& fandomName) {
    HallOfFameResultContent row;
    row.shown = true;
    row.medal = rank >= 1 && rank <= 3 ? static_cast<int>(rank) : 0;
    row.rankText = row.medal ? QString() : "#" + QString::number(rank);
    row.starNameText = starName;
    row.fandomNameText = fandomName;
    return row;
}

void LeaderboardResult::SetPlaces(const QList<HallOfFameStarInfo>& list, int count, bool withVotes) {
    // Cleared first, so that filling a podium again does not add to the old places. The list ends
    // with exactly count slots: two results and a count of 3 leave the third with shown false.
    places.clear();
    for (int place = 0; place < count; ++place) {
        HallOfFameResultContent slot;
        if (place < list.size()) {
            const HallOfFameStarInfo& result = list[place];
            // The place comes from the position in the list, not from starRank, so the list must
            // be sorted before it gets here.
            slot = HallOfFameResultContent::SetInfo(place + 1, result.starName, result.fandomName);
            slot.starIndex = result.starIndex;
            slot.voteText = withVotes ? General(result.starScore) + " votes" : General(result.starScore);
        }
        places.append(slot);
    }
}

void LeaderboardResultTop3::SetInfo(const QList<HallOfFameStarInfo>& list) {
    SetPlaces(list, 3, true);
    fandomNameText = Fandoms(list, 0, 2, " & ");
}

void LeaderboardResultTop5::SetInfo(const QList<HallOfFameStarInfo>& list) {
    SetPlaces(list, 5, false);
    // The first line takes places 1 to 3 and the second 4 and 5, so three results or fewer leave
    // the second empty.
    fandomText1 = Fandoms(list, 0, 2, ", ");
    fandomText2 = Fandoms(list, 3, 4, " & ");
}

void UIHallOfFramePopup::ShowResults(const protocol::Object& reply) {
    bool isAnyOpen = false;
    for (const Kind& kind : Kinds) isAnyOpen = isAnyOpen || reply.GetInt(kind.openKey) != 0;
    UIInstance& ui = *UIInstance::Instance();
    // Returns before the popup is opened, which also guarantees Read at least one open kind.
    if (!isAnyOpen) return fandom::Toast("Coming soon...");
    ui.ShowPopupUI<UIHallOfFramePopup>(ePopupType::HallOfFame);
    if (UIHallOfFramePopup* popup = ui.GetPopup<UIHallOfFramePopup>()) popup->Read(reply);
}

void UIHallOfFramePopup::Read(const protocol::Object& reply) {
    for (int index = 0; index < 4; ++index) {
        const Kind& kind = Kinds[index];
        openTypes[index] = reply.GetInt(kind.openKey);
        const protocol::Value& value = reply.Get(kind.listKey);
        const QList<protocol::Object>* elements = value.If<QList<protocol::Object>>();
        // A kind without a list keeps an empty one, so its podium is filled with blank places.
        if (!elements) continue;
        QList<Top5StarInfo> results;
        for (const protocol::Object& element : *elements) {
            // The try is inside the loop, so an element that cannot be read costs only itself and
            // the other results stay.
            try {
                results.append({element.GetInt(Flag::FLAG_STAR_INDEX), element.GetText(Flag::FLAG_STAR_NAME),
                                element.GetText(Flag::FLAG_STAR_PHOTO), element.GetDouble(Flag::FLAG_STAR_SCORE),
                                element.GetLong(Flag::FLAG_STAR_RANK), element.GetText(Flag::FLAG_FANDOM_NAME)});
            } catch (const std::exception& error) {
                Logger::Log(QString("A result is skipped: ") + error.what(), LogLevel::WARN);
            }
        }
        // Lowest rank first. The sort is stable, so stars of equal rank keep the order of the
        // reply: ranks 2, 1, 1 become the two 1s as they came, then the 2.
        std::ranges::stable_sort(results, {}, &Top5StarInfo::starRank);
        lists[index] = results;
    }
    // Has to follow the sorting and come before Show, which copies nothing from the lists to the
    // podium itself.
    for (int index = 0; index < 4; ++index) podiums[index]->SetInfo(lists[index]);
    // The first kind with results is shown first.
    const auto first = std::ranges::find_if(openTypes, [](int open) { return open != 0; });
    // Flags 0, 1, 0, 1 give index 1, the Main kind. With no open flag the index would be 4, past
    // the end of the arrays, so Read relies on the check in ShowResults.
    Show(static_cast<eEventList>(first - openTypes.begin()));
}

void UIHallOfFramePopup::Choose(eEventList chosen) {
    const int index = static_cast<int>(chosen);
    // A closed kind only gives the toast, and the kind on screen stays.
    if (openTypes[index] == 0) return fandom::Toast("To be announced later");
    // Tracked here and not in Show, so the kind shown on opening is not counted as a choice.
    TrackEvent(Kinds[index].analytics);
    Show(chosen);
}

// Rows follow the kind's own list; the kind's podium is shown.
void UIHallOfFramePopup::Show(eEventList shown) {
    const int index = static_cast<int>(shown);
    kind = index;
    const QList<Top5StarInfo>& results = lists[index];
    QList<HallOfFameResultContent> rows;
    for (qsizetype place = 0; place < results.size(); ++place) {
        const Top5StarInfo& result = results[place];
        // Stars of equal rank still get different numbers, as these follow the sorted position.
        // The podium's stars appear in the rows as well.
        rows.append(HallOfFameResultContent::SetInfo(place + 1, result.starName, result.fandomName));
    }
    contents->Reset(rows);
    podium->Reset(podiums[index]->places);
    podiumFandoms = podiums[index]->FandomText();
}

void UIHallOfFramePopup::OnClick_Content(const QString& starName) {
    UIInstance& ui = *UIInstance::Instance();
    // Closing comes before the request, so these calls cannot close a popup that its reply opens.
    ui.ClosePopupUI();
    ui.ClosePopupUI();
    fandom::Send_PACKET_STAR_INFO(starName);
}

#include "moc_UIHallOfFramePopup.cpp"
