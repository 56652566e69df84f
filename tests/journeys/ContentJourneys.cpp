#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include "journeys/Journey.h"

using Content = Journey;

TEST_F(Content, TablesTextsAndStarPicturesArriveFromTheBackend) {
    App& app = SignedIn("Annabel");
    const QDir tables(app.ProfileFolder() + "/ContentData");
    const QDir copies(tables.filePath(tables.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0)));
    EXPECT_EQ(copies.entryList(QDir::Files).size(), 6) << "five tables and their versions";

    app.Do({"show", "tips"});
    app.WaitFor("=Welcome to the Starlight Cup");
    app.Shot("popup-tips");
    app.Tap("skipButton");

    app.Tap("partyroomListBtn");
    app.Until({"read", "starImage", "isLoaded"}, [](const QJsonValue& isLoaded) { return isLoaded.toBool(); });
    app.Shot("star-pictures");
}

TEST_F(Content, APictureLoadedOnceShowsAfterARestartWithTheStoreDown) {
    App& first = LaunchEmpty();
    const int width = first.Do({"picture", "StarImage/Dev/1.png"}).toInt();
    ASSERT_GT(width, 0);
    first.Quit();

    backend.Kill();
    App& second = LaunchEmpty();
    EXPECT_EQ(second.Do({"picture", "StarImage/Dev/1.png"}).toInt(), width);
    EXPECT_EQ(second.Do({"picture", "StarImage/Dev/2.png"}).toInt(-1), 0);
}

TEST_F(Content, ADamagedStarFileEndsInAMessage) {
    backend.ReplaceCdnFile("Patch/Data/StarDatas.tsv", "Index\tStarName\n1\tHalf a line");
    App& app = Launch("first");
    app.Tap("BtnOK");
    app.WaitFor("=Quovara's data is damaged. Please install the app again.");
    app.Shot("damaged-data");
    app.Do({"reach", "okButton"});
    EXPECT_EQ(app.EndWith({"tap", "okButton"}), 0);
}

namespace {

// Passes the store's traffic on to the backend. Once told to hold, it ends the connections that it has, and of each
// request that comes after, passes on the head and half the body, and keeps the rest from the backend.
class StoreRelay {
public:
    explicit StoreRelay(const QUrl& store) : store(store) {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* app = listener.nextPendingConnection()) Link(*app);
        });
    }

    QString Url() const { return QString("http://127.0.0.1:%1%2").arg(listener.serverPort()).arg(store.path()); }

    void Hold() {
        isHolding = true;
        for (QTcpSocket* app : listener.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) app->abort();
    }

    // Waits until a body has been cut in two, with the backend holding the first half and the rest sent by the app.
    void WaitForACut() const {
        for (const QDeadlineTimer deadline(60'000); !hasCut;) {
            if (deadline.hasExpired()) throw std::runtime_error("no upload came to be held");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

private:
    void Link(QTcpSocket& app) {
        auto* backend = new QTcpSocket(&app);
        backend->connectToHost(store.host(), static_cast<quint16>(store.port()));
        // What the app has sent, how much of it has gone on, and how much may; -1 until the head is read.
        auto sent = std::make_shared<QByteArray>();
        auto passed = std::make_shared<qsizetype>(0);
        auto allowed = std::make_shared<qsizetype>(isHolding ? -1 : std::numeric_limits<qsizetype>::max());
        QObject::connect(&app, &QTcpSocket::readyRead, backend, [=, this, &app] {
            sent->append(app.readAll());
            if (const qsizetype end = sent->indexOf("\r\n\r\n"); *allowed < 0 && end >= 0) {
                static const QRegularExpression length("\r\ncontent-length: *([0-9]+)",
                                                       QRegularExpression::CaseInsensitiveOption);
                *allowed = end + 4 + length.match(QString::fromLatin1(sent->left(end))).captured(1).toLongLong() / 2;
            }
            if (*allowed < 0) return;
            const QByteArray next = sent->mid(*passed, *allowed - *passed);
            backend->write(next);
            *passed += next.size();
            if (*passed == *allowed && sent->size() > *allowed) hasCut = true;
        });
        QObject::connect(backend, &QTcpSocket::readyRead, &app, [backend, &app] { app.write(backend->readAll()); });
        // A killed app's connection ends as if it had hung up.
        QObject::connect(&app, &QTcpSocket::disconnected, backend, &QTcpSocket::disconnectFromHost);
        QObject::connect(backend, &QTcpSocket::disconnected, &app, &QTcpSocket::disconnectFromHost);
    }

    QUrl store;
    QTcpServer listener;
    bool isHolding = false;
    bool hasCut = false;
};

}  // namespace

TEST_F(Content, AKillInTheMiddleOfAnUploadKeepsTheOldPictureAndAWholeProfile) {
    StoreRelay relay(backend.Setting("store/url"));
    MakeAccountHolder("Annabel");
    App& killed = Launch("Annabel", With("store/url", relay.Url()));
    ArriveInLobby(killed);
    const QString midx = killed.Do({"preference", "MIDX"}).toString();
    const QDir store(backend.DataFolder() + "/store");
    const QString key = "UserProfileImage/Dev/" + midx + ".png";
    const auto stored = [&] {
        QFile file(store.filePath(key));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto storedFiles = [&] {
        QStringList files;
        for (QDirIterator found(store.path(), QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
            files << store.relativeFilePath(found.next());
        return files;
    };

    ASSERT_EQ(killed.Do({"upload-picture", "red"}), true);
    const QByteArray red = stored();
    ASSERT_EQ(QImage::fromData(red).pixelColor(0, 0).hue(), 0);
    relay.Hold();
    killed.Begin({"upload-picture", "blue"});
    relay.WaitForACut();
    killed.Kill();
    ExpectWholeFiles(killed.ProfileFolder());

    App& app = Launch("Annabel");
    ArriveInLobby(app);
    EXPECT_EQ(app.Do({"preference", "MIDX"}).toString(), midx);
    EXPECT_TRUE(stored() == red);
    EXPECT_EQ(storedFiles(), QStringList{key});

    EXPECT_EQ(app.Do({"upload-picture", "green"}), true);
    EXPECT_EQ(QImage::fromData(stored()).pixelColor(0, 0).hue(), 120);
    EXPECT_EQ(storedFiles(), QStringList{key});
}
