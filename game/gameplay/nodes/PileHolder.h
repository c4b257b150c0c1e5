#pragma once
// What a pile drives on the node that holds it: the shadow under it and the collider that taps
// hit. The node implements it; the pile knows its node only through it.
class PileHolder {
  public:
    // Shows or hides the shadow, then switches the collider the same way.
    virtual void SetShadow(bool isActive) = 0;
    virtual void SetCollider(bool b) = 0;
    // The collider becomes cardCount banknotes high, standing on the node.
    virtual void SetColliderSize(int cardCount) = 0;

  protected:
    ~PileHolder() = default;
};
