#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// What a selectable request cell of the friend-request grids does when tapped: in the two request grids it selects
// itself once and asks the member to be friends; then it tells its grid, by `clicked`, with the member.
class RequestFriendContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double midx READ Midx WRITE SetMidx NOTIFY Changed)
    Q_PROPERTY(bool isSelect MEMBER isSelect NOTIFY Changed)

public:
    using QObject::QObject;
    Q_INVOKABLE void OnClick_Content();
    double Midx() const { return double(midx); }
    void SetMidx(double value) {
        midx = qint64(value);
        emit Changed();
    }

signals:
    void Changed();
    void clicked(double midx);

private:
    qint64 midx = 0;
    bool isSelect = false;
};

// The friend row of the friend search in direct messages: a tap opens the conversation.
class InviteFriendContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double midx READ Midx WRITE SetMidx)

public:
    using QObject::QObject;
    Q_INVOKABLE void OnClick_Content() const;
    double Midx() const { return double(midx); }
    void SetMidx(double value) { midx = qint64(value); }

private:
    qint64 midx = 0;
};
