/*
 * Looks up a graphic's RectTransform on each call, adding one when absent.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() {
  return RectTransform::Of(gameObject());
}

}  // namespace engine
