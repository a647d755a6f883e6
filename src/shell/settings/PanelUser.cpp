/*
 * Builds a blocking name form and moves the name between the preference store, the input field and
 * strUserName. Start wires the controls and loads the stored name; a finished edit changes only
 * strUserName and the placeholder, and Submit is what writes the store. Both buttons end in
 * CrossCallBack, which destroys the panel and brings back the showcase products that Start hid.
 */
#include "src/shell/settings/PanelUser.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/Log.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/showcase/StartPanelProduct.h"

namespace {
constexpr int kCoins = 1;  // the coins' resource id

std::string Localized(const char* key) {
  return LocalizationManager::GetInstance().getLocalizedString(key);
}

// Makes the field with its two stacked texts, the typed text and a grey placeholder. It also
// stores the placeholder's handle in the panel, since InitCurrentUser and OnEndEditCallBack write
// to it later.
engine::InputField& NameField(engine::Transform* parent, PanelUser& panel) {
  engine::GameObject& obj = ShellUi::Rect("UserName", parent, {0, 30}, {640, 120});
  ShellUi::AddImage(obj, engine::Color::white());
  auto& field = obj.AddComponent<engine::InputField>();
  field.setCharacterLimit(24);
  engine::Text& text = ShellUi::AddText(ShellUi::Fill("Text", &obj.transform()), "", 48);
  engine::Text& placeholder = ShellUi::AddText(ShellUi::Fill("Placeholder", &obj.transform()),
                                               PanelUser::kEmptyPlaceholder, 44);
  placeholder.setColor(engine::Color::FromRGBA8(120, 120, 120));
  field.setTextComponent(&text);
  field.setPlaceholder(&placeholder);
  panel.txtPlaceHolde = placeholder.handle<engine::Text>();
  return field;
}
}  // namespace

engine::GameObject& PanelUser::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelUser", parent);
  // Opened from the settings drawer, which stays open behind it: drawn over the drawer.
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.setSortingOrder(HomeScene::kOrderPanelUser);
  // The sorting order counts for a nested canvas only while override is on; without it the panel
  // would sort with its parent canvas.
  canvas.setOverrideSorting(true);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.6f});  // blocks the screens below
  auto& panel = root.AddComponent<PanelUser>();
  engine::GameObject& box = ShellUi::Rect("Box", &root.transform(), {0, 0}, {820, 560});
  ShellUi::AddImage(box, engine::Color::FromRGBA8(18, 84, 140));
  ShellUi::Label("Title", &box.transform(), {0, 200}, {700, 100}, Localized("User Name"), 56)
      .setColor(engine::Color::white());
  panel.ifUserName = NameField(&box.transform(), panel).handle<engine::InputField>();
  panel.btnSubmit =
      ShellUi::CaptionButton("Submit", &box.transform(), {0, -180}, {360, 120}, Localized("Submit"))
          .handle<engine::Button>();
  panel.btnCross = ShellUi::CaptionButton("Cross", &box.transform(), {350, 220}, {100, 100}, "X")
                       .handle<engine::Button>();
  return root;
}

void PanelUser::Start() {
  // The creatures of the home stand behind the panel would show through its backdrop.
  if (auto* showcase = StartPanelProduct::Instance()) showcase->HideAllProducts();
  // The listeners hold a handle, not this, and look the panel up at each call, so a late event
  // after the panel is destroyed does nothing.
  auto self = handle<PanelUser>();
  if (auto* field = ifUserName.get()) {
    field->onEndEdit.AddListener([self](const std::string& text) {
      if (auto* panel = self.get()) panel->OnEndEditCallBack(text);
    });
    field->onSelect.AddListener([self](const std::string& text) {
      if (auto* panel = self.get()) panel->OnSelectCallBack(text);
    });
  }
  if (auto* button = btnSubmit.get())
    button->onClick.AddListener([self] {
      if (auto* panel = self.get()) panel->SubmitCallBack();
    });
  if (auto* button = btnCross.get())
    button->onClick.AddListener([self] {
      if (auto* panel = self.get()) panel->CrossCallBack();
    });
  // Loads strUserName before any input, so submitting without an edit writes the stored name back
  // rather than an empty one.
  InitCurrentUser();
}

void PanelUser::InitCurrentUser() {
  strUserName = AppDelegate::GetCurrentUserName();
  if (auto* placeholder = txtPlaceHolde.get())
    placeholder->setText(strUserName.empty() ? kEmptyPlaceholder : strUserName);
}

void PanelUser::OnSelectCallBack(const std::string&) {
  // Filling the field without notifying keeps this from being reported as a change made by the
  // player.
  if (auto* field = ifUserName.get())
    field->SetTextWithoutNotify(AppDelegate::GetCurrentUserName());
}

void PanelUser::OnEndEditCallBack(const std::string& userName) {
  strUserName = userName;
  if (auto* placeholder = txtPlaceHolde.get()) placeholder->setText(userName);
  Log::L("PanelUser: the user name was edited");
}

void PanelUser::SubmitCallBack() {
  // The name is stored before the developer mode is asked for, because that mode follows from the
  // user name.
  engine::PlayerPrefs::SetString(Constants::userName, strUserName);
  if (AppDelegate::GetCurrentDeveloperMode() == DeveloperMode::quilmo)
    ResourcesData::sharedManager().UpdateResource(kCoins, kDeveloperCoins);
  InitCurrentUser();
  CrossCallBack();
}

void PanelUser::CrossCallBack() {
  // Undoes the hiding done in Start. Another way of closing the panel has to do this too, or the
  // products stay hidden.
  if (auto* showcase = StartPanelProduct::Instance()) showcase->ShowAllProducts();
  engine::GameObject::Destroy(gameObject());
}
