#pragma once

#include <QHash>
#include <QImage>
#include <QMap>
#include <QVector2D>
#include <QVector4D>
#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/Pose.h"

namespace engine {

// In the renderer's coordinates, as is all of a model but its markers and colliders. Colours are sRGB.
struct Vertex {
    QVector3D position;
    QVector3D normal;
    QVector2D uv;
    QVector4D colour{1, 1, 1, 1};
};

struct Influence {
    std::array<quint8, 4> joints{};
    std::array<float, 4> weights{};  // the heaviest first
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Influence> influences;  // one to a vertex, or none
    std::vector<quint32> indices;
    QVector3D low, high;  // the corners of its box
};

enum class Blend { Opaque, Mask, Alpha, Add };

struct Material {
    QImage picture;  // may be null
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool repeats = false;
    bool shaded = false;  // two tones and a rim light
    // Not 0 for a picture that is drawn on while in use: its draws keep one texture under this number, which each
    // new state of the picture refills, rather than one for each state.
    qint64 canvas = 0;
};

struct Joint {
    QString name;
    int parent = -1;  // always an earlier joint
    Pose rest;
};

struct Clip {
    template <class Value>
    struct Track {
        int joint = 0;
        std::vector<float> times;  // never empty, never falling
        std::vector<Value> values;
    };

    float length = 0;
    bool loops = false;
    float groundSpeed = 0;  // of a gait, in units a second
    std::vector<Track<QQuaternion>> rotations;
    std::vector<Track<QVector3D>> positions, scales;
};

// What a glTF file holds.
struct Model {
    struct Piece {
        QString node;
        int slot = 0;  // which of its node's materials it has
        std::shared_ptr<const Mesh> mesh;
        Material material;
    };
    struct Collider {
        QString name;
        std::vector<QVector3D> corners;
    };
    struct Binding {
        QString joint;
        QMatrix4x4 inverse;
    };

    std::vector<Piece> pieces;
    std::vector<Collider> colliders;
    QMap<QString, Pose> markers;

    std::vector<Joint> joints;  // every node, when there is a skin or a clip
    std::vector<Binding> skin;  // what an influence counts in
    QHash<QString, Clip> clips;
};

// Reads binary glTF. Throws when the file is not sound.
Model ReadModel(const QByteArray& bytes);

}  // namespace engine
