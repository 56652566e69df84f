#pragma once

#include "engine/graphics/Figure.h"
#include "world/avatar/AnimationDefine.h"
#include "world/avatar/CostumeDefine.h"

// A person of hair, face and body on the avatar skeleton: the base of users' avatars, previews, fans and patrons.
// The one `animator` moves all three parts. A part that cannot be built is logged and leaves the old one in place.
class AvatarFigure : public engine::Figure {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AvatarFigure(QObject* parent = nullptr);

    // Whether the tables have each of these, as that kind of part.
    static bool AreKnownParts(int hair, int face, int body, int eye);

    // Stores the ids, builds every part and adjusts for heels. With an unknown id nothing changes.
    Q_INVOKABLE bool SetLooks(int hair, int face, int body, int eye);

    // Each rebuilds one part from its stored id; the face also gets its eyes.
    bool SetHair();
    bool SetFace();
    bool SetCustome();
    bool SetEye();
    // For looks that are not in the tables. `part` is of CostumeDefine; the object is named after its model.
    bool BuildPart(int part, const QString& modelPath, const QString& materialPath);
    void DoSetHeightOffset();

    // Starts a state anew. One that ends by itself returns to standing.
    Q_INVOKABLE void PlayState(const QString& state, float fadeSeconds = 0);
    // The "Action" parameter: moves between standing, walking and running, or plays an idle variant to its end.
    void SetAction(int id);

    QString Gender;
    int HairID = 0;
    int FaceID = 0;
    int BodyID = 0;
    int EyeID = 0;
    QString currentAnimName = AnimationDefine::IdleAnimName;
    QPointer<engine::FigurePart> HairObj, FaceObj, CustomeObj;
};
