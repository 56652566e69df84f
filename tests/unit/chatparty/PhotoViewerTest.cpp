#include "chatparty/photos/ChatImagePopupMiddleArea.h"
#include "engine/Display.h"
#include "ui/UIInstance.h"
#include "unit/AppTest.h"

namespace {

using Status = ChatImagePopupMiddleArea::SnappingStatus;

// A view of 1000 x 1000 showing a photo drawn 1000 x 500.
class PhotoViewer : public AppTest {
protected:
    PhotoViewer() {
        area.setSize({1000, 1000});
        area.setProperty("pictureSize", QSizeF(1000, 500));
        QObject::connect(&area, &ChatImagePopupMiddleArea::follow, [this](double) { ++follows; });
    }

    void Tap(QPointF at) {
        area.PointerDown({at}, at);
        area.PointerUp({}, true);
    }
    void DoubleTap(QPointF at) {
        Tap(at);
        Pass(0.1);
        Tap(at);
        Pass(ChatImagePopupMiddleArea::doubleTapZoomSpeed + 0.1);
    }
    // One finger slides by `by`, in `steps` moves.
    void Slide(QPointF from, QPointF by, int steps = 1) {
        area.PointerDown({from}, from);
        for (int step = 1; step <= steps; ++step) area.Drag({from + by * step / steps}, by / steps);
    }

    ChatImagePopupMiddleArea area;
    int follows = 0;  // moves of the row of photos
};

TEST(PhotoViewerFit, APictureTakesTheWholeWidthUnlessThatMakesItTooTall) {
    EXPECT_EQ(FitInViewer({2048, 1000}, {1000, 1600}), QSizeF(1000, 1000 * 1000.0 / 2048));
    EXPECT_EQ(FitInViewer({1000, 3000}, {1000, 1500}), QSizeF(500, 1500));
    EXPECT_EQ(FitInViewer({}, {1000, 1500}), QSizeF());
}

TEST_F(PhotoViewer, APinchZoomsBetweenOneAndFour) {
    area.setParentItem(UIInstance::GetRootCanvas());
    const QPointF left(400, 500);
    area.PointerDown({left}, left);
    area.PointerDown({left, {600, 500}}, {600, 500});
    area.Drag({left, {1000, 500}}, {200, 0});
    // Measured in pixels of the window, which is not as large as the canvas.
    const double pixels = engine::Display::Get().PixelsPerUnit(area);
    ASSERT_NE(pixels, 1);
    EXPECT_DOUBLE_EQ(area.Zoom(),
                     1 + (600.0 * 600 - 200 * 200) * pixels * pixels / ChatImagePopupMiddleArea::zoomSpeed);
    area.Drag({left, {6000, 500}}, {4000, 0});
    EXPECT_EQ(area.Zoom(), 4);
    area.Drag({left, {401, 500}}, {-5599, 0});
    EXPECT_EQ(area.Zoom(), 1);
    EXPECT_FALSE(area.Scrolling()) << "two fingers never swipe";
}

TEST_F(PhotoViewer, ADoubleTapZoomsAboutThePointAndASecondOneReturns) {
    DoubleTap({750, 500});
    EXPECT_EQ(area.Zoom(), 2);
    // Twice as wide as the view: the tapped point halfway right moves a quarter of the overhang left. The photo
    // is as high as the view at twice its size, so it stays in the middle.
    EXPECT_EQ(area.Offset(), QPointF(-250, 0));

    DoubleTap({100, 100});
    EXPECT_EQ(area.Zoom(), 1);
    EXPECT_EQ(area.Offset(), QPointF(0, 0));

    Tap({750, 500});
    Pass(0.6);
    Tap({750, 500});
    Pass(0.6);
    EXPECT_EQ(area.Zoom(), 1) << "taps further apart than half a second";
}

TEST_F(PhotoViewer, OneFingerSwipesAnUnzoomedPhotoAndPansAZoomedOne) {
    Slide({500, 500}, {-300, 0}, 3);
    EXPECT_EQ(follows, 3);
    EXPECT_EQ(area.Status(), Status::Snapping);
    EXPECT_EQ(area.Offset(), QPointF(0, 0));
    area.PointerUp({}, false);
    area.OnSnapItemFinished(true);

    DoubleTap({500, 500});
    follows = 0;
    Slide({500, 500}, {-100, 0});
    EXPECT_EQ(follows, 0) << "a zoomed photo inside its limits is panned";
    EXPECT_EQ(area.Offset(), QPointF(-100, 0));
}

TEST_F(PhotoViewer, AZoomedPhotoAtItsEdgeSwipesOnlyOutwards) {
    DoubleTap({1000, 500});  // the right edge comes to the view's right edge
    ASSERT_EQ(area.Offset(), QPointF(-500, 0));

    Slide({500, 500}, {60, 0});
    EXPECT_EQ(follows, 0);
    EXPECT_EQ(area.Offset(), QPointF(-440, 0)) << "inwards pans back";
    area.PointerUp({}, false);

    Slide({500, 500}, {-60, 0});
    EXPECT_EQ(area.Offset(), QPointF(-500, 0));
    area.PointerUp({}, false);
    Slide({500, 500}, {-40, 0});
    EXPECT_EQ(follows, 1) << "outwards swipes";
    EXPECT_TRUE(area.Scrolling());
    EXPECT_EQ(area.Offset(), QPointF(-500, 0));

    // The finger comes back past where it began: the swipe turns into panning.
    area.Drag({{520, 500}}, {60, 0});
    EXPECT_EQ(area.Status(), Status::ImageDragInSnapping);
    EXPECT_FALSE(area.Scrolling());
    area.Drag({{550, 500}}, {30, 0});
    EXPECT_EQ(area.Offset(), QPointF(-470, 0));
}

TEST_F(PhotoViewer, AnotherPhotoStartsUnzoomed) {
    DoubleTap({900, 500});
    ASSERT_EQ(area.Zoom(), 2);
    area.OnSnapItemFinished(false);
    EXPECT_EQ(area.Zoom(), 2);
    area.OnSnapItemFinished(true);
    EXPECT_EQ(area.Zoom(), 1);
    EXPECT_EQ(area.Offset(), QPointF(0, 0));
}

TEST_F(PhotoViewer, TheWheelZoomsAboutThePointerBetweenOneAndFour) {
    // The photo's point under the pointer, 250 right of the middle, stays under it; the photo stays as high as the
    // view allows, so it stays in the middle upright.
    area.WheelZoom(1, {750, 500});
    EXPECT_DOUBLE_EQ(area.Zoom(), 1.25);
    EXPECT_EQ(area.Offset(), QPointF(250 - 250 * 1.25, 0));
    area.WheelZoom(20, {750, 500});
    EXPECT_EQ(area.Zoom(), 4);
    EXPECT_EQ(area.Offset(), QPointF(250 - 250 * 4, 0));
    area.WheelZoom(1, {0, 500});
    EXPECT_EQ(area.Offset(), QPointF(250 - 250 * 4, 0)) << "no further than four";
    area.WheelZoom(-30, {100, 100});
    EXPECT_EQ(area.Zoom(), 1);
    EXPECT_EQ(area.Offset(), QPointF(0, 0));
}

}  // namespace
