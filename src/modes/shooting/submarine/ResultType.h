#pragma once

namespace Dunetrail {

// How a chase ended.
enum class ResultType {
  SUCCEED = 0,  // the enemy was destroyed
  FAILED = 1,   // the player's vehicle was destroyed or reached the finish
};

}  // namespace Dunetrail
