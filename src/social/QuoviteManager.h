#pragma once

#include <QHash>
#include <optional>

#include "app/Singleton.h"

struct Quovite {
    qint64 midx = 0;
    QString name;
    QString photo;
};

// The users that the app knows of, by member index.
class QuoviteManager : public Singleton<QuoviteManager> {
public:
    void AddQuovite(qint64 midx, const QString& name, const QString& photo) {
        quovites.insert(midx, {midx, name, photo});
    }
    std::optional<Quovite> Find(qint64 midx) const {
        return quovites.contains(midx) ? std::optional(quovites[midx]) : std::nullopt;
    }

private:
    QHash<qint64, Quovite> quovites;
};
