#pragma once

namespace Reefgulp {

// How an evolution round ended.
enum class ResultType { Win = 0, Lose = 1 };

}  // namespace Reefgulp
