// "UI/Blocker/TutorialBlocker": the dark cover with its hole, the hand and the description.
// The masks are children of the hand, so the hole is always where the hand points.
#include "content/ui/HandTapAnimation.h"
#include "content/ui/UIStyle.h"
#include "content/ui/UITemplates.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HoleCover.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldInputBlocker.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/ui/tutorial/TutorialBlocker.h"

#include <string>

namespace content::ui {

namespace {

// A part of the hand picture: a rectangle centred at `centre` (fingertip at the origin).
engine::Image* HandPart(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                        engine::Vector2 size, float degrees = 0.0f) {
    engine::GameObject* go = Anchored(name, parent, {0.5f, 0.5f}, centre, size);
    go->transform().SetLocalEulerAngles({0, 0, degrees});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(UISprite("HandSkin"));
    return image;
}

engine::HoleCover* Mask(const std::string& name, engine::Transform& hand, engine::HoleShape shape) {
    // 100 x 100 at the hand's point: MaskData sizes are in hundredths of this.
    engine::GameObject* go = Anchored(name, hand, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* cover = go->AddComponent<engine::HoleCover>();
    cover->SetShape(shape);
    cover->SetColor(CoverColor);
    // It hides the screens under it from presses; the game still answers (it is no button).
    cover->SetRaycastTarget(true);
    go->SetActive(false);
    return cover;
}

void Build(engine::GameObject& root) {
    engine::Transform& t = root.transform();
    root.rectTransform()->SetAnchors({0, 0}, {1, 1});
    root.rectTransform()->SetSizeDelta({0, 0});

    engine::GameObject* raycastBlocker = Stretched("RaycastBlocker", t);
    auto* blockerImage = raycastBlocker->AddComponent<engine::Image>();
    blockerImage->SetColor(engine::Color::clear());
    blockerImage->SetRaycastTarget(true);
    raycastBlocker->AddComponent<engine::WorldInputBlocker>();
    raycastBlocker->SetActive(false);

    engine::GameObject* customBox = Anchored("CustomBox", t, {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto* boxImage = customBox->AddComponent<engine::Image>();
    boxImage->SetSprite(UISprite("Plate"));
    customBox->SetActive(false);

    engine::GameObject* hand = Anchored("Hand", t, {0.5f, 0.5f}, {0, 0}, {100, 100});
    engine::Transform& ht = hand->transform();
    auto* animator = hand->AddComponent<engine::Animator>();
    animator->SetEnabled(false);
    engine::GameObject* maskCircle = &Mask("MaskCircle", ht, engine::HoleShape::Circle)->gameObject();
    engine::GameObject* maskBox = &Mask("MaskBox", ht, engine::HoleShape::Rectangle)->gameObject();

    engine::GameObject* ringObject = Anchored("TapRing", ht, {0.5f, 0.5f}, {0, 0}, {130, 130});
    auto* ring = ringObject->AddComponent<engine::Image>();
    engine::Sprite ringSprite("TapRing", engine::SpriteShape::Circle, engine::Color::clear());
    ringSprite.SetOutlineColor(engine::Color::white());
    ringSprite.SetOutlineWidth(10);
    ring->SetSprite(&engine::SpriteSheet::GetOrCreate("UI").Add(ringSprite));
    ring->SetAlpha(0.0f);

    // The picture's origin is the fingertip, so the tap presses about it; the tip rests just
    // below the point so that what it points at stays in sight.
    engine::GameObject* picture = Anchored("HandPicture", ht, {0.5f, 0.5f}, {0, -24}, {0, 0});
    engine::Transform& pt = picture->transform();
    HandPart("Thumb", pt, {-50, -238}, {58, 132}, -40.0f);
    HandPart("Palm", pt, {54, -252}, {192, 190});
    HandPart("Knuckle1", pt, {74, -170}, {54, 88});
    HandPart("Knuckle2", pt, {118, -178}, {52, 84});
    HandPart("Knuckle3", pt, {158, -192}, {48, 76});
    engine::Image* finger = HandPart("Finger", pt, {0, -104}, {68, 200});
    engine::GameObject* cuff = Anchored("Cuff", pt, {0.5f, 0.5f}, {56, -362}, {184, 58});
    auto* cuffImage = cuff->AddComponent<engine::Image>();
    cuffImage->SetSprite(UISprite("Rounded"));
    cuffImage->SetColor(engine::Color::FromBytes(0, 114, 178));

    auto* tap = hand->AddComponent<HandTapAnimation>();
    tap->animator = animator;
    tap->picture = &pt;
    tap->ring = ring;

    engine::GameObject* plate = Anchored("DescriptionPlate", t, {0.5f, 1}, {0, -150}, {960, 240});
    plate->AddComponent<engine::Image>()->SetSprite(UISprite("SolidPlate"));
    engine::GameObject* textObject = Stretched("Description", plate->transform());
    textObject->rectTransform()->SetSizeDelta({-80, -40});
    auto* text = textObject->AddComponent<engine::Text>();
    text->SetFontSize(BodyTextSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);

    auto* blocker = root.AddComponent<TutorialBlocker>();
    blocker->handAnimator = animator;
    blocker->hand = hand->rectTransform();
    blocker->handImage = finger;
    blocker->maskCircle = maskCircle;
    blocker->maskBox = maskBox;
    blocker->raycastBlocker = raycastBlocker;
    blocker->customBox = customBox;
    blocker->normalHand = UISprite("HandSkin");
    blocker->clickHand = UISprite("HandSkin");
    blocker->descriptiontext = text;
}

} // namespace

void RegisterTutorialBlockerTemplate() {
    engine::Resources::RegisterTemplate("UI/Blocker/" + std::string(UITypes::TutorialBlocker), Build, true);
}

} // namespace content::ui
