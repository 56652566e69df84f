#pragma once

#include "engine/graphics/SceneObject.h"

namespace engine {

class Stage;

// A scene object that shows something. After each frame its world has it put itself on the stage.
class Drawable : public engine::SceneObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(float opacity MEMBER opacity)
    Q_PROPERTY(bool inView READ IsInView NOTIFY inViewChanged)

public:
    explicit Drawable(QObject* parent = nullptr);
    ~Drawable() override;

    // Whether the last frame drew it.
    bool IsInView() const { return inView; }

    float opacity = 1;

signals:
    void inViewChanged();

protected:
    // Answers whether anything of it is in view.
    virtual bool Draw(Stage& stage) = 0;

    const quint64 id;  // never used twice, unlike an address

private:
    friend class World;
    void SetInView(bool value);

    static inline QList<Drawable*> all;
    bool inView = false;
};

}  // namespace engine
