/*
 * Shows the owned creatures as a scrolling list of rows. Start hides the start panel through a hub
 * hook, sets the scroll direction and calls ReloadData, which works out the row count and has
 * GetCellView build or refill each row from the shared creature list. CrossCallback destroys the
 * book and calls the matching hook to bring the start panel back.
 */
#include "src/village/book/BookProduct.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/ports/HubServices.h"
#include "src/village/book/BookItem.h"
#include "src/village/book/BookItemGridView.h"

namespace {
constexpr float kRowSpacing = 10;
}  // namespace

engine::GameObject& BookProduct::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("BookProduct", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(16, 44, 78));  // blocks the screens below
  auto& book = root.AddComponent<BookProduct>();
  engine::Transform* inside = &root.transform();
  ShellUi::Label("Title", inside, {0, 800}, {700, 110}, "Book", 80)
      .setColor(engine::Color::white());
  book.crossButton = ShellUi::CaptionButton("crossButton", inside, {440, 800}, {130, 130}, "X")
                         .handle<engine::Button>();
  engine::RectTransform& rows = ShellUi::ScrollList(inside, {0, -60}, {1000, 1500}, kRowSpacing,
                                                    engine::Color::FromRGBA8(10, 30, 56));
  book.content = rows.handle<engine::RectTransform>();
  // ScrollList hands back the rows' own rectangle; its parent is kept as the scroller, and Start
  // looks for the ScrollRect there.
  book.myScroller =
      rows.gameObject().transform().parent()->gameObject().handle<engine::GameObject>();
  return root;
}

int BookProduct::RowsFor(int owned, int perRow) {
  if (owned <= 0 || perRow <= 0) return 0;
  // Adding perRow - 1 rounds the integer division up: 7 owned at 3 per row give 9 / 3 = 3 rows,
  // and 6 give 8 / 3 = 2.
  return (owned + perRow - 1) / perRow;
}

void BookProduct::Start() {
  if (const auto& stepAside = HubServices::Current().startPanelGoToPanel) stepAside();
  // Set before ReloadData, because GetCellViewSize takes a null appDelegate to mean portrait.
  appDelegate = &AppDelegate::sharedManager();
  if (auto* scroll = myScroller ? myScroller->GetComponent<engine::ScrollRect>() : nullptr) {
    scroll->setVertical(appDelegate->isPortraitEnable);
    scroll->setHorizontal(!appDelegate->isPortraitEnable);
  }
  ReloadData();
  if (auto* button = crossButton.get())
    button->onClick.AddListener([self = handle<BookProduct>()] {
      if (auto* book = self.get()) book->CrossCallback();
    });
}

void BookProduct::CrossCallback() {
  // Lets only the first tap through; a second one reaching the button would run the return hook
  // again.
  if (closing_) return;
  closing_ = true;
  engine::GameObject::Destroy(gameObject());
  if (const auto& comeBack = HubServices::Current().startPanelReturnFromPanel) comeBack();
}

int BookProduct::GetNumberOfCells() const {
  const auto& owned = AppDelegate::sharedManager().allProductData;
  return RowsFor(static_cast<int>(owned.size()), numberOfCellsPerRow);
}

// The size of a row along the scroll direction: its height of 380 in portrait, otherwise its full
// width, 3 * 320 = 960 with the default cells per row.
float BookProduct::GetCellViewSize(int) const {
  const bool portrait = !appDelegate || appDelegate->isPortraitEnable;
  return portrait ? BookItem::kHeight : static_cast<float>(numberOfCellsPerRow) * BookItem::kWidth;
}

BookItemGridView& BookProduct::GetCellView(int dataIndex) {
  const auto at = static_cast<std::size_t>(dataIndex);
  // Slots are added on demand and stay empty until their row is first asked for; a row that still
  // exists is refilled instead of rebuilt.
  if (rows_.size() <= at) rows_.resize(at + 1);
  if (!rows_[at]) {
    BookItemGridView& made = BookItemGridView::Build(&content->transform(), numberOfCellsPerRow);
    made.gameObject().setName("Row" + std::to_string(dataIndex));
    rows_[at] = made.handle<BookItemGridView>();
  }
  BookItemGridView& row = *rows_[at];
  row.SetData(AppDelegate::sharedManager().allProductData, dataIndex * numberOfCellsPerRow);
  return row;
}

void BookProduct::ReloadData() {
  if (!content) return;
  const int rows = GetNumberOfCells();
  // Surplus rows are destroyed before the resize drops their handles; otherwise they would stay in
  // the list with nothing here left to reach them.
  for (std::size_t i = static_cast<std::size_t>(rows); i < rows_.size(); ++i)
    if (auto* row = rows_[i].get()) engine::GameObject::Destroy(row->gameObject());
  if (rows_.size() > static_cast<std::size_t>(rows)) rows_.resize(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) GetCellView(i);
  // Each row counts with its spacing: 3 rows in portrait give 3 * (380 + 10) = 1170.
  content->setSizeDelta({0, static_cast<float>(rows) * (GetCellViewSize(0) + kRowSpacing)});
}
