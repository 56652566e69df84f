#pragma once

#include <QFont>
#include <QQuickPaintedItem>

// One line of text whose colour runs from `start` to `end`, an equal step for each character.
class TextGradient : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY Changed)
    Q_PROPERTY(QFont font MEMBER font NOTIFY Changed)
    Q_PROPERTY(QColor start MEMBER start NOTIFY Changed)
    Q_PROPERTY(QColor end MEMBER end NOTIFY Changed)

public:
    explicit TextGradient(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void Changed();

private:
    QString text;
    QFont font;
    QColor start;
    QColor end;
};
