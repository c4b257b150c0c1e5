/*
 * Exercises the pool provider and its manager on JSON containers written into a temporary resource
 * folder, with templates registered in code. The fixture points the resource root at that folder
 * and puts the old root back afterwards. Start writes the "Main" container, builds the provider
 * through the factory and initializes it, so a test that wants more containers has to write them
 * first. After that, Take and Give move objects between the free queue and the busy list of a
 * pool, and the tests check order, parent, active state, refusals and log entries. One test reads
 * the shipped containers without the temporary root.
 */
#include "HeadlessFixture.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/framework/pool/IPoolObject.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/pool/PoolProviderFactory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::GameObject;
using engine::LogLevel;
using engine::Resources;
using engine::Vector3;

namespace {
// Counts Awake calls, so a test can tell that a parked copy was active once when it was made.
struct Marker : engine::Component {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// Records the pool's callbacks. The id starts empty and has a setter, so a test can see whether
// the pool ever wrote to it.
struct Pooled : engine::Component, IPoolObject {
    std::string PoolId() const override { return id; }
    void SetPoolId(std::string poolId) override { id = std::move(poolId); }
    void OnSpawned() override { ++spawned; }
    void OnRecycled() override { ++recycled; }
    std::string id;
    int spawned = 0;
    int recycled = 0;
};

// Carried by no template here, so asking a pooled object for it has to come back empty.
struct Unused : engine::Component {};

// Three starting points for the tests: Cell has copies waiting, Map has none and Text has one
// whose component gets the callbacks. The tags come in two forms, by name and as a number, and
// both have to be readable.
constexpr const char* Containers = R"({"PoolData": [
    {"Id": "Cell", "Prefab": "Test/Cell", "InitialCount": 3, "Tag": "Level"},
    {"Id": "Map", "Prefab": "Test/Map", "InitialCount": 0, "Tag": 0},
    {"Id": "Text", "Prefab": "Test/Text", "InitialCount": 1, "Tag": "UI"}
]})";
} // namespace

class Pools : public testing_support::HeadlessFixture {
  protected:
    // The old root is saved in the initializer, before the body changes it. The test's name is
    // part of the folder name, so two tests do not share files.
    Pools() : savedRoot(Resources::Root()) {
        root =
            std::filesystem::temp_directory_path() /
            ("stackserve-pool-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run of the same test may have left; a stale container would
        // add pools to those the test counts.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "PoolContainers");
        Resources::SetRoot(root);
        Resources::RegisterTemplate("Test/Cell", [](GameObject& r) { r.AddComponent<Marker>(); });
        Resources::RegisterTemplate("Test/Map", [](GameObject& r) { r.AddComponent<Marker>(); });
        Resources::RegisterTemplate("Test/Text", [](GameObject& r) { r.AddComponent<Pooled>(); });
    }
    // The root is restored before the folder goes, so Resources is not left pointing at a deleted
    // path.
    ~Pools() override {
        Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(root);
    }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a provider reads it. A second call with the same name overwrites the first.
    void WriteContainer(const std::string& name, const std::string& json) {
        std::ofstream(root / "PoolContainers" / (name + ".json")) << json;
    }
    // Writes "Main" in each call, replacing a container of that name; other containers must
    // already be in the folder, because Initialize reads them. Tests look at ready and the queues
    // right after this returns, with no frame stepped, so the whole start has to finish inside
    // Initialize.
    BasicPoolProvider& Start(const std::string& json = Containers) {
        WriteContainer("Main", json);
        provider = PoolProviderFactory::Create(PoolProviderEnums::BasicPoolProvider);
        pool = dynamic_cast<BasicPoolProvider*>(provider.get());
        pool->Initialize([this] { ready = true; });
        return *pool;
    }
    // Gives null when the pool cannot supply an object. A null parent does not leave the object at
    // the scene's top level: the provider puts it under PoolParent.
    GameObject* Take(const std::string& id, engine::Transform* parent = nullptr) {
        return pool->Instantiate(id, {}, {}, parent);
    }
    // The item is dereferenced to reach its transform, so it must not be null.
    void Give(const std::string& id, GameObject* item) { pool->Destroy(id, &item->transform()); }
    // Returns a snapshot that later takes do not change. A pool without a queue and a pool with an
    // empty queue both give an empty vector; a test that cares about the difference must call
    // FreeObjects itself.
    std::vector<GameObject*> Free(const std::string& id) {
        const auto* queue = pool->FreeObjects(id);
        return queue ? std::vector<GameObject*>(queue->begin(), queue->end()) : std::vector<GameObject*>{};
    }

    std::filesystem::path savedRoot, root;
    std::unique_ptr<IPoolProvider> provider;
    // Borrowed from provider, which owns the object; valid only after Start.
    BasicPoolProvider* pool = nullptr;
    bool ready = false;
};

TEST_F(Pools, PreMadeObjectsComeFirstInOrderThenTheEmptyQueueClones) {
    Start();
    EXPECT_TRUE(ready);
    ASSERT_NE(pool->PoolParent, nullptr);
    EXPECT_EQ(pool->PoolParent->gameObject().name(), "PoolParent");
    EXPECT_TRUE(pool->PoolParent->gameObject().SurvivesSceneChange());
    // Kept as a copy, because the takes below drain the queue itself.
    std::vector<GameObject*> made = Free("Cell");
    ASSERT_EQ(made.size(), 3u);
    for (GameObject* item : made) {
        EXPECT_FALSE(item->activeSelf());
        EXPECT_EQ(item->transform().parent(), pool->PoolParent);
        EXPECT_EQ(item->GetComponent<Marker>()->awakes, 1) << "a copy is created active, then parked";
    }
    EXPECT_EQ(Take("Cell"), made[0]);
    EXPECT_EQ(Take("Cell"), made[1]);
    EXPECT_EQ(Take("Cell"), made[2]);
    // The three ready copies are used up, so this take has to clone. The count of 0 below shows
    // that the clone is none of them, and the busy list then holds 3 + 1 = 4.
    GameObject* fourth = Take("Cell");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(std::count(made.begin(), made.end(), fourth), 0);
    EXPECT_EQ(pool->BusyObjects("Cell")->size(), 4u);
    EXPECT_TRUE(Free("Cell").empty());
}

// Cell starts with exactly three copies and all are taken, so the queue holds nothing but the
// returns. A last-in-first-out store would give c first.
TEST_F(Pools, FreeQueueIsFirstInFirstOut) {
    Start();
    GameObject* a = Take("Cell");
    GameObject* b = Take("Cell");
    GameObject* c = Take("Cell");
    Give("Cell", a);
    Give("Cell", b);
    Give("Cell", c);
    EXPECT_EQ(Take("Cell"), a);
    EXPECT_EQ(Take("Cell"), b);
    EXPECT_EQ(Take("Cell"), c);
}

TEST_F(Pools, PoolWithoutInitialCopiesHasNoQueueUntilAHandBack) {
    Start();
    // Null means that no queue exists, which Free would hide. Cloning for a take does not create
    // one either; the first return does.
    EXPECT_EQ(pool->FreeObjects("Map"), nullptr);
    GameObject* map = Take("Map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(pool->FreeObjects("Map"), nullptr);
    Give("Map", map);
    EXPECT_EQ(Free("Map"), (std::vector<GameObject*>{map}));
}

TEST_F(Pools, HandedOutObjectsArePlacedAndToldAboutSpawnAndRecycle) {
    Start();
    GameObject* holder = GameObject::Create("Holder");
    // Moves the parent off the origin to tell world from local placement: the item must end at x =
    // 1, while a position taken as local would give 11.
    holder->transform().SetPosition({10, 0, 0});
    GameObject* item =
        pool->Instantiate("Text", {1, 2, 3}, engine::Quaternion::Euler(0, 90, 0), &holder->transform());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_EQ(item->transform().parent(), &holder->transform());
    EXPECT_NEAR(item->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(item->transform().position().z, 3.0f, 1e-5f);
    EXPECT_NEAR(item->transform().eulerAngles().y, 90.0f, 1e-3f);
    auto* pooled = item->GetComponent<Pooled>();
    EXPECT_EQ(pooled->spawned, 1);
    Give("Text", item);
    EXPECT_EQ(pooled->recycled, 1);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(item->transform().parent(), pool->PoolParent);
    EXPECT_EQ(pooled->id, "") << "the pool never touches PoolId";

    // An all-zero quaternion is no rotation, so the provider has to use the identity in its place.
    GameObject* loose = pool->Instantiate("Text", {}, engine::Quaternion(0, 0, 0, 0), nullptr);
    EXPECT_EQ(loose->transform().parent(), pool->PoolParent);
    EXPECT_EQ(loose->transform().rotation(), engine::Quaternion::identity());
}

TEST_F(Pools, UnknownIdLogsOncePerCallAndCreatesNothing) {
    Start();
    EXPECT_EQ(Take("Nope"), nullptr);
    EXPECT_EQ(Take("Nope"), nullptr);
    // Two calls give two errors. The total below is also 2, so nothing else was logged as an
    // error.
    EXPECT_EQ(log.Count(LogLevel::Error, "Pool with id Nope not found"), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // Asking for an unknown id must not leave an entry behind for it, so both lookups still give
    // null.
    EXPECT_EQ(pool->FreeObjects("Nope"), nullptr);
    EXPECT_EQ(pool->BusyObjects("Nope"), nullptr);
}

TEST_F(Pools, HandingBackUnderAnIdNeverHandedOutLeavesTheObjectAlone) {
    Start();
    GameObject* stranger = GameObject::Create("Stranger");
    // Map is declared but nothing was taken from it, so the stranger cannot belong to it. The
    // return is ignored without a log entry: the object stays active and unparented, and no queue
    // appears.
    Give("Map", stranger);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform().parent(), nullptr);
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(pool->FreeObjects("Map"), nullptr);
}

TEST_F(Pools, HandingBackTwiceQueuesTheObjectOnce) {
    Start();
    GameObject* a = Take("Map");
    GameObject* b = Take("Map");
    Give("Map", a);
    // The first return moved a from busy to free, so this one finds it no longer in use and is
    // refused. Queued twice, a would be handed to both takes below.
    Give("Map", a);
    EXPECT_EQ(Free("Map"), (std::vector<GameObject*>{a}));
    EXPECT_EQ(*pool->BusyObjects("Map"), (std::vector<GameObject*>{b}));
    GameObject* first = Take("Map");
    // The queue held just a, so this take makes a new clone.
    GameObject* second = Take("Map");
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a) << "one object must never go to two takers";
    // A foreign object under an id in use is not queued either.
    Give("Map", Take("Cell"));
    EXPECT_TRUE(Free("Map").empty());
}

TEST_F(Pools, DestroyAllTakesEverythingBackInHandOutOrder) {
    Start();
    GameObject* cell1 = Take("Cell");
    GameObject* map = Take("Map");
    GameObject* cell2 = Take("Cell");
    pool->DestroyAll();
    for (GameObject* item : {cell1, map, cell2}) {
        EXPECT_FALSE(item->activeSelf());
        EXPECT_EQ(item->transform().parent(), pool->PoolParent);
    }
    EXPECT_TRUE(pool->BusyObjects("Cell")->empty());
    EXPECT_TRUE(pool->BusyObjects("Map")->empty());
    // Two of the three copies were taken, so the third was still waiting at the front. The returns
    // line up behind it: untouched copy, cell1, cell2.
    std::vector<GameObject*> cells = Free("Cell");
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1], cell1);
    EXPECT_EQ(cells[2], cell2);
    EXPECT_EQ(Free("Map"), (std::vector<GameObject*>{map}));
}

TEST_F(Pools, DestroyAllWithATagTakesBackOnlyThosePools) {
    Start();
    GameObject* cell = Take("Cell");
    GameObject* text = Take("Text");
    // Text carries the UI tag and Cell the Level tag, so this call may empty only the Text pool.
    pool->DestroyAll(PoolTags::UI);
    EXPECT_FALSE(text->activeSelf());
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_EQ(pool->BusyObjects("Cell")->size(), 1u);
    // Cell is not tagged Meta, so it must stay out until the Level call below.
    pool->DestroyAll(PoolTags::Meta);
    EXPECT_TRUE(cell->activeSelf());
    pool->DestroyAll(PoolTags::Level);
    EXPECT_FALSE(cell->activeSelf());
}

TEST_F(Pools, ContainersAreConcatenatedAndABrokenOneIsReportedAndSkipped) {
    WriteContainer("Extra", R"({"PoolData": [{"Id": "Cell", "Prefab": "Test/Cell", "InitialCount": 1}]})");
    // "Sometimes" is no known tag, which costs the whole container, so the Odd pool does not exist
    // afterwards.
    WriteContainer("Faulty", R"({"PoolData": [{"Id": "Odd", "Prefab": "Test/Map", "Tag": "Sometimes"}]})");
    Start();
    // One entry from Extra and three from Main make 4; Faulty adds none. Containers are read in
    // name order, so the entry of Extra comes first.
    ASSERT_EQ(pool->allPoolData.size(), 4u);
    EXPECT_EQ(pool->allPoolData[0].InitialCount, 1) << "Extra sorts before Main";
    // Extra makes 1 copy and Main 3 more for the same id and template, so the queue holds 4. A
    // repeat with the same template is a warning, not an error.
    EXPECT_EQ(Free("Cell").size(), 4u) << "each declaration pre-creates into the shared queue";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Faulty.json"));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Sometimes"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "Pool \"Cell\" is declared twice"));
    EXPECT_EQ(Take("Odd"), nullptr);
}

// Two declarations of one pool that name different templates would fill one queue with
// two kinds of object: the second is left out.
TEST_F(Pools, APoolDeclaredAgainWithAnotherTemplateIsLeftOut) {
    WriteContainer("Extra", R"({"PoolData": [{"Id": "Cell", "Prefab": "Test/Map", "InitialCount": 1}]})");
    Start();
    // Extra gives 1 entry and Main 2, since its Cell names another template than the one already
    // accepted. Map and Text of the same container are still taken.
    ASSERT_EQ(pool->allPoolData.size(), 3u);
    EXPECT_EQ(pool->allPoolData[0].Prefab, "Test/Map") << "Extra sorts before Main";
    // The single copy comes from Extra; the three that Main asks for are not made.
    EXPECT_EQ(Free("Cell").size(), 1u);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(
        LogLevel::Error,
        "Pool \"Cell\" is declared twice with different templates (Test/Map and Test/Cell)"));
}

// Each initial copy is a whole object tree made at start: 10^6 took 16 s and 9 GB.
TEST_F(Pools, AnInitialCountAboveTenThousandRefusesTheContainerNamingThePool) {
    // The count is the largest 32-bit int, so it can be read as a number and is turned down by the
    // limit itself. It sits in a container of its own because a refusal drops the whole container.
    WriteContainer("Huge",
                   R"({"PoolData": [{"Id": "Many", "Prefab": "Test/Map", "InitialCount": 2147483647}]})");
    // Exactly 10000 is still allowed, as the full queue below confirms.
    WriteContainer("Most", R"({"PoolData": [{"Id": "Most", "Prefab": "Test/Map", "InitialCount": 10000}]})");
    Start();
    EXPECT_TRUE(ready);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Huge.json"));
    EXPECT_TRUE(
        log.ContainsPart(LogLevel::Error, "pool \"Many\" InitialCount 2147483647 is more than 10000"));
    EXPECT_EQ(Free("Many").size(), 0u);
    EXPECT_EQ(Free("Most").size(), 10000u);
}

TEST_F(Pools, ManagerStartsThroughTheInstallerAndHandsOutTheAskedComponent) {
    // This test goes through the installer instead of Start, so the fixture's own provider and
    // pool stay null and Take, Give and Free cannot be used here.
    WriteContainer("Main", Containers);
    GameInstallerConfig config;
    config.Managers = {ManagerEnums::PoolManager};
    GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    // Gives the installer frames in which to create the manager and register it.
    Steps(3);
    ASSERT_TRUE(GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::PoolManager));
    PoolManager* manager = GameInstaller::Instance()->SystemLocator().PoolManager();
    ASSERT_NE(manager, nullptr);
    Marker* cell = manager->Instantiate<Marker>("Cell", Vector3{0, 0, 5});
    ASSERT_NE(cell, nullptr);
    EXPECT_NEAR(cell->transform().position().z, 5.0f, 1e-5f);
    // The pool can supply a Cell, but the object has no Unused component, so the typed call gives
    // null.
    EXPECT_EQ(manager->Instantiate<Unused>("Cell"), nullptr);
    manager->Destroy("Cell", cell);
    EXPECT_FALSE(cell->gameObject().activeSelf());
    // The factory has no prototype for this value and answers with null instead of throwing.
    EXPECT_EQ(PoolProviderFactory::Create(static_cast<PoolProviderEnums>(1)), nullptr);
}

TEST_F(Pools, MissingTemplateIsReportedOnceAtStartAndTheCallGivesNothing) {
    Start(R"({"PoolData": [{"Id": "Ghost", "Prefab": "Test/Missing", "InitialCount": 5}]})");
    EXPECT_TRUE(ready);
    // Five copies were asked for, yet the missing template is reported a single time, not once per
    // copy.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Test/Missing"));
    EXPECT_EQ(Take("Ghost"), nullptr);
    // The failed take must not open a busy list for the pool.
    EXPECT_EQ(pool->BusyObjects("Ghost"), nullptr);
}

using ShippedPools = testing_support::HeadlessFixture;

// The shipped pool containers. A container stays empty only until the templates of its
// pools exist; from then on declaresPools is true and an empty container fails the test.
struct ShippedContainer {
    // Path below the resource root, without the file extension.
    const char* name;
    bool declaresPools;
};
constexpr ShippedContainer ShippedContainers[] = {
    {"PoolContainers/LevelPools", true},
    {"PoolContainers/UIPools", true},
};

TEST_F(ShippedPools, EveryShippedDeclarationReadsWithAUniqueId) {
    // Compared with the listed containers by pointer further down, so LoadAll and Load must return
    // the same object for the same container.
    std::vector<PoolContainer*> shipped = Resources::LoadAll<PoolContainer>("PoolContainers");
    std::vector<PoolContainer*> listed;
    for (const ShippedContainer& row : ShippedContainers) {
        PoolContainer* container = Resources::Load<PoolContainer>(row.name);
        ASSERT_NE(container, nullptr) << row.name;
        listed.push_back(container);
        if (row.declaresPools) {
            EXPECT_FALSE(container->PoolData.empty()) << row.name << " declares no pool";
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // A container added to the folder must be listed above, so that none escapes the checks.
    std::sort(shipped.begin(), shipped.end());
    // Both lists are sorted by address, which makes the comparison one of content and not of load
    // order.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(shipped, listed);

    // Collected over all listed containers, since their pools share one set of ids at run time.
    std::vector<std::string> ids;
    for (const PoolContainer* container : listed) {
        for (const PoolData& data : container->PoolData) {
            EXPECT_FALSE(data.Id.empty()) << data.Prefab;
            EXPECT_FALSE(data.Prefab.empty()) << data.Id;
            ids.push_back(data.Id);
        }
    }
    for (const std::string& id : ids) {
        // The count includes the id itself, so 1 means unique.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
    }
}

TEST_F(Pools, ManyInUseKeepHandOutOrderThroughReturnsOutOfOrder) {
    Start();
    std::vector<GameObject*> taken;
    // Map has no initial copies, so these are forty clones, and their order here is the hand-out
    // order.
    for (int i = 0; i < 40; ++i) {
        taken.push_back(Take("Map"));
    }
    // Every third back (twice: the second is refused), from the end, so gaps pile up
    // before and after the reads.
    std::vector<GameObject*> kept;
    std::vector<GameObject*> returned;
    // Indices 39, 36 and so on down to 0 go back, which is 14 objects; 26 stay in use. The second
    // Give of each is refused, so the refusal counter ends at 14.
    for (int i = 39; i >= 0; --i) {
        if (i % 3 == 0) {
            Give("Map", taken[static_cast<size_t>(i)]);
            Give("Map", taken[static_cast<size_t>(i)]);
            returned.push_back(taken[static_cast<size_t>(i)]);
        }
    }
    for (int i = 0; i < 40; ++i) {
        if (i % 3 != 0) {
            kept.push_back(taken[static_cast<size_t>(i)]);
        }
    }
    EXPECT_EQ(pool->RefusedReturns(), returned.size());
    EXPECT_EQ(*pool->BusyObjects("Map"), kept);
    EXPECT_EQ(Free("Map"), returned);
    // The queue is in return order, so object 39 comes out first. It counts as newly handed out
    // and joins the end of the busy order, behind the 26 kept ones.
    GameObject* again = Take("Map");
    EXPECT_EQ(again, returned.front());
    kept.push_back(again);
    pool->DestroyAll();
    // Its front was just taken again, which leaves 13 waiting. DestroyAll appends the 27 in use,
    // so all forty objects are free again.
    returned.erase(returned.begin());
    returned.insert(returned.end(), kept.begin(), kept.end());
    EXPECT_EQ(Free("Map"), returned) << "handed back in hand-out order";
    EXPECT_TRUE(pool->BusyObjects("Map")->empty());
}

TEST_F(Pools, RestartRoundsReuseTheSameObjectsInOrderAndRefuseSecondHandBacks) {
    Start();
    std::vector<GameObject*> previous;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<GameObject*> taken;
        for (int i = 0; i < 40; ++i) {
            taken.push_back(Take("Map"));
        }
        if (round > 0) {
            // DestroyAll queues the objects in hand-out order, so the next round has to draw the
            // same forty in the same sequence. In round 0 there is nothing to compare with.
            EXPECT_EQ(taken, previous) << "first in, first out, and nothing new made";
        }
        pool->DestroyAll();
        // The counter keeps growing over the rounds, so each round compares with its value at this
        // point.
        const std::size_t refusedBefore = pool->RefusedReturns();
        for (GameObject* item : taken) {
            // DestroyAll already took each of these back, so all forty calls must be refused and
            // leave the queue as it is.
            Give("Map", item);
        }
        EXPECT_EQ(pool->RefusedReturns(), refusedBefore + taken.size());
        EXPECT_EQ(Free("Map"), taken);
        EXPECT_TRUE(pool->BusyObjects("Map")->empty());
        previous = taken;
    }
}
