#pragma once
// The component on every pooled floating message. The blocker sets the label's text and
// calls StartAnimation; the kind animates and, at its end, hands the object back to the pool
// poolId names (DestroySelf), which keeps it for reuse. Nothing tracks or cancels a running
// message. Heights and distances of the kinds are canvas units (reference pixels), turned
// into world height by the canvas's scale, so a message travels the same part of every
// screen.
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

class FloatingText : public engine::Component {
  public:
    // The pool the message returns to: the pool that holds its template.
    std::string poolId;
    engine::Text* text = nullptr;

    virtual void StartAnimation() = 0;
    virtual void ResetAnimation() = 0;

    void SetText(const std::string& value);
    void DestroySelf();

  protected:
    // World height per canvas unit: the vertical scale of the message's parent.
    float WorldUnits() const;
};
