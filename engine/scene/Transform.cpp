/*
 * Keeps the parent and child links and derives world values from local ones by climbing the
 * parents on each call, with nothing cached. Each child knows its slot in the parent's list; a
 * leaving child puts a null there, and the list is closed up later, so removal is cheap.
 * children() closes the gaps before handing the list out, and code that needs a slot as a sibling
 * index calls it first. SetParent ends by telling the subclass hook and then refreshing
 * activation.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    // Lets a subclass follow the change; RectTransform updates its anchored position here.
    OnLocalPositionChanged();
}

Vector3 Transform::position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion q) {
    // Undoes the parent's rotation, so that rotation() multiplies back to q.
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) {
        return;
    }
    // Refuses a loop, which would keep the upward walks from ever ending.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot parent " + gameObject().name() + " under its own child");
        return;
    }
    // Read while the old parent is still linked; afterwards these would give values under the new
    // one.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (_parent) {
        _parent->_children[_slot] = nullptr;
        // Closes up once more than half the entries are gaps: of 5 entries, the second removal
        // leaves them (4 > 5 fails) and the third compacts (6 > 5).
        if (++_parent->_childGaps * 2 > _parent->_children.size()) {
            _parent->CompactChildren();
        }
    }
    _parent = parent;
    ++s_parentChanges;
    if (_parent) {
        _slot = _parent->_children.size();
        _parent->_children.push_back(this);
    }
    if (keepWorld && _parent && _parent->IsIdentityRoot()) {
        // Local values equal world ones under a root at rest: skips the matrix inverse.
        _localRotation = worldRot;
        _localScale = worldScale;
        SetLocalPosition(worldPos);
    } else if (keepWorld) {
        SetRotation(worldRot);
        Vector3 ps = _parent ? _parent->lossyScale() : Vector3::one();
        // A zero parent scale cannot be divided out, so the world value is kept as the local one.
        // Otherwise a world scale of 6 under a parent scale of 2 becomes 3.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        _localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        SetPosition(worldPos);
    }
    // For a RectTransform this lays out again under the new parent: with keepWorld the position
    // was just synced and holds, without it the anchored position decides.
    OnParentChanged();
    // Comes last because it may run lifecycle calls, which then see the finished links and
    // position.
    gameObject().RefreshHierarchy();
}

bool Transform::IsIdentityRoot() const {
    return !_parent && _localPosition == Vector3::zero() && _localRotation == Quaternion::identity() &&
           _localScale == Vector3::one();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) {
        t = t->_parent;
    }
    return t;
}

// The reference is to the live list, so a caller whose loop may reparent children should copy it
// first, as GameObject::RefreshHierarchy does.
const std::vector<Transform*>& Transform::children() const {
    if (_childGaps > 0) {
        CompactChildren();
    }
    return _children;
}

void Transform::CompactChildren() const {
    std::size_t kept = 0;
    for (Transform* child : _children) {
        if (child) {
            child->_slot = kept;
            // Compacts in place and keeps the order; kept never passes the entry being read.
            _children[kept++] = child;
        }
    }
    _children.resize(kept);
    _childGaps = 0;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    // Called only to close the gaps, after which the slot is the sibling index.
    _parent->children();
    return static_cast<int>(_slot);
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    _parent->children();
    auto& s = _parent->_children;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(_slot));
    // The index counts in the list without this child: moving A to 1 in A, B, C gives B, A, C.
    // Out-of-range values go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i]->_slot = i;
    }
}

void Transform::SetAsLastSibling() {
    if (_parent) {
        SetSiblingIndex(_parent->childCount());
    }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

// Takes one name per step and follows the first child that matches, without trying a later one of
// the same name. An empty path gives this transform, and "a/" gives the same as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children()) {
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

} // namespace engine
