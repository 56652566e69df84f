#pragma once

#include <optional>
#include <utility>

#include "party/list/PartyListData.h"

// What the party list keeps for the run: the live rows, their paging, the user's own status and the reminders.
class PartyInfoContainer {
public:
    void SetFromPartyList() { fromPartyList = true; }
    // Whether the room being joined was opened from the party list. Reading it clears it.
    bool isFromPartyList() { return std::exchange(fromPartyList, false); }

    void SetCreateStreamingFromPartyList() { createStreamingFromPartyList = true; }
    // Whether a streaming party was created from the party list, to open the video list on arrival. Reading clears it.
    bool isCreateStreamingFromPartyList() { return std::exchange(createStreamingFromPartyList, false); }
    // A join that did not happen leaves no mark for the next one.
    void ClearMarks() { fromPartyList = createStreamingFromPartyList = false; }

    // A row whose kind and id are listed already is skipped: pages overlap while parties open and close.
    bool Add(const PartyInfo& info);
    int count() const { return static_cast<int>(list.size()); }
    const PartyInfo* At(int index) const { return index < 0 || index >= count() ? nullptr : &list[index]; }
    const QList<PartyInfo>& Rows() const { return list; }
    // Best star first, then the viewer's event star; streaming before chat within one.
    void Sorting();
    void FirstPage();
    void NextPage();
    void CheckLastPage(int myAddCount) { isLastPage = myAddCount == 0; }
    bool IsLastPage() const { return isLastPage; }
    int page() const { return pageNumber; }

    void UpdatePartyStatus(const protocol::Object& reply);
    void UpdateCreatPartyStatus(PartyType type, PartyStatus status);
    void UpdateCreatPartyReminderStatus(PartyType type, PartyStatus status);

    ::PartyStatusInfo PartyStatusInfo;
    PartyReminderInfoContainer Reminders;
    ChatReminderList chatReminderList;

    // Kept by the list's manager for the run: the last server time, and when the status was last asked.
    qint64 serverTimeStamp = 0;
    std::optional<double> statusRequestedAt;

private:
    void Request(int number);

    QList<PartyInfo> list;
    int pageNumber = 0;
    bool isLastPage = false;
    bool fromPartyList = false;
    bool createStreamingFromPartyList = false;
};
