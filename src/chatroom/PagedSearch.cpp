/*
 * Keeps the page numbers, wait flags and deadlines of a friend list and of the search beside it. A
 * caller starts a list or calls Next, reports the sending through Requested, and hands the reply
 * to Accept; after an accepted reply it calls Ended with whether the page was empty.
 */
#include "chatroom/PagedSearch.h"

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "net/ExtensionRequestManager.h"
#include "protocol/Keys.h"
#include "protocol/Refusal.h"

void PagedSearch::StartList() {
    isLastPage = false;
    isSearchMode = false;
    page = 0;
}

void PagedSearch::StartSearch(const QString& word) {
    isLastSearchPage = false;
    searchWord = word;
    isSearchMode = true;
    searchPage = 0;
}

PagedSearch::Step PagedSearch::Next() {
    if (isSearchMode ? waitingSearch : waitingNormal) return Step::None;  // the page on its way would come twice
    bool& isLast = isSearchMode ? isLastSearchPage : isLastPage;
    int& number = isSearchMode ? searchPage : page;
    if (!isLast) {
        ++number;
        return Step::Ask;
    }
    // The number stays as it is: if page 2 came empty, this pull asks 2 again, and once 2 brings
    // rows the pull after it asks 3.
    isLast = false;
    return number == 0 ? Step::AskAfresh : Step::Ask;
}

void PagedSearch::ShowList() {
    isSearchMode = false;
    isWaiting = waitingNormal;
}

void PagedSearch::Requested(std::function<void()> gaveUp) {
    // Remembered for the deadline, since the user may switch lists before it runs out.
    const bool isSearch = isSearchMode;
    (isSearch ? waitingSearch : waitingNormal) = true;
    isWaiting = true;
    (isSearch ? deadlineSearch : deadlineNormal) =
        engine::After(GameInstance::Instance(), ExtensionRequestManager::ReplyTimeout, [this, isSearch, gaveUp] {
            if (!(isSearch ? waitingSearch : waitingNormal)) return;
            Logger::Log("A page of friends did not come", LogLevel::WARN);
            // Marks the page as ended so that the next pull repeats it instead of skipping to the
            // one after; gaveUp runs last and finds the wait already over.
            Ended(isSearch, true);
            Settle(isSearch);
            if (gaveUp) gaveUp();
        });
}

bool PagedSearch::Accept(const protocol::Object& reply, bool isSearch) {
    bool& waiting = isSearch ? waitingSearch : waitingNormal;
    if (protocol::IsRefusal(reply)) {
        Logger::Log("A page of friends was refused: " + reply.GetText(Flag::FLAG_ERROR_MESSAGE), LogLevel::INFO);
        // A refusal that nobody awaits must not mark the list: its last page has been added
        // already and would be asked and added again.
        if (waiting) Ended(isSearch, true);
        (isSearch ? deadlineSearch : deadlineNormal).Stop();
        Settle(isSearch);
        return false;
    }
    // Not every list's reply repeats the page and the word: what it leaves out is taken as the one awaited.
    const auto repeats = [&](const QString& key, const auto& awaited) {
        if (reply.Get(key).IsNull()) return true;
        if constexpr (std::is_same_v<std::decay_t<decltype(awaited)>, int>)
            return reply.GetInt(key) == awaited;
        else
            return reply.GetText(key) == awaited;
    };
    const bool isNewest =
        isSearch ? isSearchMode && repeats(Flag::FLAG_PAGE, searchPage) && repeats(Flag::FLAG_SEARCH_WORD, searchWord)
                 : repeats(Flag::FLAG_PAGE, page);
    if (!isNewest || !waiting) {
        Logger::Log("A late or repeated page of friends is dropped", LogLevel::INFO);
        return false;
    }
    (isSearch ? deadlineSearch : deadlineNormal).Stop();
    Settle(isSearch);
    return true;
}

void PagedSearch::Settle(bool isSearch) {
    (isSearch ? waitingSearch : waitingNormal) = false;
    // The other list's answer leaves the shown wait alone.
    if (isSearch == isSearchMode) isWaiting = false;
}
