#pragma once

#include <QQuickItem>

namespace engine {

// Put one in a layout that hides the whole scene. While it is visible the main world is not drawn.
class Occluder : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Occluder(QQuickItem* parent = nullptr);
    ~Occluder() override;

    static bool IsAnyShown();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    static inline QList<Occluder*> all;
};

}  // namespace engine
