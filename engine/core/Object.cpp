#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
// Instance ids only need to be unique; they carry no game state.
std::atomic<std::int64_t> nextInstanceId{1};
}  // namespace

Object::Object() : id_(nextInstanceId.fetch_add(1)) {}

}  // namespace engine
