#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/scene_io/scene_file_read.h"
#include "engine/storage/file_io.h"
#include "engine/storage/resources.h"
#include "tests/support/engine_fixture.h"

// A scene read loads the assets its components name on its worker, through
// the loaders marked safe there; the build then finds them cached.

namespace scene_assets_test {

// Loads of a test asset kind: how many per file, and on which thread.
struct LoadJournal {
  std::mutex mutex;
  std::map<std::string, int> loads;
  std::map<std::string, std::thread::id> lastThread;

  void Add(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    ++loads[file.filename().string()];
    lastThread[file.filename().string()] = std::this_thread::get_id();
  }
  int Loads(const std::string& file) {
    const std::lock_guard lock(mutex);
    return loads[file];
  }
  std::thread::id Thread(const std::string& file) {
    const std::lock_guard lock(mutex);
    return lastThread[file];
  }
  void Clear() {
    const std::lock_guard lock(mutex);
    loads.clear();
    lastThread.clear();
  }
};

LoadJournal& Journal() {
  static LoadJournal journal;
  return journal;
}

// A file's text; "corrupt" is refused with a line of its own.
struct Note {
  std::string text;
};
// The same, through a loader that stays on the frame thread.
struct FrameNote {
  std::string text;
};
// The same, made on the frame thread from its file's bytes.
struct ReadNote {
  std::string text;
};

template <typename N>
std::shared_ptr<void> LoadNote(const std::filesystem::path& file) {
  Journal().Add(file);
  auto text = engine::ReadWholeFile(file);
  if (!text) return nullptr;
  if (*text == "corrupt") {
    engine::LogError("{}: not a note", file.filename().string());
    return nullptr;
  }
  return std::make_shared<N>(N{*text});
}

[[maybe_unused]] const bool kLoadersRegistered = [] {
  engine::RegisterAssetLoader(typeid(Note), LoadNote<Note>, LoadNote<Note>);
  engine::RegisterAssetLoader(typeid(FrameNote), LoadNote<FrameNote>);
  engine::RegisterFileAssetLoader(typeid(ReadNote), [](const std::filesystem::path& file, std::string bytes) {
    Journal().Add(file);
    return std::make_shared<ReadNote>(ReadNote{std::move(bytes)});
  });
  return true;
}();

struct NotePair {
  std::shared_ptr<Note> p_First;
  int p_Count = 0;
  static void Reflect(engine::StructBuilder<NotePair>& s) {
    s.Field("p_First", &NotePair::p_First).Field("p_Count", &NotePair::p_Count);
  }
};

class NoteHolder : public engine::Component {
 public:
  std::shared_ptr<Note> p_Note;
  std::vector<std::shared_ptr<Note>> p_Notes;
  NotePair p_Pair;
  std::shared_ptr<FrameNote> p_FrameNote;
  std::shared_ptr<ReadNote> p_ReadNote;
  std::string p_Label;

  static void Reflect(engine::TypeBuilder<NoteHolder>& t) {
    t.Field("p_Note", &NoteHolder::p_Note)
        .Field("p_Notes", &NoteHolder::p_Notes)
        .Field("p_Pair", &NoteHolder::p_Pair)
        .Field("p_FrameNote", &NoteHolder::p_FrameNote)
        .Field("p_ReadNote", &NoteHolder::p_ReadNote)
        .Field("p_Label", &NoteHolder::p_Label);
  }
};

}  // namespace scene_assets_test

using scene_assets_test::NoteHolder;
PIMBLE_REGISTER_COMPONENT(NoteHolder);

namespace {

using scene_assets_test::FrameNote;
using scene_assets_test::Journal;
using scene_assets_test::Note;
using scene_assets_test::ReadNote;

class scene_assets : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().Clear();
  }
  void WriteNote(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(content() / "notes");
    std::ofstream(content() / "notes" / name) << text;
  }
  std::filesystem::path TemplateFile(const std::string& path) {
    return content() / "resources" / (path + ".json");
  }
  void WriteTemplate(const std::string& path, const std::string& json) {
    std::filesystem::create_directories(TemplateFile(path).parent_path());
    std::ofstream(TemplateFile(path)) << json;
  }
  // Restarts the engine on a project that reads these templates ahead.
  void StartReadingAhead(const std::string& templatesJson) {
    testing_support::WriteProject(content(),
                                  R"({"scenes": ["A", "B"], "readAheadTemplates": )" + templatesJson + "}");
    Restart();
  }
  NoteHolder* Holder(const std::string& object) {
    engine::GameObject* go = engine().world().Find(object);
    return go != nullptr ? go->GetComponent<NoteHolder>() : nullptr;
  }
  static std::vector<std::string> Errors(const engine::LogCapture& capture) {
    std::vector<std::string> errors;
    for (const engine::LogRecord& r : capture.records()) {
      if (r.level == engine::LogLevel::Error) errors.push_back(r.message);
    }
    return errors;
  }
  // Loads the scene the one way or the other and steps to its swap.
  void Load(const std::string& scene, bool async) {
    if (async) {
      engine().scenes().LoadSceneAsync(scene);
    } else {
      engine().scenes().LoadScene(scene);
    }
    Frame();
    ASSERT_EQ(engine().scenes().activeSceneName(), scene);
  }
};

constexpr const char* kNotesScene = R"({"objects": [
  {"name": "Holder", "components": [{"type": "NoteHolder", "fields": {
      "p_Note": {"asset": "notes/a.txt"}, "p_Notes": [{"asset": "notes/a.txt"}, {"asset": "notes/b.txt"}],
      "p_Pair": {"p_First": {"asset": "notes/c.txt"}}, "p_FrameNote": {"asset": "notes/f.txt"}}}]}
]})";

TEST(scene_assets_names, FieldsNameTheAssetsTheirReadWouldLoad) {
  struct Case {
    const char* what;
    const char* scene;
    std::vector<std::string> paths;  // in the order the build reads them
  };
  const Case cases[] = {
      {"every kind of field, children included",
       R"({"objects": [{"name": "A",
         "components": [{"type": "NoteHolder", "fields": {"p_Note": {"asset": "n1"},
           "p_Notes": [{"asset": "n2"}, null, {"asset": "n3"}], "p_Pair": {"p_First": {"asset": "n4"}}}}],
         "children": [{"name": "B", "children": [{"name": "C",
           "components": [{"type": "NoteHolder", "fields": {"p_FrameNote": {"asset": "f1"}}}]}]}]}]})",
       {"n1", "n2", "n3", "n4", "f1"}},
      {"values of another shape name nothing",
       R"({"objects": [{"name": "A",
         "components": [{"type": "NoteHolder", "fields": {"p_Note": {"asset": 5}, "p_Notes": {"asset": "x"},
           "p_Pair": [{"asset": "y"}], "p_Label": {"asset": "z"}, "p_FrameNote": null}}]}]})",
       {}},
      {"unknown types and fields name nothing",
       R"({"objects": [{"name": "A",
         "components": [{"type": "NoSuchType", "fields": {"p_Note": {"asset": "x"}}},
           {"type": "NoteHolder", "fields": {"p_Nothing": {"asset": "y"}}}, 7]}, 8]})",
       {}},
      {"not a scene", R"([{"asset": "x"}])", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> paths;
    for (const engine::AssetName& name : engine::SceneAssetNames(nlohmann::json::parse(c.scene)))
      paths.push_back(name.path);
    EXPECT_EQ(paths, c.paths);
  }
  // Each names the type its field loads (fields come in key order).
  const auto names = engine::SceneAssetNames(nlohmann::json::parse(kNotesScene));
  ASSERT_EQ(names.size(), 5u);
  EXPECT_EQ(names.front().type, std::type_index(typeid(FrameNote)));
  EXPECT_EQ(names.back().type, std::type_index(typeid(Note)));
}

TEST_F(scene_assets, TheBuildFindsTheWorkersAssetsCachedLoadedOnce) {
  for (const bool async : {false, true}) {
    SCOPED_TRACE(async ? "LoadSceneAsync" : "LoadScene");
    engine().resources().UnloadUnusedAssets();
    Journal().Clear();
    for (const char* name : {"a.txt", "b.txt", "c.txt", "f.txt"}) WriteNote(name, name);
    WriteScene("A", kNotesScene);
    WriteScene("B", R"({"objects": []})");
    Load("A", async);

    NoteHolder* holder = Holder("Holder");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->p_Note, nullptr);
    ASSERT_EQ(holder->p_Notes.size(), 2u);
    EXPECT_EQ(holder->p_Notes[0], holder->p_Note);
    EXPECT_EQ(holder->p_Note, engine().resources().Load<Note>("notes/a.txt"));
    ASSERT_NE(holder->p_Pair.p_First, nullptr);
    EXPECT_EQ(holder->p_Pair.p_First->text, "c.txt");
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
      EXPECT_EQ(Journal().Loads(name), 1) << name;
      EXPECT_NE(Journal().Thread(name), std::this_thread::get_id()) << name;
    }
    // Its loader is not marked safe off the frame thread.
    ASSERT_NE(holder->p_FrameNote, nullptr);
    EXPECT_EQ(Journal().Loads("f.txt"), 1);
    EXPECT_EQ(Journal().Thread("f.txt"), std::this_thread::get_id());
    Load("B", false);
  }
}

TEST_F(scene_assets, AssetsMadeOnTheFrameThreadAreMadeFromTheFileReadWithTheScene) {
  WriteNote("r.txt", "read with the scene");
  WriteScene("A", R"({"objects": [{"name": "Holder", "components": [{"type": "NoteHolder",
    "fields": {"p_ReadNote": {"asset": "notes/r.txt"}}}]}]})");
  WriteScene("B", R"({"objects": []})");
  engine().scenes().LoadScene("A");
  engine().scenes().WaitForPendingRead();
  // Gone before the build: only the bytes the scene read took can make it.
  std::filesystem::remove(content() / "notes" / "r.txt");
  Frame();
  ASSERT_NE(Holder("Holder"), nullptr);
  ASSERT_NE(Holder("Holder")->p_ReadNote, nullptr);
  EXPECT_EQ(Holder("Holder")->p_ReadNote->text, "read with the scene");
  EXPECT_EQ(Journal().Loads("r.txt"), 1);
  EXPECT_EQ(Journal().Thread("r.txt"), std::this_thread::get_id());
}

TEST_F(scene_assets, IdleTimeWaitsUntilItsDeadlineForTheRequestedScenesRead) {
  WriteNote("f.txt", "made on the frame thread");
  WriteScene("A", R"({"objects": [{"name": "Holder", "components": [{"type": "NoteHolder",
    "fields": {"p_FrameNote": {"asset": "notes/f.txt"}}}]}]})");
  engine().scenes().LoadScene("A");
  engine().UseIdleTime(std::chrono::steady_clock::now() + std::chrono::seconds(30));
  // Built ahead: its asset is loaded, its objects not in the world yet.
  EXPECT_EQ(Journal().Loads("f.txt"), 1);
  EXPECT_EQ(Holder("Holder"), nullptr);
  Frame();
  ASSERT_NE(Holder("Holder"), nullptr);
  EXPECT_EQ(Holder("Holder")->p_FrameNote->text, "made on the frame thread");
  EXPECT_EQ(Journal().Loads("f.txt"), 1);
}

TEST_F(scene_assets, FilesReadAheadServeOnlyTheirOwnBuild) {
  WriteNote("r.txt", "first");
  WriteScene("A", R"({"objects": [{"name": "Holder", "components": [{"type": "NoteHolder",
    "fields": {"p_ReadNote": {"asset": "notes/r.txt"}}}]}]})");
  WriteScene("B", R"({"objects": []})");
  // Cached but held by nothing: the scene read reads the file again, and
  // the build finds the cached one, so the bytes read are not used.
  ASSERT_NE(engine().resources().Load<ReadNote>("notes/r.txt"), nullptr);
  engine().scenes().LoadScene("A");
  engine().scenes().WaitForPendingRead();
  WriteNote("r.txt", "second");
  Frame();
  ASSERT_NE(Holder("Holder"), nullptr);
  ASSERT_NE(Holder("Holder")->p_ReadNote, nullptr);
  EXPECT_EQ(Holder("Holder")->p_ReadNote->text, "first");

  Load("B", false);
  engine().resources().UnloadUnusedAssets();
  const auto later = engine().resources().Load<ReadNote>("notes/r.txt");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->text, "second");  // read when asked, not the bytes left from the build
}

TEST_F(scene_assets, WhatOnlyTheOldSceneHeldIsUnusedFromTheSwapOn) {
  WriteNote("a.txt", "a");
  WriteScene("A", R"({"objects": [{"name": "Holder", "components": [{"type": "NoteHolder",
    "fields": {"p_Note": {"asset": "notes/a.txt"}}}]}]})");
  WriteScene("B", R"({"objects": []})");

  // Without an unload, the old scene lets go of what it held as the next
  // frame begins.
  Load("A", false);
  const std::weak_ptr<Note> held = Holder("Holder")->p_Note;
  const long users = held.use_count();  // the holder's and the cache's
  Load("B", false);
  Frame();
  EXPECT_EQ(held.use_count(), users - 1);

  // An unload asked in the swap's own frame, once the old scene is
  // destroyed, finds it unused.
  Load("A", false);
  const std::weak_ptr<Note> note = Holder("Holder")->p_Note;
  bool unusedAtTheSwap = false;
  engine().scenes().sceneLoaded.Subscribe([&](const std::string&) {
    engine().resources().UnloadUnusedAssets();
    unusedAtTheSwap = engine().resources().Load<Note>("notes/a.txt") != note.lock();
  });
  Load("B", false);
  EXPECT_TRUE(unusedAtTheSwap);
}

TEST_F(scene_assets, UnloadedAssetsLeaveTheCacheAtOnceAndAreFreedAsTheNextFrameBegins) {
  WriteNote("a.txt", "a");
  WriteNote("b.txt", "b");
  std::weak_ptr<Note> unused = engine().resources().Load<Note>("notes/a.txt");
  const std::shared_ptr<Note> held = engine().resources().Load<Note>("notes/b.txt");
  const std::size_t cached = engine().resources().cachedAssetCount();

  engine().resources().UnloadUnusedAssets();
  EXPECT_EQ(engine().resources().cachedAssetCount(), cached - 1);
  EXPECT_FALSE(unused.expired());  // kept for the rest of the frame
  EXPECT_EQ(engine().resources().Load<Note>("notes/b.txt"), held);
  const std::shared_ptr<Note> again = engine().resources().Load<Note>("notes/a.txt");
  EXPECT_NE(again, unused.lock());  // loaded anew, not taken back
  EXPECT_EQ(Journal().Loads("a.txt"), 2);

  Frame();
  EXPECT_TRUE(unused.expired());
  EXPECT_EQ(engine().resources().Load<Note>("notes/a.txt"), again);
}

TEST_F(scene_assets, AnAssetCachedBeforeTheLoadKeepsItsObject) {
  WriteNote("a.txt", "a");
  WriteScene("A", R"({"objects": [{"name": "Holder", "components": [{"type": "NoteHolder",
    "fields": {"p_Note": {"asset": "notes/a.txt"}}}]}]})");
  const std::shared_ptr<Note> cached = engine().resources().Load<Note>("notes/a.txt");
  ASSERT_NE(cached, nullptr);
  WriteNote("a.txt", "changed since");
  Load("A", false);
  ASSERT_NE(Holder("Holder"), nullptr);
  EXPECT_EQ(Holder("Holder")->p_Note, cached);
  EXPECT_EQ(Journal().Loads("a.txt"), 1);
}

TEST_F(scene_assets, AnAssetThatFailsLogsExactlyAsABuildOnTheFrameThreadDoes) {
  struct Case {
    const char* what;
    bool corrupt;  // else missing
  };
  for (const Case& c : {Case{"corrupt", true}, Case{"missing", false}}) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(content() / "notes" / "bad.txt");
    if (c.corrupt) WriteNote("bad.txt", "corrupt");
    const char* scene = R"({"objects": [{"name": "Holder", "components": [{"type": "NoteHolder",
      "fields": {"p_Note": {"asset": "notes/bad.txt"}}}]}]})";
    WriteScene("A", scene);

    std::vector<std::string> direct;
    {
      engine::LogCapture capture;
      engine::SceneBuilder::BuildScene(nlohmann::json::parse(scene), "A.json");
      direct = Errors(capture);
    }
    std::vector<std::string> loaded;
    const std::size_t errorsBefore = engine::LoggedErrorCount();
    {
      engine::LogCapture capture;
      Load("A", false);
      loaded = Errors(capture);
    }
    EXPECT_EQ(loaded, direct);
    EXPECT_EQ(engine::LoggedErrorCount() - errorsBefore, direct.size());
    EXPECT_EQ(direct.size(), c.corrupt ? 3u : 2u);  // the loader's own line only for the corrupt file
    ASSERT_NE(Holder("Holder"), nullptr);
    EXPECT_EQ(Holder("Holder")->p_Note, nullptr);
  }
}

TEST_F(scene_assets, AHeldBackgroundLoadStillHoldsAndSwapsWithItsAssets) {
  WriteNote("a.txt", "a");
  WriteScene("A", R"({"objects": [{"name": "Old"}]})");
  WriteScene("B", R"({"objects": [{"name": "Holder", "components": [{"type": "NoteHolder",
    "fields": {"p_Note": {"asset": "notes/a.txt"}}}]}]})");
  Load("A", false);
  auto op = engine().scenes().LoadSceneAsync("B");
  op->allowSceneActivation = false;
  Frames(3);
  EXPECT_EQ(engine().scenes().activeSceneName(), "A");
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_NE(engine().world().Find("Old"), nullptr);
  EXPECT_EQ(Holder("Holder"), nullptr);

  op->allowSceneActivation = true;
  Frame();
  EXPECT_EQ(engine().scenes().activeSceneName(), "B");
  ASSERT_NE(Holder("Holder"), nullptr);
  EXPECT_EQ(Holder("Holder")->p_Note, engine().resources().Load<Note>("notes/a.txt"));
  EXPECT_EQ(Journal().Loads("a.txt"), 1);
}

// The templates the project names are read while the game starts: their
// text, and the assets of theirs a worker may load, are in hand before the
// first copy is asked for, in a frame that has no time for them.
TEST_F(scene_assets, TemplatesReadAheadNeedNeitherTheirFilesNorTheirAssetsFilesWhenCopied) {
  WriteNote("t.txt", "read at the start");
  WriteNote("r.txt", "bytes read at the start");
  WriteTemplate("UI/Hud", R"({"name": "Hud", "components": [{"type": "NoteHolder",
    "fields": {"p_Note": {"asset": "notes/t.txt"}, "p_ReadNote": {"asset": "notes/r.txt"}}}]})");
  WriteTemplate("UI/Other", R"({"name": "Other"})");
  StartReadingAhead(R"(["UI/Hud", 7])");
  engine().resources().WaitForTemplatesReadAhead();
  std::filesystem::remove(TemplateFile("UI/Hud"));
  std::filesystem::remove(content() / "notes" / "t.txt");
  std::filesystem::remove(content() / "notes" / "r.txt");

  const auto hud = engine().resources().LoadPrefab("UI/Hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(engine().resources().LoadPrefab("UI/Hud"), hud);
  // A scene build between the start and the first copy drops what was read
  // for that build, not what was read for the template.
  engine().resources().DropReadAhead();
  ASSERT_NE(engine::Instantiate(*hud), nullptr);
  ASSERT_NE(Holder("Hud"), nullptr);
  ASSERT_NE(Holder("Hud")->p_Note, nullptr);
  EXPECT_EQ(Holder("Hud")->p_Note->text, "read at the start");
  EXPECT_EQ(Journal().Loads("t.txt"), 1);
  EXPECT_NE(Journal().Thread("t.txt"), std::this_thread::get_id());
  ASSERT_NE(Holder("Hud")->p_ReadNote, nullptr);
  EXPECT_EQ(Holder("Hud")->p_ReadNote->text, "bytes read at the start");
  EXPECT_EQ(Journal().Thread("r.txt"), std::this_thread::get_id());  // made on the frame thread

  // One the project does not name is read when asked, as ever.
  const auto other = engine().resources().LoadPrefab("UI/Other");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->root->value("name", ""), "Other");
}

// Such a template is copied again at each scene start, and its copies go
// with each scene: what it names is not read again for every copy.
TEST_F(scene_assets, WhatATemplateReadAheadNamesStaysCachedWhenItsCopiesAreGone) {
  WriteNote("hud.txt", "hud");
  WriteNote("other.txt", "other");
  WriteTemplate("UI/Hud", R"({"name": "Hud", "components": [{"type": "NoteHolder",
    "fields": {"p_Note": {"asset": "notes/hud.txt"}}}]})");
  WriteTemplate("UI/Other", R"({"name": "Other", "components": [{"type": "NoteHolder",
    "fields": {"p_Note": {"asset": "notes/other.txt"}}}]})");
  StartReadingAhead(R"(["UI/Hud"])");
  for (const char* path : {"UI/Hud", "UI/Other"}) {
    const auto prefab = engine().resources().LoadPrefab(path);
    ASSERT_NE(prefab, nullptr);
    engine::Destroy(engine::Instantiate(*prefab));
  }
  Frame();
  engine().resources().UnloadUnusedAssets();
  Frame();

  ASSERT_NE(engine::Instantiate(*engine().resources().LoadPrefab("UI/Hud")), nullptr);
  ASSERT_NE(engine::Instantiate(*engine().resources().LoadPrefab("UI/Other")), nullptr);
  EXPECT_EQ(Journal().Loads("hud.txt"), 1);
  EXPECT_EQ(Journal().Loads("other.txt"), 2);
}

TEST_F(scene_assets, ATemplateTheStartCouldNotReadIsLoadedWhenAskedAndOnlyThenLogged) {
  WriteTemplate("UI/Broken", "{ not json");
  std::vector<std::string> startErrors;
  {
    const engine::LogCapture capture;
    StartReadingAhead(R"(["UI/Late", "UI/Broken", "../Outside"])");
    engine().resources().WaitForTemplatesReadAhead();
    startErrors = Errors(capture);
  }
  EXPECT_TRUE(startErrors.empty());

  WriteTemplate("UI/Late", R"({"name": "Late"})");  // written after the start read
  const auto late = engine().resources().LoadPrefab("UI/Late");
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->root->value("name", ""), "Late");

  const engine::LogCapture capture;
  EXPECT_EQ(engine().resources().LoadPrefab("UI/Broken"), nullptr);
  EXPECT_EQ(engine().resources().LoadPrefab("../Outside"), nullptr);
  EXPECT_EQ(Errors(capture), (std::vector<std::string>{"Template 'UI/Broken' is not a JSON object",
                                                       "Template '../Outside' not found"}));
}

}  // namespace
