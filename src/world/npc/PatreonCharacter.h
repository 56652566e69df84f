#pragma once

#include "engine/graphics/Text3D.h"
#include "world/avatar/AvatarFigure.h"
#include "world/npc/PatreonLooks.h"

// The figure of a patron. A part that is missing is left out.
class PatreonCharacter : public AvatarFigure {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Text3D* nameText MEMBER Name)

public:
    using AvatarFigure::AvatarFigure;

    // Random looks and name, for "M" or "F".
    void Load(const QString& gender);
    void Load(const QString& name, const QString& hair, const QString& hairMat, const QString& face,
              const QString& faceMat, const QString& costume, const QString& costumeMat);

    void AnimationPlay(const QString& state);
    void TalkAnimPlay() { engine::StartRoutine(this, RandomTalkAnim()); }
    void SetAnimation(int action) { SetAction(action); }

    // Places in the gender's tables, and in those entries' lists.
    int Hair = 0, Face = 0, Custome = 0;
    int CostumeMat = 0, FaceMat = 0, HairMat = 0;
    int BFace = 0, BCustome = 0;
    int Race = 0;  // 1 for a look of the block tables
    engine::Text3D* Name = nullptr;

private:
    const QList<Patreon::PateonModelInfo>& Models() const;
    const QList<Patreon::BlockHumanInfo>& Blocks() const;
    std::pair<int, int> DrawModelAndMaterial(Patreon::PateonModelInfo::Type type) const;

    void SetFace();
    void SetCustome();
    void SetHair();
    void SetBFace();
    void SetBCustome();
    void Wear(int part, const QString& model, const QString& material);
    void Finish(const QString& name);
    engine::Routine RandomTalkAnim();
};
