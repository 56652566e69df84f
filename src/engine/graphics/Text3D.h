#pragma once

#include <QColor>
#include <cmath>

#include "engine/graphics/Drawable.h"

namespace engine {

// Plain text, centred on the object. It reads rightly when the object faces away from the viewer, that
// is, the way the viewer looks. All texts of a world are one draw, so a letter may be an object of its own.
class Text3D : public engine::Drawable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText)
    Q_PROPERTY(float height MEMBER height)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool doubleSided MEMBER doubleSided)
    Q_PROPERTY(bool facesCamera MEMBER facesCamera)
    Q_PROPERTY(float minDistance MEMBER minDistance)
    Q_PROPERTY(float maxDistance MEMBER maxDistance)

public:
    using Drawable::Drawable;
    ~Text3D() override;

    const QString& Text() const { return text; }
    void SetText(const QString& value);

    float height = 0.5F;  // the font's size, in world units
    QColor color = Qt::white;
    bool doubleSided = false;  // shows in mirror writing from behind
    bool facesCamera = false;
    float minDistance = 0;         // nearer than this it grows no larger on screen
    float maxDistance = INFINITY;  // it has faded out at this distance

protected:
    bool Draw(Stage& stage) override;

private:
    QString text;
    QStringList letters;
};

}  // namespace engine
