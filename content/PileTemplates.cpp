// The pile template ("BankNoteStack"): the parent its stacks hang under and two pieces of
// ice, one per hit that an iced pile takes before it frees.
#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/pile/BanknoteStack.h"

#include <memory>
#include <string>

namespace content {

namespace {

void BuildBankNoteStack(engine::GameObject& root) {
    auto* pile = root.AddComponent<BanknoteStack>();
    // At the pile's own origin without rotation: stacks are placed by world position while
    // the pile stands at the world origin.
    pile->stackParent = &engine::GameObject::Create("Stacks", &root.transform())->transform();

    engine::GameObject* iceParent = engine::GameObject::Create("Ice", &root.transform());
    // A block of ice over the pile's foot, cracked in two layers: the upper one goes first.
    static const std::shared_ptr<const engine::Mesh> lower =
        BoxMesh({1.4f, 0.7f, 0.8f}, {0, 0.35f, 0}, palette::Ice);
    static const std::shared_ptr<const engine::Mesh> upper =
        BoxMesh({1.34f, 0.6f, 0.74f}, {0, 1.0f, 0}, palette::IceLight);
    for (const auto& mesh : {lower, upper}) {
        engine::GameObject* piece = engine::GameObject::Create("IcePiece" + std::to_string(pile->Ice.size()),
                                                               &iceParent->transform());
        piece->AddComponent<engine::MeshRenderer>(mesh);
        pile->Ice.push_back(piece);
    }
    pile->IceParent = iceParent;
    iceParent->SetActive(false);
}

} // namespace

void RegisterPileTemplates() {
    engine::Resources::RegisterTemplate(std::string(BankNoteStackPrefab), BuildBankNoteStack);
}

} // namespace content
