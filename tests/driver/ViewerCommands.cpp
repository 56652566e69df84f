// Shows models and figures as the app draws them, without a server. Each view takes the place of the last.

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>

#include "data/TableManager.h"
#include "driver/Driver.h"
#include "engine/Display.h"
#include "engine/Resources.h"
#include "engine/graphics/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Scenery.h"
#include "engine/graphics/Text3D.h"
#include "engine/graphics/World.h"
#include "world/avatar/AvatarFigure.h"

namespace driver {
namespace {

using namespace engine;

// Builds a temporary scene in the app's scene layer and fills it with figures, labels or scenery.
// The view commands go through OpenViewer, directly or by making a Sheet, and it destroys the
// scene held here before building the next. They end in Settle, which waits until the figures show
// and then answers what the last frame cost to draw. As a QPointer this turns null by itself once
// the scene is deleted.
QPointer<QObject> viewer;

World& OpenViewer(bool isPreview) {
    Destroy(viewer);
    TableManager::Instance()->LoadAll();
    QQmlComponent layout(&Resources::Get().Qml());
    layout.setData(R"(
        import QtQuick
        import Quovara
        Rectangle {
            property alias preview: world.preview
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#B9A5F5" }
                GradientStop { position: 1; color: "#FFC9D6" }
            }
            World { id: world }
        })",
                   QUrl("qrc:/Viewer.qml"));
    // The parent is given as an initial property so that it is already there when the anchors are
    // first evaluated; preview likewise has its value from the start.
    viewer = layout.createWithInitialProperties(
        {{"parent", QVariant::fromValue(engine::Display::Get().SceneLayer())}, {"preview", isPreview}});
    // The result is null if the layout does not compile or cannot be created, and the component
    // then knows why.
    if (!viewer) throw Error(layout.errorString());
    // The visual parent given above does not own the item, so it gets an owner here and outlives
    // the local component.
    viewer->setParent(Persistent());
    return *viewer->findChild<World*>();
}

// Style `number` of every part, each in another colour.
AvatarFigure* Dressed(QObject* parent, const QString& gender, int number) {
    const TableManager& tables = *TableManager::Instance();
    // The remainders wrap any number from 0 up into the ranges used here: tones 1 to 4, hair and
    // body groups 1 to 5, face and eye groups 1 to 3. The rows found are dereferenced at once, so
    // the tables must hold these combinations.
    const int tone = number % 4 + 1;
    auto* figure = new AvatarFigure(parent);
    // The length of the gender's name shifts the hair colour: for number 6, Male gives (6 + 4) % 5
    // + 1 = 1 and Female gives (6 + 6) % 5 + 1 = 3.
    figure->SetLooks(
        tables.GetHairInfoWithGroupAndColorAndGender(number % 5 + 1, (number + gender.size()) % 5 + 1, gender)->ID,
        tables.GetFaceInfoWithGroupAndColorAndGender(number % 3 + 1, tone, gender)->ID,
        tables.GetBodyInfoWithGroupAndColorAndGender(number % 5 + 1, tone, gender)->ID,
        tables.GetEyeInfoWithGroupAndColor(number % 3 + 1, number % 5 + 1)->ID);
    return figure;
}

// Answers the draws and triangles, once the figures have their pictures.
Routine Settle(Call& call, World& world) {
    // The world is searched afresh at each check. A scene without figures passes at once.
    const std::function<QString()> obstacle = [&] {
        return std::ranges::all_of(world.findChildren<Figure*>(), &Figure::IsInView) ? "" : "A figure does not show.";
    };
    co_await NextFrame();
    co_await NextFrame();
    co_await WaitOut(obstacle);
    call.result = QJsonObject{{"draws", world.LastFrame().draws}, {"triangles", world.LastFrame().triangles}};
}

// Figures in rows and columns, seen through a long lens so that all are seen alike.
class Sheet {
public:
    // Making a sheet opens a new viewer, which destroys the view of an earlier sheet, so two
    // cannot be in use together.
    Sheet(int rows, int columns) : world(OpenViewer(true)), rows(rows), columns(columns) {
        constexpr float Distance = 60;
        auto* camera = new Camera(&world);
        camera->SetPosition({0, 0, Distance});
        camera->SetYaw(180);
        // The angle makes the rows fill the view's height at the figures' distance: two rows are
        // 5.8 high, and 2 * atan(2.9 / 60) is about 5.5 degrees.
        camera->fieldOfView = 2 * qRadiansToDegrees(std::atan(rows * CellHeight / 2 / Distance));
    }

    void Put(Figure* figure, int row, int column, float yaw) const {
        figure->SetPosition(Cell(row, column));
        figure->SetYaw(yaw);
        figure->shadowRadius = 0;
        // The animation stands still, so a pose set with Seek stays in the picture.
        figure->animator.speed = 0;
    }

    void Label(int row, const QString& text) const {
        auto* label = new Text3D(&world);
        label->SetText(text);
        label->height = 0.3F;
        label->facesCamera = true;
        // The offset lifts the text toward the top of the cell and brings it nearer to the camera
        // than the figure.
        label->SetPosition(Cell(row, 0) + QVector3D(-0.2F, 2.5F, 0.6F));
    }

    // Belongs to the viewer and not to the sheet, so it is still there for Settle after the
    // command's local sheet is gone.
    World& world;

private:
    static constexpr float CellHeight = 2.9F;

    // The sheet is laid out for a 16:9 picture, centred on x = 0. With 2 rows and 5 columns a cell
    // is 5.8 * 16 / 9 / 5, about 2.06, wide; column 0 lies at x 4.12 and column 4 at -4.12. Row 0
    // stands at y 0.15 and row 1 at -2.75, a little above the bottom of their cells.
    QVector3D Cell(int row, int column) const {
        const float width = rows * CellHeight * 16 / 9 / columns;
        return {((columns - 1) / 2.F - column) * width, (rows / 2.F - row - 1) * CellHeight + 0.15F, 0};
    }

    int rows, columns;
};

const Command viewStyles("view-styles", "GENDER: every avatar style from the front and the back", [](Call& call) {
    // Checked up front because Dressed uses the gender to look up table rows and dereferences them
    // unchecked.
    if (call.Text(0) != "Male" && call.Text(0) != "Female") throw Error("The gender is Male or Female.");
    const Sheet sheet(2, 5);
    // Row 0 is turned by 12 degrees to show the front, row 1 by 192 to show the back.
    for (int style = 0; style < 5; ++style)
        for (const int row : {0, 1}) sheet.Put(Dressed(&sheet.world, call.Text(0), style), row, style, row * 180 + 12);
    return Settle(call, sheet.world);
});

const Command viewMotion(
    "view-motion", "WHO STATE…: a strip of frames for each; WHO is Avatar, Pelio or Mirune", [](Call& call) {
        constexpr int Frames = 8;
        const QString who = call.Text(0);
        const QStringList states = call.arguments.mid(1);
        // At least three rows are laid out, so that one or two states are not blown up to fill the
        // whole picture.
        const Sheet sheet(std::max<int>(3, states.size()), Frames);
        for (int row = 0; row < states.size(); ++row) {
            sheet.Label(row, states[row]);
            for (int frame = 0; frame < Frames; ++frame) {
                // Avatars alternate between Female and Male by row, and the length of the state's
                // name picks the style, so all frames of a row wear the same looks.
                Figure* figure = who == "Avatar"
                                     ? Dressed(&sheet.world, row % 2 ? "Male" : "Female", states[row].size())
                                     : new Figure(&sheet.world);
                if (who != "Avatar") {
                    figure->SetClips("Guides/" + who);
                    (new FigurePart(figure))->SetSource("Guides/" + who);
                }
                sheet.Put(figure, row, frame, 15);
                if (!figure->animator.Play(states[row])) throw Error("No such state: " + states[row]);
                // Takes the middle of each eighth of the clip: frame 0 is at 1/16 of its length
                // and frame 7 at 15/16. The two ends are left out, so a looping clip does not show
                // the same pose twice.
                figure->animator.Seek(figure->animator.Length(states[row]) * (frame + 0.5F) / Frames);
            }
        }
        return Settle(call, sheet.world);
    });

const Command emotes("emote-states", "the states of the emote table", [](Call& call) {
    // Loads the table itself, since this command does not go through OpenViewer, which loads the
    // tables for the views.
    TableManager::Instance()->LoadEmoteInfo();
    QJsonArray states;
    for (const auto& row : TableManager::Instance()->GetEmoteInfoWithGender("Female"))
        states.append(row->AnimationName);
    call.result = states;
});

const Command viewPlace("view-place", "MODEL [MARKER [YAW [DISTANCE]]]: scenery from behind an avatar at the marker",
                        [](Call& call) {
                            const QString marker = call.arguments.value(1);
                            World& world = OpenViewer(false);
                            auto* scenery = new Scenery(&world);
                            LoadModel(call.Text(0));  // says what is wrong with it
                            scenery->SetSource(call.Text(0));
                            // A marker may be left out, but a wrong one is an error that lists the
                            // names to choose from.
                            if (!marker.isEmpty() && !scenery->Marker(marker))
                                throw Error("The markers are: " + scenery->MarkerNames().join(' '));
                            for (const QString& name : scenery->MarkerNames("Portal")) {
                                auto* portal = new Scenery(&world);
                                portal->SetSource("Places/Portal");
                                portal->SetMarker(name);
                            }

                            AvatarFigure* avatar = Dressed(&world, "Female", 1);
                            avatar->SetMarker(marker);
                            avatar->SetLocalYaw(call.Number(2, 0));
                            // As a child of the avatar the camera follows its marker and yaw.
                            // Negative z is behind the avatar, 6 units away unless a distance is
                            // given.
                            auto* camera = new Camera(avatar);  // where the player's is
                            camera->SetLocalPosition({0, 2.55F, -static_cast<float>(call.Number(3, 6))});
                            camera->SetLocalAngles({5.5F, 0, 0});
                            return Settle(call, world);
                        });

}  // namespace
}  // namespace driver
