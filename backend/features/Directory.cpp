/*
 * Answers the lists of star rooms: the lobby's few portals, the paged directory and its search.
 * All of them start from RankedStars, which orders the catalogue by points, and build their rows
 * on DescribeRoom, adding the fields their own packet needs. The two paged commands share Page
 * and, when refused, answer with an end-of-list mark so that the app stops asking.
 */
#include "features/Fandoms.h"
#include "features/Streaming.h"

namespace backend {
namespace {

using protocol::Object;

constexpr qsizetype lobbyPortals = 5;
constexpr qsizetype pageSize = 10;
constexpr int nothingLive = 4;
constexpr int streamingLive = 2;
enum class StarType { Ultimate = 2, Recommended = 3 };

/// Who is in a room does not count, or the portals would swap under the feet of those walking to one.
QList<Star> RankedStars(Server& server) {
    QHash<int, qint64> points;
    // Points are gathered once per star before sorting, so the order rests on fixed values and not
    // on a lookup for each comparison.
    for (const Star& star : server.catalogue.Stars()) points[star.index] = VitaPoints(server, star);
    QList<Star> stars = server.catalogue.Stars();
    // Stars with equal points keep their catalogue order, so ties do not shuffle between requests.
    std::ranges::stable_sort(stars, std::greater(), [&](const Star& star) { return points[star.index]; });
    return stars;
}

Object DescribeRoom(Server& server, const Star& star) {
    return Object()
        .PutInt(Flag::FLAG_STAR_INDEX, star.index)
        .PutText(Flag::FLAG_STAR_NAME, star.name)
        .PutText(Flag::FLAG_FANDOM_NAME, star.fandom)
        .PutInt(Flag::FLAG_COUNT, static_cast<qint32>(server.rooms.Of(star).users.size()))
        .PutInt(Flag::FLAG_ACTIVE_TYPE, IsStreamingPartyOn(star) ? streamingLive : nothingLive)
        .PutText(Flag::FLAG_GRADE, Grade(server, star));
}

void ReplyWithLobbyList(Server& server, const Request& request) {
    QList<Object> rows;
    for (const Star& star : RankedStars(server).mid(0, lobbyPortals)) {
        const QString about = QString("Home of the <b>%1</b>. Come in, dance and meet other fans of <i>%2</i>!");
        // The two-argument arg() fills both places in one pass, so a "%2" inside a fandom's name
        // is not replaced.
        rows.append(DescribeRoom(server, star)
                        .PutInt(Flag::FLAG_RANK, static_cast<qint32>(rows.size() + 1))
                        .PutText(Flag::FLAG_CHAT_INFOMATION, about.arg(star.fandom, star.name))
                        .PutText(Flag::FLAG_USER_NAME, Ambassador(server, star).name));
    }
    request.Reply(Object().PutObjectArray(Flag::FLAG_LIST, rows));
}

Object Page(Server& server, const Request& request, const QString& word) {
    const qsizetype first = request.params.GetInt(Flag::FLAG_PAGE) * pageSize;
    if (first < 0) throw Failure("pages count from 0");
    const std::optional<int> ownStar = server.members.Get(request.session.midx).star;
    QList<Star> stars = RankedStars(server);
    stars.removeIf([&](const Star& star) { return !star.Matches(word); });
    // Filtering comes first, so the member's own star leads only if it matches the word. The
    // others keep their rank order behind it. A member without a star has an empty optional, which
    // equals no index, so nothing moves.
    std::ranges::stable_partition(stars, [&](const Star& star) { return star.index == ownStar; });

    QList<Object> rows;
    for (const Star& star : stars.mid(first, pageSize)) {
        const StarType type = star.index == ownStar ? StarType::Ultimate : StarType::Recommended;
        rows.append(DescribeRoom(server, star)
                        .PutInt(Flag::FLAG_TYPE, static_cast<int>(type))
                        .PutText(Flag::FLAG_STAR_PHOTO, star.photo));
    }
    // With 20 matches, page 0 gives 10 >= 20, false, and page 1 gives 20 >= 20, true, so no empty
    // page has to be fetched to find the end.
    return Object()
        .PutObjectArray(Flag::FLAG_PARTY_ROOM_LIST, rows)
        .PutBool(Flag::FLAG_END_OF_LIST, first + pageSize >= stars.size());
}

void ReplyWithPage(Server& server, const Request& request) { request.Reply(Page(server, request, {})); }

void ReplyWithSearchPage(Server& server, const Request& request) {
    const QString word = request.params.GetText(Flag::FLAG_WORD);
    // The search uses the trimmed word, but the reply repeats the word as it was sent, because the
    // app compares it with its own.
    request.Reply(Page(server, request, word.trimmed()).PutText(Flag::FLAG_WORD, word));
}

/// The app waits for a page with its own word, and pages on until it is told of the end.
void ReplyWithEndOfList(const Request& request, Object why) {
    if (const QString* word = request.params.Get(Flag::FLAG_WORD).If<QString>()) why.PutText(Flag::FLAG_WORD, *word);
    request.Reply(why.PutBool(Flag::FLAG_END_OF_LIST, true));
}

}  // namespace

void AddDirectory(Server& server) {
    server.commands.Add(Packet::PACKET_LOBBY_PARTY_ROOM_LIST, {server.Bind(ReplyWithLobbyList)});
    server.commands.Add(Packet::PACKET_PARTY_ROOM_LIST, {server.Bind(ReplyWithPage), ReplyWithEndOfList});
    server.commands.Add(Packet::PACKET_PARTY_ROOM_LIST_SEARCH, {server.Bind(ReplyWithSearchPage), ReplyWithEndOfList});
}

}  // namespace backend
