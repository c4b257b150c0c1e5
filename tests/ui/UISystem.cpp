// The UI system on a headless application with small test screens: the layer canvases and
// the registry, show and hide with the free and busy lists, the shared queue, switch, the
// three hide-alls, the one-shot callbacks, the input blocker and the messages.
#include "engine/ui/UISystem.h"
#include "content/ui/UITemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/uisystem/BaseUIData.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/LayerBases.h"
#include "game/framework/uisystem/UIManager.h"
#include "support/HeadlessFixture.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// One counter serves panels and overlays alike, so an id tells when an instance was created across
// all types. In "show OverlayO; show PanelA" the overlay is 1 and the panel 2.
int g_nextId = 0;
// "show 1", "hide 1": the screens' Show and Hide calls in the order they came.
std::vector<std::string> g_calls;

// A screen that numbers its instances in creation order and records its data and calls.
template <typename Base> class TestScreen : public Base {
  public:
    int id = 0;
    std::shared_ptr<IBaseUIData> lastData;

    // The call is recorded before the base class runs, so anything the base triggers is listed
    // after it. The data is copied first because the pointer is then moved on.
    void Show(std::shared_ptr<IBaseUIData> data) override {
        g_calls.push_back("show " + std::to_string(id));
        lastData = data;
        Base::Show(std::move(data));
    }
    // Recorded before the base hides, since hiding can release a queued screen. The log then reads
    // "hide 1", "show 2" in the true order.
    void Hide() override {
        g_calls.push_back("hide " + std::to_string(id));
        Base::Hide();
    }

  protected:
    void Awake() override {
        Base::Awake();
        // Numbers are handed out on waking. The templates stay inactive and use none up, so the
        // first screen shown is number 1.
        id = ++g_nextId;
    }
};

// The two test screens are separate instantiations with no common test base, so both casts are
// tried. A null pointer or a screen of another kind gives -1.
int IdOf(UIBase* ui) {
    if (auto* p = dynamic_cast<TestScreen<PanelBase>*>(ui)) {
        return p->id;
    }
    if (auto* o = dynamic_cast<TestScreen<OverlayBase>*>(ui)) {
        return o->id;
    }
    return -1;
}

// The folder names the layer and the last part is the type used in Show and Hide. The constructor
// refers to these by index, so the order matters.
const std::vector<std::string> TestTemplates = {"UI/Panel/PanelA", "UI/Panel/PanelB", "UI/Overlay/OverlayO",
                                                "UI/Panel/NoScreen"};

class UISystemTest : public testing_support::HeadlessFixture {
  protected:
    UISystemTest() {
        g_nextId = 0;
        content::ui::RegisterBaseCanvasTemplate();
        // PanelA and PanelB get the same component; they differ in name alone, which is enough to
        // give them separate lists.
        auto panel = [](engine::GameObject& root) { root.AddComponent<TestScreen<PanelBase>>(); };
        engine::Resources::RegisterTemplate(TestTemplates[0], panel, true);
        engine::Resources::RegisterTemplate(TestTemplates[1], panel, true);
        engine::Resources::RegisterTemplate(
            TestTemplates[2], [](engine::GameObject& root) { root.AddComponent<TestScreen<OverlayBase>>(); },
            true);
        // A template in a layer folder without a screen component is no screen.
        engine::Resources::RegisterTemplate(
            TestTemplates[3], [](engine::GameObject&) {}, true);
    }
    ~UISystemTest() override {
        // Templates are registered with the process-wide Resources, not with this fixture, so they
        // are taken back for the tests that follow.
        for (const std::string& path : TestTemplates) {
            engine::Resources::UnregisterTemplate(path);
        }
    }

    // A fresh provider; the previous one's objects are put away.
    void Init() {
        // The old root is switched off before its provider is replaced, so screens left over from
        // an earlier row do not stay active beside the new ones.
        if (provider && provider->UIRoot()) {
            provider->UIRoot()->gameObject().SetActive(false);
        }
        // The counters start over before the new provider is made, so the expected ids of a row do
        // not depend on the rows before it.
        g_nextId = 0;
        g_calls.clear();
        ready = 0;
        provider = std::make_unique<BasicUIProvider>();
        provider->Initialize([this] { ++ready; });
    }

    // Runs "show PanelA; hide PanelA; queue PanelB; switch PanelA; hideall; hideall PanelA;
    // hidelayer Panel".
    void Run(const std::string& script) {
        // Splits at semicolons and then at blanks, so spaces around a step do not matter. A verb
        // without an argument leaves arg empty, which is what separates the two forms of hideall.
        std::stringstream ops(script);
        std::string op;
        while (std::getline(ops, op, ';')) {
            std::stringstream words(op);
            std::string verb, arg;
            words >> verb >> arg;
            if (verb == "show") {
                provider->Show(arg, nullptr);
            } else if (verb == "hide") {
                provider->Hide(arg);
            } else if (verb == "queue") {
                provider->AddQueue(arg, nullptr);
            } else if (verb == "switch") {
                provider->Switch(arg, nullptr);
            } else if (verb == "hideall" && arg.empty()) {
                provider->HideAll();
            } else if (verb == "hideall") {
                provider->HideAll(arg);
            } else if (verb == "hidelayer") {
                // A failed ASSERT or FAIL ends Run alone. The calling test goes on and compares
                // whatever state the script had reached.
                ASSERT_EQ(arg, "Panel");
                provider->HideAll(BaseUITypes::Panel);
            } else {
                FAIL() << "unknown step " << op;
            }
        }
    }

    using Ids = std::map<std::string, std::vector<int>>;
    // A type enters the result through its first instance, so a key with an empty list is dropped.
    // Expected values can therefore leave out types with nothing in them.
    static Ids IdsOf(const BasicUIProvider::UIDictionary& dict) {
        Ids out;
        for (const auto& [type, list] : dict) {
            for (UIBase* ui : list) {
                out[type].push_back(IdOf(ui));
            }
        }
        return out;
    }
    // Instance ids under a layer canvas in sibling order (the input blocker left out).
    std::vector<int> Children(BaseUITypes layer) const {
        // Sibling order is also the order of stacking: a later child lies above the earlier ones.
        // Children without a screen component are skipped.
        std::vector<int> out;
        for (engine::Transform* child : provider->Canvas(layer)->children()) {
            if (auto* ui = child->gameObject().GetComponent<UIBase>()) {
                out.push_back(IdOf(ui));
            }
        }
        return out;
    }
    // Active instances, by id.
    std::vector<int> Active(BaseUITypes layer) const {
        std::vector<int> out;
        for (engine::Transform* child : provider->Canvas(layer)->children()) {
            auto* ui = child->gameObject().GetComponent<UIBase>();
            // Asks for the instance's own switch, since hiding turns off the screen and not its
            // canvas.
            if (ui && child->gameObject().activeSelf()) {
                out.push_back(IdOf(ui));
            }
        }
        return out;
    }

    // Held by pointer so that Init can replace it with a fresh one for each table row.
    std::unique_ptr<BasicUIProvider> provider;
    int ready = 0;
};

} // namespace

TEST_F(UISystemTest, InitializeBuildsTheLayerCanvasesAndTheRegistry) {
    Init();
    EXPECT_EQ(ready, 1);
    engine::Transform* root = provider->UIRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "UISystem");
    EXPECT_TRUE(root->gameObject().SurvivesSceneChange());
    // Listed in the order of the BaseUITypes values, because the loop casts the index to the enum.
    // The rising sorting orders put popups above panels and blockers above everything else here.
    const std::vector<std::pair<std::string, int>> expected = {
        {"PanelCanvas", 50}, {"PopupCanvas", 100}, {"OverlayCanvas", 150}, {"BlockerCanvas", 200}};
    ASSERT_EQ(root->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[static_cast<size_t>(i)].first);
        engine::GameObject& canvas = root->GetChild(i)->gameObject();
        EXPECT_EQ(canvas.name(), expected[static_cast<size_t>(i)].first);
        ASSERT_NE(canvas.GetComponent<engine::Canvas>(), nullptr);
        EXPECT_EQ(canvas.GetComponent<engine::Canvas>()->sortingOrder(),
                  expected[static_cast<size_t>(i)].second);
        // The canvas scales by screen width over reference width, here 540 / 1080 = 0.5.
        EXPECT_FLOAT_EQ(canvas.GetComponent<engine::Canvas>()->scaleFactor(), 540.0f / 1080.0f);
        EXPECT_EQ(provider->Canvas(static_cast<BaseUITypes>(i)), &canvas.transform());
        // The first child carries the layer's input blocker, switched off.
        engine::GameObject& blocker = canvas.transform().GetChild(0)->gameObject();
        EXPECT_NE(blocker.GetComponent<engine::Button>(), nullptr);
        EXPECT_FALSE(blocker.activeSelf());
    }
    std::vector<std::string> names;
    for (const auto& [name, templ] : provider->UIReferences) {
        names.push_back(name);
        EXPECT_FALSE(templ->gameObject().activeSelf()) << "templates stay inactive";
    }
    // NoScreen is missing although it is registered in a layer folder, as it has no screen
    // component. The names come out sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"OverlayO", "PanelA", "PanelB"}));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
}

TEST_F(UISystemTest, ConfigurationErrorsStopInitializeWithoutReady) {
    struct Row {
        const char* name;
        std::function<void()> setup;
        LogLevel level;
        const char* message;
        int canvases;
    };
    // The duplicate is put into the Blocker folder, while the first PanelA is in Panel. Names must
    // be unique across layers, because Show is given a type and no layer.
    const std::vector<Row> rows = {
        {"no base canvas", [] { engine::Resources::UnregisterTemplate("UI/BaseCanvas"); }, LogLevel::Warning,
         "BaseCanvas prefab not found", 0},
        {"two templates of one name",
         [] {
             engine::Resources::RegisterTemplate(
                 "UI/Blocker/PanelA", [](engine::GameObject& r) { r.AddComponent<TestScreen<PanelBase>>(); },
                 true);
         },
         LogLevel::Error, "[UI System] Two screen templates are named PanelA", 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The first row removes the base canvas, so it is registered again before each setup.
        content::ui::RegisterBaseCanvasTemplate();
        row.setup();
        // A local provider is used so that the fixture's own ready count plays no part.
        BasicUIProvider fresh;
        int calls = 0;
        log.Clear();
        fresh.Initialize([&calls] { ++calls; });
        // Takes the duplicate back before the checks, so that a failing ASSERT cannot leave it
        // registered for other tests.
        engine::Resources::UnregisterTemplate("UI/Blocker/PanelA");
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(log.ContainsPart(row.level, row.message));
        ASSERT_NE(fresh.UIRoot(), nullptr) << "the root is made first";
        // The count shows how far Initialize came: without the base canvas it stops with none
        // built, while the duplicate is noticed after all four exist.
        EXPECT_EQ(fresh.UIRoot()->childCount(), row.canvases);
    }
}

TEST_F(UISystemTest, ShowAndHideKeepTheFreeAndBusyListsInOrder) {
    struct Row {
        const char* name;
        const char* script;
        Ids busy;
        Ids free;
        std::vector<int> panelChildren;
        std::vector<int> panelActive;
    };
    // Hide takes the last busy instance and Show the first free one. After two shows busy is {1,
    // 2}; two hides free 2 and then 1, giving {2, 1}; the next show takes 2 and leaves {1}. Hiding
    // a layer or a type also goes from the last to the first, as {2, 1} shows, whereas hiding
    // everything goes in busy order and leaves PanelA as {2, 3}.
    const std::vector<Row> rows = {
        {"first show creates one instance under the panel canvas",
         "show PanelA",
         {{"PanelA", {1}}},
         {},
         {1},
         {1}},
        {"a hidden instance is reused, and its free entry goes",
         "show PanelA; hide PanelA; show PanelA",
         {{"PanelA", {1}}},
         {},
         {1},
         {1}},
        {"hide deactivates and frees", "show PanelA; hide PanelA", {}, {{"PanelA", {1}}}, {1}, {}},
        {"two shows give two instances; hide hides the second first",
         "show PanelA; show PanelA; hide PanelA",
         {{"PanelA", {1}}},
         {{"PanelA", {2}}},
         {1, 2},
         {1}},
        {"two free: show takes the first, the second stays free",
         "show PanelA; show PanelA; hide PanelA; hide PanelA; show PanelA",
         {{"PanelA", {2}}},
         {{"PanelA", {1}}},
         {1, 2},
         {2}},
        {"then the next show takes the second",
         "show PanelA; show PanelA; hide PanelA; hide PanelA; show PanelA; show PanelA",
         {{"PanelA", {2, 1}}},
         {},
         {2, 1},
         {2, 1}},
        {"a new instance is the canvas's last child",
         "show PanelA; show PanelB",
         {{"PanelA", {1}}, {"PanelB", {2}}},
         {},
         {1, 2},
         {1, 2}},
        {"a reused instance moves above the others of its canvas",
         "show PanelA; show PanelB; hide PanelA; show PanelA",
         {{"PanelA", {1}}, {"PanelB", {2}}},
         {},
         {2, 1},
         {2, 1}},
        {"other layers have their own canvas",
         "show OverlayO; show PanelA",
         {{"OverlayO", {1}}, {"PanelA", {2}}},
         {},
         {2},
         {2}},
        {"hide of a type never shown changes nothing",
         "show PanelA; hide PanelB",
         {{"PanelA", {1}}},
         {},
         {1},
         {1}},
        {"switch hides the layer, then shows",
         "show PanelA; show PanelB; show OverlayO; switch PanelB",
         {{"OverlayO", {3}}, {"PanelB", {2}}},
         {{"PanelA", {1}}},
         {1, 2},
         {2}},
        {"hide all of a layer hides only that layer",
         "show PanelA; show PanelA; show OverlayO; hidelayer Panel",
         {{"OverlayO", {3}}},
         {{"PanelA", {2, 1}}},
         {1, 2},
         {}},
        {"hide all of a type",
         "show PanelA; show PanelA; show PanelB; hideall PanelA",
         {{"PanelB", {3}}},
         {{"PanelA", {2, 1}}},
         {1, 2, 3},
         {3}},
        {"hide all, in busy order",
         "show PanelB; show PanelA; show PanelA; hideall",
         {},
         {{"PanelA", {2, 3}}, {"PanelB", {1}}},
         {1, 2, 3},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": " + row.script);
        // Every row starts with a fresh provider, so its ids count from 1 and both lists begin
        // empty.
        Init();
        Run(row.script);
        EXPECT_EQ(IdsOf(provider->BusyUIBases()), row.busy);
        EXPECT_EQ(IdsOf(provider->FreeUIBases()), row.free);
        EXPECT_EQ(Children(BaseUITypes::Panel), row.panelChildren);
        EXPECT_EQ(Active(BaseUITypes::Panel), row.panelActive);
    }
}

TEST_F(UISystemTest, TheSharedQueueShowsOneEntryPerHideInTheOrderAdded) {
    struct Row {
        const char* name;
        const char* script;
        Ids busy;
        // Entries still waiting after the script has run.
        size_t queued;
    };
    // With PanelB shown twice as 1 and 2, and PanelA and OverlayO queued, the first hide puts away
    // 2 and releases PanelA as 3, and the second puts away 1 and releases OverlayO as 4. When a
    // whole layer is hidden, a panel released on the way is not caught by the same sweep: PanelA 3
    // stays shown. Hiding everything differs in that it empties the queue instead of releasing
    // from it.
    const std::vector<Row> rows = {
        {"queue while nothing is shown shows at once", "queue PanelA", {{"PanelA", {1}}}, 0},
        {"queue while anything is shown waits", "show OverlayO; queue PanelA", {{"OverlayO", {1}}}, 1},
        {"the next hide of any type shows it",
         "show OverlayO; queue PanelA; hide OverlayO",
         {{"PanelA", {2}}},
         0},
        {"two entries need two hides, shown in the order added",
         "show PanelB; show PanelB; queue PanelA; queue OverlayO; hide PanelB",
         {{"PanelA", {3}}, {"PanelB", {1}}},
         1},
        {"... and the second hide shows the second",
         "show PanelB; show PanelB; queue PanelA; queue OverlayO; hide PanelB; hide PanelB",
         {{"OverlayO", {4}}, {"PanelA", {3}}},
         0},
        {"a queued screen of the hidden type gets another instance",
         "show PanelA; queue PanelA; hide PanelA",
         {{"PanelA", {2}}},
         0},
        {"hide of a type never shown leaves the queue",
         "show PanelB; queue PanelA; hide OverlayO",
         {{"PanelB", {1}}},
         1},
        {"hide all discards the queue", "show PanelB; queue PanelA; queue OverlayO; hideall", {}, 0},
        {"hide all of a layer releases one entry per instance hidden",
         "show PanelB; show PanelB; queue PanelA; queue OverlayO; queue PanelA; hidelayer Panel",
         {{"OverlayO", {4}}, {"PanelA", {3}}},
         1},
        {"hide all of a type releases one entry per instance hidden",
         "show PanelB; show PanelB; queue OverlayO; hideall PanelB",
         {{"OverlayO", {3}}},
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": " + row.script);
        Init();
        Run(row.script);
        EXPECT_EQ(IdsOf(provider->BusyUIBases()), row.busy);
        EXPECT_EQ(provider->QueueUIBases().size(), row.queued);
    }
}

// The queued screen waits for the hidden one's Hidden: of the same type, it is shown while
// the first instance hides (so as another instance), never before its hide begins.
TEST_F(UISystemTest, AQueuedScreenOfTheHiddenTypeIsShownOnHidden) {
    Init();
    provider->Show("PanelA", nullptr);
    auto queued = std::make_shared<BaseUIData>();
    provider->AddQueue("PanelA", queued);
    // Taken before the hide, while the first instance is still the one in the busy list.
    UIBase* first = provider->BusyUIBases().at("PanelA").front();
    int hiddenRan = 0;
    // Runs in the middle of Hide. At that point the instance's own hide is recorded and the queued
    // show must not be.
    first->Hidden.Add([&] {
        ++hiddenRan;
        EXPECT_EQ(g_calls, (std::vector<std::string>{"show 1", "hide 1"})) << "nothing shown before the hide";
    });
    provider->Hide("PanelA");
    EXPECT_EQ(hiddenRan, 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"show 1", "hide 1", "show 2"}));
    // Instance 1 is not yet free when the queue is released, so the queued PanelA becomes a new
    // instance 2 instead of reusing it. Afterwards 1 is in the free list.
    EXPECT_EQ(IdsOf(provider->BusyUIBases()), (Ids{{"PanelA", {2}}}));
    EXPECT_EQ(IdsOf(provider->FreeUIBases()), (Ids{{"PanelA", {1}}}));
    EXPECT_EQ(Active(BaseUITypes::Panel), std::vector<int>{2});
    auto* second = dynamic_cast<TestScreen<PanelBase>*>(provider->BusyUIBases().at("PanelA").front());
    ASSERT_NE(second, nullptr);
    // Compares the pointers, so the screen must receive the very object that was queued.
    EXPECT_EQ(second->lastData, queued);
}

TEST_F(UISystemTest, DataReachesTheScreenAlsoThroughTheQueue) {
    Init();
    auto first = std::make_shared<BaseUIData>();
    auto queued = std::make_shared<BaseUIData>();
    provider->Show("PanelA", first);
    // PanelA is showing, so this entry waits until the hide below.
    provider->AddQueue("OverlayO", queued);
    auto* a = dynamic_cast<TestScreen<PanelBase>*>(provider->BusyUIBases().at("PanelA").front());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->lastData, first);
    provider->Hide("PanelA");
    auto* o = dynamic_cast<TestScreen<OverlayBase>*>(provider->BusyUIBases().at("OverlayO").front());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->lastData, queued);
    // The hidden PanelA is free and is reused, so the pointer taken earlier still names the
    // instance whose data is checked.
    provider->Show("PanelA", nullptr);
    EXPECT_EQ(a->lastData, nullptr) << "showing without data passes nothing";
}

TEST_F(UISystemTest, ShownAndHiddenRunOnceEach) {
    Init();
    // A first round creates the instance. Callbacks can then be attached while it is hidden,
    // before the show that is meant to run them.
    provider->Show("PanelA", nullptr);
    UIBase* a = provider->BusyUIBases().at("PanelA").front();
    provider->Hide("PanelA");
    int shown = 0, hidden = 0;
    a->Shown.Add([&shown] { ++shown; });
    a->Hidden.Add([&hidden] { ++hidden; });
    // The first round uses both callbacks up; the second would raise the counts to 2 if they
    // stayed attached.
    for (int i = 0; i < 2; ++i) {
        provider->Show("PanelA", nullptr);
        provider->Hide("PanelA");
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(UISystemTest, InputBlockerIsTheLayerCanvasFirstButton) {
    Init();
    provider->Show("PanelA", nullptr);
    UIBase* a = provider->BusyUIBases().at("PanelA").front();
    engine::Button* blocker =
        provider->Canvas(BaseUITypes::Panel)->GetChild(0)->gameObject().GetComponent<engine::Button>();
    // The screen finds the button through its layer's canvas, so all screens of one layer share a
    // single blocker.
    ASSERT_EQ(a->inputBlocker(), blocker);
    int clicks = 0;
    // Kept in a variable because the same delegate is needed again to detach it and to ask whether
    // it is still attached.
    auto onClick = engine::Delegate<void()>([&clicks] { ++clicks; });
    a->InputBlocker(true, onClick);
    EXPECT_TRUE(blocker->gameObject().activeSelf());
    EXPECT_EQ(engine::UISystem::Get().ButtonAt({10, 10}), blocker) << "it covers the screen";
    // A click takes a press and a release, here both at the same point on the blocker.
    engine::UISystem::Get().PointerDown({10, 10});
    engine::UISystem::Get().PointerUp({10, 10});
    EXPECT_EQ(clicks, 1);
    a->InputBlocker(false, onClick);
    EXPECT_FALSE(blocker->gameObject().activeSelf());
    // Switching the blocker off must also detach the callback; otherwise the next screen to use
    // this shared button would run it too.
    EXPECT_FALSE(blocker->onClick.Contains(onClick));
}

TEST_F(UISystemTest, MisusesAreReportedWithTheirMessages) {
    struct Row {
        const char* script;
        std::vector<std::pair<LogLevel, std::string>> lines;
    };
    // Showing or switching to an unknown type is an error, and hiding what is not shown is a
    // warning. Hiding all of a type announces itself first, even when there is nothing to hide.
    const std::vector<Row> rows = {
        {"show Nothing", {{LogLevel::Error, "UI with type Nothing not found"}}},
        {"hide PanelA", {{LogLevel::Warning, "There is not an active content!"}}},
        {"show PanelA; hide PanelA; hide PanelA", {{LogLevel::Warning, "There is not an active content!"}}},
        {"hideall PanelA",
         {{LogLevel::Info, "[UI System] Hide All by type PanelA"},
          {LogLevel::Warning, "UI with this type not found"}}},
        {"show PanelA; hideall PanelA", {{LogLevel::Info, "[UI System] Hide All by type PanelA"}}},
        {"show PanelA; switch Nothing", {{LogLevel::Error, "UI with type Nothing not found"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        Init();
        // Cleared after Init, so that just the messages of the script remain.
        log.Clear();
        Run(row.script);
        std::vector<std::pair<LogLevel, std::string>> lines;
        for (const auto& entry : log.Entries()) {
            lines.emplace_back(entry.level, entry.message);
        }
        // Compares the whole log in order and with levels, so an extra line fails as surely as a
        // missing one.
        EXPECT_EQ(lines, row.lines);
    }
    // Looks at the provider of the last row, so the failed switch has to stay last in the table.
    // The type is checked before the layer is hidden, which is why PanelA is still up.
    EXPECT_EQ(IdsOf(provider->BusyUIBases()), (Ids{{"PanelA", {1}}})) << "a failed switch hides nothing";
}

TEST_F(UISystemTest, ManagerIsReadyWhenItsProviderIsAndForwardsEachOperation) {
    GameInstallerConfig config;
    // Installs the UI manager alone, so that readiness depends on nothing but its provider.
    config.Managers = {ManagerEnums::UIManager};
    engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    // Managers become ready over several frames. The limit of ten keeps a manager that never gets
    // ready from hanging the test; the checks below then fail instead.
    for (int i = 0; i < 10 && !log.ContainsPart(LogLevel::Info, "All Managers are ready!"); ++i) {
        Step();
    }
    UIManager* ui = GameInstaller::Instance()->SystemLocator().UIManager();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->IsReady());
    auto* basic = dynamic_cast<BasicUIProvider*>(ui->UIProvider());
    ASSERT_NE(basic, nullptr);
    ui->Show("PanelA");
    // PanelA is showing, so PanelB waits in the queue until the hide two lines on.
    ui->AddQueue("PanelB");
    EXPECT_EQ(basic->QueueUIBases().size(), 1u);
    ui->Hide("PanelA");
    EXPECT_EQ(basic->BusyUIBases().count("PanelB"), 1u);
    ui->Switch("PanelA");
    // PanelB shares its layer with PanelA, so the switch puts it away. The type's key leaves the
    // map along with its last busy instance.
    EXPECT_EQ(basic->BusyUIBases().count("PanelB"), 0u);
    ui->HideAll(BaseUITypes::Panel);
    // The overlay is shown twice so that hiding by type and hiding everything each have something
    // to put away.
    ui->Show("OverlayO");
    ui->HideAll("OverlayO");
    ui->Show("OverlayO");
    ui->HideAll();
    EXPECT_TRUE(basic->BusyUIBases().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
