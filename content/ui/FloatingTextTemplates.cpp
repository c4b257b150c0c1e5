// "UI/Blocker/FloatingTextBlocker" and its four message templates "Prefabs/FloatingTexts/...":
// white text on a dark plate, each kind with the distances and eases that bring it into view.
#include "content/ui/UIStyle.h"
#include "content/ui/UITemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/floatingtext/AboveFloatingText.h"
#include "game/ui/floatingtext/BelowFloatingText.h"
#include "game/ui/floatingtext/FloatingTextBlocker.h"
#include "game/ui/floatingtext/HideOutFloatingText.h"
#include "game/ui/floatingtext/MoveAndHideFloatingText.h"

#include <string>

namespace content::ui {

namespace {

// The message's plate and label; the root carries the canvas group that fades it.
template <typename Kind> Kind* Message(engine::GameObject& root, const std::string& poolId) {
    // Both anchors sit at the parent's centre, so the size delta below is the plate's real size,
    // 900 by 170, whatever the parent measures.
    engine::RectTransform* rt = root.rectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({900, 170});
    root.AddComponent<engine::CanvasGroup>();
    // Opaque, so the message reads over any screen; it fades as a whole through the group.
    auto* plate = root.AddComponent<engine::Image>();
    plate->SetSprite(UISprite("Rounded"));
    plate->SetColor({PlateColor.r, PlateColor.g, PlateColor.b, 1.0f});
    engine::GameObject* label = Stretched("Text", root.transform());
    // On a stretched child a negative delta is a margin: the text gets 900 - 60 = 840 by 170 - 20
    // = 150.
    label->rectTransform()->SetSizeDelta({-60, -20});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(60);
    text->SetBold(true);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Kind has to be a component with poolId and text members. It is returned with its own type so
    // that the caller can set the fields particular to that kind.
    auto* kind = root.AddComponent<Kind>();
    kind->poolId = poolId;
    kind->text = text;
    return kind;
}

} // namespace

// Index i ties three lists together: the path FloatingTextPrefabs[i], the pool id
// FloatingTextPools[i] and kinds[i] in the blocker. Reordering one alone would send a kind to
// another kind's template.
void RegisterFloatingTextTemplates() {
    engine::Resources::RegisterTemplate(
        std::string(FloatingTextPrefabs[0]),
        [](engine::GameObject& root) {
            auto* below = Message<BelowFloatingText>(root, std::string(FloatingTextPools[0]));
            // OutBack runs a little past its target and settles back, so the message arrives with
            // a bounce; InCubic starts slowly and speeds up on the way out.
            below->moveUpAmount = 420;
            below->moveUpEase = engine::Ease::OutBack;
            below->moveDownEase = engine::Ease::InCubic;
        },
        true);
    engine::Resources::RegisterTemplate(
        std::string(FloatingTextPrefabs[1]),
        [](engine::GameObject& root) {
            auto* above = Message<AboveFloatingText>(root, std::string(FloatingTextPools[1]));
            above->moveDownAmount = 520;
            above->moveDownEase = engine::Ease::OutBack;
            above->moveUpEase = engine::Ease::InCubic;
        },
        true);
    engine::Resources::RegisterTemplate(
        std::string(FloatingTextPrefabs[2]),
        [](engine::GameObject& root) {
            Message<HideOutFloatingText>(root, std::string(FloatingTextPools[2]));
        },
        true);
    engine::Resources::RegisterTemplate(
        std::string(FloatingTextPrefabs[3]),
        [](engine::GameObject& root) {
            Message<MoveAndHideFloatingText>(root, std::string(FloatingTextPools[3]));
        },
        true);

    engine::Resources::RegisterTemplate(
        std::string(UITypes::FloatingTextBlockerPath),
        [](engine::GameObject& root) {
            root.rectTransform()->SetAnchors({0, 0}, {1, 1});
            root.rectTransform()->SetSizeDelta({0, 0});
            auto* blocker = root.AddComponent<FloatingTextBlocker>();
            // Listed in pool order: kinds[0], FromBelow, is paired with FloatingTextPools[0], the
            // id that the BelowFloatingText template carries.
            const FloatingTextType kinds[] = {FloatingTextType::FromBelow, FloatingTextType::FromAbove,
                                              FloatingTextType::HideOut, FloatingTextType::MoveUpAndHide};
            // The bound is a literal: a new kind needs an entry in kinds, a pool id and a higher
            // count here. A count above the length of kinds would read past its end.
            for (int i = 0; i < 4; ++i) {
                blocker->floatingTextTypeByPoolIds.push_back({kinds[i], std::string(FloatingTextPools[i])});
            }
        },
        true);
}

} // namespace content::ui
