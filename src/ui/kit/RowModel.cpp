/*
 * Changes the rows between the begin and end calls that views rely on, then announces the new
 * count; an empty change emits nothing.
 */
#include "ui/kit/RowModel.h"

void RowModel::AppendVariants(const QVariantList& more) {
    if (more.isEmpty()) return;
    beginInsertRows({}, Count(), Count() + static_cast<int>(more.size()) - 1);
    rows.append(more);
    endInsertRows();
    emit CountChanged();
}

void RowModel::Remove(int first, int count) {
    if (count <= 0) return;
    beginRemoveRows({}, first, first + count - 1);
    rows.remove(first, count);
    endRemoveRows();
    emit CountChanged();
}

#include "moc_RowModel.cpp"
