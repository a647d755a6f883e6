#pragma once

namespace Quakestride {

// The creature's form; the number is also the index of the form's model.
enum class QXEType { Default = 0, Aqua = 1, Bird = 2, climber = 3, Rock = 4, Obsticle = 5 };

// The road behind a form gate; only land matters (a swimmer dies on it).
enum class QXERoadType { Water = 0, Land = 1, Mountain = 2, other = 3 };

}  // namespace Quakestride
