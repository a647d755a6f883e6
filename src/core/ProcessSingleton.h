#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Process.h"

namespace core {

// The one mechanism behind the game's static accessors (sharedManager, Instance, GetInstance,
// Current ...). Whatever lives for a run is owned by the current engine::Process, so ending a run
// forgets it and the next run starts clean.
//
//   AppDelegate& AppDelegate::sharedManager() { return core::ProcessSingleton<AppDelegate>::Get();
//   }
template <class T>
class ProcessSingleton {
 public:
  // The run's instance of T, made with its default constructor on first use.
  static T& Get() { return engine::Process::Current().Get<T>(); }
  // The run's instance when one was made, else null (also null when no run is going).
  static T* Find() {
    return engine::Process::Running() ? engine::Process::Current().Find<T>() : nullptr;
  }
};

// The run's registered scene instance of a behaviour T (the object that stores itself when it
// wakes), held weakly: it reads as null once that object is destroyed, and in the next run.
//
//   void IAPNoAdsButton::Awake() { core::SceneInstance<IAPNoAdsButton>::Set(*this); }
//   IAPNoAdsButton* IAPNoAdsButton::Instance() { return core::SceneInstance<IAPNoAdsButton>::Get();
//   }
template <class T>
class SceneInstance {
 public:
  static T* Get() {
    Slot* slot = ProcessSingleton<Slot>::Find();
    return slot ? slot->held.get() : nullptr;
  }
  static void Set(T& instance) {
    ProcessSingleton<Slot>::Get().held = instance.template handle<T>();
  }
  // Holds `instance` unless another live instance is held: the first to wake stays the one. False
  // for such a later duplicate, which the caller then destroys.
  //
  //   if (!core::SceneInstance<SoundManager>::SetFirst(*this)) engine::GameObject::Destroy(...);
  static bool SetFirst(T& instance) {
    if (T* held = Get(); held && held != &instance) return false;
    Set(instance);
    return true;
  }
  // Forgets the held instance when it is `instance` (a later duplicate leaves the first one held).
  static void Clear(const T& instance) {
    if (Slot* slot = ProcessSingleton<Slot>::Find(); slot && slot->held.get() == &instance)
      slot->held = {};
  }

 private:
  struct Slot {
    engine::Handle<T> held;
  };
};

}  // namespace core
