#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The app's rich text: <b>, <i> and <color=#rrggbb> (or a colour's name). Anything else shows as it is written.
class Markup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // For every text from outside that is put into markup.
    static QString Escape(const QString& plain) { return plain.toHtmlEscaped(); }

    // What a Text item is given: it holds no tag but those three and line breaks.
    Q_INVOKABLE static QString ToStyledText(const QString& markup);
};
