#pragma once

#include "protocol/Message.h"
#include "support/Bot.h"

#include <QJsonObject>

#include <gmock/gmock.h>

struct HttpReply {
    int status = 0;
    QByteArray body;

    QJsonObject Json() const;
};

/// A backend of the test's own. HTTP goes through curl, so that the backend is held to another program's idea of it.
class BackendTest : public testing::Test {
protected:
    /// `path` is appended to the service's base address as it stands. A service with a "/" names its setting.
    HttpReply Http(const QString& service, const QString& path, const QStringList& curlOptions = {}) const;
    /// A PUT to the picture store signed with this key pair, as a session's sign-in gives it.
    HttpReply Upload(const protocol::StoreCredentials& keys, const QString& key, const QByteArray& bytes) const;
    HttpReply Download(const QString& key) const;
    /// A token from the account service; empty when refused.
    QString Token(const QString& id, const QString& secret) const;

    static QByteArray Content(const QString& path);
    /// A request to create a character of this name, with valid looks.
    protocol::Object Creation(const QString& name);
    static void GiveBirthdayAndStar(support::Bot& newcomer);

    support::Backend backend;

private:
    protocol::Object validLooks;
};
