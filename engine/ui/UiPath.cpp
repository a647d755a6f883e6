/*
 * Resolves slash-separated name paths to live objects and reads positions or text from them. A
 * path is split into names and matched from the scene roots first; only if that fails does a
 * slower search accept any object whose own path ends with those names. The root walk also records
 * how deep it got, which LongestExistingPrefix turns back into a path.
 */
#include "engine/ui/UiPath.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
// Empty parts are dropped, so "/a//b/" gives "a" and "b". The views point into the caller's
// string, which must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Inactive objects and those awaiting destruction are passed over, and with them everything below.
bool Usable(const GameObject& g) {
  return !g.pendingDestroy() && g.activeInHierarchy();
}

// Follows parts[i..] down from obj (which matched parts[i-1]); returns how deep it got.
GameObject* Descend(GameObject& obj, const std::vector<std::string_view>& parts, size_t i,
                    size_t* reached) {
  // Keeps the deepest match over all branches tried, even those that fail later. Siblings may
  // share a name: if the first "Panel" lacks the rest of the path, the next one is tried.
  if (*reached < i) *reached = i;
  if (i == parts.size()) return &obj;
  for (Transform* child : obj.transform().children()) {
    GameObject& c = child->gameObject();
    if (Usable(c) && c.name() == parts[i])
      if (GameObject* g = Descend(c, parts, i + 1, reached)) return g;
  }
  return nullptr;
}

std::vector<GameObject*> Roots() {
  std::vector<GameObject*> roots;
  // Without a running process there are no scenes to ask, so searches simply find nothing.
  if (!Process::Running()) return roots;
  for (Scene* s : Process::Current().scenes().loadedScenes())
    for (GameObject* r : s->GetRootGameObjects()) roots.push_back(r);
  return roots;
}

GameObject* FromRoots(const std::vector<std::string_view>& parts, size_t* reached) {
  for (GameObject* root : Roots())
    if (Usable(*root) && root->name() == parts[0])
      if (GameObject* g = Descend(*root, parts, 1, reached)) return g;
  return nullptr;
}

// Compares names from the last part upwards while climbing the parents. "Panel/Play" matches
// Canvas/Panel/Play, but a path longer than the object's own chain runs out of parents and fails.
bool EndsWith(const GameObject& obj, const std::vector<std::string_view>& parts) {
  const GameObject* g = &obj;
  for (size_t i = parts.size(); i-- > 0;) {
    if (!g || g->name() != parts[i]) return false;
    const Transform* p = g->transform().parent();
    g = p ? &p->gameObject() : nullptr;
  }
  return true;
}

GameObject* FindSuffix(GameObject& obj, const std::vector<std::string_view>& parts) {
  if (!Usable(obj)) return nullptr;
  if (EndsWith(obj, parts)) return &obj;
  for (Transform* child : obj.transform().children())
    if (GameObject* g = FindSuffix(child->gameObject(), parts)) return g;
  return nullptr;
}
}  // namespace

GameObject* UiPath::Find(std::string_view path) {
  auto parts = Split(path);
  if (parts.empty()) return nullptr;
  size_t reached = 0;
  if (GameObject* g = FromRoots(parts, &reached)) return g;
  for (GameObject* root : Roots())
    if (GameObject* g = FindSuffix(*root, parts)) return g;
  return nullptr;
}

std::string UiPath::PathOf(const GameObject& obj) {
  std::string path = obj.name();
  for (const Transform* p = obj.transform().parent(); p; p = p->parent())
    path = p->gameObject().name() + "/" + path;
  return path;
}

std::optional<Vector2> UiPath::ScreenCenterOf(const GameObject& obj) {
  auto* rt = obj.GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  UiTree::Build();  // brings layout groups up to date
  return rt->screenRect().center();
}

std::optional<Vector2> UiPath::ScreenCenterOf(std::string_view path) {
  GameObject* g = Find(path);
  if (!g) return std::nullopt;
  return ScreenCenterOf(*g);
}

std::optional<std::string> UiPath::TextOf(std::string_view path) {
  GameObject* g = Find(path);
  if (!g) return std::nullopt;
  if (auto* t = g->GetComponentInChildren<Text>()) return t->text();
  return std::nullopt;
}

std::string UiPath::LongestExistingPrefix(std::string_view path) {
  auto parts = Split(path);
  if (parts.empty()) return "";
  // Only the depth matters here, not the object found. If Canvas/Panel exists without a child
  // "Play", "Canvas/Panel/Play" reaches 2 and yields "Canvas/Panel". The suffix search is not
  // used, so a path that Find resolves that way can still give an empty prefix.
  size_t reached = 0;
  FromRoots(parts, &reached);
  std::string out;
  for (size_t i = 0; i < reached; ++i) out += (i ? "/" : "") + std::string(parts[i]);
  return out;
}

}  // namespace engine
