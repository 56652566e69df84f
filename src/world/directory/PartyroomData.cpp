/*
 * Turns a directory reply into a page of rows, and gives a row its heading.
 */
#include "world/directory/PartyroomData.h"

#include "protocol/Keys.h"

namespace PartyroomData {

QString PartyroomInfo::Title() const {
    switch (starType) {
    case eStarType::EventStar: return "EVENT STAR";
    case eStarType::UltimateStar: return "ULTIMATE STAR";
    case eStarType::RecommendedStar: return "RECOMMENDED STAR";
    }
    // Reached by a type outside the enum, since Parse casts the server's number without a check: a
    // 7 gives an empty title.
    return {};
}

PartyroomInfoContainer PartyroomInfoContainer::Parse(const protocol::Object& reply) {
    // The server tells whether the list has ended, so the flag is inverted: true there means that
    // no further page can be loaded.
    PartyroomInfoContainer page{.canLoadMore = !reply.GetBool(Flag::FLAG_END_OF_LIST)};
    for (const protocol::Object& row : reply.GetObjectArray(Flag::FLAG_PARTY_ROOM_LIST))
        page.PartyroomList.append({
            .starType = eStarType{row.GetInt(Flag::FLAG_TYPE)},
            .activeType = eRoomStatus{row.GetInt(Flag::FLAG_ACTIVE_TYPE)},
            .starName = row.GetText(Flag::FLAG_STAR_NAME),
            .fandomName = row.GetText(Flag::FLAG_FANDOM_NAME),
            .starPhotoURL = row.GetText(Flag::FLAG_STAR_PHOTO),
            .grade = row.GetText(Flag::FLAG_GRADE),
            .count = row.GetInt(Flag::FLAG_COUNT),
            .starIndex = row.GetInt(Flag::FLAG_STAR_INDEX),
        });
    return page;
}

}  // namespace PartyroomData

#include "moc_PartyroomData.cpp"
