#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include "engine/graphics/Drawable.h"

namespace engine {

// A flat picture or a live item, centred on the object and read from the side that it faces.
//   Surface { marker: "BigScreen"; item: Rectangle { width: 960; height: 540 } }
class Surface : public engine::Drawable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size READ Size WRITE SetSize)
    Q_PROPERTY(QString source READ Source WRITE SetSource)
    Q_PROPERTY(QQuickItem* item READ Item WRITE SetItem)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(bool transparent MEMBER transparent)
    Q_PROPERTY(bool glow MEMBER glow)
    Q_PROPERTY(bool doubleSided MEMBER doubleSided)
    Q_PROPERTY(bool facesCamera MEMBER facesCamera)
    // A tap that meets its item is told by `tapped`, in the item's pixels.
    Q_PROPERTY(bool tappable MEMBER tappable)

public:
    explicit Surface(QObject* parent = nullptr);
    ~Surface() override;

    // In world units; that of its marker unless set.
    QSizeF Size() const;
    void SetSize(const QSizeF& value) { size = value; }

    const QString& Source() const { return source; }
    void SetSource(const QString& path);  // a picture of the content
    // May be called every frame, as for a video; skip that while it is not in view.
    void SetPicture(const QImage& image) { picture = image; }
    // Shown in place of the picture, at the item's own size in pixels, and redrawn only when it changes.
    QQuickItem* Item() const { return item; }
    void SetItem(QQuickItem* value);

    // Where the ray meets it, as fractions from its top left.
    std::optional<QPointF> Hit(const Ray& ray) const;
    // Tells the nearest active tappable surface with an item that the ray meets within that distance; false for none.
    static bool TapNearest(const Ray& ray, float within);

    QColor tint = Qt::white;
    bool transparent = false;  // heeds the alpha of what it shows
    bool glow = false;         // is added to what lies behind
    bool doubleSided = false;
    bool facesCamera = false;
    bool tappable = false;

signals:
    void tapped(QPointF at);

protected:
    bool Draw(Stage& stage) override;

private:
    struct Meeting {
        QPointF fractions;
        float distance;
    };
    std::optional<Meeting> Meet(const Ray& ray) const;
    Pose Quad(const Pose* eye) const;

    QSizeF size;
    QString source;
    QImage picture;
    QPointer<QQuickItem> item;
};

}  // namespace engine
