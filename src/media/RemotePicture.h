#pragma once

#include "media/ImageElement.h"

// A downloaded picture for layouts, safe in recycled rows. Give it one of
//   starIndex  a star's picture
//   midx       a member's profile picture (and `revision` to download it again)
//   source     an address or a storage key; with `keep` the picture outlasts the run
// Until that has arrived, or when there is none, it shows the resource `path` or else a placeholder of its own.
class RemotePicture : public ImageElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int starIndex MEMBER starIndex NOTIFY SubjectChanged)
    // Layouts see numbers as doubles, which hold every member index.
    Q_PROPERTY(double midx READ Midx WRITE SetMidx NOTIFY SubjectChanged)
    Q_PROPERTY(QString source MEMBER source NOTIFY SubjectChanged)
    Q_PROPERTY(bool keep MEMBER keep NOTIFY SubjectChanged)
    // A member's picture is downloaded anew, past any cache, each time this grows above 0.
    Q_PROPERTY(int revision MEMBER revision NOTIFY SubjectChanged)

public:
    explicit RemotePicture(QQuickItem* parent = nullptr);

    double Midx() const { return double(midx); }
    void SetMidx(double value);

signals:
    void SubjectChanged();

private:
    void componentComplete() override;
    QString Placeholder() const override;
    void Load();

    int starIndex = 0;
    qint64 midx = 0;
    QString source;
    bool keep = false;
    int revision = 0;
};
