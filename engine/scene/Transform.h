#pragma once
// Position, rotation and scale relative to the parent; children in sibling order.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
  public:
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q; }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { _localRotation = Quaternion::Euler(e); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

    Transform* parent() const { return _parent; }
    // keepWorld keeps the world position, rotation and scale; otherwise the local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* root();
    int childCount() const { return static_cast<int>(_children.size() - _childGaps); }
    Transform* GetChild(int index) const { return children().at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    // Goes up by one whenever any transform changes parent: whoever caches something about
    // its ancestors knows when to look again.
    static std::uint64_t ParentChanges() { return s_parentChanges; }

  protected:
    // No parent, at the origin, unrotated, unscaled.
    bool IsIdentityRoot() const;
    // Called after the parent changed; RectTransform recomputes its layout here.
    virtual void OnParentChanged() {}
    // Called after the local position was set directly.
    virtual void OnLocalPositionChanged() {}

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();

  private:
    // Closes the gaps that children leaving left, keeping the order.
    void CompactChildren() const;

    Transform* _parent = nullptr;
    // A child that leaves leaves a null behind, until the next read or until they are half
    // the list, so leaving takes constant time among many siblings.
    mutable std::vector<Transform*> _children;
    mutable std::size_t _childGaps = 0;
    // This transform's place in its parent's list while it has a parent.
    std::size_t _slot = 0;
    static inline std::uint64_t s_parentChanges = 0;
};

} // namespace engine
