/*
 * Declares the spot a patron occupies and the map object that fills such spots. The scene sets the
 * properties, and Create reads them when the map starts, so later changes to them do not alter the
 * figure.
 */
#pragma once

#include "world/npc/PatreonCharacter.h"

namespace Patreon {

// The place of a patron, and what it does there. Looks are random unless `randomGenerate` is off.
class PatreonNPC : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ePatreonNPCType type MEMBER PatreonNPCType)
    Q_PROPERTY(engine::SceneObject* placeholder MEMBER PositionMeshRenderer)
    Q_PROPERTY(bool randomGenerate MEMBER RandomGenerate)
    Q_PROPERTY(QString npcName MEMBER NPCName)
    Q_PROPERTY(QString hair MEMBER Hair)
    Q_PROPERTY(QString hairMat MEMBER HairMat)
    Q_PROPERTY(QString face MEMBER Face)
    Q_PROPERTY(QString faceMat MEMBER FaceMat)
    Q_PROPERTY(QString custome MEMBER Custome)
    Q_PROPERTY(QString costumeMat MEMBER CostumeMat)

public:
    // Only StandTalk keeps changing its animation; the others hold the one state they are given.
    enum class ePatreonNPCType { StandTalk, SitTalk, Moving, View };
    Q_ENUM(ePatreonNPCType)

    using SceneObject::SceneObject;

    void Create();

    // Shared by all patrons and raised by one at the end of each Create.
    static inline int Idx = 10000;
    // Filled in only for random looks.
    QString gender;
    ePatreonNPCType PatreonNPCType = ePatreonNPCType::StandTalk;
    SceneObject* PositionMeshRenderer = nullptr;
    // Null until Create has run.
    PatreonCharacter* baseCharacter = nullptr;
    bool RandomGenerate = true;
    // Used only when RandomGenerate is off. Apart from NPCName, these are bare names that
    // PatreonCharacter turns into paths.
    QString NPCName, Hair, HairMat, Face, FaceMat, Custome, CostumeMat;

private:
    void LoadFixedLooks();
};

// Creates every patron of the scene.
class PatreonMap : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

    void OnStart() override;
};

}  // namespace Patreon
