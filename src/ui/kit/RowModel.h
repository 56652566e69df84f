#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <algorithm>

// The rows of a list. A delegate reads its row, a Q_GADGET or a plain value, as `required property var row`.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int Count() const { return static_cast<int>(rows.size()); }
    template <class Row>
    Row At(int index) const {
        return rows.value(index).value<Row>();
    }

    template <class Rows>
    void Reset(const Rows& all) {
        Remove(0, Count());
        Append(all);
    }
    // The same rows as `all`, changed in place where they overlap, so that the list keeps its scroll position.
    template <class Row>
    void Refill(const QList<Row>& all) {
        const int common = std::min(Count(), static_cast<int>(all.size()));
        for (int position = 0; position < common; ++position) Set(position, all[position]);
        if (Count() > common) Remove(common, Count() - common);
        Append(all.mid(common));
    }
    template <class Rows>
    void Append(const Rows& more) {
        QVariantList wrapped;
        for (const auto& row : more) wrapped.append(QVariant::fromValue(row));
        AppendVariants(wrapped);
    }
    template <class Row>
    void Set(int position, const Row& row) {
        rows[position] = QVariant::fromValue(row);
        emit dataChanged(index(position), index(position));
    }
    void Remove(int first, int count);

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int) const override { return rows.value(index.row()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

signals:
    void CountChanged();

private:
    void AppendVariants(const QVariantList& more);

    QVariantList rows;
};
