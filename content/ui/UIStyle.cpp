#include "content/ui/UIStyle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteSheet.h"

namespace content::ui {

const engine::Sprite* UISprite(const std::string& name) {
    engine::SpriteSheet& sheet = engine::SpriteSheet::GetOrCreate("UI");
    if (const engine::Sprite* found = sheet.FindSprite(name)) {
        return found;
    }
    engine::Sprite sprite(name, engine::SpriteShape::RoundedRectangle);
    if (name == "Plate") {
        sprite.SetFillColor(PlateColor);
        sprite.SetCornerRadius(36);
        sprite.SetOutlineWidth(4);
        sprite.SetOutlineColor(PlateEdge);
    } else if (name == "Circle") {
        sprite.SetShape(engine::SpriteShape::Circle);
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
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return go;
}

engine::GameObject* Anchored(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform* rt = go->rectTransform();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return go;
}

} // namespace content::ui
