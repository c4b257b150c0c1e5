#pragma once
// Places the active children of its RectTransform top to bottom in sibling order, each
// keeping its own size: padding inside the rectangle, spacing between children, and the
// child alignment for where the column sits horizontally and vertically. Runs every
// frame and on Rebuild(); it moves children, it never resizes them. With fitHeight it also
// sets its own height to the column's (children and padding), after first rebuilding the
// fitting groups among its children, so nested columns stack at their real heights.
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class VerticalLayoutGroup : public Component {
  public:
    RectOffset padding() const { return _padding; }
    void SetPadding(RectOffset p) { _padding = p; }
    float spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) { _childAlignment = a; }

    bool fitHeight() const { return _fitHeight; }
    void SetFitHeight(bool fit) { _fitHeight = fit; }

    void Rebuild();

  protected:
    void OnEnable() override { Rebuild(); }
    void Update() override { Rebuild(); }

  private:
    RectOffset _padding;
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _fitHeight = false;
};

} // namespace engine
