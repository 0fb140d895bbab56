/*
 * Writes scenes as JSON text, loads them through the scene manager and checks when the world
 * changes and which callbacks run. A load passes through a request, the reading of the file, an
 * optional build in idle time, and the swap at the load step of a frame, where the old objects go
 * before the new ones wake. Recorder components write their callbacks to one shared journal, which
 * the tests compare as a whole. Other tests cover bad scene data, templates and copies, methods
 * called by name, and background loads that can be held back before the swap.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/storage/resources.h"
#include "tests/engine/core/journal_fixture.h"
#include "tests/engine/core/recorder.h"

namespace core_test {

// Notes whether the engine still ran when it was freed.
class EngineWatcher : public engine::Component {
 public:
  // Has to be spelled out, because declaring the deleted copy constructor below suppresses the
  // implicit default one.
  EngineWatcher() = default;
  ~EngineWatcher() override { freedWithEngine = engine::Engine::running(); }
  EngineWatcher(const EngineWatcher&) = delete;
  EngineWatcher& operator=(const EngineWatcher&) = delete;
  // Static, so that it outlives the component whose destructor sets it. Empty means that no
  // watcher has been freed since the last reset.
  static inline std::optional<bool> freedWithEngine;
  static void Reflect(engine::TypeBuilder<EngineWatcher>& /*t*/) {}
};

// A component whose fields exercise the scene-data readers.
class Linker : public engine::Component {
 public:
  engine::Ref<engine::GameObject> p_Target;
  engine::Ref<Recorder> p_Recorder;
  std::vector<float> p_Values;
  engine::Vector3 p_Offset;
  std::string p_Name;
  int p_Count = 0;
  bool p_Flag = false;
  // The target's name as Awake found it. "none" means that Awake ran before the reference was
  // resolved, or that there was none to resolve.
  std::string seenInAwake;

  void Awake() override { seenInAwake = p_Target ? p_Target->name() : "none"; }
  void Ping() { ++pings; }
  void Add(int n) { p_Count += n; }
  int pings = 0;

  // The strings given here are the keys that scene data uses under "fields", and the names by
  // which methods are called. seenInAwake and pings are not listed, as they hold results the tests
  // read directly.
  static void Reflect(engine::TypeBuilder<Linker>& t) {
    t.Field("p_Target", &Linker::p_Target, "an object")
        .Field("p_Recorder", &Linker::p_Recorder, "a component")
        .Field("p_Values", &Linker::p_Values, "numbers")
        .Field("p_Offset", &Linker::p_Offset, "a vector")
        .Field("p_Name", &Linker::p_Name, "text")
        .Field("p_Count", &Linker::p_Count, "a count")
        .Field("p_Flag", &Linker::p_Flag, "a flag")
        .Method("Ping", &Linker::Ping)
        .Method("Add", &Linker::Add);
  }
};

}  // namespace core_test

using core_test::EngineWatcher;
using core_test::Linker;
using core_test::Recorder;
// Registration lets scene text create these components from the same bare names, given there as
// "type".
PIMBLE_REGISTER_COMPONENT(Linker);
PIMBLE_REGISTER_COMPONENT(EngineWatcher);
PIMBLE_REGISTER_COMPONENT(Recorder);

namespace {

using core_test::Journal;
using Strings = std::vector<std::string>;

class scenes : public core_test::JournalTest {};  // NOLINT(readability-identifier-naming)

// Holder comes before the object it refers to, so its references can only be resolved once the
// whole scene has been read. The short forms are deliberate: two numbers for a vector leave z at
// 0, a single rotation turns about z, and a single scale applies to all axes.
constexpr const char* kSceneA = R"({"objects": [
  {"name": "Holder", "components": [{"type": "Linker", "fields": {
      "p_Target": {"ref": "t"}, "p_Recorder": {"ref": "t", "component": "Recorder"},
      "p_Values": [1, 2.5], "p_Offset": [1, 2], "p_Name": "x", "p_Count": 3, "p_Flag": true}}]},
  {"name": "Target", "id": "t", "transform": {"position": [10, 20, 0], "rotation": 90, "scale": 2},
   "components": [{"type": "Recorder", "fields": {"label": "t"}}],
   "children": [{"name": "Child", "active": false, "tag": "Item"}]}
]})";

TEST_F(scenes, LoadIsDeferredToTheNextFrame) {
  WriteScene("A", kSceneA);
  engine().scenes().LoadScene("A");
  // Made after the request but before the swap, so it still belongs to the old scene and goes with
  // it.
  EXPECT_EQ(engine::GameObject::Create("probe")->name(), "probe");
  EXPECT_EQ(engine().world().Find("Holder"), nullptr);
  Frame();
  EXPECT_NE(engine().world().Find("Holder"), nullptr);
  EXPECT_EQ(engine().world().Find("probe"), nullptr);  // the old scene went
  EXPECT_EQ(engine().scenes().activeSceneName(), "A");
}

TEST_F(scenes, UnknownSceneIsLoggedAndChangesNothing) {
  engine::LogCapture capture;
  engine::GameObject::Create("stays");
  // This name is not in the list of scenes, which is an error. A listed scene whose file is
  // missing gives only a warning, as the next test shows.
  engine().scenes().LoadScene("Nowhere");
  Frame();
  EXPECT_TRUE(capture.Contains("Nowhere", engine::LogLevel::Error));
  EXPECT_NE(engine().world().Find("stays"), nullptr);
}

TEST_F(scenes, ListedSceneWithoutFileWarnsAndChangesNothing) {
  engine::GameObject::Create("stays");
  engine::LogCapture capture;
  engine().scenes().LoadScene("B");  // listed, no file written
  Frame();
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(capture.Contains("'B'", engine::LogLevel::Warning));
  EXPECT_EQ(engine().scenes().missingScene(), "B");
  EXPECT_NE(engine().world().Find("stays"), nullptr);
}

TEST_F(scenes, FieldsAndReferencesResolveBeforeCreationCallbacks) {
  WriteScene("A", kSceneA);
  engine().scenes().LoadScene("A");
  Frame();
  auto* linker = engine().world().Find("Holder")->GetComponent<Linker>();
  ASSERT_NE(linker, nullptr);
  // Awake already saw the target, although that object stands later in the file than the one
  // holding the reference.
  EXPECT_EQ(linker->seenInAwake, "Target");
  ASSERT_TRUE(linker->p_Recorder);
  EXPECT_EQ(linker->p_Recorder->label, "t");
  EXPECT_EQ(linker->p_Values, (std::vector<float>{1.0f, 2.5f}));
  // The scene gives only [1, 2]; the third component stays 0.
  EXPECT_EQ(linker->p_Offset, engine::Vector3(1, 2, 0));
  EXPECT_EQ(linker->p_Count, 3);
  EXPECT_TRUE(linker->p_Flag);
  const engine::Transform* t = linker->p_Target->transform();
  EXPECT_EQ(t->localPosition(), engine::Vector3(10, 20, 0));
  EXPECT_FLOAT_EQ(t->localEulerAngles().z, 90.0f);
  EXPECT_EQ(t->localScale(), engine::Vector3(2, 2, 2));
  const engine::Transform* child = t->Find("Child");
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(child->gameObject()->activeSelf());
  EXPECT_EQ(child->gameObject()->tag(), "Item");
}

TEST_F(scenes, LoadDestroysOldObjectsFirstThenCreatesAndNotifies) {
  WriteScene(
      "A", R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "fields": {"label": "a"}}]}]})");
  WriteScene(
      "B", R"({"objects": [{"name": "b", "components": [{"type": "Recorder", "fields": {"label": "b"}}]}]})");
  engine().scenes().sceneLoaded.Subscribe([](const std::string& n) { Journal().push_back("loaded " + n); });
  engine().scenes().LoadScene("A");
  Frame();
  // Drops what loading A wrote, including its own "loaded" line, so that the journal covers the
  // second load alone.
  Journal().clear();
  engine().scenes().LoadScene("B");
  // The frame is so short that no fixed update falls into it, and the journal expects none.
  Frame(0.001f);
  // The notification comes after all new objects are awake and enabled, but before their first
  // Start, which still runs in the load frame.
  EXPECT_EQ(Journal(), (Strings{"a:disable", "a:destroy", "b:awake", "b:enable", "loaded B", "b:start",
                                "b:update", "b:late"}));
}

// Idle time between frames builds a requested scene once its file is read;
// its load frame then runs as it does for a scene built there.
TEST_F(scenes, ASceneBuiltInIdleTimeSwapsAsOneBuiltAtTheLoadStep) {
  WriteScene(
      "A", R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "fields": {"label": "a"}}]}]})");
  WriteScene("B", R"({"objects": [
    {"name": "b1", "components": [{"type": "Recorder", "fields": {"label": "b1"}}]},
    {"name": "b2", "id": "two", "children": [
      {"name": "b3", "components": [{"type": "Linker", "fields": {"p_Target": {"ref": "two"}}},
                                     {"type": "Recorder", "fields": {"label": "b3"}}]}]}]})");
  std::vector<Strings> journals;
  // The first round builds the scene at the load step and gives the journal that the second round,
  // built ahead, must match line for line.
  for (const bool ahead : {false, true}) {
    engine().scenes().LoadScene("A");
    Frame();
    Journal().clear();
    engine().scenes().LoadScene("B");
    if (ahead) {
      // The order matters: idle time can only build the scene once its file has been read.
      engine().scenes().WaitForPendingRead();
      engine().UseIdleTime();
      EXPECT_EQ(engine().world().Find("b1"), nullptr);  // apart from the world
      EXPECT_NE(engine().world().Find("a"), nullptr);
      EXPECT_TRUE(Journal().empty());
    }
    Frame(0.001f);
    journals.push_back(Journal());
    const engine::GameObject* b3 = engine().world().Find("b3");
    ASSERT_NE(b3, nullptr);
    EXPECT_EQ(b3->GetComponent<Linker>()->seenInAwake, "b2");
  }
  // Objects wake in the order of the file, parents before children. b2 has no Recorder and so
  // leaves no line.
  EXPECT_EQ(journals[0], (Strings{"a:disable", "a:destroy", "b1:awake", "b1:enable", "b3:awake", "b3:enable",
                                  "b1:start", "b3:start", "b1:update", "b3:update", "b1:late", "b3:late"}));
  EXPECT_EQ(journals[1], journals[0]);
}

TEST_F(scenes, ALaterRequestDropsASceneBuiltAheadWithoutCallbacks) {
  WriteScene(
      "A", R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "fields": {"label": "a"}}]}]})");
  WriteScene(
      "B", R"({"objects": [{"name": "b", "components": [{"type": "Recorder", "fields": {"label": "b"}}]}]})");
  engine().scenes().LoadScene("A");
  engine().scenes().WaitForPendingRead();
  engine().UseIdleTime();
  // Replaces the request for A, whose objects are already built but not yet in the world. They
  // never woke, so they must go without a disable or destroy line.
  engine().scenes().LoadScene("B");
  Frame(0.001f);
  EXPECT_EQ(Journal(), (Strings{"b:awake", "b:enable", "b:start", "b:update", "b:late"}));
  EXPECT_EQ(engine().world().Find("a"), nullptr);
  // Only b may be a root; nothing of the scene built ahead has slipped into the world.
  EXPECT_EQ(engine().world().roots().size(), 1u);
}

TEST_F(scenes, ASceneBuiltAheadThatNeverSwapsGoesBeforeTheEngine) {
  WriteScene("A", R"({"objects": [{"name": "a", "components": [{"type": "EngineWatcher"}]}]})");
  // The value is static and could still hold the result of an earlier run.
  core_test::EngineWatcher::freedWithEngine.reset();
  engine().scenes().LoadScene("A");
  engine().scenes().WaitForPendingRead();
  engine().UseIdleTime();
  Restart();  // the old engine goes with the scene still waiting
  // An empty optional does not equal true, so this also fails if the component was never freed.
  EXPECT_EQ(core_test::EngineWatcher::freedWithEngine, true);
}

TEST_F(scenes, AHandleFirstTakenToAnObjectTheLoadDestroyedReadsNull) {
  WriteScene("A", R"({"objects": [{"name": "a"}]})");
  WriteScene("B", R"({"objects": [{"name": "b"}]})");
  engine().scenes().LoadScene("A");
  Frame();
  engine::GameObject* old = engine().world().Find("a");
  ASSERT_NE(old, nullptr);
  engine::Ref<engine::GameObject> toOld;
  engine::Ref<engine::GameObject> toNew;
  // The old scene's memory stays until the next frame begins, so its
  // objects can still be named here, though they are destroyed.
  engine().scenes().sceneLoaded.Subscribe([&](const std::string&) {
    toOld = old;
    toNew = engine().world().Find("b");
  });
  engine().scenes().LoadScene("B");
  Frame();
  // A handle made from a pointer to a destroyed object must read null at once, not only when the
  // memory is freed.
  EXPECT_FALSE(toOld);
  EXPECT_TRUE(toNew);
}

TEST_F(scenes, KeptObjectsSurviveLoads) {
  auto* kept = engine::GameObject::Create("kept");
  kept->DontDestroyOnLoad();
  auto* child = engine::GameObject::Create("child", kept->transform());
  child->DontDestroyOnLoad();  // applies to the root
  engine::GameObject::Create("gone");
  // A scene without objects, so whatever is found after the load has survived it.
  WriteScene("A", R"({"objects": []})");
  engine().scenes().LoadScene("A");
  Frame();
  EXPECT_NE(engine().world().Find("kept"), nullptr);
  EXPECT_NE(engine().world().Find("child"), nullptr);
  EXPECT_EQ(engine().world().Find("gone"), nullptr);
}

TEST_F(scenes, UnknownTypesFieldsAndKeysAreErrorsNamingFileAndObject) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "O", "components": [{"type": "Nope"}]}]})", "unknown component type 'Nope'"},
      {R"({"objects": [{"name": "O", "components": [{"type": "Linker", "fields": {"p_Missing": 1}}]}]})",
       "no field 'p_Missing'"},
      {R"({"objects": [{"name": "O", "components": [{"type": "Linker", "fields": {"p_Count": "three"}}]}]})",
       "malformed"},
      {R"({"objects": [{"name": "O", "colour": 1}]})", "unknown or malformed key 'colour'"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so that errors from an earlier one cannot satisfy the checks.
    engine::LogCapture capture;
    WriteScene("A", c.json);
    engine().scenes().LoadScene("A");
    Frame();
    EXPECT_TRUE(capture.Contains("A.json", engine::LogLevel::Error)) << c.json;
    EXPECT_TRUE(capture.Contains("'O'", engine::LogLevel::Error)) << c.json;
    EXPECT_TRUE(capture.Contains(c.expected, engine::LogLevel::Error)) << c.json;
  }
}

TEST_F(scenes, TextKeysOfAnotherTypeAreErrorsAndTheRestStillBuilds) {
  engine::LogCapture capture;
  // The number given as a name leaves the object with the default name "GameObject", and the
  // number given as a type is read as an empty one. Neither stops the Recorder behind them from
  // being added.
  WriteScene("A", R"({"objects": [{"name": 5, "components": [{"type": 7}, {"type": "Recorder"}]}]})");
  engine().scenes().LoadScene("A");
  Frame();
  EXPECT_TRUE(capture.Contains("malformed key 'name'", engine::LogLevel::Error));
  EXPECT_TRUE(capture.Contains("unknown component type ''", engine::LogLevel::Error));
  const engine::GameObject* built = engine().world().Find("GameObject");
  ASSERT_NE(built, nullptr);
  EXPECT_NE(built->GetComponent<Recorder>(), nullptr);
}

TEST_F(scenes, CorruptSceneFileCreatesNothing) {
  // Cut off in the middle, so the file exists but does not parse. Unlike a missing file, this
  // still ends the old scene and leaves the world empty.
  WriteScene("A", R"({"objects": [{"name": "half")");
  for (const bool ahead : {false, true}) {
    engine::GameObject::Create("old");
    engine::LogCapture capture;
    engine().scenes().LoadScene("A");
    if (ahead) {
      engine().scenes().WaitForPendingRead();
      engine().UseIdleTime();
    }
    Frame();
    EXPECT_TRUE(engine().world().roots().empty()) << ahead;  // the old scene still went
    // One error on either path: a failed build in idle time must not be reported a second time at
    // the load step.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u) << ahead;
  }
}

TEST_F(scenes, TemplatesInstantiateWithCallbacksInsideTheCall) {
  std::filesystem::create_directories(content() / "resources" / "UI");
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the template is loaded.
  std::ofstream(content() / "resources" / "UI" / "Thing.json")
      << R"({"name": "Thing", "components": [{"type": "Recorder", "fields": {"label": "th"}}],
             "children": [{"name": "Inner", "id": "in"}]})";
  auto prefab = engine().resources().LoadPrefab("UI/Thing");
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* a = engine::Instantiate(*prefab);
  // No frame has run yet, so awake and enable came from inside Instantiate; start is still to
  // come.
  EXPECT_EQ(Journal(), (Strings{"th:awake", "th:enable"}));
  engine::GameObject* b = engine::Instantiate(*prefab);
  EXPECT_NE(a, b);
  EXPECT_NE(b->transform()->Find("Inner"), nullptr);
}

// The Item refers to its own child Mark. In the copy that reference has to lead to the copied
// Mark, or both items would share the original's.
TEST_F(scenes, CopyOfALiveObjectPointsInsideTheCopy) {
  WriteScene("A", R"({"objects": [
    {"name": "Pool", "id": "pool", "children": [
      {"name": "Item", "id": "item", "components": [{"type": "Linker", "fields": {"p_Target": {"ref": "mark"}}}],
       "children": [{"name": "Mark", "id": "mark"}]}]},
    {"name": "Outside", "id": "out"}]})");
  engine().scenes().LoadScene("A");
  Frame();
  engine::GameObject* item = engine().world().Find("Item");
  engine::GameObject* copy = engine::Instantiate(*item, item->transform()->parent());
  auto* linker = copy->GetComponent<Linker>();
  ASSERT_TRUE(linker->p_Target);
  EXPECT_TRUE(linker->p_Target->transform()->IsChildOf(copy->transform()));
}

TEST_F(scenes, MethodsByName) {
  auto* linker = engine::GameObject::Create("l")->AddComponent<Linker>();
  EXPECT_TRUE(engine::InvokeMethod(*linker, "Ping"));
  EXPECT_TRUE(engine::InvokeMethod(*linker, "Add", 4));
  EXPECT_FALSE(engine::InvokeMethod(*linker, "Missing"));
  EXPECT_EQ(engine::SendMessage(*linker->gameObject(), "Ping"), 1);
  // One call came through InvokeMethod and one through SendMessage; the call to "Missing" ran
  // nothing.
  EXPECT_EQ(linker->pings, 2);
  EXPECT_EQ(linker->p_Count, 4);
}

// Background loads: scene "A" holds object "a", "B" holds "b".
constexpr const char* kSceneWithA = R"({"objects": [{"name": "a"}]})";
constexpr const char* kSceneWithB = R"({"objects": [{"name": "b"}]})";

// A held load stops at 0.9 with its scene ready but not swapped in, and does not count as pending.
// Setting the flag is enough to make it pending, without a new request, and the swap follows in
// the next frame.
TEST_F(scenes, HeldBackgroundLoadWaitsAtNinetyPercentAndKeepsTheCurrentScene) {
  WriteScene("A", kSceneWithA);
  engine::GameObject::Create("here");
  std::vector<std::string> loaded;
  engine().scenes().sceneLoaded.Subscribe([&loaded](const std::string& n) { loaded.push_back(n); });
  auto op = engine().scenes().LoadSceneAsync("A");
  // Loads start out allowed to swap, so this has to be set before the next frame.
  op->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  EXPECT_FALSE(engine().scenes().loadPending());
  Frames(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(engine().world().Find("here"), nullptr);
  EXPECT_EQ(engine().world().Find("a"), nullptr);
  EXPECT_TRUE(loaded.empty());

  op->allowSceneActivation = true;
  EXPECT_TRUE(engine().scenes().loadPending());
  EXPECT_EQ(engine().world().Find("a"), nullptr);  // not before the next load step
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine().world().Find("here"), nullptr);
  EXPECT_NE(engine().world().Find("a"), nullptr);
  EXPECT_EQ(engine().scenes().activeSceneName(), "A");
  EXPECT_EQ(loaded, Strings{"A"});
  // The held frames did not count as loads; only the swap did.
  EXPECT_EQ(engine().scenes().loadCount(), 1);
}

TEST_F(scenes, BackgroundLoadAllowedFromTheStartSwapsLikeLoadScene) {
  WriteScene("A", kSceneA);
  engine().scenes().sceneLoaded.Subscribe([](const std::string& n) { Journal().push_back("loaded " + n); });
  auto op = engine().scenes().LoadSceneAsync("A");
  EXPECT_TRUE(op->allowSceneActivation);
  EXPECT_TRUE(engine().scenes().loadPending());
  EXPECT_EQ(engine().world().Find("Holder"), nullptr);
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  ASSERT_NE(engine().world().Find("Holder"), nullptr);
  EXPECT_EQ(engine().world().Find("Holder")->GetComponent<Linker>()->seenInAwake, "Target");
  // The same order as with LoadScene: the notification stands between enable and start. Only
  // Target carries a Recorder, so only "t" appears.
  EXPECT_EQ(Journal(), (Strings{"t:awake", "t:enable", "loaded A", "t:start", "t:update", "t:late"}));
}

TEST_F(scenes, LaterLoadSupersedesAHeldBackgroundLoad) {
  struct Case {
    const char* name;
    bool background;  // the later request is a background load too
  };
  for (const Case c : {Case{"LoadScene", false}, Case{"LoadSceneAsync", true}}) {
    // A new engine for each case, so that the load count and the active scene do not carry over
    // from the one before.
    Restart();
    WriteScene("A", kSceneWithA);
    WriteScene("B", kSceneWithB);
    auto held = engine().scenes().LoadSceneAsync("A");
    held->allowSceneActivation = false;
    Frame();
    ASSERT_FLOAT_EQ(held->progress(), 0.9f) << c.name;
    std::shared_ptr<engine::AsyncOperation> later;
    if (c.background) {
      later = engine().scenes().LoadSceneAsync("B");
    } else {
      engine().scenes().LoadScene("B");
    }
    // The held load ends as failed at the moment of the later request, before any frame runs, so
    // nobody waits on it for ever.
    EXPECT_TRUE(held->isDone()) << c.name;
    EXPECT_TRUE(held->failed()) << c.name;
    held->allowSceneActivation = true;  // too late: it no longer loads
    Frames(3);
    EXPECT_NE(engine().world().Find("b"), nullptr) << c.name;
    EXPECT_EQ(engine().world().Find("a"), nullptr) << c.name;
    EXPECT_EQ(engine().scenes().activeSceneName(), "B") << c.name;
    EXPECT_EQ(engine().scenes().loadCount(), 1) << c.name;
    // Stays null for the plain LoadScene, which gives no operation to check.
    if (later) {
      EXPECT_FALSE(later->failed()) << c.name;
    }
  }
}

TEST_F(scenes, BackgroundLoadOfAnUnknownOrMissingSceneFailsAndChangesNothing) {
  struct Case {
    const char* scene;
    engine::LogLevel level;
    bool doneAtOnce;
  };
  // An unlisted name is refused within the call itself. A listed scene without a file fails only
  // in the frame that follows, so its operation is not yet done when it is returned.
  for (const Case c :
       {Case{"Nowhere", engine::LogLevel::Error, true}, Case{"B", engine::LogLevel::Warning, false}}) {
    Restart();
    engine::GameObject::Create("here");
    engine::LogCapture capture;
    auto op = engine().scenes().LoadSceneAsync(c.scene);  // "B" is listed but has no file
    // Even a load refused at once returns an operation, so callers can read the failure from it.
    ASSERT_NE(op, nullptr) << c.scene;
    EXPECT_EQ(op->isDone(), c.doneAtOnce) << c.scene;
    Frame();
    EXPECT_TRUE(op->isDone()) << c.scene;
    EXPECT_TRUE(op->failed()) << c.scene;
    EXPECT_TRUE(capture.Contains(c.scene, c.level)) << c.scene;
    EXPECT_NE(engine().world().Find("here"), nullptr) << c.scene;
    EXPECT_EQ(engine().scenes().loadCount(), 0) << c.scene;
    EXPECT_FALSE(engine().scenes().loadPending()) << c.scene;
  }
}

}  // namespace
