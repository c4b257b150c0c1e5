/*
 * Drives the static Resources interface through two googletest fixtures built on the headless one.
 * The first points the root at a private temporary folder, writes JSON files there and checks
 * loading, caching, name refusal and error reports. The second registers template builders, meshes
 * and sprites in code and checks how they are built, copied, replaced and listed. Both read the
 * captured log beside the return values, so a test clears the log before counting messages of a
 * new step.
 */
#include "HeadlessFixture.h"

#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The JSON library finds from_json by argument-dependent lookup, so the function must stay in the
// same namespace as the struct. Its at() throws on a missing key and get_to on a wrong type; the
// bad-asset test relies on both.
struct Tuning {
    std::string title;
    int count = 0;
};

void from_json(const nlohmann::json& j, Tuning& t) {
    j.at("title").get_to(t.title);
    j.at("count").get_to(t.count);
}

// Shares the count key with Tuning, so one file can be loaded as either type. That lets a test
// show that the cache distinguishes types as well as names.
struct Other {
    int count = 0;
};

void from_json(const nlohmann::json& j, Other& o) {
    j.at("count").get_to(o.count);
}

// Counts Awake calls, which tells an inactive template (0) from an active copy (1).
class Counter : public Component {
  public:
    int awakes = 0;

  protected:
    void Awake() override { ++awakes; }
};

} // namespace

// Root is <tmp>/root; <tmp>/outside holds files a refused name would reach.
class ResourcesTest : public testing_support::HeadlessFixture {
  protected:
    ResourcesTest() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer; that is
        // why the path is kept in a std::string and passed through data().
        std::string pattern = (fs::temp_directory_path() / "stackserve-resources-XXXXXX").string();
        base = mkdtemp(pattern.data());
        root = base / "root";
        fs::create_directories(root);
        fs::create_directories(base / "outside");
        // Must be read before SetRoot replaces it, because the destructor puts this value back for
        // later tests.
        previousRoot = Resources::Root();
        Resources::SetRoot(root);
    }
    ~ResourcesTest() override {
        Resources::SetRoot(previousRoot);
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ec;
        fs::remove_all(base, ec);
    }

    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // The unnamed stream is destroyed at the end of the statement, so the text is flushed and
        // the file closed before a test loads it. An existing file is truncated, which the tests
        // use to change an asset.
        std::ofstream(path) << text;
    }
    void WriteAsset(const std::string& name, const std::string& text) {
        Write(root / (name + ".json"), text);
    }

    fs::path base;
    fs::path root;
    fs::path previousRoot;
};

TEST_F(ResourcesTest, SecondLoadGivesTheSameObject) {
    WriteAsset("Config/Tuning", R"({"title": "main", "count": 3})");
    Tuning* first = Resources::Load<Tuning>("Config/Tuning");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title, "main");
    EXPECT_EQ(first->count, 3);

    // Even with the file changed, the kept object is handed out.
    WriteAsset("Config/Tuning", R"({"title": "changed", "count": 4})");
    EXPECT_EQ(Resources::Load<Tuning>("Config/Tuning"), first);
    // A doubled slash names the same cache entry, so spelling variants do not produce a second
    // object.
    EXPECT_EQ(Resources::Load<Tuning>("Config//Tuning"), first);
    EXPECT_EQ(first->title, "main");

    Other* other = Resources::Load<Other>("Config/Tuning");
    ASSERT_NE(other, nullptr);
    // The count is 4, not 3: this is the first load as Other, so it reads the rewritten file while
    // the Tuning entry still holds the old content.
    EXPECT_EQ(other->count, 4) << "another type reads the file on its own";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, EachApplicationStartsWithItsOwnCache) {
    WriteAsset("Tuning", R"({"title": "a", "count": 1})");
    Tuning* first = Resources::Load<Tuning>("Tuning");
    ASSERT_NE(first, nullptr);
    WriteAsset("Tuning", R"({"title": "b", "count": 2})");
    {
        // The inner block matters: second is destroyed at its closing brace, and the load after it
        // must find the fixture application's cache again with its old object.
        Application second(&clock);
        Tuning* fresh = Resources::Load<Tuning>("Tuning");
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->title, "b");
    }
    EXPECT_EQ(Resources::Load<Tuning>("Tuning"), first);
}

TEST_F(ResourcesTest, LoadAllTakesTheJsonFilesOfTheFolderByName) {
    // Written as b, a, c so that the expected a, b, c shows sorting by name rather than creation
    // order. The nested file and the .txt file must be skipped without an error.
    WriteAsset("Pools/b", R"({"title": "b", "count": 2})");
    WriteAsset("Pools/a", R"({"title": "a", "count": 1})");
    WriteAsset("Pools/c", R"({"title": "c", "count": 3})");
    WriteAsset("Pools/nested/d", R"({"title": "d", "count": 4})");
    Write(root / "Pools" / "notes.txt", "not an asset");

    std::vector<Tuning*> all = Resources::LoadAll<Tuning>("Pools");
    std::vector<std::string> titles;
    for (Tuning* t : all) {
        titles.push_back(t->title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Resources::Load<Tuning>("Pools/b"), all[1]) << "LoadAll fills the same cache as Load";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, LoadAllLeavesOutFilesThatFail) {
    WriteAsset("Pools/a", R"({"title": "a", "count": 1})");
    // Cut off after the first key, so parsing fails. The good neighbour still comes back, and the
    // error names the full path of the broken file.
    WriteAsset("Pools/b", R"({"title": )");
    EXPECT_EQ(Resources::LoadAll<Tuning>("Pools").size(), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, (root / "Pools" / "b.json").string()));
    log.Clear();
    EXPECT_TRUE(Resources::LoadAll<Tuning>("Missing").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// Covers names that climb up, are absolute or empty, or hold a backslash or a null character, and
// one that leaves through a symbolic link. A name with ".." is refused even when it would resolve
// inside the root, as "a/../inside" does.
TEST_F(ResourcesTest, NamesOutsideTheRootAreRefused) {
    Write(base / "x.json", R"({"title": "outside", "count": 1})");
    Write(base / "outside" / "secret.json", R"({"title": "outside", "count": 1})");
    fs::create_directory_symlink(base / "outside", root / "link");
    WriteAsset("a/inside", R"({"title": "inside", "count": 1})");

    // The explicit length 10 keeps the embedded null: "a/inside" is 8 characters, then the null,
    // then x. Without the length the string would end at 8 and become a valid name.
    const std::vector<std::string> refused = {
        "../x",
        "/etc/passwd",
        "a/../../x",
        "a/../inside",
        "",
        "a\\inside",
        std::string("a/inside\0x", 10),
        "link/secret",
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE("name: " + name);
        log.Clear();
        EXPECT_EQ(Resources::Load<Tuning>(name), nullptr);
        // Counted right after Load, before the other calls, so that messages from those cannot
        // affect the expected 1.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "refused resource name"));
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_TRUE(Resources::PathOf(name, ".wav").empty());
        EXPECT_TRUE(Resources::LoadAll<Tuning>(name).empty());
    }
    log.Clear();
    EXPECT_TRUE(Resources::LoadAll<Tuning>("link").empty());
    EXPECT_TRUE(Resources::LoadAll<Tuning>("..").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // Nothing outside was read, so nothing was cached either.
    EXPECT_NE(Resources::Load<Tuning>("a/inside"), nullptr);
}

TEST_F(ResourcesTest, PathOfAndExistsInsideTheRoot) {
    WriteAsset("Config/Tuning", R"({"title": "main", "count": 3})");
    EXPECT_TRUE(Resources::Exists("Config/Tuning"));
    EXPECT_FALSE(Resources::Exists("Config/Nothing"));
    // No such .wav file is written, so PathOf yields a path without requiring the file.
    // weakly_canonical accepts a missing tail and resolves links in the temporary folder's own
    // path. The extension may come with or without its dot.
    EXPECT_EQ(Resources::PathOf("Sounds/Tap", ".wav"), fs::weakly_canonical(root / "Sounds/Tap.wav"));
    EXPECT_EQ(Resources::PathOf("Sounds/Tap", "wav"), Resources::PathOf("Sounds/Tap", ".wav"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, BadAssetsLogOneErrorNamingTheFile) {
    struct Case {
        const char* what;
        const char* text; // null: no file at all
        const char* fragment;
    };
    // The order is significant: the position becomes the file name, so "missing" is Bad/asset0 and
    // "malformed" is Bad/asset2, and both are loaded again at the end of the test.
    const Case cases[] = {
        {"missing", nullptr, "does not exist"},
        {"empty", "", ": the file is empty"},
        {"malformed", R"({"title": "x", "count": )", "is not valid JSON"},
        {"wrong type", R"({"title": "x", "count": "three"})", "does not hold the expected data"},
        {"missing field", R"({"title": "x"})", "does not hold the expected data"},
        {"not an object", R"([1, 2, 3])", "does not hold the expected data"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = "Bad/asset" + std::to_string(index++);
        // Null leaves the file absent, while "" creates an empty one; the two give different
        // messages.
        if (c.text) {
            WriteAsset(name, c.text);
        }
        log.Clear();
        EXPECT_EQ(Resources::Load<Tuning>(name), nullptr);
        // ASSERT rather than EXPECT, because back() on an empty log would be undefined.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        const std::string& message = log.Entries().back().message;
        EXPECT_NE(message.find((root / (name + ".json")).string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
    }
    // Nested deeper than any shipped asset (which would exhaust the stack of the readers), or
    // larger than any: refused before a tree is built.
    WriteAsset("Bad/deep", "{\"title\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
    WriteAsset("Bad/large", R"({"title": "x", "count": 1})");
    // Growing the file pads it with zero bytes to 17,825,792, past the 16 MB limit. The expected
    // message is about size, not invalid JSON, so the size check must come before parsing.
    fs::resize_file(root / "Bad/large.json", 17u * 1024u * 1024u);
    // Both pairs need the same type for the braced list to deduce, hence the explicit std::string
    // around the first message.
    for (auto [name, fragment] :
         {std::pair{"Bad/deep", std::string("is refused: it is nested deeper than 64 levels")},
          std::pair{"Bad/large",
                    "cannot load " + (root / "Bad/large.json").string() + ": it is larger than 16 MB"}}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_EQ(Resources::Load<Tuning>(name), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_NE(log.Entries().back().message.find(fragment), std::string::npos)
            << log.Entries().back().message;
    }
    // The same failure again is not logged again.
    log.Clear();
    // Clearing the captured log does not make Resources forget what it has reported, so the
    // repeated failure returns null silently.
    EXPECT_EQ(Resources::Load<Tuning>("Bad/asset2"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // A failed load is not kept: once the file is fixed it loads.
    WriteAsset("Bad/asset0", R"({"title": "fixed", "count": 1})");
    ASSERT_NE(Resources::Load<Tuning>("Bad/asset0"), nullptr);
}

// The last of two equal keys wins, as the JSON library reads it, but not without a word.
TEST_F(ResourcesTest, DuplicateKeysAreWarnedAboutNamingTheKey) {
    // The count inside "inner" belongs to another object and is no duplicate of the outer one.
    // Just the repeated title may warn, which gives exactly one warning.
    WriteAsset("Twice", R"({"title": "first", "count": 1, "inner": {"count": 5}, "title": "second"})");
    Tuning* t = Resources::Load<Tuning>("Twice");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->title, "second");
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    const std::string& warning = log.Entries().back().message;
    EXPECT_NE(warning.find((root / "Twice.json").string() + ": the key \"title\" appears twice"),
              std::string::npos)
        << warning;
}

class TemplatesTest : public testing_support::HeadlessFixture {
  protected:
    TemplatesTest() {
        // The counter is static so that the captureless builder can reach it, and it therefore
        // outlives each test and has to be reset here.
        builds = 0;
        Resources::RegisterTemplate("Test/Box", [](GameObject& root) {
            ++builds;
            root.AddComponent<Counter>();
            GameObject::Create("Lid", &root.transform())->AddComponent<Counter>();
        });
        // The trailing true gives the template a rectTransform; Test/Box, registered without it,
        // has none.
        Resources::RegisterTemplate(
            "Test/Panel", [](GameObject& root) { root.AddComponent<Counter>(); }, true);
    }
    static inline int builds = 0;
};

TEST_F(TemplatesTest, TemplateIsBuiltOnceAndStaysInactive) {
    GameObject* templ = Resources::LoadTemplate("Test/Box");
    ASSERT_NE(templ, nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Test/Box"), templ);
    EXPECT_EQ(builds, 1);
    // The object is named after the last part of the registered name.
    EXPECT_EQ(templ->name(), "Box");
    EXPECT_FALSE(templ->activeSelf());
    Counter* counter = templ->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr) << "components of a template can be read";
    // Zero because the template is inactive, so Awake has not run although the component exists.
    EXPECT_EQ(counter->awakes, 0);
    EXPECT_EQ(templ->rectTransform(), nullptr);
    ASSERT_NE(Resources::LoadTemplate("Test/Panel"), nullptr);
    EXPECT_NE(Resources::LoadTemplate("Test/Panel")->rectTransform(), nullptr);
}

TEST_F(TemplatesTest, InstantiateGivesAFreshActiveCopyEachTime) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* templ = Resources::LoadTemplate("Test/Box");
    ASSERT_NE(templ, nullptr);

    GameObject* a = Resources::Instantiate("Test/Box", &parent->transform());
    GameObject* b = Resources::Instantiate(*templ);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, templ);
    // One build for the template, one for a and one for b. Each copy runs the builder again,
    // whether it is requested by name or through the template object.
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(a->name(), "Box");
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_NE(a->GetComponent<Counter>(), b->GetComponent<Counter>());
    EXPECT_EQ(a->GetComponent<Counter>()->awakes, 1);
    ASSERT_EQ(a->transform().children().size(), 1u);
    EXPECT_EQ(a->transform().children()[0]->gameObject().GetComponent<Counter>()->awakes, 1);

    // Changes a copy to a value the builder never sets, so the 1 seen in c shows that no state is
    // carried over.
    a->GetComponent<Counter>()->awakes = 42;
    GameObject* c = Resources::Instantiate("Test/Box");
    EXPECT_EQ(c->GetComponent<Counter>()->awakes, 1) << "a copy is built afresh, not cloned";
    EXPECT_FALSE(templ->activeSelf());
    EXPECT_EQ(templ->GetComponent<Counter>()->awakes, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TemplatesTest, UnknownTemplatesAreReported) {
    EXPECT_EQ(Resources::LoadTemplate("Test/Nothing"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Test/Nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Test/Nothing"));

    // Created directly rather than through LoadTemplate, so no builder belongs to it and the error
    // quotes the object's own name.
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(Resources::Instantiate(*plain), nullptr);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "\"Plain\""));
}

TEST_F(TemplatesTest, RegisteringAgainReplacesTheBuilder) {
    Resources::RegisterTemplate("Test/Box", [](GameObject& root) { root.SetName("Replaced"); });
    GameObject* copy = Resources::Instantiate("Test/Box");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Replaced");
    EXPECT_EQ(copy->GetComponent<Counter>(), nullptr);
    // Still zero: registering does not build, and the replaced builder was never run. The name set
    // inside the new builder also wins over "Box".
    EXPECT_EQ(builds, 0);
}

TEST_F(TemplatesTest, NamedMeshesAndSpritesResolveOrReportTheMissingName) {
    auto body = Mesh::Cylinder(8);
    Resources::RegisterMesh("Test/Meshes/Body", body);
    EXPECT_EQ(Resources::LoadMesh("Test/Meshes/Body"), body);

    Resources::RegisterSprite("Test/Icons/Coin", Sprite("Coin", SpriteShape::Circle, Color::yellow()));
    const Sprite* coin = Resources::LoadSprite("Test/Icons/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape(), SpriteShape::Circle);
    // Replaced in place: what a widget already holds shows the new picture.
    Resources::RegisterSprite("Test/Icons/Coin", Sprite("Coin", SpriteShape::Rectangle));
    // The address stays the same after the second registration, so code may keep the pointer
    // across a replacement.
    EXPECT_EQ(Resources::LoadSprite("Test/Icons/Coin"), coin);
    EXPECT_EQ(coin->shape(), SpriteShape::Rectangle);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    EXPECT_EQ(Resources::LoadMesh("Test/Meshes/Nobody"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resources: no mesh registered as \"Test/Meshes/Nobody\""));
    EXPECT_EQ(Resources::LoadSprite("Test/Icons/Gem"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resources: no sprite registered as \"Test/Icons/Gem\""));
}

TEST_F(TemplatesTest, TemplatesOfAFolderAreListedWithoutSubfolders) {
    // B is registered before A to show sorting by name. "Listed/D" shares the leading letters of
    // "List" but not the folder, so the match has to end at a slash.
    Resources::RegisterTemplate("List/B", [](GameObject& root) { root.AddComponent<Counter>(); });
    Resources::RegisterTemplate("List/A", [](GameObject&) {});
    Resources::RegisterTemplate("List/Sub/C", [](GameObject&) {});
    Resources::RegisterTemplate("Listed/D", [](GameObject&) {});

    for (const char* folder : {"List", "List/"}) {
        SCOPED_TRACE(folder);
        std::vector<GameObject*> all = Resources::LoadAllTemplates(folder);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0]->name(), "A");
        EXPECT_EQ(all[1]->name(), "B");
        EXPECT_EQ(all[1], Resources::LoadTemplate("List/B")) << "the same template objects";
        EXPECT_FALSE(all[1]->activeSelf());
    }
    // An unknown template folder gives an empty list and no error, unlike LoadAll on a missing
    // asset folder, which logs one.
    EXPECT_TRUE(Resources::LoadAllTemplates("Nowhere").empty());

    EXPECT_TRUE(Resources::HasTemplate("List/B"));
    Resources::UnregisterTemplate("List/B");
    EXPECT_FALSE(Resources::HasTemplate("List/B"));
    // Only A remains, since List/Sub/C lies in a subfolder.
    ASSERT_EQ(Resources::LoadAllTemplates("List").size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
