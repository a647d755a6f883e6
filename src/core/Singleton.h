#pragma once

#include <cxxabi.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/core/ProcessSingleton.h"

// A scene behaviour base whose only operation is a handler run when its object is created.
template <class T>
class SingletonBase : public engine::Behaviour {
 public:
  void Awake() override { OnCreated(); }

 protected:
  virtual void OnCreated() {}
};

namespace Singleton {

class ISingelton {
 public:
  virtual ~ISingelton() = default;
  virtual bool IsSingletonLogsEnabled() const = 0;
  virtual void SetIsSingletonLogsEnabled(bool enabled) = 0;
};

// The scene-singleton base of the mode managers: T derives from Singleton<T>. The first T that
// wakes is held; a later copy destroys itself. Instance finds or creates the held T. With
// DontDestroyLoad the object is moved to the root and survives scene loads. The held reference
// belongs to the current run and reads as absent once its object is destroyed.
template <class T>
class Singleton : public SingletonBase<Singleton<T>>, public ISingelton {
 public:
  bool DontDestroyLoad = false;
  std::string emptyTitle;

  static T& Instance() {
    if (T* held = Held::Get()) return *held;
    if (T* found = FindInLoadedScenes()) {
      Held::Set(*found);
      if (found->IsSingletonLogsEnabled()) {
        spdlog::info("[Singleton] Found instance of '{}': {}", TypeName(),
                     found->gameObject().name());
      }
      return *found;
    }
    engine::GameObject& object = engine::GameObject::Create("[Singleton] " + TypeName());
    T& created = object.AddComponent<T>();
    Held::Set(created);
    spdlog::info("[Singleton] An instance of '{}' was created: {} (GameObject)", TypeName(),
                 object.name());
    return created;
  }

  static bool IsInstanceNull() { return Held::Get() == nullptr; }

  // Quitting flags, one pair for each T. Nothing in the game raises them (a quit ends the run,
  // and the held reference already reads as absent once its object is destroyed), so both stay
  // false; they are kept so that T's code can ask.
  static constexpr bool applicationIsQuittingFlag = false;
  static constexpr bool applicationIsQuitting = false;

  bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
  void SetIsSingletonLogsEnabled(bool enabled) override { m_IsSingletonLogsEnabled = enabled; }
  // True on a copy that destroyed itself because another instance was held.
  bool IsDestroyedDuplicate() const { return m_IsDestroyed; }

  void setDontDestroyOnLoad() {
    DontDestroyLoad = true;
    engine::GameObject& object = this->gameObject();
    if (object.transform().parent() != nullptr) object.transform().SetParent(nullptr);
    engine::Process::Current().scenes().DontDestroyOnLoad(object);
  }

 protected:
  void OnCreated() override {
    T* self = static_cast<T*>(this);
    if (!Held::SetFirst(*self)) {
      m_IsDestroyed = true;
      engine::GameObject::Destroy(this->gameObject());
      return;
    }
    if (DontDestroyLoad) setDontDestroyOnLoad();
    OnAwakeEvent();
  }

  // Run once on the held instance when it wakes.
  virtual void OnAwakeEvent() {}

  bool m_IsSingletonLogsEnabled = false;
  bool m_IsDestroyed = false;

 private:
  // The run's held instance of T.
  using Held = core::SceneInstance<T>;

  static T* FindInLoadedScenes() {
    for (engine::Scene* scene : engine::Process::Current().scenes().loadedScenes()) {
      for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (root->pendingDestroy()) continue;
        if (T* found = root->GetComponentInChildren<T>()) return found;
      }
    }
    return nullptr;
  }

  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
  }
};

}  // namespace Singleton
