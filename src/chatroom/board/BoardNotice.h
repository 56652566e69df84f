#pragma once

#include <QtQml/qqmlengine.h>
#include <QObject>

#include "engine/ViewProperty.h"

// The pinned post of the user's chat party, for its notice bar.
class BoardNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static BoardNotice* Instance();
    static BoardNotice* create(QQmlEngine*, QJSEngine*);

    void Set(const QString& id, const QString& text);
    // Opens the board on the pinned post.
    Q_INVOKABLE void Open();
    // Opens the board on its list.
    Q_INVOKABLE void OpenBoard();

    VIEW_PROPERTY(QString, pinnedID);
    VIEW_PROPERTY(QString, pinnedText);
};
