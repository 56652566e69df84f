#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace support {

struct MemberKey {
    qint64 midx = 0;
    QString accessKey;
};

/// The real backend as a process of its own, on free ports and in a temporary folder. Needs a QCoreApplication.
/// Whatever goes wrong throws std::runtime_error. Unless the test has ended it, it is stopped at the end and must
/// exit cleanly.
class Backend {
public:
    /// Returns once the backend is ready. `options` are added to its command line: {"--idle-timeout", "2"}, and
    /// `environment` to its environment: {"NAME=value"}.
    explicit Backend(QStringList options = {}, const QStringList& environment = {});
    ~Backend();
    Q_DISABLE_COPY_MOVE(Backend)

    /// Runs an admin command and returns its output, without the last line break.
    QString Admin(const QStringList& words) const;
    /// A member who is past sign-up. The options are those of `add-member`: {"--star", "3", "--block", "word"}.
    MemberKey AddMember(const QString& name, const QStringList& options = {}) const;
    /// A member who has yet to sign up.
    MemberKey AddNewcomer() const;
    /// Serves `bytes` in place of content/cdn/<path>.
    void ReplaceCdnFile(const QString& path, const QByteArray& bytes) const;

    /// SIGKILL.
    void Kill();
    /// SIGTERM. Returns the exit code, or -1 after a crash.
    int Stop();
    /// Starts it again with the same data and ports, killing it first if it still runs.
    void Restart();

    /// What the app takes with --settings.
    QString SettingsFile() const { return DataFolder() + "/client.ini"; }
    QString Setting(const QString& key) const;
    QString DataFolder() const { return folder.filePath("data"); }
    /// All that the backend has logged, restarts included.
    QString Log() const;
    qint64 ProcessId() const { return process.processId(); }
    /// StatusMegabytes of its process: "VmRSS" for the memory it holds now, "VmHWM" for its peak.
    double MemoryMb(const QString& field) const;

    static QString Program();

private:
    void Start(int gamePort, int httpPort);

    const QStringList options;
    QTemporaryDir folder;
    QProcess process;
    bool isEndedByTest = false;  // by Kill or Stop
};

}  // namespace support
