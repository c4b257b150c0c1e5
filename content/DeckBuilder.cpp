/*
 * Assembles the deck from the root down: a switched-off root, then for each slot an object with
 * its tray, its stack and its DeckSlot, which the DeckController collects in row order. If asked
 * for, the root is enabled after the last slot is in place, so the controller starts with a full
 * list.
 */
#include "content/DeckBuilder.h"

#include "content/Palette.h"
#include "content/Shapes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/stacks/StackController.h"

#include <memory>
#include <string>

namespace content {

namespace {

// A tray with a raised rim, so an empty slot reads as a place for money; a banknote from
// the board (1.8 x 0.9 at the board's scale) fits inside.
void AddTray(engine::GameObject& slot) {
    // Static, so the slots share these five meshes. The pad's top lies at y = 0 (-0.03 + 0.06 / 2)
    // and the rim rises 0.06 above it, leaving 1.84 x 1.04 inside.
    static const std::shared_ptr<const engine::Mesh> pad =
        BoxMesh({2.0f, 0.06f, 1.2f}, {0, -0.03f, 0}, palette::DeckPad);
    static const std::shared_ptr<const engine::Mesh> rimFront =
        BoxMesh({2.0f, 0.12f, 0.08f}, {0, 0.0f, -0.56f}, palette::DeckTray);
    static const std::shared_ptr<const engine::Mesh> rimBack =
        BoxMesh({2.0f, 0.12f, 0.08f}, {0, 0.0f, 0.56f}, palette::DeckTray);
    static const std::shared_ptr<const engine::Mesh> rimLeft =
        BoxMesh({0.08f, 0.12f, 1.2f}, {-0.96f, 0.0f, 0}, palette::DeckTray);
    static const std::shared_ptr<const engine::Mesh> rimRight =
        BoxMesh({0.08f, 0.12f, 1.2f}, {0.96f, 0.0f, 0}, palette::DeckTray);
    engine::GameObject* tray = engine::GameObject::Create("Tray", &slot.transform());
    for (const auto& mesh : {pad, rimFront, rimBack, rimLeft, rimRight}) {
        tray->AddComponent<engine::MeshRenderer>(mesh);
    }
}

} // namespace

DeckController* BuildDeck(bool active) {
    engine::GameObject* deckObject = engine::GameObject::Create("Deck");
    // Off before the controller is added, or the deck could announce itself while deckSlots is
    // still empty.
    deckObject->SetActive(false);
    deckObject->transform().SetPosition({0.0f, 0.0f, DeckZ});
    auto* deck = deckObject->AddComponent<DeckController>();
    for (int i = 0; i < DeckSlotCount; ++i) {
        engine::GameObject* slotObject =
            engine::GameObject::Create("DeckSlot" + std::to_string(i), &deckObject->transform());
        // Centres the row on x = 0: five slots 2.2 apart run from (0 - 2) * 2.2 = -4.4 to 4.4.
        const float x =
            (static_cast<float>(i) - static_cast<float>(DeckSlotCount - 1) * 0.5f) * DeckSlotSpacing;
        slotObject->transform().SetLocalPosition({x, 0.0f, 0.0f});
        AddTray(*slotObject);
        // The slot's stack lives on the slot's own object.
        slotObject->AddComponent<StackController>();
        deck->deckSlots.push_back(slotObject->AddComponent<DeckSlot>());
    }
    if (active) {
        deckObject->SetActive(true);
    }
    return deck;
}

} // namespace content
