#pragma once

#include <QDir>
#include <QList>

namespace backend {

struct Star {
    int index = 0;
    QString name;
    QString fandom;
    QString photo;
    QString link;
    /// 0 for male, 1 for female.
    int gender = 0;
    /// Whether the star takes part in the fandom event (Data/EventStarDatas.tsv).
    bool isEvent = false;

    /// Whether the star's or the fandom's name contains `word`, in any case.
    bool Matches(const QString& word) const;
};

struct Looks {
    QString gender;
    int hair = 0;
    int face = 0;
    int costume = 0;
    int eye = 0;
};

/// The stars and avatar parts, from the same files that the app reads.
class Catalogue {
public:
    explicit Catalogue(const QDir& content);

    const QList<Star>& Stars() const { return stars; }
    const Star* FindStar(int index) const;
    const Star* FindStar(const QString& name) const;

    /// Whether every id names a part of its kind and of the gender.
    bool IsValid(const Looks& looks) const;
    /// Valid looks that differ from one `variant` to the next, the body in the face's skin tone.
    Looks SampleLooks(const QString& gender, qint64 variant) const;

private:
    enum class Kind { Hair, Face, Body };

    struct Part {
        int id;
        Kind kind;
        int color;
        QString gender;
    };

    QList<Star> stars;
    QList<Part> parts;
    QList<int> eyes;
};

}  // namespace backend
