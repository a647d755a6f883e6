#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace Tovrik {

// One entry of the haptic tester: a sound clip and the haptic pattern played with it.
struct ClipNPattern {
  std::shared_ptr<engine::AudioClip> audioClip;
  std::string hapticPattern;
};

}  // namespace Tovrik
