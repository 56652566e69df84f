#pragma once

#include <QElapsedTimer>
#include <QJsonValue>
#include <QProcess>
#include <functional>

namespace support {

struct AppOptions {
    QString settingsFile;
    QString link;
    QStringList environment;  // "NAME=value"
    bool isThrottled = true;  // a small window and few frames, so that several apps can share the machine
};

// One user: a real app process on a display of its own, driven by real input. Items are named by the selectors of
// driver/Screen.h. Whatever fails throws std::runtime_error, which ends the test.
class App {
public:
    // `folder` takes the profile and the log; starting again with the same folder is a restart on the same device.
    App(QString profile, QString folder, const AppOptions& options);
    ~App();
    Q_DISABLE_COPY_MOVE(App)

    // Any command of tests/driver.
    QJsonValue Do(const QStringList& command);
    // Gives a command without awaiting its answer, for one that the app is not to live to give: Kill follows.
    void Begin(const QStringList& command) { Send(command); }
    // Repeats the command until its answer satisfies the condition, and returns that answer.
    QJsonValue Until(const QStringList& command, const std::function<bool(const QJsonValue&)>& condition);

    void Tap(const QString& item) { Do({"tap", item}); }
    void Type(const QString& item, const QString& text) { Do({"type", item, text}); }
    void Key(const QString& name) { Do({"key", name}); }
    void WaitFor(const QString& item) { Do({"wait", item}); }
    void WaitGone(const QString& item) { Do({"gone", item}); }
    int Count(const QString& item) { return Do({"count", item}).toInt(); }
    bool Has(const QString& item) { return Count(item) > 0; }
    std::string Read(const QString& item) { return Do({"read", item}).toString().toStdString(); }
    // Taps OK on the error popup and waits for a later error popup, not the one tapped, to read `text`.
    void TapOkUntilAnotherErrorReads(const QString& text);

    // On a tour, lets motion settle and leaves <name>.png. Otherwise nothing.
    void Shot(const QString& name, double settleSeconds = 0.5);
    static bool IsTour();

    void Quit();  // fails the test unless the app ends cleanly, without a QML warning
    void Kill();
    int WaitForExit();
    // Gives the command that ends the app and waits for the app's exit code.
    int EndWith(const QStringList& command);

    QString ProfileFolder() const { return folder + "/quovara/profiles/" + profile; }
    QString Log() const;
    double SecondsSinceLaunch() const { return static_cast<double>(sinceLaunch.elapsed()) / 1000; }
    qint64 ProcessId() const { return process.processId(); }

private:
    QString LogFile() const { return folder + '/' + profile + ".log"; }
    void Send(const QStringList& command);
    void KeepEvidence();

    QString profile;
    QString folder;
    QProcess display;
    QProcess process;
    QElapsedTimer sinceLaunch;
};

}  // namespace support
