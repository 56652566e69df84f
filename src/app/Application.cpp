/*
 * Brings the program up: prepares the process, reads the command line, locks the profile's folder,
 * builds the services and the engine, and shows the window. Main owns the order and turns any
 * standard exception thrown on the way into a line on standard error and exit code 1. The lock is
 * held as long as the Application lives, so a second process on the same profile stops with an
 * explanation.
 */
#include "app/Application.h"
#include "platform/WebEngine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlExtensionPlugin>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Guard.h"
#include "platform/Services.h"
#include "ui/UIInstance.h"

// Statically linked QML plugins have to be imported by name, or their types cannot be found at run
// time.
Q_IMPORT_QML_PLUGIN(Quovara_EnginePlugin)
Q_IMPORT_QML_PLUGIN(QuovaraPlugin)

namespace {

// Qt knows this path only once the application object exists, so it must not be called before Main
// creates it.
QString ContentFolder() { return QCoreApplication::applicationDirPath() + "/content"; }

QStringList SettingsFiles(const LaunchOptions& options) {
    QStringList files{ContentFolder() + "/settings.ini"};
    if (!options.settingsFile.isEmpty()) files.append(options.settingsFile);
    return files;
}

LaunchOptions ReadCommandLine() {
    const QCommandLineOption profile("profile", "Run as the user of this profile.", "name", "default");
    const QCommandLineOption settings("settings", "Read addresses and keys from this file.", "file");
    const QCommandLineOption link("link", "Open this deep link.", "url");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({profile, settings, link});
    // Ends the process itself after --help or an unknown option, so the lines below see only
    // options that parsed.
    parser.process(*qApp);
    if (!parser.positionalArguments().isEmpty())
        throw engine::Error("Unexpected argument '" + parser.positionalArguments().first() + "'.");

    const QString name = parser.value(profile);
    // The default profile shows the plain name; `--profile work` gives "Quovara · work".
    QGuiApplication::setApplicationDisplayName(profile.defaultValues().contains(name) ? "Quovara"
                                                                                      : "Quovara · " + name);
    return {platform::Profile::FolderOf(name), parser.value(settings), parser.value(link)};
}

}  // namespace

int Application::Main(int argc, char** argv, const std::function<void(Application&)>& start) {
    // Comes first, so that whatever the process creates is closed to other users: a file asked for
    // with mode 0666 gets 0600.
    umask(S_IRWXG | S_IRWXO);
    engine::Engine::PrepareProcess();
    // Qt WebEngine has to be set up before the application object is constructed.
    platform::PrepareWebEngine();
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("quovara");
    try {
        // Built inside the try, so that a bad argument or a locked profile is reported. It is
        // destroyed before `qt`, which it relies on.
        Application application(ReadCommandLine());
        start(application);
        return QGuiApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quovara: %s\n", error.what());
        return 1;
    }
}

// The lock belongs to the open descriptor, not to the file's existence: the system drops it even
// after a crash, and a leftover file blocks nobody. O_CLOEXEC keeps programs started from here
// from inheriting it.
ProfileLock::ProfileLock(const QString& folder)
    : file(open(QFile::encodeName(folder + "/lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    // LOCK_NB makes a held lock fail at once instead of waiting for the other window to close.
    if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first, because close may overwrite errno.
    const int cause = errno;
    if (file >= 0) close(file);
    if (cause == EWOULDBLOCK)
        throw engine::Error("The profile '" + QFileInfo(folder).fileName() +
                            "' is open in another window; close that one first, or open another with --profile.");
    throw engine::Error("Cannot lock the profile folder " + folder + ": " + std::strerror(cause));
}

ProfileLock::~ProfileLock() { close(file); }

// The other members are built from `options`, not from the moved `launch`, so `options` has to be
// declared before them in the class.
Application::Application(LaunchOptions launch)
    : options(std::move(launch)),
      profile(options.profileFolder),
      lock(options.profileFolder),
      settings(SettingsFiles(options)),
      services(std::make_unique<platform::Services>()),
      engine(ContentFolder(), profile.PathOf("preferences.ini")) {
    QGuiApplication::setApplicationVersion(QUOVARA_VERSION);
    // Families are tried in this order for each character, so Korean text and emoji fall through
    // to the later ones.
    QGuiApplication::setFont(QFont({"Inter", "Noto Sans CJK KR", "Noto Color Emoji"}));
}

Application::~Application() = default;

void Application::Start(const QString& scene) {
    QGuiApplication::setWindowIcon(QIcon(engine::Resources::Get().Require("Images/WindowIcon").File()));
    if (!scene.isEmpty()) engine::Scenes::Get().Load(scene);
    UIInstance::Instance();  // keeps the picture letterboxed from the first frame on
    engine::Display::Get().Window().show();
    engine::Loop::Get().Run();
}
