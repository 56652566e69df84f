/*
 * Checks the engine's graphics by numbers: models read from bytes, poses sampled from clips,
 * objects placed in a scene, rays sent at surfaces and through a camera, and letters kept in a
 * shared picture. Model tests build a small binary glTF file in memory and spoil one detail at a
 * time. Animator tests move a single joint along X, so that one number tells the whole pose. Scene
 * tests hang their objects under Persistent(), while the text tests work on the one shared
 * Alphabet, whose contents depend on which labels are alive at that moment.
 */
#include <QtEndian>
#include <set>

#include "engine/Guard.h"
#include "engine/graphics/Alphabet.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Scenery.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Text3D.h"
#include "unit/AppTest.h"

using namespace engine;

namespace {

// Compares by distance, with a tolerance of a thousandth, because turned and scaled points are
// rarely exact.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "is " << arg.x() << ", " << arg.y() << ", " << arg.z();
    return arg.distanceToPoint(QVector3D(x, y, z)) < 1e-3;
}

// One triangle, used by a collider and a drawn node, and a marker that faces glTF's +X.
const QByteArray SoundJson = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0,1,2]}],
    "nodes":[{"name":"Wall","mesh":0},{"name":"Collider0","mesh":0,"translation":[1,0,0]},
             {"name":"Spot","translation":[2,0,3],"rotation":[0,0.7071068,0,0.7071068],"scale":[4,2,1]}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1,"material":0}]}],
    "materials":[{"name":"GlowRing","pbrMetallicRoughness":{"baseColorFactor":[0.2158605,1,0,1]}}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                 {"bufferView":1,"componentType":5125,"count":3,"type":"SCALAR"}],
    "bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12}],
    "buffers":[{"byteLength":48}]})";

// Wraps the JSON and one triangle into a binary glTF file. The data is 36 bytes of corners and 12
// of indices, the 48 that the JSON declares. The two parameters let a test spoil a coordinate or
// point the last index past the three corners.
QByteArray Glb(QByteArray json, float firstNumber = 0, quint32 lastIndex = 2) {
    const struct {
        float corners[9];
        quint32 indices[3];
    } data{{firstNumber, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, lastIndex}};
    const auto number = [](qsizetype value) {
        const quint32_le little(value);
        return QByteArray(reinterpret_cast<const char*>(&little), 4);
    };
    // A chunk's length must be a multiple of 4, so the JSON is filled up with spaces: 10 bytes get
    // 2, while 12 get none thanks to the outer remainder.
    json.append((4 - json.size() % 4) % 4, ' ');
    // BIN is followed by a zero byte, which is part of the chunk's name. The explicit length of 4
    // keeps it.
    const QByteArray chunks = number(json.size()) + "JSON" + json + number(sizeof data) + QByteArray("BIN\0", 4) +
                              QByteArray(reinterpret_cast<const char*>(&data), sizeof data);
    return "glTF" + number(2) + number(12 + chunks.size()) + chunks;
}

// If `before` is not found the model stays sound, and the test expecting a refusal fails instead
// of passing by accident.
QByteArray GlbWith(const char* before, const char* after) { return Glb(QByteArray(SoundJson).replace(before, after)); }

// One joint that each clip moves along X, from `from` to `to` in a second.
Animator Slider() {
    auto model = std::make_shared<Model>();
    model->joints.push_back({"Hips"});
    const auto add = [&](const char* name, float from, float to, bool loops, float groundSpeed = 0) {
        // A clip of one second with keys at 0 and 1, so Wave stands at 10 + 10 * t.
        model->clips[name] = {1, loops, groundSpeed, {}, {{0, {0, 1}, {Right * from, Right * to}}}};
    };
    add("Stand", 0, 0, true);
    add("Wave", 10, 20, false);
    add("Walk", 0, 1, true, 2);
    Animator animator;
    animator.SetClips(model);
    animator.basicState = "Stand";
    animator.Play("Stand");
    return animator;
}

float XOf(const Animator& animator) {
    std::vector<Pose> joints;
    animator.Sample(joints);
    return joints.at(0).position.x();
}

}  // namespace

TEST(ReadModel, GivesMarkersAndCollidersInGameCoordinatesAndColoursInSrgb) {
    const Model model = ReadModel(Glb(SoundJson));
    ASSERT_EQ(model.pieces.size(), 1);
    EXPECT_EQ(model.pieces[0].material.blend, Blend::Add);
    // glTF gives colours in linear light: 0.2158605 there is 128 / 255 in sRGB, while 0 and 1 stay
    // the same.
    EXPECT_THAT(model.pieces[0].mesh->vertices[0].colour.toVector3D(), IsAt(128 / 255.0, 1, 0));
    // X changes sign on the way in. The corner at 1, moved by the node's 1, is at 2 in the file
    // and at -2 in the game.
    EXPECT_THAT(model.colliders.at(0).corners, testing::ElementsAre(IsAt(-1, 0, 0), IsAt(-2, 0, 0), IsAt(-1, 1, 0)));

    const Pose spot = model.markers.value("Spot");
    EXPECT_THAT(spot.position, IsAt(-2, 0, 3));
    // The node is turned 90 degrees about Y, which takes the file's +Z to +X, and the change of
    // sign makes that -X.
    EXPECT_THAT(spot.rotation.rotatedVector(Forward), IsAt(-1, 0, 0));
    EXPECT_THAT(spot.scale, IsAt(4, 2, 1));
}

TEST(ReadModel, RefusesWhatIsNotSound) {
    // Each file differs from the sound one in a single point, so the refusal is due to that point.
    // Four rows of 12 bytes need 48 where the view has 36. The huge count times 12 is 2^64 + 8,
    // which would wrap round to 8 and seem to fit. A view of 12 bytes at 40 ends at 52, past the
    // 48 there are.
    const std::map<std::string, QByteArray> files{
        {"empty", {}},
        {"cut short", Glb(SoundJson).chopped(9)},
        {"not finite", Glb(SoundJson, qQNaN())},
        {"missing vertex", Glb(SoundJson, 0, 3)},
        {"too many rows", GlbWith(R"("count":3,"type":"VEC3")", R"("count":4,"type":"VEC3")")},
        {"count that overflows", GlbWith(R"("count":3,"type":"VEC3")", R"("count":1537228672809129302,"type":"VEC3")")},
        {"too narrow", GlbWith("VEC3", "VEC2")},
        {"view outside its buffer", GlbWith(R"("byteOffset":36)", R"("byteOffset":40)")},
        {"missing accessor", GlbWith(R"("POSITION":0)", R"("POSITION":7)")},
        {"missing indices", GlbWith(R"("indices":1)", R"("indices":7)")},
        {"missing material", GlbWith(R"("material":0)", R"("material":1)")},
        {"missing node", GlbWith("[0,1,2]", "[0,1,3]")},
        {"its own child", GlbWith(R"("name":"Wall")", R"("children":[0])")},
        {"names another file", GlbWith(R"({"byteLength":48})", R"({"byteLength":48,"uri":"/etc/passwd"})")},
    };
    for (const auto& [fault, bytes] : files) EXPECT_THROW(ReadModel(bytes), Error) << fault;
}

TEST(Animator, ReturnsToTheBasicStateWhenAOneShotEnds) {
    Animator animator = Slider();
    EXPECT_FALSE(animator.Play("Missing"));
    ASSERT_TRUE(animator.Play("Wave"));
    animator.Advance(0.5F);
    EXPECT_FLOAT_EQ(XOf(animator), 15);
    // This makes 1.1 seconds, past the end of the clip. The return to Stand starts its fade here,
    // from the 20 that Wave ended on.
    animator.Advance(0.6F);
    EXPECT_EQ(animator.Current(), "Stand");
    EXPECT_FLOAT_EQ(XOf(animator), 20) << "it fades out of its last pose";
    animator.Advance(5);
    EXPECT_FLOAT_EQ(XOf(animator), 0);
}

TEST(Animator, FadesFromThePresentPoseEvenInTheMiddleOfAFade) {
    Animator animator = Slider();
    animator.Play("Wave", 1);
    animator.Advance(0.5F);
    // Half way through the fade, Wave itself is at 15 and Stand at 0, so the mix is 7.5. The next
    // Play must start from that mix, or the joint would jump.
    EXPECT_FLOAT_EQ(XOf(animator), 7.5F);
    animator.Play("Stand", 1);
    EXPECT_FLOAT_EQ(XOf(animator), 7.5F);

    // Speed 0 stops the clip but not the fade, which is over well within the 3 seconds.
    animator.speed = 0;
    animator.Play("Wave", 1);
    animator.Advance(3);
    EXPECT_FLOAT_EQ(XOf(animator), 10) << "frozen on its first frame";
}

TEST(Animator, PacesAGaitToTheGround) {
    // Walk is made for a ground speed of 2, so at 3 it runs 1.5 times as fast and 0.4 seconds
    // become 0.6. At 100 the rate is held at 2, giving 0.8, and at speed 0 the clip keeps its own
    // pace.
    for (const auto& [groundSpeed, time] : {std::pair{0.F, 0.4F}, {2.F, 0.4F}, {3.F, 0.6F}, {100.F, 0.8F}}) {
        Animator animator = Slider();
        animator.Play("Walk");
        animator.Advance(0.4F, groundSpeed);
        EXPECT_NEAR(animator.Time(), time, 1e-5) << groundSpeed;
    }
}

using SceneObjects = AppTest;

TEST_F(SceneObjects, TurnClockwiseAndCarryTheirChildren) {
    auto* parent = new SceneObject(Persistent());
    auto* child = new SceneObject(parent);
    parent->SetPosition({1, 0, 0});
    parent->SetYaw(90);
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition(Forward);
    // One step forward is doubled by the parent's scale and turned to +X by its yaw, then added to
    // the parent's 1.
    EXPECT_THAT(child->Position(), IsAt(3, 0, 0));

    child->SetPosition({1, 0, 4});
    // In the world the child is 4 along Z from its parent. Undoing the turn and halving gives -2
    // along the parent's X.
    EXPECT_THAT(child->LocalPosition(), IsAt(-2, 0, 0));
    // The target lies one to -X and one below, hence a yaw of 270 and a pitch of 45, which counts
    // downwards. Yaw is that of the world, not relative to the parent.
    child->LookAt({0, -1, 4});
    EXPECT_NEAR(child->Yaw(), 270, 1e-3);
    EXPECT_NEAR(child->Angles().x(), 45, 1e-3);

    // Changing the parent keeps the place in the world, so the local position has to change.
    child->Reparent(Persistent());
    EXPECT_THAT(child->Position(), IsAt(1, 0, 4));
}

TEST_F(SceneObjects, GetNoFramesBelowAnInactiveParent) {
    struct Counter : SceneObject {
        using SceneObject::SceneObject;
        void OnFrame() override { ++frames; }
        int frames = 0;
    };
    auto* parent = new SceneObject(Persistent());
    const auto* counter = new Counter(parent);
    Frames(2);
    parent->SetActive(false);
    Frames(3);
    EXPECT_EQ(counter->frames, 2);
}

TEST_F(SceneObjects, CountFromTheirMarker) {
    auto* lobby = new Scenery(Persistent());
    // The surface finds the marker by its name alone, so the scenery that holds it is set up
    // first.
    lobby->SetSource("Places/Lobby");
    const Pose marker = lobby->Marker("BigScreen").value();
    auto* screen = new Surface(Persistent());
    screen->SetMarker("BigScreen");
    EXPECT_EQ(screen->Position(), marker.position);

    // Seen from the front, the marker's +X is on the left.
    const QVector3D facing = screen->Facing();
    const Ray ray{marker.Map({0.25F, 0.4F, 0}) + facing * 5, -facing};
    // A hit is counted from the top left corner in fractions of the surface, while the marker
    // counts from the middle: 0.5 - 0.25 is 0.25 across and 0.5 - 0.4 is 0.1 down.
    EXPECT_THAT(QVector3D(screen->Hit(ray).value()), IsAt(0.25, 0.1, 0));
    EXPECT_FALSE(screen->Hit({ray.origin, facing}));
    // This ray starts 5 behind the surface and comes out through its front. A surface is hit from
    // its front alone.
    EXPECT_FALSE(screen->Hit({ray.At(10), facing}));
}

TEST_F(SceneObjects, ATapGoesToTheNearestTappableSurfaceInItsItemsPixels) {
    auto* lobby = new Scenery(Persistent());
    lobby->SetSource("Places/Lobby");
    const Pose marker = lobby->Marker("BigScreen").value();
    QQuickItem face;
    face.setSize({960, 540});
    const auto screen = [&](float inFront) {
        auto* surface = new Surface(Persistent());
        surface->SetMarker("BigScreen");
        surface->SetPosition(surface->Position() + surface->Facing() * inFront);
        surface->SetItem(&face);
        surface->tappable = true;
        return surface;
    };
    Surface* back = screen(0);
    Surface* front = screen(0.5F);
    QList<QPointF> backTaps, frontTaps;
    QObject::connect(back, &Surface::tapped, [&](QPointF at) { backTaps.append(at); });
    QObject::connect(front, &Surface::tapped, [&](QPointF at) { frontTaps.append(at); });

    const QVector3D facing = back->Facing();
    // The origin is 5 from the back surface and 4.5 from the front one, so a reach of 4 falls
    // short of both and 10 takes in both.
    const Ray ray{marker.Map({0.25F, 0.4F, 0}) + facing * 5, -facing};
    EXPECT_FALSE(Surface::TapNearest(ray, 4)) << "beyond the distance";
    ASSERT_TRUE(Surface::TapNearest(ray, 10));
    ASSERT_EQ(frontTaps.size(), 1);
    EXPECT_TRUE(backTaps.isEmpty());
    // The hit becomes pixels of the item, 240 across and 54 down. Both surfaces lie on the same
    // line, yet the nearer one alone is told.
    EXPECT_NEAR(frontTaps[0].x(), 0.25 * 960, 1);
    EXPECT_NEAR(frontTaps[0].y(), 0.1 * 540, 1);

    // An inactive surface does not stand in the way of the one behind it.
    front->SetActive(false);
    ASSERT_TRUE(Surface::TapNearest(ray, 10));
    EXPECT_EQ(backTaps.size(), 1);
    back->tappable = false;
    EXPECT_FALSE(Surface::TapNearest(ray, 10));
    EXPECT_FALSE(Surface::TapNearest({ray.origin, facing}, 10)) << "looking away";
}

TEST_F(SceneObjects, ACameraProjectsWhatItsRaysMeet) {
    auto* camera = new Camera(Persistent());
    camera->fieldOfView = 90;
    camera->SetYaw(90);
    EXPECT_EQ(Camera::Main(), camera);

    // Looking along +X with 90 degrees from top to bottom, a point 10 away has 10 above the middle
    // as its limit. So 10 to the right is 540 pixels from the centre, and 5 up is 270.
    const QPointF seen = camera->ToCanvas({10, 5, -10}).value();
    EXPECT_THAT(QVector3D(seen), IsAt(960 + 540, 270, 0));
    // The point is 15 from the camera, the root of 100 + 25 + 100, so the ray must meet it at 15.
    EXPECT_THAT(camera->ScreenRay(seen).At(15), IsAt(10, 5, -10));
    EXPECT_FALSE(camera->ToCanvas({-1, 0, 0}));
    // The upper edge of the view rises at 45 degrees. A centre at height 11 is about 0.71 outside
    // it, within the radius of 1, and one at 12 is about 1.41 outside.
    EXPECT_TRUE(camera->Sees({10, 11, 0}, 1));
    EXPECT_FALSE(camera->Sees({10, 12, 0}, 1));

    camera->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// Labels of one Hangul syllable each, all different.
std::vector<std::unique_ptr<Text3D>> Labels(int first, int count) {
    std::vector<std::unique_ptr<Text3D>> labels;
    for (int i = 0; i < count; ++i) {
        labels.push_back(std::make_unique<Text3D>());
        labels.back()->SetText(QString(QChar(0xAC00 + first + i)));
    }
    return labels;
}

// Places are fractions of the picture, so they are multiplied by its present size. The pixels of a
// letter can then be compared before and after the picture grows.
QImage CellOf(const QString& letter) {
    const Alphabet& alphabet = Alphabet::Shared();
    const QRectF uv = alphabet[letter].uv;
    const QSizeF size = alphabet.Picture().size();
    return alphabet.Picture().copy(
        QRectF(uv.x() * size.width(), uv.y() * size.height(), uv.width() * size.width(), uv.height() * size.height())
            .toRect());
}

TEST_F(SceneObjects, TextsKeepTheirLettersHoweverManyOthersComeAndGo) {
    Text3D lobby;
    lobby.SetText("Lobby");
    const QImage drawnL = CellOf("L");
    ASSERT_FALSE(drawnL.isNull());

    // Far more letters than the first picture holds, all shown at once: it grows, and "Lobby" keeps its cells.
    auto crowd = Labels(0, 400);
    std::set<std::pair<qreal, qreal>> cells;
    for (const auto& label : crowd) {
        ASSERT_GT(Alphabet::Shared()[label->Text()].advance, 0) << "lost a letter of the crowd";
        cells.insert({Alphabet::Shared()[label->Text()].uv.x(), Alphabet::Shared()[label->Text()].uv.y()});
    }
    for (const QString letter : {"L", "o", "b", "y"}) {
        ASSERT_GT(Alphabet::Shared()[letter].advance, 0) << "lost " << letter.toStdString();
        cells.insert({Alphabet::Shared()[letter].uv.x(), Alphabet::Shared()[letter].uv.y()});
    }
    // 400 syllables and the four different letters of Lobby. Two letters sharing a cell would make
    // the set smaller.
    EXPECT_EQ(cells.size(), 404u) << "one cell each";
    EXPECT_EQ(CellOf("L"), drawnL);

    // Once no label shows them, their cells go to new letters and the picture grows no more.
    crowd.clear();
    // Measured after the crowd has gone but before the others come, so a change of size could be
    // due to the new letters alone.
    const QSize grown = Alphabet::Shared().Picture().size();
    auto others = Labels(1000, 400);
    EXPECT_EQ(Alphabet::Shared().Picture().size(), grown);
    EXPECT_GT(Alphabet::Shared()[others.back()->Text()].advance, 0);
    EXPECT_EQ(CellOf("L"), drawnL);
}

// Each change of the letters' picture is an upload of the whole of it, so a countdown must not bring one about.
TEST_F(SceneObjects, TextInLatinLettersLeavesThePictureOfTheLettersAsItIs) {
    Text3D text;
    text.SetText("Available in 1 day 23:59:58");
    // The key of a QImage changes when its pixels are altered, so an equal key means that the
    // picture was left alone.
    const qint64 before = Alphabet::Shared().Picture().cacheKey();
    for (const char* later : {"  00:00:09 left ", "0123456789", "The Quick Brown Fox ~ {jumps} over [the] lazy dog?!"})
        text.SetText(later);
    EXPECT_EQ(Alphabet::Shared().Picture().cacheKey(), before);

    // Other letters are drawn as they come, and when they go their cells do not take the Latin ones'.
    Labels(2000, 300).clear();
    const qint64 afterOthers = Alphabet::Shared().Picture().cacheKey();
    EXPECT_NE(afterOthers, before);
    // The text shown at this point has no digits, so their cells belong to no label while 600 new
    // letters look for room.
    auto more = Labels(3000, 600);
    text.SetText("  12:34:56 left ");
    more.clear();
    // Taken after the crowd is gone, so that the last comparison covers the change of text and
    // nothing else.
    const qint64 afterMore = Alphabet::Shared().Picture().cacheKey();
    text.SetText("Available in 9 days 07:08:09");
    EXPECT_EQ(Alphabet::Shared().Picture().cacheKey(), afterMore);
}
