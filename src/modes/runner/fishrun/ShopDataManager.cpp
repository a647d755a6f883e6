/*
 * Keeps which shop items are owned, which one is selected and each item's ad count in the player
 * prefs, under keys made from the item id.
 */
#include "src/modes/runner/fishrun/ShopDataManager.h"

#include "engine/prefs/PrefStore.h"

namespace Quakestride {

namespace {
std::string OwnKey(int itemId) {
  return std::to_string(itemId);
}
std::string AdKey(int itemId) {
  return std::to_string(itemId) + "AdCount";
}
}  // namespace

const ShopItemData* ShopDataManager::Find(int itemId) {
  for (const auto& item : Items())
    if (item.itemId == itemId) return &item;
  return nullptr;
}

int ShopDataManager::GetSelectedItemId() {
  // The first read on fresh prefs also writes: it grants and selects the default item. Until then
  // IsOwned can report that item as not owned.
  if (!engine::PlayerPrefs::HasKey(kSelectedKey)) AddToMyItem(DefaultItemId);
  return engine::PlayerPrefs::GetInt(kSelectedKey, DefaultItemId);
}

void ShopDataManager::SetSelectedItemId(int itemId) {
  engine::PlayerPrefs::SetInt(kSelectedKey, itemId);
}

bool ShopDataManager::IsOwned(int itemId) {
  // The stored value is the id itself: item 1003 is owned when key "1003" holds 1003.
  return engine::PlayerPrefs::GetInt(OwnKey(itemId), 0) == itemId;
}

void ShopDataManager::AddToMyItem(int itemId) {
  engine::PlayerPrefs::SetInt(OwnKey(itemId), itemId);
  // Adding an item also selects it, replacing the earlier selection.
  SetSelectedItemId(itemId);
}

int ShopDataManager::GetAdCount(int itemId) {
  return engine::PlayerPrefs::GetInt(AdKey(itemId), 0);
}

void ShopDataManager::SetAdCount(int itemId, int count) {
  engine::PlayerPrefs::SetInt(AdKey(itemId), count);
}

}  // namespace Quakestride
