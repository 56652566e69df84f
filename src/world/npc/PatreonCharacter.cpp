/*
 * Dresses a patron's figure, either with random looks for a gender or with names given by the
 * caller. Both Load overloads put the parts on through Wear and then call Finish, which adds eyes,
 * name and animation. The random one first stores its draws as places in the static tables, and
 * the Set methods look the names up from those places.
 */
#include "world/npc/PatreonCharacter.h"

#include "engine/Random.h"
#include "world/npc/FanNames.h"

using namespace CostumeDefine;
using Patreon::PateonModelInfo;

namespace {

constexpr int PatronEyes = 100;  // the same for all, so that they share the draws

// Relies on RandomInt leaving out its upper bound, since a draw equal to size() would fall past
// the end. The list must not be empty.
int RandomIndex(const auto& list) { return engine::RandomInt(0, static_cast<int>(list.size())); }

}  // namespace

const QList<PateonModelInfo>& PatreonCharacter::Models() const {
    // Any gender other than "M" gets the female tables, here and in Blocks().
    return Gender == "M" ? Patreon::MModelList() : Patreon::FModelList();
}

const QList<Patreon::BlockHumanInfo>& PatreonCharacter::Blocks() const {
    return Gender == "M" ? Patreon::BlockMaleList() : Patreon::BlockFemaleList();
}

// Filters a copy, so the shared table keeps all its entries. The first number returned is the
// entry's place in the full table, not in the filtered list: the first male face is place 0 among
// the faces but has Index 4, after four bodies.
std::pair<int, int> PatreonCharacter::DrawModelAndMaterial(PateonModelInfo::Type type) const {
    QList<PateonModelInfo> entries = Models();
    entries.removeIf([type](const PateonModelInfo& entry) { return entry.type != type; });
    const PateonModelInfo& entry = engine::RandomItem(entries);
    return {entry.Index, RandomIndex(entry.MaterialNames)};
}

void PatreonCharacter::Load(const QString& gender) {
    Gender = gender;
    // The draw is 0, 1 or 2, so about one patron in three gets the block looks. Race is not set
    // back to 0, so a figure loaded again keeps them.
    if (engine::RandomInt(0, 3) == 0) Race = 1;
    if (Race == 0) {
        std::tie(Custome, CostumeMat) = DrawModelAndMaterial(PateonModelInfo::Body);
        std::tie(Face, FaceMat) = DrawModelAndMaterial(PateonModelInfo::Face);
        SetFace();
        SetCustome();
    } else {
        BFace = RandomIndex(Blocks());
        // BFace must be drawn first, because each face has its own list of bodies and their
        // lengths differ.
        BCustome = RandomIndex(Blocks()[BFace].CostumeList);
        SetBFace();
        SetBCustome();
    }
    // The block tables hold no hair, so both kinds of look take it from the model tables.
    std::tie(Hair, HairMat) = DrawModelAndMaterial(PateonModelInfo::Hair);
    SetHair();
    Finish(engine::RandomItem(NameList()));
}

void PatreonCharacter::Load(const QString& name, const QString& hair, const QString& hairMat, const QString& face,
                            const QString& faceMat, const QString& costume, const QString& costumeMat) {
    Wear(HairPart, hair, hairMat);
    Wear(FacePart, face, faceMat);
    Wear(BodyPart, costume, costumeMat);
    Finish(name);
}

void PatreonCharacter::SetFace() { Wear(FacePart, Models()[Face].ModelName, Models()[Face].MaterialNames[FaceMat]); }
void PatreonCharacter::SetHair() { Wear(HairPart, Models()[Hair].ModelName, Models()[Hair].MaterialNames[HairMat]); }

void PatreonCharacter::SetCustome() {
    Wear(BodyPart, Models()[Custome].ModelName, Models()[Custome].MaterialNames[CostumeMat]);
}

void PatreonCharacter::SetBFace() {
    const auto& [model, material] = Blocks()[BFace].FaceInfo;
    Wear(FacePart, model, material);
}

void PatreonCharacter::SetBCustome() {
    const auto& [model, material] = Blocks()[BFace].CostumeList[BCustome];
    Wear(BodyPart, model, material);
}

void PatreonCharacter::Wear(int part, const QString& model, const QString& material) {
    // Either name being empty skips the part, which is how fixed looks can leave one out.
    if (!model.isEmpty() && !material.isEmpty())
        BuildPart(part, Patreon::ModelPath(model), Patreon::MaterialPath(material));
}

void PatreonCharacter::Finish(const QString& name) {
    EyeID = PatronEyes;
    SetEye();
    DoSetHeightOffset();
    if (Name) Name->SetText(name);
    // Comes after the parts are built, and plays the state that AnimationPlay last stored.
    PlayState(currentAnimName);
}

void PatreonCharacter::AnimationPlay(const QString& state) {
    currentAnimName = state;
    PlayState(state);
}

// Never ends by itself, so a state set through AnimationPlay from elsewhere holds only until the
// next draw, 8 seconds at most. The same state can be drawn twice running.
engine::Routine PatreonCharacter::RandomTalkAnim() {
    static constexpr std::array States{"Angry01", "Crying01", "Cute01",   "Funny01", "Happy01",
                                       "Hi01",    "Idle01",   "InLove01", "No01",    "Change01"};
    for (;;) {
        AnimationPlay(engine::RandomItem(States));
        co_await engine::Seconds(engine::RandomReal(6, 8));
    }
}

#include "moc_PatreonCharacter.cpp"
