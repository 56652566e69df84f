/*
 * Checks the motion of two QML controls, a wheel of labels and a row of tabs, each built from a
 * layout written in the test. Make compiles the layout and puts the item on the root canvas, and
 * from there the tests set properties, run frames and compare positions. The controls are seen
 * from outside, by property name and objectName, so renaming one of these in QML breaks the tests
 * and not the build.
 */
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/Resources.h"
#include "ui/UIInstance.h"
#include "unit/AppTest.h"

namespace {

class Kit : public AppTest {
protected:
    // A layout that fails to compile or whose root is no item gives null and a failed expectation,
    // so callers assert on the result before use. The caller owns the item: setParentItem gives it
    // a place on the canvas, not an owner.
    std::unique_ptr<QQuickItem> Make(const QByteArray& layout) {
        QQmlComponent component(&engine::Resources::Get().Qml());
        component.setData("import Quovara\n" + layout, {});
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (item) item->setParentItem(UIInstance::GetRootCanvas());
        return item;
    }
    // Items a repeater made are the layout's children, not the objects'.
    static QQuickItem* Child(const QQuickItem& root, const QString& name) {
        for (QQuickItem* child : root.childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* found = Child(*child, name)) return found;
        }
        return nullptr;
    }
};

TEST_F(Kit, AWheelShownAtAValueStandsOnItAtOnceAndStillTurnsByHand) {
    const std::unique_ptr<QQuickItem> wheel =
        Make("Wheel { width: 200; height: 420; labels: ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'] }");
    ASSERT_TRUE(wheel);
    Frames(2);
    auto* column = wheel->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(column);
    // True when the current label stands where the highlight begins, measured in the view: its y
    // less the scroll position. Half a unit is let pass for rounding, and no current label counts
    // as out of place.
    const auto inPlace = [&] {
        const auto* current = column->property("currentItem").value<QQuickItem*>();
        return current && std::abs(current->y() - column->property("contentY").toDouble() -
                                   column->property("preferredHighlightBegin").toDouble()) < 0.5;
    };

    ASSERT_TRUE(QMetaObject::invokeMethod(wheel.get(), "showAt", Q_ARG(int, 7)));
    Frames(1);
    EXPECT_EQ(wheel->property("currentIndex").toInt(), 7);
    EXPECT_TRUE(inPlace()) << "no turn to watch";
    // The turning time must be in force again after showAt, or the next choice would jump as well.
    EXPECT_EQ(column->property("highlightMoveDuration").toInt(), 150);

    wheel->setProperty("currentIndex", 2);
    // One frame is shorter than the 150 ms of a turn, so the label is caught on its way.
    Frames(1);
    EXPECT_FALSE(inPlace()) << "a choice made otherwise turns to its place";
    Pass(1);
    EXPECT_TRUE(inPlace());
}

TEST_F(Kit, ATabsImageMovesAQuarterOfTheWayToItsButtonEachFrame) {
    const std::unique_ptr<QQuickItem> tabs =
        Make("Tabs { width: 900; titles: ['One', 'Two', 'Three']; current: 1; imagesTrail: true }");
    ASSERT_TRUE(tabs);
    Frames(3);
    QQuickItem* image = Child(*tabs, "tabImage1");
    const QQuickItem* button = Child(*tabs, "tab1");
    ASSERT_TRUE(image && button);
    // Image and button need not share a parent, so the button's corner is mapped into the
    // coordinates of the tabs.
    const double home = tabs->mapFromItem(button, {0, 0}).x();
    EXPECT_EQ(image->x(), home) << "in place from the start";

    tabs->setProperty("buttonShift", 40);
    // The shift may take a frame or more to reach the image, so the count starts at the first
    // frame that moves it. A quarter of 40 is 10, then a quarter of the 30 left is 7.5, which
    // makes 17.5.
    for (int frame = 0; frame < 3 && image->x() == home; ++frame) Frames(1);
    EXPECT_NEAR(image->x(), home + 10, 0.01);
    Frames(1);
    EXPECT_NEAR(image->x(), home + 17.5, 0.01);
    Pass(1);
    EXPECT_NEAR(image->x(), home + 40, 0.001) << "and comes to rest on it";
}

}  // namespace
