/*
 * Builds the coin counter as a small tree of UI objects: a plate at the root, with a coin picture
 * and an amount text as its children. The root is placed by its centre, while callers think in
 * corners, so the corner offset is converted first. A flag decides whether the plate becomes a
 * button that opens the store. CoinPanelController comes last and is handed the finished text.
 */
#include "content/store/CoinCounter.h"

#include "content/store/StoreTemplates.h"
#include "content/ui/UIStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "game/gameplay/coin/CoinPanelController.h"
#include "game/store/storescreen/StorePanel.h"

namespace content::store {

engine::GameObject* AddCoinCounter(engine::Transform& parent, engine::Vector2 corner, engine::Vector2 offset,
                                   bool opensStore) {
    // Pivot in the middle, so that the pulse grows the counter about its centre.
    const engine::Vector2 centre{offset.x + (0.5f - corner.x) * CoinCounterSize.x,
                                 offset.y + (0.5f - corner.y) * CoinCounterSize.y};
    // For corner {1, 1} and offset {-30, -30} the centre is {-30 - 160, -30 - 65} = {-190, -95}.
    // The position is written again below because it is measured to the pivot, which has just
    // moved to the middle.
    engine::GameObject* root = ui::Anchored("CoinCounter", parent, corner, centre, CoinCounterSize);
    root->rectTransform()->SetPivot({0.5f, 0.5f});
    root->rectTransform()->SetAnchoredPosition(centre);
    auto* plate = root->AddComponent<engine::Image>();
    plate->SetSprite(ui::UISprite("Plate"));
    if (opensStore) {
        root->AddComponent<engine::Button>()->onClick.Add(
            engine::Delegate<void()>::From<&StorePanel::Open>());
    } else {
        // Without a button the plate itself still takes presses, so they do not reach what lies
        // behind the counter.
        plate->SetRaycastTarget(true);
    }

    engine::GameObject* coin = ui::Anchored("Coin", root->transform(), {0, 0.5f}, {22, 0}, {92, 92});
    coin->AddComponent<engine::Image>()->SetSprite(CurrencySprite("Coin"));

    engine::GameObject* amount = ui::Anchored("Amount", root->transform(), {1, 0.5f}, {-24, 0}, {230, 100});
    auto* text = amount->AddComponent<engine::Text>();
    text->SetFontSize(44);
    text->SetAlignment(engine::TextAnchor::MiddleRight);
    text->SetText("0 $");

    root->AddComponent<CoinPanelController>()->AmountText = text;
    return root;
}

} // namespace content::store
