/*
 * Builds the star catalogue from two tab-separated resources and searches it by name. The event
 * list is read first, because each star is marked as an event star by looking its index up there.
 * Searches compare lower-cased names.
 */
#include "fandom/stars/StarDatasManager.h"

#include <QCollator>

#include "app/Defines.h"
#include "app/Format.h"
#include "data/Parse.h"
#include "engine/Resources.h"

namespace {

// Blank columns count towards the required number, since split keeps empty parts; trimming follows
// the check.
QStringList Columns(const QString& line, int required) {
    QStringList columns = line.split('\t');
    Parse::RequireFields(columns, required);
    for (QString& column : columns) column = column.trimmed();
    return columns;
}

// The try covers the whole function, including errors thrown by `read`, so each engine::Error
// leaves with the resource's path in front.
void ForEachLine(const QString& path, const std::function<void(const QString&)>& read) try {
    for (const QString& line : Parse::DataLines(engine::Resources::Get().Require(path).Text())) read(line);
} catch (const engine::Error& error) {
    throw engine::Error(path + ": " + error.what());
}

// The "C" locale would put every capital before every small letter.
QCollator NameOrder() { return QCollator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale()); }

}  // namespace

StarData::StarData(const QString& line) {
    const QStringList columns = Columns(line, 7);
    Index = Parse::Integer<quint32>(columns[0]);
    StarName = columns[1];
    FandomName = columns[2];
    StarPhotourl = columns[3];
    StarLink = columns[4];
    Event = Parse::Integer<int>(columns[5]);
    Gender = Parse::Integer<int>(columns[6]);
    // Lower-cased by the same locale rules as the keyword, so the two can be compared directly.
    star_name = QLocale().toLower(StarName);
}

void StarDatasManager::Load() {
    // Filled from empty and moved over this object only after both steps succeed, so loading again
    // adds no duplicates.
    StarDatasManager loaded;
    loaded.DoLoadEventStarDatas();
    loaded.DoLoadStarDatas();
    *this = std::move(loaded);
}

void StarDatasManager::DoLoadEventStarDatas() {
    ForEachLine(StringsKeyDefine::kEventStarDatas, [&](const QString& line) {
        const QStringList columns = Columns(line, 2);
        const auto index = Parse::Integer<quint32>(columns[0]);
        // Checked before inserting, because QHash would silently replace the earlier entry.
        if (IsEventStar(index)) throw engine::Error(Format("star {0} is listed twice", index));
        _eventStarStateDatas.insert(index, columns[1]);
    });
}

void StarDatasManager::DoLoadStarDatas() {
    ForEachLine(StringsKeyDefine::kStarDatas, [&](const QString& line) {
        StarData star(line);
        // Overrides the Event column of the star's own line, so the event list alone decides.
        star.Event = IsEventStar(star.Index) ? 1 : 0;
        _starDatas.append(star);
        if (star.Event == 1) _eventStarDatas.append(star);
    });
    // Stars with equal names keep their file order.
    std::ranges::stable_sort(_starDatas, NameOrder(), &StarData::StarName);
}

// Compares the exact name, case included. The pointer leads into _eventStarDatas and must not be
// kept across a Load.
const StarData* StarDatasManager::GetStarData(const QString& starName) const {
    const auto found = std::ranges::find(_eventStarDatas, starName, &StarData::StarName);
    return found == _eventStarDatas.end() ? nullptr : &*found;
}

QList<StarData> StarDatasManager::SearchStars(const QString& keyword) const {
    QList<StarData> stars = _starDatas;
    stars.removeIf([&](const StarData& star) { return !CheckIfKeyWordContain(star, keyword); });
    const QString start = QLocale().toLower(keyword);
    // Both groups stay in name order: for "st", Astra, Stella, West becomes Stella, Astra, West.
    // An empty keyword matches everything and leaves the order unchanged.
    std::ranges::stable_partition(stars, [&](const StarData& star) { return star.star_name.startsWith(start); });
    return stars;
}

bool StarDatasManager::CheckIfKeyWordContain(const StarData& star, const QString& keyword) {
    return star.star_name.contains(QLocale().toLower(keyword));
}
