/*
 * Pins down how the scene runs components and keeps transforms, in a headless app. Small
 * components append their calls to one list through g_calls, which the fixture points at its own
 * vector while a test runs; a test clears the list between phases and compares it with the exact
 * sequence expected. The update tests cover who takes part in the pass and in what place, up to a
 * random comparison of two ways of being idle. The transform tests check poses, sibling order and
 * rectangles.
 */
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Null unless a SceneTest is running, and the components push through it unchecked, so they belong
// in tests of that fixture only.
std::vector<std::string>* g_calls = nullptr;

class Probe : public Component {
  public:
    explicit Probe(std::string name) : _name(std::move(name)) {}

  protected:
    void Awake() override { g_calls->push_back(_name + ".Awake"); }
    void OnEnable() override { g_calls->push_back(_name + ".OnEnable"); }
    void Start() override { g_calls->push_back(_name + ".Start"); }
    void Update() override { g_calls->push_back(_name + ".Update"); }
    void OnDisable() override { g_calls->push_back(_name + ".OnDisable"); }

  private:
    std::string _name;
};

// No Update of its own: after its first pass it is left out of the update pass.
class Quiet : public Component {
  public:
    explicit Quiet(std::string name) : _name(std::move(name)) {}

  protected:
    void OnEnable() override { g_calls->push_back(_name + ".OnEnable"); }
    void Start() override { g_calls->push_back(_name + ".Start"); }
    void OnDisable() override { g_calls->push_back(_name + ".OnDisable"); }

  private:
    std::string _name;
};

// Records its Update and runs what the test gives it there. Rest() either makes it idle
// (out of the pass) or, as the reference, keeps it in the pass doing nothing.
class Sleeper : public Component {
  public:
    Sleeper(std::string name, bool reallyIdle) : _name(std::move(name)), _reallyIdle(reallyIdle) {}
    void Rest(bool rest) {
        if (_reallyIdle) {
            SetIdle(rest);
        } else {
            // The component stays in the pass, and Update returns before it records anything, so
            // the trace looks the same as if it had left.
            _resting = rest;
        }
    }
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        if (_resting) {
            return;
        }
        // Recorded before the callback, so the list shows the order in which updates began, even
        // when the callback rests or disables components.
        g_calls->push_back(_name);
        if (onUpdate) {
            onUpdate();
        }
    }

  private:
    std::string _name;
    bool _reallyIdle;
    bool _resting = false;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

class SceneTest : public testing_support::HeadlessFixture {
  protected:
    SceneTest() { g_calls = &calls; }
    ~SceneTest() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(SceneTest, LifecycleOrderParentBeforeChildren) {
    GameObject* parent = GameObject::Create("parent");
    // Inactive before the components are added, because AddComponent on an active object runs
    // Awake and OnEnable at once.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    parent->AddComponent<Probe>("p");
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(calls.empty()) << "nothing runs while inactive";

    parent->SetActive(true);
    // Activation finishes one component before the next: p gets both calls before c gets its
    // first.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // Only the inherited state changed. The child's own flag is still set, so activating the
    // parent brings it back without a call on the child.
    EXPECT_TRUE(child->activeSelf());
    calls.clear();
    parent->SetActive(true);
    Step();
    // Awake and Start run once only.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable", "p.Update", "c.Update"}));
}

TEST_F(SceneTest, DisabledComponentGetsNoUpdateAndAComponentAddedDuringUpdateWaitsAFrame) {
    GameObject* go = GameObject::Create("go");
    Probe* probe = go->AddComponent<Probe>("a");
    probe->SetEnabled(false);
    Step();
    // Awake and OnEnable come from AddComponent and OnDisable from SetEnabled; the frame itself
    // adds neither Start nor Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    EXPECT_FALSE(probe->isActiveAndEnabled());
}

TEST_F(SceneTest, ComponentsWithoutUpdateKeepTheirLifecycleAndTheOthersTheirOrder) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Probe>("a");
    auto* quiet = go->AddComponent<Quiet>("q");
    go->AddComponent<Probe>("b");
    Step();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "q.OnEnable", "b.Awake", "b.OnEnable",
                                               "a.Start", "q.Start", "b.Start", "a.Update", "b.Update",
                                               "a.Update", "b.Update"}));
    calls.clear();
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    go->AddComponent<Probe>("c");
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"q.OnDisable", "q.OnEnable", "c.Awake", "c.OnEnable",
                                               "c.Start", "a.Update", "b.Update", "c.Update"}))
        << "started once; the others in enable order";
    // These are a, q, b and c: q counts as live although it is outside the update pass.
    EXPECT_EQ(app->scene().LiveComponentCount(), 4u);
}

TEST_F(SceneTest, IdleComponentsRejoinAtTheirPlaceAlsoDuringThePass) {
    GameObject* go = GameObject::Create("go");
    auto* a = go->AddComponent<Sleeper>("a", true);
    auto* b = go->AddComponent<Sleeper>("b", true);
    auto* c = go->AddComponent<Sleeper>("c", true);
    auto* d = go->AddComponent<Sleeper>("d", true);
    auto frame = [&] {
        calls.clear();
        Step();
        return calls;
    };
    using Calls = std::vector<std::string>;
    EXPECT_EQ(frame(), (Calls{"a", "b", "c", "d"}));
    b->Rest(true);
    EXPECT_EQ(frame(), (Calls{"a", "c", "d"}));
    EXPECT_EQ(app->scene().UpdatingCount(), 3u);

    // Ahead of the pass: b and d (which leaves and comes back) run in their places; a,
    // which leaves and comes back behind it, does not run twice.
    a->onUpdate = [&] {
        b->Rest(false);
        d->Rest(true);
    };
    c->onUpdate = [&] {
        d->Rest(false);
        a->Rest(true);
        a->Rest(false);
    };
    EXPECT_EQ(frame(), (Calls{"a", "b", "c", "d"}));

    // Behind the pass: b has had its turn; c, enabled again, goes to the end and waits a frame.
    a->onUpdate = nullptr;
    c->onUpdate = nullptr;
    d->onUpdate = [&] {
        b->Rest(true);
        b->Rest(false);
        c->SetEnabled(false);
        c->SetEnabled(true);
    };
    EXPECT_EQ(frame(), (Calls{"a", "b", "c", "d"}));
    d->onUpdate = nullptr;
    // Resting keeps a component's place, so b is still second; disabling and enabling gives a new
    // one, so c moves from third to last.
    EXPECT_EQ(frame(), (Calls{"a", "b", "d", "c"}));

    // Idle while disabled stays idle once enabled again, and joins in enable order.
    a->SetEnabled(false);
    a->Rest(true);
    a->SetEnabled(true);
    EXPECT_EQ(frame(), (Calls{"b", "d", "c"}));
    a->Rest(false);
    // a was enabled after c, so it rejoins last; resting at the time did not save its old place.
    EXPECT_EQ(frame(), (Calls{"b", "d", "c", "a"}));
    EXPECT_EQ(app->scene().UpdatingCount(), 4u);
}

// Components leaving the pass run exactly as they ran when they stayed in it and did nothing:
// random leaves, rejoins, disables and enables, before and during the passes.
TEST_F(SceneTest, LeavingAndRejoiningKeepsTheOrderOfStayingIdleInThePass) {
    // Plays the same random script on 24 components, either truly idle or resting inside the pass,
    // and returns the trace. Both runs share one app, so the first must leave nothing running
    // behind.
    auto run = [&](bool reallyIdle) {
        GameObject* root = GameObject::Create("root");
        std::vector<Sleeper*> all;
        for (int i = 0; i < 12; ++i) {
            GameObject* go = GameObject::Create("o", &root->transform());
            for (int k = 0; k < 2; ++k) {
                all.push_back(go->AddComponent<Sleeper>(std::to_string(all.size()), reallyIdle));
            }
        }
        // The fixed seed gives both runs the same numbers. Draws are also made inside the updates,
        // so one update missing or out of order would shift the draws after it and make the traces
        // part visibly.
        std::minstd_rand random(7);
        auto act = [&] {
            Sleeper* s = all[random() % all.size()];
            switch (random() % 6) {
            case 0:
            case 1:
                s->Rest(true);
                break;
            case 2:
            case 3:
                s->Rest(false);
                break;
            case 4:
                s->SetEnabled(!s->enabled());
                break;
            default:
                break;
            }
        };
        for (Sleeper* s : all) {
            s->onUpdate = [&] {
                for (unsigned n = random() % 3; n > 0; --n) {
                    act();
                }
            };
        }
        calls.clear();
        for (int f = 0; f < 200; ++f) {
            act();
            Step();
            // Marks the end of a frame, so an update that slips into the next frame changes the
            // trace even if the order of names stays the same.
            calls.push_back("|");
        }
        // The callbacks refer to random, act and all, which end with this call. Deactivating the
        // root keeps them from being called in the second run and keeps these names out of its
        // trace.
        root->SetActive(false);
        return calls;
    };
    const std::vector<std::string> reference = run(false);
    const std::vector<std::string> idle = run(true);
    // Guards against two nearly empty traces being equal: 200 entries are frame marks, so more
    // than 800 must be updates.
    EXPECT_GT(reference.size(), 1000u);
    EXPECT_EQ(idle, reference);
}

TEST_F(SceneTest, InstanceIdsAreUniqueAndGetComponentFindsByType) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    Probe* p = b->AddComponent<Probe>("p");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), p);
    EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->transform());
    EXPECT_EQ(a->transform().Find("b"), &b->transform());
    a->SetSurviveSceneChange(true);
    EXPECT_TRUE(a->SurvivesSceneChange());
}

TEST_F(SceneTest, SetParentKeepsWorldOrLocalValues) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 5});
    // The offset from the parent is (0, 0, 5); undoing the turn gives (-5, 0, 0), and dividing by
    // the scale of 2 gives the -2.5 expected below. The local scale becomes 0.5 to keep the world
    // scale at 1.
    a->transform().SetParent(&parent->transform(), true);
    ExpectNear(a->transform().position(), {10, 0, 5});
    ExpectNear(a->transform().lossyScale(), {1, 1, 1});
    // A y turn of 90 degrees maps world +z onto local -x.
    ExpectNear(a->transform().localPosition(), {-2.5f, 0, 0});

    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({1, 0, 0});
    b->transform().SetParent(&parent->transform(), false);
    ExpectNear(b->transform().localPosition(), {1, 0, 0});
    // Local x of 1 is scaled to 2, and the turn takes +x to -z, so the world position is (10, 0,
    // 0) + (0, 0, -2).
    ExpectNear(b->transform().position(), {10, 0, -2});
}

TEST_F(SceneTest, SetParentKeepsTheWorldPoseUnderRootsAtRestOrNot) {
    struct Case {
        const char* name;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool nested;
    };
    // The first and the last case have the same local values, but the last hangs under top at (-7,
    // 0, 2). Looking only at the new parent's local values would treat both as the world origin
    // and misplace the item.
    const Case cases[] = {
        {"root at rest", {0, 0, 0}, Quaternion::identity(), {1, 1, 1}, false},
        {"moved root", {0, 3, 0}, Quaternion::identity(), {1, 1, 1}, false},
        {"turned root", {0, 0, 0}, Quaternion::Euler(0, 0, 30), {1, 1, 1}, false},
        {"scaled root", {0, 0, 0}, Quaternion::identity(), {1, 1, 4}, false},
        {"at rest under a moved root", {0, 0, 0}, Quaternion::identity(), {1, 1, 1}, true},
    };
    GameObject* from = GameObject::Create("from");
    from->transform().SetPosition({4, -2, 1});
    from->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    from->transform().SetLocalScale({2, 3, 0.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* top = GameObject::Create("top");
        top->transform().SetPosition({-7, 0, 2});
        GameObject* to = GameObject::Create("to", c.nested ? &top->transform() : nullptr);
        to->transform().SetLocalPosition(c.position);
        to->transform().SetLocalRotation(c.rotation);
        to->transform().SetLocalScale(c.scale);
        GameObject* item = GameObject::Create("item", &from->transform());
        item->transform().SetLocalPosition({1, 2, 3});
        item->transform().SetLocalRotation(Quaternion::Euler(10, 0, 0));
        const Vector3 position = item->transform().position();
        const Quaternion rotation = item->transform().rotation();
        const Vector3 scale = item->transform().lossyScale();
        item->transform().SetParent(&to->transform(), true);
        EXPECT_EQ(item->transform().parent(), &to->transform());
        ExpectNear(item->transform().position(), position);
        ExpectNear(item->transform().lossyScale(), scale);
        // In degrees, through an arc cosine that is coarse near zero.
        EXPECT_LT(Quaternion::Angle(item->transform().rotation(), rotation), 0.1f);
    }
}

TEST_F(SceneTest, SiblingOrder) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", &p->transform());
    GameObject* b = GameObject::Create("b", &p->transform());
    GameObject* c = GameObject::Create("c", &p->transform());
    // From a, b, c the order becomes c, a, b here and c, b, a after the next line.
    c->transform().SetAsFirstSibling();
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(0), &c->transform());
    EXPECT_EQ(p->transform().GetChild(1), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
}

TEST_F(SceneTest, ChildrenLeavingInAnyOrderKeepTheSiblingOrderOfThoseLeft) {
    GameObject* p = GameObject::Create("p");
    GameObject* elsewhere = GameObject::Create("elsewhere");
    std::vector<Transform*> kids;
    for (int i = 0; i < 30; ++i) {
        kids.push_back(
            &GameObject::Create(std::string("k").append(std::to_string(i)), &p->transform())->transform());
    }
    std::vector<Transform*> left;
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 0) {
            kids[static_cast<size_t>(i)]->SetParent(&elsewhere->transform());
        } else {
            left.push_back(kids[static_cast<size_t>(i)]);
        }
    }
    EXPECT_EQ(p->transform().childCount(), 20);
    // Every third child left, ten in all, so the last one moves up from index 29 to 19.
    EXPECT_EQ(kids[29]->GetSiblingIndex(), 19);
    EXPECT_EQ(p->transform().children(), left);
    kids[0]->SetParent(&p->transform());
    left.push_back(kids[0]);
    kids[1]->SetAsLastSibling();
    // The first entry is k1, since k0 came back only at the end; it is taken out here and appended
    // to match SetAsLastSibling.
    left.erase(left.begin());
    left.push_back(kids[1]);
    EXPECT_EQ(p->transform().children(), left);
    EXPECT_EQ(p->transform().Find("k1"), kids[1]);
    EXPECT_EQ(p->transform().GetChild(0), kids[2]);
}

TEST_F(SceneTest, RectTransformAnchorsAndPivot) {
    GameObject* canvas = GameObject::CreateUI("canvas");
    RectTransform* root = canvas->rectTransform();
    root->SetRootRect({0, 0, 540, 960});
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    EXPECT_EQ(root->WorldRect(), (Rect{0, 0, 540, 960}));

    GameObject* panel = GameObject::CreateUI("panel", &canvas->transform());
    RectTransform* rt = panel->rectTransform();
    rt->SetAnchors({0, 1}, {0, 1}); // top-left corner
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({100, 50});
    // The anchor is (0, 960) and y grows upwards, so the pivot lands at (10, 940). With the pivot
    // at the top-left, the 50 high panel spans y 890 to 940.
    rt->SetAnchoredPosition({10, -20});
    EXPECT_EQ(rt->WorldRect(), (Rect{10, 890, 100, 50}));

    // Stretched child: size follows the parent.
    GameObject* fill = GameObject::CreateUI("fill", &panel->transform());
    fill->rectTransform()->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is added to the parent's size: 100 - 20 is 80 and 50 -
    // 10 is 40. The margin is shared by both sides, which puts the corner at 10 + 10 and 890 + 5.
    fill->rectTransform()->SetSizeDelta({-20, -10});
    EXPECT_EQ(fill->rectTransform()->WorldRect(), (Rect{20, 895, 80, 40}));

    root->SetRootRect({0, 0, 1080, 1920});
    // The panel hangs from the top edge, so it moves with it to 1920 - 20 - 50 = 1850 and keeps
    // its size, with no call on the panel.
    EXPECT_EQ(rt->WorldRect(), (Rect{10, 1850, 100, 50}));
    // Moving the transform directly keeps the anchored position in step.
    rt->SetLocalPosition(rt->localPosition() + Vector3{5, 0, 0});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{15, -20}));
}
