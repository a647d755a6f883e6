#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// Finding UI (and other) objects by a path of names, for tests and input scripts.
class UiPath {
 public:
  // The active object at a '/'-separated path of names ("Canvas/Panel/PlayButton"), starting at a
  // root of any loaded scene (the active scene first, the persistent one last). When no root starts
  // the path, the first active object (depth first) whose own path ends with it. Null when none.
  static GameObject* Find(std::string_view path);
  // The full path of names from the object's root.
  static std::string PathOf(const GameObject& obj);
  // The centre of the object's rect on the screen (after layout), or nothing when it has no
  // RectTransform.
  static std::optional<Vector2> ScreenCenterOf(const GameObject& obj);
  static std::optional<Vector2> ScreenCenterOf(std::string_view path);
  // The text shown by the object (its Text, or the first active Text below it).
  static std::optional<std::string> TextOf(std::string_view path);
  // The longest leading part of the path that exists, for messages ("Canvas/Panel").
  static std::string LongestExistingPrefix(std::string_view path);
};

}  // namespace engine
