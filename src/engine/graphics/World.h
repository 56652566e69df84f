#pragma once

#include <QQuickItem>
#include <memory>

namespace engine {

class Stage;

// A 3D view that fills its parent, unless it is given a size, and shows the scene objects declared in it or made below
// it. The main world, which is the scene's, also shows those that are below no world, such as the persistent ones.
class World : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // A view of its own inside the UI: transparent, multisampled, and showing only what is below it.
    Q_PROPERTY(bool preview MEMBER preview)

public:
    explicit World(QQuickItem* parent = nullptr);
    ~World() override;

    static World* Main();
    // A layout that hides the whole scene has just come: the scene is not drawn from this very frame on, rather than
    // from the loop's next step, which would draw it once more beneath the new layout in the frame that makes it.
    static void Covered();

    struct Load {
        int draws = 0;
        int triangles = 0;
    };
    Load LastFrame() const;

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void DrawFrame();

    static inline QList<World*> all;
    bool preview = false;
    std::unique_ptr<Stage> stage;
};

}  // namespace engine
