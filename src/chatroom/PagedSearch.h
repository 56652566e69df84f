#pragma once

#include <QString>

#include <functional>

#include "engine/Routine.h"
#include "protocol/Object.h"

// The paging of a server list of friends with a search beside it, as both candidate pickers use it. Pages count from
// 0; after an empty page the next pull asks the same page again. Each list has one request on its way at most and
// takes only the answer it awaits: a second answer to one request adds nothing, nor does a late answer to an older
// search where the reply repeats its word (and its page, where it does).
struct PagedSearch {
    enum class Step { None, Ask, AskAfresh };  // AskAfresh: the shown list is emptied first
    static constexpr const char* RefusedText = "Friends could not be loaded. Please try again.";

    void StartList();
    void StartSearch(const QString& word);
    // The next page of the shown list, unless one is on its way.
    Step Next();
    void ShowList();
    // A request of the shown list has gone. Unless its answer comes in the time that any reply is given, its wait
    // ends as a refusal's does, and `gaveUp` runs.
    void Requested(std::function<void()> gaveUp);
    // Whether this is the answer its list awaits; it is then awaited no more. A refusal ends the wait of its list, adds
    // nothing and leaves the next pull to ask the same page again.
    bool Accept(const protocol::Object& reply, bool isSearch);
    // An answer ends its own list when it is empty.
    void Ended(bool isSearch, bool isEmpty) { (isSearch ? isLastSearchPage : isLastPage) = isEmpty; }

    int page = 0;
    int searchPage = 0;
    bool isSearchMode = false;
    QString searchWord;
    bool isLastPage = false;
    bool isLastSearchPage = false;
    bool isWaiting = false;  // a request of the shown list is on its way

private:
    void Settle(bool isSearch);  // its request is answered

    bool waitingNormal = false;
    bool waitingSearch = false;
    engine::RoutineHandle deadlineNormal;
    engine::RoutineHandle deadlineSearch;
};
