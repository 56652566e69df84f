#pragma once

#include <QPointer>
#include <memory>

#include "engine/Routine.h"
#include "engine/ViewProperty.h"
#include "fandom/points/VitaPoints.h"
#include "ui/kit/RowModel.h"

// A floating entry of a gain of points.
struct VitaMeterPointLog {
    Q_GADGET
    Q_PROPERTY(int currentPointType MEMBER currentPointType)
    Q_PROPERTY(bool hasIcon MEMBER hasIcon)
    Q_PROPERTY(QString pointText MEMBER pointText)
    Q_PROPERTY(int serial MEMBER serial)

public:
    void Init(int type, qint64 points);
    void Recycle() { *this = {}; }

    int currentPointType = -1;
    bool hasIcon = false;  // a kind of point outside 0 to 5 shows the bare number
    QString pointText;
    int serial = 0;  // 0 for an entry in the pool
};

// The party room's gauge of its fandom's points, on the board tagged "VitaMeter".
class VitaMeterView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel* pointLogs MEMBER pointLogs CONSTANT)

public:
    static constexpr qint64 million = 1'000'000;
    static constexpr int PoolSize = 15;
    static constexpr double FloatSeconds = 2;

    explicit VitaMeterView(QObject* parent = nullptr);

    void SetVitaPoint(qint64 points);
    // The gauge's travel, from its layout: the bottom piece's height, the background's and the fill picture's.
    Q_INVOKABLE void InitGauge(float bottomImageHeight, float backgroundHeight, float fillImageHeight);
    void CreatePointLog(int type, qint64 points);
    // "1 M"; from a thousand millions, "1 B" and the millions on the next line.
    QString DoGetVitaPointForMillion(qint64 points);
    int LogsMade() const { return lastSerial; }

    VIEW_PROPERTY(QString, totalVitaPointText){"0"};
    VIEW_PROPERTY(QString, vitaPointForMillionText){"0 M"};
    VIEW_PROPERTY(float, fillRate);
    VIEW_PROPERTY(float, fillMinPosY);
    VIEW_PROPERTY(float, fillMaxPosY);
    VIEW_PROPERTY(float, fillDistance);
    VIEW_PROPERTY(float, fillImagePosY);  // the fill picture's middle, up from the gauge's bottom
    VIEW_PROPERTY(int, pointChangeAnim);  // moves on when the millions change
    VIEW_PROPERTY(bool, isShown){true};

    RowModel* const pointLogs = new RowModel(this);

private:
    void DoCheckPointForMillionChange(qint32 millions);
    void DoSetGagueFillImagePos();

    float fillImageHeight = 0;

    bool isInit = false;
    qint32 currentPointForMillion = 0;
    int lastSerial = 0;
};

// Made when the user is in a party room: it follows the room's total, its gains and the event's phase.
class VitaMeterController {
public:
    ~VitaMeterController() { Release(); }

    void Init();
    void Release();
    void SwitchVitaMeter();
    void SetVitaMeterView(VitaMeterView* view) { VitaMeterView = view; }
    void SetVitaMeterText(qint64 points);
    void CreatePointLog(VitaPointType type, qint64 points);

    QPointer<class VitaMeterView> VitaMeterView;

private:
    void Show(bool shown);
};

namespace fandom {

// The party room's meter, while the user is in one.
VitaMeterController* VitaMeter();
void OpenVitaMeter();
void CloseVitaMeter();

}  // namespace fandom
