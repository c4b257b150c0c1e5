// The banknote ("Money") and the stack ("Stack") templates.
#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/stacks/MoneyController.h"
#include "game/gameplay/stacks/StackColorName.h"
#include "game/gameplay/stacks/StackController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimationKey;
using engine::ClipEnd;
using engine::Ease;

// A note is 1.2 x 0.15 x 0.6 and stands on its local origin; a stack steps 0.2 a note.
constexpr engine::Vector3 NoteSize{1.2f, 0.15f, 0.6f};

// Built once: every banknote of a colour shares it. One mesh of three parts, each in its
// own colour, so a note's colour child needs one renderer.
const std::shared_ptr<const engine::Mesh>& MeshOf(StackColor color) {
    static std::map<StackColor, std::shared_ptr<const engine::Mesh>> meshes;
    auto it = meshes.find(color);
    if (it == meshes.end()) {
        const engine::Color main = palette::Of(color);
        const engine::Color light = palette::Lighter(main);
        const float h = NoteSize.y;
        auto note = std::make_shared<engine::Mesh>();
        note->name = "Banknote";
        note->Append(*BoxMesh(NoteSize, {0, h / 2, 0}, main));
        // A lighter band round the edge, so the notes of a stack read one by one.
        note->Append(*BoxMesh({NoteSize.x + 0.02f, h * 0.35f, NoteSize.z + 0.02f}, {0, h / 2, 0}, light));
        note->Append(*BoxMesh({0.46f, 0.012f, 0.3f}, {0, h + 0.006f, 0}, light));
        it = meshes.emplace(color, std::move(note)).first;
    }
    return it->second;
}

// UP lifts and tilts the note for its flight; DOWN settles it with a small squash;
// DOWN_LAST lands the last one with a bigger squash and a bounce. Each ends at rest.
std::shared_ptr<const engine::AnimatorController> NoteAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->states["UP"] = AnimationClip{
            {AnimationKey{0.12f, {{0, 0.15f, 0}, {0, 0, -8}, {1.05f, 1, 1.05f}}, Ease::OutQuad}},
            ClipEnd::Hold};
        c->states["DOWN"] =
            AnimationClip{{AnimationKey{0.07f, {{0, -0.02f, 0}, {}, {1.06f, 0.7f, 1.06f}}, Ease::OutQuad},
                           AnimationKey{0.18f, {{}, {}, {1, 1, 1}}, Ease::OutBack}},
                          ClipEnd::ReturnToRest};
        c->states["DOWN_LAST"] =
            AnimationClip{{AnimationKey{0.08f, {{0, -0.04f, 0}, {}, {1.12f, 0.55f, 1.12f}}, Ease::OutQuad},
                           AnimationKey{0.2f, {{0, 0.08f, 0}, {}, {0.96f, 1.12f, 0.96f}}, Ease::OutQuad},
                           AnimationKey{0.32f, {{}, {}, {1, 1, 1}}, Ease::InOutSine}},
                          ClipEnd::ReturnToRest};
        return c;
    }();
    return controller;
}

void BuildMoney(engine::GameObject& root) {
    auto* money = root.AddComponent<MoneyController>();
    std::vector<Meshes> list;
    for (StackColor color : palette::OrderColors) {
        engine::GameObject* child = engine::GameObject::Create(StackColorName(color), &root.transform());
        // Hidden until Initialize picks the colour.
        child->SetActive(false);
        child->AddComponent<engine::MeshRenderer>(MeshOf(color));
        child->AddComponent<engine::Animator>()->SetController(NoteAnimations());
        list.push_back({color, child});
    }
    money->SetMeshesList(std::move(list));
}

} // namespace

void RegisterMoneyTemplates() {
    engine::Resources::RegisterTemplate(std::string(MoneyPrefab), BuildMoney);
    engine::Resources::RegisterTemplate(
        std::string(StackPrefab), [](engine::GameObject& root) { root.AddComponent<StackController>(); });
}

} // namespace content
