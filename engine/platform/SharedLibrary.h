#pragma once

#include <initializer_list>
#include <memory>
#include <string>

namespace engine {

// A shared library opened at run time, when the game first needs it, instead of being loaded with
// the binary: a run that never plays a sound or writes a picture never pays for the mixer or the
// image codecs. Closed when the last owner lets it go.
class SharedLibrary {
 public:
  // Opens the first of the names that loads; an empty library (with a log line) when none does.
  static SharedLibrary Open(std::initializer_list<const char*> names);

  bool loaded() const { return handle_ != nullptr; }
  const std::string& name() const { return name_; }

  // The address of a function of the library, nullptr (with a log line) when it has none.
  template <typename Fn>
  Fn* Function(const char* symbol) const {
    return reinterpret_cast<Fn*>(Address(symbol));
  }

 private:
  struct Closer {
    void operator()(void* handle) const;
  };
  void* Address(const char* symbol) const;

  std::shared_ptr<void> handle_;
  std::string name_;
};

}  // namespace engine
