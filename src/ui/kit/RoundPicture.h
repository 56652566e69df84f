#pragma once

#include <QImage>
#include <QQuickPaintedItem>

// A picture that fills a rounded frame; by default a circle. It shows `image`, or until there is one the resource
// `path`.
class RoundPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant image READ Image WRITE SetImage NOTIFY Changed)  // a QImage, a type that qmllint lacks
    Q_PROPERTY(QString path MEMBER path NOTIFY Changed)
    Q_PROPERTY(QColor fill MEMBER fill NOTIFY Changed)  // shown while there is neither
    Q_PROPERTY(double radius MEMBER radius NOTIFY Changed)

public:
    explicit RoundPicture(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QVariant Image() const { return image; }
    void SetImage(const QVariant& value);

signals:
    void Changed();

protected:
    virtual QString Placeholder() const { return path; }
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QImage image;

private:
    // Painted at the size in pixels that it is shown, which on a small window is well below its size in the layout.
    void FitTexture();

    QString path;
    QColor fill{0xE4DEF5};
    double radius = -1;
};
