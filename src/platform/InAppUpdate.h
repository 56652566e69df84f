#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Fetches the new build that the setting app/updateUrl names. The app never runs it: it is left in the profile's
// "update" folder for the user to install.
class InAppUpdate : public QObject {
public:
    enum class InstallStatus { Unknown, Downloading, Downloaded, WaitingForUser, Failed };
    static QString NameOf(InstallStatus status);  // empty for Unknown

    struct Events {
        std::function<void()> available;
        std::function<void(qint64 bytes, qint64 total)> downloading;
        std::function<void()> downloaded;
        std::function<void(InstallStatus)> stateUpdated;
    };

    using QObject::QObject;

    void CheckForUpdate() const;
    void StartUpdateFlow();
    void CompleteUpdate();

    Events events;

private:
    QByteArray package;
};

}  // namespace platform
