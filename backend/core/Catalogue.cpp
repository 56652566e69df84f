/*
 * Loads the stars and avatar parts once, in the constructor, and answers lookups from memory by
 * linear search. Bad star rows, XML errors and an empty star list throw, so a constructed
 * catalogue has at least one star. The lists do not change afterwards, which keeps the pointers
 * from FindStar good for the catalogue's lifetime.
 */
#include "core/Catalogue.h"

#include "core/Failure.h"
#include "core/Files.h"

#include <QRandomGenerator>
#include <QSet>
#include <QXmlStreamReader>

namespace backend {
namespace {

// Collects the attributes of every element with this name at any depth. Reading also ends on a
// parse error, so the error is checked after the loop.
QList<QXmlStreamAttributes> ReadRecords(const QString& path, QStringView element) {
    QList<QXmlStreamAttributes> records;
    QXmlStreamReader xml(ReadFile(path));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element) records.append(xml.attributes());
    }
    if (xml.hasError())
        throw Failure(QString("%1, line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
    return records;
}

}  // namespace

bool Star::Matches(const QString& word) const {
    return name.contains(word, Qt::CaseInsensitive) || fandom.contains(word, Qt::CaseInsensitive);
}

Catalogue::Catalogue(const QDir& content) {
    // Gathered first, because each star is built with its event flag.
    QSet<int> eventStars;
    for (const QStringList& row : ReadTable(content.filePath("Data/EventStarDatas.tsv"), '\t'))
        eventStars.insert(row[0].toInt());
    const QString starFile = content.filePath("Data/StarDatas.tsv");
    for (const QStringList& row : ReadTable(starFile, '\t')) {
        bool numbered = false;
        const int index = row[0].toInt(&numbered);
        // The first five columns are required. ReadTable trims the line, so empty columns at its
        // end do not count. A missing seventh column reads as gender 0.
        if (!numbered || row.size() < 5) throw Failure(QString("%1 has a malformed line: %2").arg(starFile, row[0]));
        stars.append({index, row[1], row[2], row[3], row[4], row.value(6).toInt(), eventStars.contains(index)});
    }
    if (stars.isEmpty()) throw Failure(starFile + " lists no star");

    for (const auto& record : ReadRecords(content.filePath("Data/CostumeInfo.xml"), u"CostumeInfo")) {
        // The file's Part number is cast straight to Kind, so the enum's order matters: 0 is Hair,
        // 1 Face, 2 Body.
        parts.append({record.value("ID").toInt(), static_cast<Kind>(record.value("Part").toInt()),
                      record.value("Color").toInt(), record.value("Gender").toString()});
    }
    for (const auto& record : ReadRecords(content.filePath("Data/EyeInfo.xml"), u"EyeInfo"))
        eyes.append(record.value("ID").toInt());
}

const Star* Catalogue::FindStar(int index) const {
    const auto found = std::ranges::find(stars, index, &Star::index);
    return found == stars.end() ? nullptr : &*found;
}

const Star* Catalogue::FindStar(const QString& name) const {
    const auto found = std::ranges::find(stars, name, &Star::name);
    return found == stars.end() ? nullptr : &*found;
}

bool Catalogue::IsValid(const Looks& looks) const {
    const auto has = [&](Kind kind, int id) {
        // Only the first part with this id is examined, so ids have to be unique across kinds and
        // genders.
        const auto part = std::ranges::find(parts, id, &Part::id);
        return part != parts.end() && part->kind == kind && part->gender == looks.gender;
    };
    return has(Kind::Hair, looks.hair) && has(Kind::Face, looks.face) && has(Kind::Body, looks.costume) &&
           eyes.contains(looks.eye);
}

Looks Catalogue::SampleLooks(const QString& gender, qint64 variant) const {
    // The variant is the seed, so the same variant gives the same looks while the files are
    // unchanged. Only its low 32 bits count.
    QRandomGenerator random(static_cast<quint32>(variant));
    // For an empty list the bound becomes 1 and value(0) returns a default, so the id is 0.
    const auto oneOf = [&](const auto& list) { return list.value(random.bounded(std::max<qint64>(list.size(), 1))); };
    const auto pick = [&](Kind kind, std::optional<int> color = {}) {
        QList<Part> fitting = parts;
        fitting.removeIf([&](const Part& part) {
            // Without a wanted colour the part is compared with its own, which always matches.
            return part.kind != kind || part.gender != gender || part.color != color.value_or(part.color);
        });
        return oneOf(fitting);
    };
    // Drawn first, since its colour limits the choice of body. Changing the order of the draws
    // changes the looks of every variant.
    const Part face = pick(Kind::Face);
    return {gender, pick(Kind::Hair).id, face.id, pick(Kind::Body, face.color).id, oneOf(eyes)};
}

}  // namespace backend
