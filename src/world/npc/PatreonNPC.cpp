/*
 * Puts a figure at each patron's place when the scene starts. PatreonMap finds the places and
 * calls Create on each, which hides the placeholder, instantiates the figure, dresses it and then
 * sets its pose.
 */
#include "world/npc/PatreonNPC.h"

#include "app/ResInstance.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"

namespace Patreon {

constexpr float SeatedNameHeight = 2.25F;

// Meant to run once for a patron, as each call instantiates another figure and points
// baseCharacter at it.
void PatreonNPC::Create() {
    if (PositionMeshRenderer) PositionMeshRenderer->SetActive(false);
    baseCharacter = qobject_cast<PatreonCharacter*>(
        ResInstance::Instance()->GetObjectWithTemplate("PatreonBaseCharacter").Instantiate(this));
    if (RandomGenerate) {
        // The draw runs from 0 to 4, so about one patron in five is male.
        gender = engine::RandomInt(0, 5) == 0 ? "M" : "F";
        baseCharacter->Load(gender);
    } else {
        LoadFixedLooks();
    }

    // Follows the loading, because Load ends by playing the figure's stored state, which would
    // replace the pose.
    switch (PatreonNPCType) {
    case ePatreonNPCType::StandTalk: baseCharacter->TalkAnimPlay(); break;
    case ePatreonNPCType::SitTalk:
        baseCharacter->AnimationPlay("Sit01");
        baseCharacter->Name->SetLocalPosition(engine::Up * SeatedNameHeight);
        baseCharacter->findChild<engine::Collider*>()->size = {0.55F, 2.35F, 0.32F};
        break;
    case ePatreonNPCType::Moving: baseCharacter->AnimationPlay("Walk00"); break;
    case ePatreonNPCType::View: baseCharacter->AnimationPlay("Stand01"); break;
    }
    ++Idx;
}

void PatreonNPC::LoadFixedLooks() {
    const std::pair<const char*, QString> fields[] = {
        {"NPCName", NPCName}, {"Hair", Hair},       {"HairMat", HairMat},       {"Face", Face},
        {"FaceMat", FaceMat}, {"Custome", Custome}, {"CostumeMat", CostumeMat},
    };
    // An empty field is only logged. Loading goes on, and the part that needs the name is left
    // out.
    for (const auto& [field, value] : fields)
        if (value.isEmpty()) Logger::Log(Format("{0} is empty", field), LogLevel::ERROR);
    baseCharacter->Load(NPCName, Hair, HairMat, Face, FaceMat, Custome, CostumeMat);
}

void PatreonMap::OnStart() {
    for (PatreonNPC* patron : engine::FindAll<PatreonNPC>()) patron->Create();
}

}  // namespace Patreon

#include "moc_PatreonNPC.cpp"
