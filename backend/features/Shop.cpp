#include "features/Shop.h"

#include "core/Files.h"
#include "features/Fandoms.h"
#include "protocol/Message.h"
#include "protocol/Tables.h"

#include <QTimer>

namespace backend {
namespace {

using namespace protocol;

constexpr char operationTable[] = "ContentData/FandomShopOperation.txt";
constexpr char catalogueTable[] = "ContentData/FandomShopCatalogue.txt";
constexpr char versionTable[] = "ContentData/TableVersions.txt";
constexpr int historyLength = 20;

enum class ShopState { Open = 0, OpenButCantBuy = 1, Close = 2 };

/// Why a purchase was refused, as the app reads FLAG_ERROR_CODE.
enum class Refusal { None = 0, Role = 1, Points = 2, Closed = 3, Version = 4, Product = 5 };

/// The shop's operating window: the first row of the operation table, in UTC.
struct Window {
    QDateTime open, close, begin, end;

    bool IsReadable() const { return open.isValid() && close.isValid() && begin.isValid() && end.isValid(); }
};

Window ReadWindow(const Server& server) {
    QList<QStringList> rows;
    try {
        rows = ReadTable(server.CdnFile(operationTable), ',');
    } catch (const Failure& failure) {
        qWarning() << "the shop stays shut:" << failure.what();
    }
    const QStringList row = rows.value(0);
    const auto at = [&](int column) { return ReadTableTime(row.value(column)); };
    return {at(1), at(2), at(3), at(4)};
}

/// Viewing from the opening until purchases begin, purchases until they end, and closed otherwise.
ShopState StateAt(const Window& window, const QDateTime& now) {
    if (!window.IsReadable()) return ShopState::Close;
    if (window.open <= now && now < window.begin) return ShopState::OpenButCantBuy;
    if (window.begin <= now && now < window.end) return ShopState::Open;
    return ShopState::Close;
}

struct Product {
    QString name;
    qint64 price = 0;
};

QHash<qint64, Product> ReadCatalogue(const Server& server) {
    QHash<qint64, Product> products;
    for (const QStringList& row : ReadTable(server.CdnFile(catalogueTable), ',')) {
        bool isId = false;
        bool isPrice = false;
        const qint64 id = row.value(0).toLongLong(&isId);
        const qint64 price = row.value(6).toLongLong(&isPrice);
        if (isId && isPrice && row.size() >= 9) products.insert(id, {row[1], price});
    }
    return products;
}

QString ServedVersion(const Server& server, const QString& table) {
    for (const QStringList& row : ReadTable(server.CdnFile(versionTable), ','))
        if (row.value(0) == table) return row.value(1);
    return {};
}

Object StateMessage(ShopState state) { return Object().PutInt(Flag::FLAG_STATUS, static_cast<int>(state)); }

/// Pushes the shop's state to every member whenever it changes: at each time of the window, when the clock is moved
/// and when the window is rewritten.
class StateWatch : public QObject {
public:
    explicit StateWatch(Server& server) : QObject(&server.clock), server(server) {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this] { Check(); });
        connect(&server.clock, &Clock::Moved, this, [this] { Check(); });
        const Window window = ReadWindow(server);
        const QDateTime now = server.clock.Now();
        last = StateAt(window, now);
        Arm(window, now);
    }

    ShopState Current() const { return StateAt(ReadWindow(server), server.clock.Now()); }

    /// Pushes the state when it has changed, or in any case when asked to.
    void Check(bool isAlwaysTold = false) {
        // The state and the next wake-up come from one reading of the table and the clock: a time of the window
        // that passed between two readings would be neither pushed nor waited for.
        const Window window = ReadWindow(server);
        const QDateTime now = server.clock.Now();
        if (const ShopState state = StateAt(window, now); state != last || isAlwaysTold) {
            last = state;
            server.game.PushToMembers(Packet::PACKET_FANDOMSHOP_STATUS, StateMessage(state));
        }
        Arm(window, now);
    }

private:
    /// Wakes at the next time of the window after `now`, or within a day to look again.
    void Arm(const Window& window, const QDateTime& now) {
        constexpr qint64 dayMs = 86'400'000;
        qint64 waitMs = dayMs;
        if (window.IsReadable()) {
            for (const QDateTime& time : {window.open, window.begin, window.end})
                if (time > now) waitMs = std::min(waitMs, now.msecsTo(time));
        }
        timer.start(static_cast<int>(std::max<qint64>(waitMs, 1)));
    }

    Server& server;
    ShopState last = ShopState::Close;
    QTimer timer;
};

/// The newest purchases as the lobby is shown them, newest first. Kept beside the table, which stays the record, so
/// that a purchase's push and a request for the history need no query.
class RecentPurchases {
public:
    explicit RecentPurchases(Server& server) : server(server) {
        for (const Database::Row& row :
             server.database.Run("SELECT star, product FROM purchases ORDER BY id DESC LIMIT ?", {historyLength}))
            entries.append(Entry(row[0].toInt(), row[1].toString()));
    }

    /// Once the purchase is stored.
    void Add(const Star& star, const QString& product) {
        entries.prepend(Entry(star.index, product));
        if (entries.size() > historyLength) entries.removeLast();
    }

    Object Message() const { return Object().PutObjectArray(Flag::FLAG_HISTORY, entries); }

private:
    Object Entry(int starIndex, const QString& product) const {
        const Star* star = server.catalogue.FindStar(starIndex);
        return Object()
            .PutText(Flag::FLAG_STAR_NAME, star ? star->name : QString())
            .PutText(Flag::FLAG_FANDOM_NAME, star ? star->fandom : QString())
            .PutText(Flag::FLAG_PRODUCT_NAME, product)
            .PutText(Flag::FLAG_STAR_PHOTO, {});
    }

    const Server& server;
    QList<Object> entries;
};

Object PurchaseReply(Refusal refusal, qint64 balance) {
    return Object()
        .PutBool(Flag::FLAG_SUCCESS, refusal == Refusal::None)
        .PutLong(Flag::FLAG_VITAPOINTS, balance)
        .PutInt(Flag::FLAG_ERROR_CODE, static_cast<qint32>(refusal));
}

/// The member is the one signed in on this connection, and the fandom that pays is that of the star in which the
/// member is Ambassador, whatever star the request names.
void Purchase(Server& server, const StateWatch& watch, RecentPurchases& recent, const Request& request) {
    const Member member = server.members.Get(request.session.midx);
    const Star* star =
        member.role == Role::Ambassador && member.roleStar ? server.catalogue.FindStar(*member.roleStar) : nullptr;
    if (!star) return request.Reply(PurchaseReply(Refusal::Role, 0));
    const qint64 balance = SpendableVitaPoints(server, *star);
    const auto refuse = [&](Refusal refusal) { request.Reply(PurchaseReply(refusal, balance)); };

    if (watch.Current() != ShopState::Open) return refuse(Refusal::Closed);
    const QString* version = request.params.Get(Flag::FLAG_DATA_VERSION).If<QString>();
    if (!version || version->trimmed() != ServedVersion(server, "FandomShopCatalogue")) return refuse(Refusal::Version);
    const qint64* id = request.params.Get(Flag::FLAG_CATALOGUE_ID).If<qint64>();
    const QHash<qint64, Product> catalogue = ReadCatalogue(server);
    if (!id || !catalogue.contains(*id) || catalogue[*id].price <= 0) return refuse(Refusal::Product);
    const Product product = catalogue[*id];
    if (balance < product.price) return refuse(Refusal::Points);

    server.database.Run("INSERT INTO purchases (midx, star, catalogue, product, price, time) VALUES (?, ?, ?, ?, ?, ?)",
                        {member.midx, star->index, *id, product.name, product.price, server.clock.NowMs()});
    recent.Add(*star, product.name);
    qInfo() << "member" << member.midx << "redeemed" << *id << "for" << star->name;
    request.Reply(PurchaseReply(Refusal::None, balance - product.price));
    server.game.PushToMembers(Packet::PACKET_PURCHASE_HISTORY_GLOBAL, recent.Message());
}

/// Refusals that come before the checks, such as a connection that has not signed in, under the reply's own keys.
void RefusePurchase(const Request& request, const Object& why) {
    qInfo() << "purchase refused:" << why.GetText(Flag::FLAG_ERROR_MESSAGE);
    request.Reply(PurchaseReply(Refusal::Role, 0));
}

QString NextVersion(const QString& version) {
    bool isNumber = false;
    const qint64 number = version.toLongLong(&isNumber);
    return QString::number(isNumber ? number + 1 : 1);
}

/// Writes the operation table with times in seconds from the backend's clock, under a new version.
QString SetShopWindow(Server& server, StateWatch& watch, const QStringList& arguments) {
    constexpr qint64 tenYears = 10LL * 366 * 86'400;
    // The table holds whole seconds, so they count from the clock's next whole second. Counted from the current one,
    // a time asked for a second ahead could be a millisecond ahead, and have passed when the state is first pushed.
    const QDateTime start = QDateTime::fromSecsSinceEpoch((server.clock.NowMs() + 999) / 1000, Qt::UTC);
    QStringList times;
    for (const QString& argument : arguments)
        times.append(start.addSecs(ParseNumber(argument, -tenYears, tenYears)).toString(Qt::ISODate));

    const QString folder = server.options.data.filePath("cdn/");
    WriteFileAtomically(
        folder + operationTable,
        ("id,open_date_time,close_date_time,purchase_begin_time,purchase_end_time\n1," + times.join(',') + '\n')
            .toUtf8());
    QStringList lines{"name,version"};
    bool isListed = false;
    for (const QStringList& row : ReadTable(server.CdnFile(versionTable), ',')) {
        const bool isOperation = row.value(0) == "FandomShopOperation";
        isListed |= isOperation;
        lines.append(row.value(0) + ',' + (isOperation ? NextVersion(row.value(1)) : row.value(1)));
    }
    if (!isListed) lines.append("FandomShopOperation,1");
    WriteFileAtomically(folder + versionTable, (lines.join('\n') + '\n').toUtf8());
    watch.Check(true);
    return times.join(' ');
}

QString ListPurchases(Server& server, const QStringList& arguments) {
    QList<Database::Row> rows;
    if (arguments.isEmpty()) {
        rows = server.database.Run("SELECT time, star, midx, catalogue, product, price FROM purchases ORDER BY id");
    } else {
        rows = server.database.Run(
            "SELECT time, star, midx, catalogue, product, price FROM purchases WHERE star = ? ORDER BY id",
            {server.ParseStar(arguments[0]).index});
    }
    QStringList lines;
    for (const Database::Row& row : rows) {
        const Star* star = server.catalogue.FindStar(row[1].toInt());
        lines.append(TabSeparated({QDateTime::fromMSecsSinceEpoch(row[0].toLongLong(), Qt::UTC).toString(Qt::ISODate),
                                   star ? star->name : row[1].toString(), row[2].toString(), row[3].toString(),
                                   row[4].toString(), row[5].toString()}));
    }
    return lines.join('\n');
}

}  // namespace

qint64 SpendableVitaPoints(Server& server, const Star& star) {
    const qint64 spent =
        server.database.Scalar("SELECT COALESCE(SUM(price), 0) FROM purchases WHERE star = ?", {star.index})
            .toLongLong();
    return VitaPoints(server, star) - spent;
}

void AddShop(Server& server) {
    server.database.Run(
        "CREATE TABLE IF NOT EXISTS purchases (id INTEGER PRIMARY KEY AUTOINCREMENT, midx INTEGER NOT NULL, "
        "star INTEGER NOT NULL, catalogue INTEGER NOT NULL, product TEXT NOT NULL, price INTEGER NOT NULL, "
        "time INTEGER NOT NULL)");
    // The balance sums a star's purchases.
    server.database.Run("CREATE INDEX IF NOT EXISTS purchases_by_star ON purchases (star)");
    auto* watch = new StateWatch(server);
    const auto recent = std::make_shared<RecentPurchases>(server);

    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_FANDOMSHOP_STATUS,
                 {[watch](const Request& request) { request.Reply(StateMessage(watch->Current())); },
                  [](const Request& request, const Object&) { request.Reply(StateMessage(ShopState::Close)); }});
    commands.Add(Packet::PACKET_PURCHASE_HISTORY_GLOBAL,
                 {[recent](const Request& request) { request.Reply(recent->Message()); }});
    commands.Add(Packet::PACKET_FANDOMSHOP_PURCHASE,
                 {[&server, watch, recent](const Request& request) { Purchase(server, *watch, *recent, request); },
                  RefusePurchase});

    server.admin.Add(
        "shop-window OPEN CLOSE BEGIN END",
        "set the shop's times, in seconds from the clock (such as -60 3600 0 1800), and tell the lobby",
        [&server, watch](const QStringList& arguments) { return SetShopWindow(server, *watch, arguments); });
    server.admin.Add("purchases [STAR]", "list the rewards redeemed, oldest first: time, star, member, id, name, price",
                     server.Bind(ListPurchases));
}

}  // namespace backend
