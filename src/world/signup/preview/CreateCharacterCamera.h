#pragma once

#include "engine/Routine.h"
#include "engine/graphics/Camera.h"

// The camera of the podium. It glides between the whole figure and the head.
class CreateCharacterCamera : public engine::Camera {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D bodyView MEMBER bodyView)
    Q_PROPERTY(QVector3D headView MEMBER headView)
    Q_PROPERTY(QVector3D maleHeadView MEMBER maleHeadView)

public:
    static CreateCharacterCamera* Create(const QString& templateName, QObject* world);

    void SetCameraGender(bool male) { bMale = male; }
    void CameraAnimPlay(bool cameraIn);  // true frames the head

    QVector3D bodyView, headView, maleHeadView;

private:
    void OnCreate() override { SetLocalPosition(bodyView); }

    bool bMale = false;
    bool bCameraIn = false;
    engine::RoutineHandle glide;
};
