/*
 * Builds screen widgets out of a few shared pieces: child rectangles placed by their anchors, and
 * sprites shaped by name and kept in the "UI" sheet. Stretched and Anchored return a bare child,
 * to which the caller adds graphics. Label puts text on a stretched child, and MakeButton combines
 * them all: an anchored root, a stretched face inside it and a label inside the face.
 */
#include "content/ui/UIStyle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"

namespace content::ui {

const engine::Sprite* UISprite(const std::string& name) {
    engine::SpriteSheet& sheet = engine::SpriteSheet::GetOrCreate("UI");
    if (const engine::Sprite* found = sheet.FindSprite(name)) {
        return found;
    }
    // The name alone picks the shape, and a name matched by no branch below, "Rounded" among them,
    // still gets a sprite with a corner radius of 24. A misspelt name therefore shows up as a
    // plain rounded box, not as a null.
    engine::Sprite sprite(name, engine::SpriteShape::RoundedRectangle);
    if (name == "Plate" || name == "SolidPlate") {
        // The solid one reads on its own over anything, text included.
        sprite.SetFillColor(name == "Plate" ? PlateColor
                                            : engine::Color(PlateColor.r, PlateColor.g, PlateColor.b, 1));
        sprite.SetCornerRadius(36);
        sprite.SetOutlineWidth(4);
        sprite.SetOutlineColor(PlateEdge);
    } else if (name == "Circle") {
        sprite.SetShape(engine::SpriteShape::Circle);
    } else if (name == "Pill") {
        sprite.SetCornerRadius(64);
    } else if (name == "HandSkin") {
        sprite.SetCornerRadius(40);
        sprite.SetOutlineWidth(6);
        sprite.SetOutlineColor({0.16f, 0.12f, 0.1f, 1});
    } else {
        sprite.SetCornerRadius(24);
    }
    return &sheet.Add(std::move(sprite));
}

engine::GameObject* Stretched(const std::string& name, engine::Transform& parent) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform* rt = go->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors this is added to the parent's size, so zero matches the parent and a
    // negative value insets the child: {-80, -40} in a 960 x 240 plate leaves 880 x 200.
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return go;
}

engine::GameObject* Anchored(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform* rt = go->rectTransform();
    rt->SetAnchors(anchor, anchor);
    // Position is measured from the matching point of the child: with anchor {0.5, 1} and y -150,
    // its top edge lies 150 below the parent's top, whatever its height.
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return go;
}

} // namespace content::ui

namespace content::ui {

engine::Text* Label(const std::string& name, engine::Transform& parent, const std::string& text, float size,
                    bool bold, engine::Color color) {
    engine::GameObject* go = Stretched(name, parent);
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(bold);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

ButtonParts MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size, engine::Color face, engine::Color edge,
                       const std::string& label) {
    engine::GameObject* root = Anchored(name, parent, anchor, position, size);
    auto* edgeImage = root->AddComponent<engine::Image>();
    edgeImage->SetSprite(UISprite("Pill"));
    edgeImage->SetColor(edge);
    engine::GameObject* faceObject = Stretched("Face", root->transform());
    engine::RectTransform* rt = faceObject->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    // The face loses 18 in height and moves up by half of that, so the tops stay level and the
    // whole difference shows at the bottom: on a button 200 high, the face covers 18 to 200.
    rt->SetSizeDelta({0, -ButtonEdge});
    rt->SetAnchoredPosition({0, ButtonEdge * 0.5f});
    auto* faceImage = faceObject->AddComponent<engine::Image>();
    faceImage->SetSprite(UISprite("Pill"));
    faceImage->SetColor(face);
    ButtonParts parts;
    parts.button = root->AddComponent<engine::Button>();
    parts.button->SetTargetGraphic(faceImage);
    parts.label = Label("Label", faceObject->transform(), label, ButtonTextSize, true);
    return parts;
}

} // namespace content::ui
