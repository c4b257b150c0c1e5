#include "content/MainScene.h"

#include "engine/scene/GameObject.h"

namespace content {

void BuildMainScene() { engine::GameObject::Create("Main Camera"); }

} // namespace content
