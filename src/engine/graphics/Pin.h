#pragma once

#include <QQuickItem>

#include "engine/graphics/Drawable.h"

namespace engine {

// Keeps a 2D item over this point of the world, standing on it with the middle of its bottom edge. The pin sets the
// item's position, scale and visibility; an item without a parent item is put in the display's world layer.
class Pin : public engine::Drawable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ Item WRITE SetItem)
    Q_PROPERTY(float fullSizeDistance MEMBER fullSizeDistance)
    Q_PROPERTY(float minScale MEMBER minScale)
    Q_PROPERTY(float maxScale MEMBER maxScale)
    Q_PROPERTY(float maxDistance MEMBER maxDistance)

public:
    explicit Pin(QObject* parent = nullptr);

    QQuickItem* Item() const { return item; }
    void SetItem(QQuickItem* value);

    float fullSizeDistance = 6;  // the item has its own size at this depth and shrinks beyond it
    float minScale = 0.45F;
    float maxScale = 1.1F;
    float maxDistance = 28;  // it is hidden beyond this

protected:
    bool Draw(Stage& stage) override;

private:
    QPointer<QQuickItem> item;
};

}  // namespace engine
