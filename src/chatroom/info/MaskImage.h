#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QSizeF>

// A picture inside a round mask with a label: a plain one where the layout has it, else a rich one, into which the
// text goes escaped.
class MaskImage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER url NOTIFY Changed)
    Q_PROPERTY(QSizeF imageSize MEMBER imageSize NOTIFY Changed)
    Q_PROPERTY(bool hasPlainLabel MEMBER hasPlainLabel NOTIFY Changed)
    Q_PROPERTY(QString plainText MEMBER plainText NOTIFY Changed)
    Q_PROPERTY(QString richText MEMBER richText NOTIFY Changed)

public:
    using QObject::QObject;

    Q_INVOKABLE void SetImage(const QString& in_url);
    Q_INVOKABLE void SetImageSize(float size_x, float size_y);
    Q_INVOKABLE void SetText(const QString& text);

signals:
    void Changed();

private:
    QString url;
    QSizeF imageSize{96, 96};
    bool hasPlainLabel = true;
    QString plainText;
    QString richText;
};
