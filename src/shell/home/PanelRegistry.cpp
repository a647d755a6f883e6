/*
 * Keeps the screen factories of the home scene in one template store, under numeric panel ids or
 * names. Lookups test for an entry first, so a missing template yields null instead of reaching
 * the store's Instantiate.
 */
#include "src/shell/home/PanelRegistry.h"

#include <spdlog/spdlog.h>

#include "src/core/ProcessSingleton.h"

PanelRegistry& PanelRegistry::Current() {
  return core::ProcessSingleton<PanelRegistry>::Get();
}

void PanelRegistry::Register(int panelId, Factory factory) {
  templates_.Register(panelId, std::move(factory));
}

void PanelRegistry::RegisterDefault(int panelId, Factory factory) {
  // Only fills a gap, so a real screen survives in whichever order the two are registered.
  if (!templates_.Has(panelId)) templates_.Register(panelId, std::move(factory));
}

engine::GameObject* PanelRegistry::Instantiate(int panelId, engine::Transform* parent) const {
  if (!templates_.Has(panelId)) {
    spdlog::info("[home] panel {} has no screen yet; nothing opens", panelId);
    return nullptr;
  }
  return templates_.Instantiate(panelId, parent);
}

void PanelRegistry::RegisterTemplate(const std::string& name, Factory factory) {
  templates_.Register(name, std::move(factory));
}

engine::GameObject* PanelRegistry::InstantiateTemplate(const std::string& name,
                                                       engine::Transform* parent) const {
  // Silent, because callers such as SettingsCallBack report the absence themselves.
  if (!templates_.Has(name)) return nullptr;
  return templates_.Instantiate(name, parent);
}
