#pragma once

#include <QColor>
#include <QQuickItem>

// A rounded area of one colour, with an edge of another if it is given one, for the rows of long lists. Its inside is
// drawn as opaque geometry, which the renderer fills far faster than a blended area and which hides whatever lies
// beneath it; only the outermost pixel of its outline, where the corners are smoothed, is blended.
class Plate : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY Changed)
    Q_PROPERTY(double radius MEMBER radius NOTIFY Changed)
    Q_PROPERTY(QColor edgeColor MEMBER edgeColor NOTIFY Changed)  // drawn over `color`
    Q_PROPERTY(double edgeWidth MEMBER edgeWidth NOTIFY Changed)

public:
    explicit Plate(QQuickItem* parent = nullptr);

signals:
    void Changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QColor color{Qt::white};
    double radius = 0;
    QColor edgeColor{Qt::transparent};
    double edgeWidth = 0;
};
