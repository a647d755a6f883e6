#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace tweenmath {
inline float Add(float a, float b) {
  return a + b;
}
inline float Sub(float a, float b) {
  return a - b;
}
inline float Mul(float a, float s) {
  return a * s;
}
inline Vector2 Add(const Vector2& a, const Vector2& b) {
  return a + b;
}
inline Vector2 Sub(const Vector2& a, const Vector2& b) {
  return a - b;
}
inline Vector2 Mul(const Vector2& a, float s) {
  return a * s;
}
inline Vector3 Add(const Vector3& a, const Vector3& b) {
  return a + b;
}
inline Vector3 Sub(const Vector3& a, const Vector3& b) {
  return a - b;
}
inline Vector3 Mul(const Vector3& a, float s) {
  return a * s;
}
inline Color Add(const Color& a, const Color& b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(const Color& a, const Color& b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Mul(const Color& a, float s) {
  return {a.r * s, a.g * s, a.b * s, a.a * s};
}
}  // namespace tweenmath

// A tween of one value read and written through a getter and a setter (float, Vector2, Vector3 or
// Color). The start value is read when the tween starts (after its delay); relative mode adds the
// end value to it. The first and last frames set the start and end values exactly.
template <class T>
class ValueTweener : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTweener(Getter getter, Setter setter, T end, float seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(end) {
    duration = seconds > 0 ? seconds : 0;
  }

  // Plays from `from` to the current value instead: the value jumps to `from` at once.
  void MakeFrom(bool isRelative) {
    if (!getter_ || !setter_) return;
    T now = getter_();
    T from = isRelative ? tweenmath::Add(now, endArg_) : endArg_;
    fromSet_ = true;
    fromEnd_ = now;
    setter_(from);
  }

 protected:
  void Startup() override {
    if (!getter_) return;
    start_ = getter_();
    end_ = fromSet_ ? fromEnd_ : (relative ? tweenmath::Add(start_, endArg_) : endArg_);
    change_ = tweenmath::Sub(end_, start_);
  }

  void Apply(double pos, int loopIndex, Fire) override {
    if (!setter_) return;
    float e = EasedAt(pos, loopIndex);
    int inc = IncrementsAt(loopIndex);
    if (inc == 0 && e == 1.0f)
      setter_(end_);
    else if (inc == 0 && e == 0.0f)
      setter_(start_);
    else
      setter_(tweenmath::Add(start_, tweenmath::Mul(change_, e + static_cast<float>(inc))));
  }

  void Release() override {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 private:
  Getter getter_;
  Setter setter_;
  T endArg_;
  T start_{}, end_{}, change_{};
  bool fromSet_ = false;
  T fromEnd_{};
};

}  // namespace engine
