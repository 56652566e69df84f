#include "chatroom/PagedSearch.h"

#include "app/Logger.h"
#include "protocol/Keys.h"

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
    isLast = false;
    return number == 0 ? Step::AskAfresh : Step::Ask;
}

void PagedSearch::ShowList() {
    isSearchMode = false;
    isWaiting = waitingNormal;
}

void PagedSearch::Requested() {
    (isSearchMode ? waitingSearch : waitingNormal) = true;
    isWaiting = true;
}

bool PagedSearch::Accept(const protocol::Object& reply, bool isSearch) {
    bool& waiting = isSearch ? waitingSearch : waitingNormal;
    // A refusal is no page: it ends the wait of its list, which stays as it was.
    if (reply.Contains(Flag::FLAG_ERROR_CODE)) {
        Logger::Log("A page of friends was refused: " + reply.GetText(Flag::FLAG_ERROR_CODE), LogLevel::WARN);
        waiting = false;
        if (isSearch == isSearchMode) isWaiting = false;
        return false;
    }
    // An answer that does not name its page is the one awaited.
    const int replyPage = reply.Contains(Flag::FLAG_PAGE) ? reply.GetInt(Flag::FLAG_PAGE)
                          : isSearch                      ? searchPage
                                                          : page;
    const bool isNewest =
        isSearch ? isSearchMode && replyPage == searchPage && reply.GetText(Flag::FLAG_SEARCH_WORD) == searchWord
                 : replyPage == page;
    if (!isNewest || !waiting) {
        Logger::Log("A late or repeated page of friends is dropped", LogLevel::INFO);
        return false;
    }
    waiting = false;
    if (isSearch == isSearchMode) isWaiting = false;
    return true;
}
