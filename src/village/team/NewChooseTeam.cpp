/*
 * Shows the owned creatures in a sideways list and leads on to the hub, the battle or the map.
 * Build makes the panel switched off, fills its handles and only then wakes it, so that Awake
 * finds the buttons it listens to. AssignValue sets mode, title and list, called from outside or
 * else by Start; the scroller then pulls counts, sizes and cells from AppDelegate's allProductData
 * through the callbacks made in ReloadData. Cross and Fight both leave through CrossCallBack,
 * which stops the pulse and destroys the panel.
 */
#include "src/village/team/NewChooseTeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/farms/ShopScroller.h"
#include "src/village/team/ChooseFighterItem.h"

NewChooseTeam* NewChooseTeam::SharedManager() {
  return core::SceneInstance<NewChooseTeam>::Get();
}

engine::GameObject& NewChooseTeam::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("NewChooseTeam", parent);
  root.SetActive(false);  // wakes once its fields are set
  ShellUi::AddImage(root, engine::Color::FromRGBA8(20, 50, 90));
  auto& panel = root.AddComponent<NewChooseTeam>();
  engine::Transform* inside = &root.transform();
  engine::Text& title =
      ShellUi::Label("lblOwnedProductTitle", inside, {-40, 800}, {860, 120}, "", 60);
  title.setColor(engine::Color::white());
  panel.lblOwnedProductTitle = title.handle<engine::Text>();
  // One row of cells across the middle of the panel, scrolled sideways.
  panel.myScroller =
      ShopScroller::Build(inside, {0, 150}, {1000, 440}, ShopScroller::Axis::Horizontal)
          .handle<ShopScroller>();
  engine::Text& hint = ShellUi::Label("lblListHint", inside, {0, -130}, {1000, 60}, "", 36);
  hint.setColor(engine::Color::white());
  panel.lblListHint = hint.handle<engine::Text>();
  panel.btnCross = ShellUi::CaptionButton("btnCross", inside, {450, 800}, {120, 120}, "X")
                       .handle<engine::Button>();
  panel.btnFight = ShellUi::CaptionButton("btnFight", inside, {200, -720}, {320, 140}, "Fight")
                       .handle<engine::Button>();
  panel.btnKelp = ShellUi::CaptionButton("btnKelp", inside, {-200, -720}, {320, 140}, "Kelp Camp")
                      .handle<engine::Button>();
  root.SetActive(true);
  return root;
}

void NewChooseTeam::Awake() {
  // The first panel keeps the instance; a second one made while it lives does not take its place.
  if (!SharedManager()) core::SceneInstance<NewChooseTeam>::Set(*this);
  if (auto* button = btnCross.get()) button->onClick.AddListener([this] { CrossClicked(); });
  if (auto* button = btnFight.get()) button->onClick.AddListener([this] { FightCallBack(); });
  if (auto* button = btnKelp.get()) button->onClick.AddListener([this] { KelpCallBack(); });
}

// A caller may have filled the panel before Start runs; loaded_ then keeps its mode from being
// overwritten with the default one.
void NewChooseTeam::Start() {
  if (!loaded_) AssignValue(AppDelegate::sharedManager().selectedBattleType, true);
}

void NewChooseTeam::OnDestroy() {
  core::SceneInstance<NewChooseTeam>::Clear(*this);
}

void NewChooseTeam::AssignValue(int type, bool isGoTobattle) {
  battleType = type;
  isGoToBattle = isGoTobattle;
  if (auto* title = lblOwnedProductTitle.get())
    title->setText("List of All " + AppDelegate::sharedManager().animalName + "s");
  ReloadData();
  AnimateFightButton();
}

void NewChooseTeam::AnimateFightButton() {
  auto* button = btnFight.get();
  auto* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  // AssignValue can run again on the same panel. The earlier pulse, found by its target, has to
  // stop first, or two tweens would write the same colour.
  engine::DOTween::Kill(button->gameObject());
  // Grey and back, 0.4 s each way, from 0.2 s on, without end.
  const engine::Color own = image->color();
  // Getter and setter hold a plain pointer to the image, so the tween must not outlive the button;
  // CrossCallBack kills it before destroying the panel. The target colour keeps the button's
  // alpha, so only the shade pulses.
  btnFightSequence = engine::DOTween::To([image] { return image->color(); },
                                         [image](engine::Color c) { image->setColor(c); },
                                         engine::Color{0.392f, 0.392f, 0.392f, own.a}, 0.4f)
                         .SetDelay(0.2f)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetTarget(button->gameObject());
}

int NewChooseTeam::GetNumberOfCells() const {
  return static_cast<int>(AppDelegate::sharedManager().allProductData.size());
}

void NewChooseTeam::GetCellView(engine::GameObject& cell, int dataIndex) {
  const auto& owned = AppDelegate::sharedManager().allProductData;
  // Rows come from the scroller's last count; one that the owned list no longer has leaves the
  // cell as it was.
  if (dataIndex < 0 || dataIndex >= static_cast<int>(owned.size())) return;
  // A cell is named after the creature it shows, so that a recycled cell is found by its row.
  cell.setName("Cell" + std::to_string(dataIndex));
  if (auto* item = cell.GetComponent<ChooseFighterItem>())
    item->AssignProductValues(owned[static_cast<std::size_t>(dataIndex)]);
}

// Hands the scroller a new source and draws it again. The callbacks hold a handle instead of this,
// so once the panel is gone they answer with no cells and a default width. Without a scroller
// loaded_ stays false and nothing is drawn.
void NewChooseTeam::ReloadData() {
  auto* scroller = myScroller.get();
  if (!scroller) return;
  loaded_ = true;
  auto self = handle<NewChooseTeam>();
  ShopScroller::DataSource source;
  source.GetNumberOfCells = [self] { return self ? self->GetNumberOfCells() : 0; };
  source.GetCellViewSize = [self] { return self ? self->GetCellViewSize() : kCellWidth; };
  // The index 0 is only a first name; GetCellView renames the cell to its row when it fills it.
  source.MakeCell = [](engine::Transform* parent) -> engine::GameObject& {
    return ChooseFighterItem::Build(parent, 0).gameObject();
  };
  source.FillCell = [self](engine::GameObject& cell, int row) {
    if (auto* panel = self.get()) panel->GetCellView(cell, row);
  };
  scroller->SetDataSource(std::move(source));
  scroller->ReloadData();
  // More creatures than the view shows: say how many there are and how to reach them.
  const int count = GetNumberOfCells();
  // Three creatures or fewer fit the view and empty the hint; from the fourth on it gives the full
  // count.
  if (auto* hint = lblListHint.get())
    hint->setText(count > kCellsInView ? "Drag sideways to see all " + std::to_string(count) + " " +
                                             AppDelegate::sharedManager().animalName + "s"
                                       : "");
}

// The tap sound is kept out of CrossCallBack, so that FightCallBack can close the panel without
// it.
void NewChooseTeam::CrossClicked() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  CrossCallBack();
}

void NewChooseTeam::CrossCallBack() {
  // The pulse is rewound (the button takes its own colour back) and stopped.
  if (btnFightSequence.IsActive()) {
    // Rewind comes before Kill, since a killed tween can no longer bring the starting colour back.
    btnFightSequence.Rewind();
    btnFightSequence.Kill();
  }
  if (auto* button = btnFight.get()) engine::DOTween::Kill(button->gameObject());
  engine::GameObject::Destroy(gameObject());
  core::SceneInstance<NewChooseTeam>::Clear(*this);
  if (auto* hub = StartPanelFight::Instance()) hub->ShowAllProducts();
}

// Closes first, so the hub shows its creatures again before it is asked for the battle. After
// CrossCallBack the panel is on its way out, so nothing here uses its members any more.
void NewChooseTeam::FightCallBack() {
  CrossCallBack();
  if (auto* hub = StartPanelFight::Instance()) hub->BattleCallBack();
}

// Does not close this panel itself, unlike the other two buttons: it hides the hub's creatures and
// asks for the map panel.
void NewChooseTeam::KelpCallBack() {
  if (auto* hub = StartPanelFight::Instance()) hub->HideAllProducts();
  if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(kMapHubPanel);
}
