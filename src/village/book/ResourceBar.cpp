#include "src/village/book/ResourceBar.h"

#include "src/core/AppDelegate.h"

void ResourceBar::Start() {
  // Both variants show the same bar.
  (void)AppDelegate::GetDomainType();
}
