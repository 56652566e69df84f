#pragma once

#include <QHash>
#include <QList>

enum class StarGender { Male = 0, Female = 1 };

// The folders of the stars' pictures in the store.
namespace StarImageFolderDefine {
inline constexpr char Alpha[] = "Alpha";
inline constexpr char Dev[] = "Dev";
inline constexpr char Live[] = "Live";
inline constexpr char Local[] = "Local";
}  // namespace StarImageFolderDefine

struct StarData {
    StarData() = default;
    explicit StarData(const QString& line);  // throws for a malformed line

    quint32 Index = 0;  // also the number of its picture
    QString StarName;
    QString FandomName;
    QString StarPhotourl;
    QString StarLink;
    int Event = 0;      // 1 for an event star
    int Gender = 0;     // a StarGender
    QString star_name;  // lower-cased, for the search
};

// The catalogue of stars, reached as Core::System().StarDatasManager.
class StarDatasManager {
public:
    // Throws for a missing or malformed resource, and the catalogue stays as it was.
    void Load();

    const QList<StarData>& GetStarDatas() const { return _starDatas; }            // by name
    const QList<StarData>& GetEventStarDatas() const { return _eventStarDatas; }  // in file order

    bool IsEventStar(quint32 index) const { return _eventStarStateDatas.contains(index); }
    bool IsEventStar(const QString& starName) const { return GetStarData(starName) != nullptr; }
    const StarData* GetStarData(const QString& starName) const;  // finds event stars only

    // The names that begin with the keyword, then the others that contain it.
    QList<StarData> SearchStars(const QString& keyword) const;
    static bool CheckIfKeyWordContain(const StarData& star, const QString& keyword);

private:
    void DoLoadEventStarDatas();
    void DoLoadStarDatas();

    QList<StarData> _starDatas;
    QList<StarData> _eventStarDatas;
    QHash<quint32, QString> _eventStarStateDatas;
};
