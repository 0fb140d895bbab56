/*
 * Turns JSON scenes and prefabs into game objects, and copies an object by building it again from
 * the node it came from. PrepareBuild sets up the read context and the shared record of the build,
 * BuildObject walks the node tree, and ResolveReferences then fills in the references that were
 * put off. Prefabs and copies are built between the world's BeginBatch and EndBatch; a scene is
 * built detached and adopted afterwards by AddToWorld. A malformed entry or key is logged and
 * passed over while the rest is still built.
 */
#include "engine/scene_io/scene_builder.h"

#include <array>
#include <deque>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/spare_lists.h"
#include "engine/core/string_map.h"
#include "engine/core/world.h"
#include "engine/reflect/json_members.h"
#include "engine/reflect/type_registry.h"
#include "engine/storage/file_io.h"
#include "engine/storage/resources.h"

namespace engine {

// Keys are compared as views: a length test settles most mismatches.
using std::string_view_literals::operator""sv;

/// Objects of one file (or one copy) by their data id.
struct IdTable {
  StringMap<Ref<GameObject>> objects;
  std::shared_ptr<const IdTable> outer;  // the original's file, for copies

  // The build's own table comes first, so a reference inside a copy finds the copied object, while
  // an id outside the copied part is found in the original's table. A copy of a copy climbs one
  // table more. An entry whose Ref tests false is passed over in the same way.
  GameObject* Find(std::string_view id) const {
    if (auto it = objects.find(id); it != objects.end() && it->second) return it->second.get();
    return outer ? outer->Find(id) : nullptr;
  }
};

struct ObjectSource;

// The objects one build made from one file's document. Their sources live
// in one block, which keeps the document and the file's ids while any of
// the objects lives: a build allocates a few chunks instead of one source
// per object.
struct BuiltFrom {
  // The sources point at nodes inside this document, so it must stay alive and unchanged as long
  // as they do.
  std::shared_ptr<const nlohmann::json> document;
  std::string file;
  std::shared_ptr<IdTable> ids;
  // A deque, because adding at the end leaves earlier elements in place and objects hold pointers
  // to them.
  std::deque<ObjectSource> sources;
};

// What an object was built from, for its copies: its node in the document.
struct ObjectSource {
  const nlohmann::json* node;
  // A plain pointer, since the source lives inside that very block: an owning one would form a
  // cycle and the block would never be freed.
  const BuiltFrom* build;
};

namespace {

// Lists for the pending references of builds: a scene names up to
// hundreds, and growing a new list each time (from cold memory, in a load
// frame) was about a twelfth of a build.
SpareLists<PendingRef>& SpareRefLists() {
  // One per thread, so borrowing and giving back need no lock.
  thread_local SpareLists<PendingRef> spare;
  return spare;
}

// One build of a file's objects: the context its fields read with and the
// block its objects record their sources in.
std::shared_ptr<BuiltFrom> PrepareBuild(ReadContext& ctx, const std::string& file,
                                        std::shared_ptr<const nlohmann::json> document,
                                        std::shared_ptr<const IdTable> outer = nullptr) {
  auto ids = std::make_shared<IdTable>();
  ids->outer = std::move(outer);
  ctx.file = file;
  ctx.deferred = SpareRefLists().Borrow();
  // The lambda holds its own share of the table and searches it only when called, so it also sees
  // ids that BuildObject adds later.
  ctx.findObject = [ids](std::string_view id) { return ids->Find(id); };
  ctx.loadAsset = [](std::type_index type, std::string_view path) {
    return Engine::current().resources().LoadAsset(type, path);
  };
  return std::make_shared<BuiltFrom>(BuiltFrom{std::move(document), file, std::move(ids), {}});
}

// Runs once the whole tree is built, since a field may name an object that comes later in the
// file. An id found nowhere is assigned as null. It also gives back the list borrowed in
// PrepareBuild, so a build calls it even when no object was made.
void ResolveReferences(ReadContext& ctx) {
  // Setting a field adds no reference, but take the list first to be safe.
  std::vector<PendingRef> deferred = std::move(ctx.deferred);
  for (const PendingRef& ref : deferred) {
    ref.assign(ref.field, ctx.findObject ? ctx.findObject(ref.id) : nullptr, ref.component);
  }
  SpareRefLists().GiveBack(std::move(deferred));
}

// A text key of a scene entry; a value of another type counts as absent.
std::string StringOr(const nlohmann::json& node, const char* key, const char* fallback) {
  const auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

bool ReadVector(const nlohmann::json& j, Vector3& out, float fill) {
  if (j.is_number()) {
    // With a fill of 0 a lone number sets z and keeps x and y: a rotation of 90 turns (10, 20, 0)
    // into (10, 20, 90).
    const auto v = static_cast<float>(j.get<double>());
    out = {fill == 0 ? out.x : v, fill == 0 ? out.y : v, fill == 0 ? v : out.z};
    return true;
  }
  // The third number starts as the fill, so the list [2, 3] gives (2, 3, 0) for a position and (2,
  // 3, 1) for a scale.
  std::array<float, 3> v{0.0f, 0.0f, fill};
  if (!field_detail::Floats(j, v.data(), 2, 3)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

}  // namespace

// Builds depth first and returns null only for an entry that is not a JSON object. The active
// argument overrides the document for this object alone, as the children are built without it.
GameObject* SceneBuilder::BuildObject(const nlohmann::json& node, const std::shared_ptr<BuiltFrom>& build,
                                      Transform* parent, ReadContext& ctx, std::optional<bool> active) {
  if (!node.is_object()) {
    LogError("{}: an object entry is not a JSON object", ctx.file);
    return nullptr;
  }
  GameObject* go = Engine::current().world().CreateObject(StringOr(node, "name", "GameObject"), parent);
  // Each child sets this to its own name, so an object's own transform and components have to be
  // read before its children.
  ctx.object = go->name();
  const std::string& name = go->name();
  ForEachMember(node, [&](const std::string& key, const nlohmann::json& value) {
    // These keys are read elsewhere in this function. A name that is not text falls through to the
    // error below, and the object keeps the default name.
    if ((key == "name"sv && value.is_string()) || key == "children"sv || key == "components"sv ||
        key == "transform"sv) {
      return;
    }
    if (key == "id"sv && value.is_string()) {
      // If an id is repeated, the object built last keeps it.
      build->ids->objects[value.get<std::string>()] = go;
    } else if (key == "active"sv && value.is_boolean()) {
      go->activeSelf_ = value.get<bool>();
      // Only lowered here: for true, the value set at creation stands.
      if (!go->activeSelf_) go->activeInHierarchy_ = false;
    } else if (key == "tag"sv && value.is_string()) {
      go->tag_ = value.get<std::string>();
    } else if (key == "layer"sv && value.is_number_integer()) {
      go->layer_ = value.get<int>();
    } else {
      LogError("{}: object '{}' has an unknown or malformed key '{}'", ctx.file, name, key);
    }
  });
  // Comes after the keys, so it wins over the node's own flag. A copy made active under an
  // inactive parent gets activeSelf_ true but activeInHierarchy_ false.
  if (active) {
    go->activeSelf_ = *active;
    go->activeInHierarchy_ = *active && (parent == nullptr || parent->gameObject()->activeInHierarchy());
  }
  // Must come before the children, as it may replace the transform they are attached to.
  if (auto t = node.find("transform"); t != node.end()) ReadTransform(*go, *t, ctx);
  if (auto cs = node.find("components"); cs != node.end()) {
    if (cs->is_array()) {
      go->components_.reserve(go->components_.size() + cs->size());
      for (const auto& c : *cs) ReadComponent(*go, c, ctx);
    } else {
      LogError("{}: object '{}' has components that are not a list", ctx.file, name);
    }
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array()) {
    go->transform()->children_.reserve(children->size());
    for (const auto& child : *children) BuildObject(child, build, go->transform(), ctx);
  }
  // This shared pointer points at one source but shares ownership of the whole build, so the
  // block, its document and its ids last until the last object lets go.
  go->source_ = std::shared_ptr<const ObjectSource>(
      build, &build->sources.emplace_back(ObjectSource{&node, build.get()}));
  return go;
}

void SceneBuilder::ReadTransform(GameObject& go, const nlohmann::json& node, ReadContext& ctx) {
  if (!node.is_object()) {
    LogError("{}: object '{}' has a transform that is not an object", ctx.file, go.name());
    return;
  }
  // The type is handled before the other keys, wherever it stands in the JSON, because values set
  // on the old transform would not be on its replacement.
  if (auto type = node.find("type"); type != node.end() && type->is_string()) {
    const std::string& typeName = type->get_ref<const std::string&>();
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    if (info == nullptr || !info->isTransform) {
      LogError("{}: object '{}' asks for unknown transform type '{}'", ctx.file, go.name(), typeName);
    } else {
      std::unique_ptr<Component> made = info->create();
      // The cast holds because only types marked isTransform get this far.
      std::unique_ptr<Transform> t(static_cast<Transform*>(made.release()));
      go.ReplaceTransform(std::move(t));
      Engine::current().world().RegisterComponent(*go.transform());
    }
  }
  // Taken only now: a reference from before the replacement would name the old transform.
  Transform& t = *go.transform();
  ForEachMember(node, [&](const std::string& key, const nlohmann::json& value) {
    bool ok = true;
    if (key == "type"sv) return;
    if (key == "position"sv) {
      // Starts from the current value, so a lone number can keep x and y, and a malformed value
      // writes back what was there.
      Vector3 p = t.localPosition();
      ok = ReadVector(value, p, 0.0f);
      t.set_localPosition(p);
    } else if (key == "rotation"sv) {
      Vector3 e = t.localEulerAngles();
      ok = ReadVector(value, e, 0.0f);
      t.set_localEulerAngles(e);
    } else if (key == "scale"sv) {
      Vector3 s = t.localScale();
      // A lone number scales all three axes, 2 giving (2, 2, 2), so it is handled here and not by
      // ReadVector.
      if (value.is_number()) {
        const auto v = static_cast<float>(value.get<double>());
        s = {v, v, v};
      } else {
        ok = ReadVector(value, s, 1.0f);
      }
      t.set_localScale(s);
    } else if (key == "fields"sv && value.is_object()) {
      const TypeInfo* info = TypeRegistry::Instance().FindFor(t);
      ForEachMember(value, [&](const std::string& field, const nlohmann::json& fv) {
        const FieldInfo* f = info != nullptr ? info->FindField(field) : nullptr;
        if (f == nullptr || !f->read(t, fv, ctx)) {
          LogError("{}: object '{}': transform field '{}' is unknown or malformed", ctx.file, go.name(),
                   field);
        }
      });
    } else {
      ok = false;
    }
    if (!ok)
      LogError("{}: object '{}': transform key '{}' is unknown or malformed", ctx.file, go.name(), key);
  });
}

void SceneBuilder::ReadComponent(GameObject& go, const nlohmann::json& node, ReadContext& ctx) {
  std::string_view type;
  if (const auto it = node.is_object() ? node.find("type") : node.end();
      it != node.end() && it->is_string()) {
    // Views the text inside the document, which outlives this call.
    type = it->get_ref<const std::string&>();
  }
  const TypeInfo* info = TypeRegistry::Instance().Find(type);
  // Transform types are refused here, as they are chosen through the object's transform key.
  if (info == nullptr || info->isTransform) {
    LogError("{}: object '{}' has unknown component type '{}'", ctx.file, go.name(), type);
    return;
  }
  // Attached before its keys are read, so a bad field does not cost the object its component; the
  // remaining fields are still read.
  Component* c = go.AddComponent(info->create());
  ForEachMember(node, [&](const std::string& key, const nlohmann::json& value) {
    if (key == "type"sv) return;
    if (key == "enabled"sv && value.is_boolean()) {
      c->enabled_ = value.get<bool>();
    } else if (key == "fields"sv && value.is_object()) {
      ForEachMember(value, [&](const std::string& field, const nlohmann::json& fv) {
        const FieldInfo* f = info->FindField(field);
        if (f == nullptr) {
          LogError("{}: object '{}': {} has no field '{}'", ctx.file, go.name(), type, field);
        } else if (!f->read(*c, fv, ctx)) {
          LogError("{}: object '{}': {}.{} has a malformed value", ctx.file, go.name(), type, field);
        }
      });
    } else {
      LogError("{}: object '{}': {} has an unknown or malformed key '{}'", ctx.file, go.name(), type, key);
    }
  });
}

bool SceneBuilder::LoadSceneFile(const std::filesystem::path& file) {
  const auto text = ReadWholeFile(file);
  if (!text) {
    LogError("Scene file '{}' not found", file.string());
    return false;
  }
  // Parsing is told not to throw: broken JSON gives a discarded value, which BuildApart refuses
  // because it is not an object.
  return BuildScene(std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text, nullptr, false)),
                    file.filename().string());
}

bool SceneBuilder::BuildScene(const nlohmann::json& doc, const std::string& sourceName) {
  // Copies the document, because the built objects keep pointers into it and the caller's may go
  // away.
  return BuildScene(std::make_shared<const nlohmann::json>(doc), sourceName);
}

// False means that the document as a whole was refused; single bad entries are logged and still
// give true.
bool SceneBuilder::BuildScene(std::shared_ptr<const nlohmann::json> document, const std::string& sourceName) {
  std::optional<BuiltScene> built = BuildApart(std::move(document), sourceName);
  if (!built) return false;
  AddToWorld(*built);
  return true;
}

std::optional<BuiltScene> SceneBuilder::BuildApart(std::shared_ptr<const nlohmann::json> document,
                                                   const std::string& sourceName) {
  // Stays valid after the pointer is moved below, as the build then keeps the document alive. The
  // pointer must not be null.
  const nlohmann::json& doc = *document;
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    LogError("Scene '{}' is not a scene document", sourceName);
    return std::nullopt;
  }
  World& world = Engine::current().world();
  ReadContext ctx;
  const auto build = PrepareBuild(ctx, sourceName, std::move(document));
  BuiltScene scene;
  world.BeginDetached(scene.objects);
  for (const auto& node : doc["objects"]) {
    GameObject* go = BuildObject(node, build, nullptr, ctx);
    if (go != nullptr) scene.roots.push_back(go);
  }
  // Waits until every root is built, so references may cross from one root to another.
  ResolveReferences(ctx);
  world.EndDetached();
  return scene;
}

void SceneBuilder::AddToWorld(BuiltScene& scene) {
  World& world = Engine::current().world();
  world.BeginBatch();
  world.Adopt(scene.objects);
  world.EndBatch(scene.roots);
  // The scene keeps no pointers to the objects it has handed over.
  scene.roots.clear();
}

GameObject* SceneBuilder::Instantiate(const Prefab& prefab, Transform* parent) {
  World& world = Engine::current().world();
  ReadContext ctx;
  // Sharing the prefab's root keeps its nodes alive for later copies. No outer table is given, so
  // ids are found only among the objects of this instance.
  const auto build = PrepareBuild(ctx, prefab.path, prefab.root);
  world.BeginBatch();
  GameObject* go = prefab.root ? BuildObject(*prefab.root, build, parent, ctx) : nullptr;
  ResolveReferences(ctx);
  // Runs for a prefab without a root too, with an empty list, so that the batch begun above is
  // closed.
  world.EndBatch(go != nullptr ? std::vector<GameObject*>{go} : std::vector<GameObject*>{});
  return go;
}

// Copies what the document says, not the original's present state: only the root's placement and
// active flag are carried over. A tag, field or child changed since the build comes out as it was
// in the file.
GameObject* SceneBuilder::Instantiate(const GameObject& original, Transform* parent) {
  World& world = Engine::current().world();
  if (!original.source_) {
    // Built in code: only the name and placement can be copied.
    GameObject* go = world.CreateObject(original.name(), parent);
    go->transform()->set_localPosition(original.transform()->localPosition());
    go->transform()->set_localEulerAngles(original.transform()->localEulerAngles());
    go->transform()->set_localScale(original.transform()->localScale());
    if (!original.activeSelf()) go->SetActive(false);
    return go;
  }
  const ObjectSource& source = *original.source_;
  ReadContext ctx;
  // The original's ids become the outer table: copying a door whose field names a lamp elsewhere
  // in the scene still finds that lamp.
  const auto build = PrepareBuild(ctx, source.build->file, source.build->document, source.build->ids);
  world.BeginBatch();
  GameObject* go = BuildObject(*source.node, build, parent, ctx, original.activeSelf());
  if (go != nullptr) {
    // Replaces the placement just read from the node, since the original may have moved since it
    // was built.
    go->transform()->set_localPosition(original.transform()->localPosition());
    go->transform()->set_localEulerAngles(original.transform()->localEulerAngles());
    go->transform()->set_localScale(original.transform()->localScale());
  }
  ResolveReferences(ctx);
  world.EndBatch(go != nullptr ? std::vector<GameObject*>{go} : std::vector<GameObject*>{});
  return go;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return SceneBuilder::Instantiate(prefab, parent);
}
GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return SceneBuilder::Instantiate(original, parent);
}

}  // namespace engine
