/*
 * Builds an avatar from the table rows of its hair, face, body and eyes, and plays its states.
 * SetLooks tests all four ids, builds the parts and then sets their heights; a part replaces the
 * old one only once its model and material are set. SetAction chooses a state by animation id and
 * PlayState takes one by name; both set the animator's basic state before playing.
 */
#include "world/avatar/AvatarFigure.h"

#include "data/TableManager.h"
#include "world/avatar/Character.h"

using namespace CostumeDefine;

namespace {

constexpr float ActionFade = 0.15F;
const std::map<int, QString> IdleVariants{{AnimationDefine::Idle01, "Idle01"}, {AnimationDefine::Idle02, "Idle02"}};

// The tables find a row by its id alone, so a peer could name a body as its hair.
auto RowOf(int part, int id) {
    const TableManager& tables = *TableManager::Instance();
    const auto row = part == HairPart   ? tables.GetHairInfo(id)
                     : part == FacePart ? tables.GetFaceInfo(id)
                                        : tables.GetBodyInfo(id);
    return row && row->Part == part ? row : nullptr;
}

// Returns false so that a caller can log and fail in one expression.
bool Unknown(int id) {
    Logger::Log(Format("No avatar part has the id {0}", id), LogLevel::WARN);
    return false;
}

bool BuildFromRow(AvatarFigure& figure, int part, int id) {
    const auto row = RowOf(part, id);
    return row ? figure.BuildPart(part, row->ModelPath, row->MaterialPath) : Unknown(id);
}

}  // namespace

AvatarFigure::AvatarFigure(QObject* parent) : Figure(parent) {
    SetClips("Avatar/Clips");
    SetBasicState(AnimationDefine::IdleAnimName);
}

bool AvatarFigure::AreKnownParts(int hair, int face, int body, int eye) {
    return RowOf(HairPart, hair) && RowOf(FacePart, face) && RowOf(BodyPart, body) &&
           TableManager::Instance()->GetEyeInfo(eye);
}

bool AvatarFigure::SetLooks(int hair, int face, int body, int eye) {
    // Tested before any id is stored, so a refused set leaves the present looks untouched.
    if (!AreKnownParts(hair, face, body, eye)) {
        Logger::Log(Format("Unknown avatar parts: {0} {1} {2} {3}", hair, face, body, eye), LogLevel::WARN);
        return false;
    }
    std::tie(HairID, FaceID, BodyID, EyeID) = std::tuple(hair, face, body, eye);
    // Braced initializers run from left to right, and all three run even if one fails, so a part
    // that cannot be built does not hold up the others.
    const std::array built{SetFace(), SetHair(), SetCustome()};
    DoSetHeightOffset();
    return std::ranges::all_of(built, std::identity());
}

bool AvatarFigure::SetHair() { return BuildFromRow(*this, HairPart, HairID); }
// The eyes are overlays on the face part, so each new face needs them set again.
bool AvatarFigure::SetFace() { return BuildFromRow(*this, FacePart, FaceID) && SetEye(); }
bool AvatarFigure::SetCustome() { return BuildFromRow(*this, BodyPart, BodyID); }

bool AvatarFigure::SetEye() {
    const auto row = TableManager::Instance()->GetEyeInfo(EyeID);
    if (!row) return Unknown(EyeID);
    // Fails without a face, as there is nothing to lay the eyes on.
    return FaceObj && FaceObj->SetOverlay(FaceInfo::LeftEye, row->LMaterialPath) &&
           FaceObj->SetOverlay(FaceInfo::RightEye, row->RMaterialPath);
}

bool AvatarFigure::BuildPart(int part, const QString& modelPath, const QString& materialPath) {
    auto built = std::make_unique<engine::FigurePart>(this);
    // On failure the unique_ptr deletes the unfinished part and the old one stays in use.
    if (!built->SetSource(modelPath) || !built->SetMaterial(materialPath)) return false;
    built->setObjectName(modelPath.section('/', -1));
    for (const char* name : {Utils::Character::HeelHeightTag, Utils::Character::HeelHeightBottomTag})
        if (const auto pose = built->Marker(name)) {
            // Heel markers found in the model become tagged objects under the part; a model
            // without them gets none.
            auto* marker = new SceneObject(built.get());
            marker->tag = name;
            marker->SetLocalPosition(pose->position);
        }

    // A reference to the member itself, so the exchange below changes the figure. Any part but
    // hair and face counts as the body.
    QPointer<engine::FigurePart>& kept = part == HairPart ? HairObj : part == FacePart ? FaceObj : CustomeObj;
    // A part that was hidden stays hidden after the change.
    if (kept) built->SetActive(kept->IsActiveSelf());
    engine::Destroy(std::exchange(kept, built.release()));
    return true;
}

void AvatarFigure::DoSetHeightOffset() {
    // Back to zero first, so that no offset from the earlier parts carries over.
    for (const auto& part : {HairObj, FaceObj, CustomeObj})
        if (part) part->SetLocalPosition({});
    Utils::Character::SetHeightOffset(HairObj, FaceObj, CustomeObj);
}

void AvatarFigure::PlayState(const QString& state, float fadeSeconds) {
    animator.basicState = AnimationDefine::IdleAnimName;
    // A state that cannot be played falls back to standing, with the same fade.
    if (!animator.Play(state, fadeSeconds)) animator.Play(animator.basicState, fadeSeconds);
}

void AvatarFigure::SetAction(int id) {
    using namespace AnimationDefine;
    animator.basicState = id == Walk ? WalkAnimName : id == Run ? RunAnimName : IdleAnimName;
    // An id that is neither a variant nor walking or running gives standing: 128 plays Stand01.
    const QString state = IdleVariants.contains(id) ? IdleVariants.at(id) : animator.basicState;
    // A variant is asked for by a pulse of one frame, so the standing that follows must not cut it short.
    const bool isInVariant = std::ranges::count(IdleVariants | std::views::values, animator.Current()) > 0;
    // A state already playing is not started again. During Idle01 a request for Idle is ignored,
    // while Walk still takes over.
    if (state != animator.Current() && !(id == Idle && isInVariant)) animator.Play(state, ActionFade);
}

#include "moc_AvatarFigure.cpp"
