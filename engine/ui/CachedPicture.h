#pragma once
// Marks a UI object whose images below it keep their look relative to it while it moves or
// turns as a whole (a turning glow of rays): a backend may draw them once into a picture
// and then draw only that picture with the object's transform, drawing it again when one
// of them changes. Only images are gathered so; an object with other graphics below it is
// drawn as usual.
#include "engine/scene/Component.h"

namespace engine {

class CachedPicture : public Component {};

} // namespace engine
