/*
 * Empties the list and starts the paging again at page 0.
 */
#include "ui/kit/PagedRowModel.h"

void PagedRowModel::Restart() {
    Remove(0, Count());
    pageNum = 0;
    canLoadMore = false;
}

#include "moc_PagedRowModel.cpp"
