#pragma once

#include <algorithm>
#include <ranges>

#include "engine/ViewProperty.h"
#include "ui/kit/RowModel.h"

// Rows that the server hands out page by page, from page 0 until it says that the list ends.
class PagedRowModel : public RowModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    using RowModel::RowModel;

    int TakePageNumber() { return pageNum++; }
    void Restart();

    // Rows move between pages while one is reading, so a row whose key is listed already is dropped. An empty page
    // ends the list for now, and the next pull asks for that same page again.
    template <class Row, class Key>
    void AddPage(const QList<Row>& page, bool hasMore, Key Row::*key) {
        if (page.isEmpty() && pageNum > 0) --pageNum;
        const bool isFirst = Count() == 0;
        for (const Row& row : page) {
            const auto isListed = [&](int index) { return At<Row>(index).*key == row.*key; };
            if (isFirst || std::ranges::none_of(std::views::iota(0, Count()), isListed)) Append(QList{row});
        }
        canLoadMore = hasMore;
    }

    VIEW_PROPERTY(bool, canLoadMore);

private:
    int pageNum = 0;
};
