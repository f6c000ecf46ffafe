// The tree views on their own, over a store built from a fixture tree: scrolling, hit testing
// and what a line move repaints, read from the views' state and pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/owl/TScroller.h"
#include "platform/owl/TWindow.h"
#include "tests/tree/TreeFixture.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

namespace {

// Metrics as the fixture leaves them: CharW 8, CharH 16, BoxW 72, LevelH 80.
class TreeViewGeometryTest : public treetest::TreeFixture {
 protected:
  void TearDown() override {
    delete m_host;
    TreeFixture::TearDown();
  }
  // The directories D00..D(n-1) in the root, and `extra` below them.
  void BuildTree(int n, const std::vector<std::string>& extra = {}) {
    for (int i = 0; i < n; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "D%02d", i);
      MakeDirs({name});
    }
    MakeDirs(extra);
    tree.SetDrive(2);
    tree.SetSearchLevel(3);
    ASSERT_EQ(tree.Build(), 0);
  }
  template <typename View>
  View* MakeView(int w, int h) {
    m_host = new TWindow(nullptr, "host");
    m_host->Attr.W = 800;
    m_host->Attr.H = 600;
    auto* view = new View(m_host);
    view->Attr.W = w;
    view->Attr.H = h;
    m_host->Create();
    m_host->Show(SW_SHOW);
    view->Show(SW_SHOW);
    view->SetTree(&tree);
    return view;
  }
  COLORREF PixelOf(TWindow* view, int x, int y) {
    UpdateWindow(view->HWindow);
    HDC dc = GetDC(view->HWindow);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(view->HWindow, dc);
    return c;
  }

  DriveTree tree;
  TWindow* m_host = nullptr;
};

TEST_F(TreeViewGeometryTest, HorizontalViewScrollsToTheRecordAndHitsThroughTheOrigin) {
  BuildTree(30);                                   // D00..D29 at X = 10 + 88 i, Y = 90
  auto* view = MakeView<THorzTreeView>(400, 250);  // client 382 x 232
  view->SetTreeRange(tree.MaxX(), tree.MaxY());
  EXPECT_EQ(view->Scroller->XRange, 2562 / 72 * 2);
  EXPECT_EQ(view->Scroller->YRange, 1);
  tree.Select(30);
  view->ScrollToRecord(30);
  // Column 70 less the boxes that fit: the box comes to the middle; its row to the bottom.
  EXPECT_EQ(view->Scroller->XPos, 70 - 382 / 72);
  EXPECT_EQ(view->Scroller->YPos, 0);
  POINT o = view->Origin();
  ASSERT_EQ(o.x, 65 * 36);

  struct Case {
    LONG x, y;
    int hit;
  } cases[] = {
      {890, 90, 11},       // D10's top left corner
      {890 + 83, 90, 11},  // the hit area reaches BoxW + 11 to the right
      {890 + 84, 90, -1},
      {890, 90 + 34, 11},
      {890, 90 + 35, -1},  // between the rows
      {889, 100, -1},
      {(10 + 2562 + 73) / 2 - 36 + 5, 20, 0},  // the root, centred over its 30 children
  };
  for (const Case& c : cases) EXPECT_EQ(view->HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
  // The same client point hits another record once scrolled.
  EXPECT_EQ(view->HitTest(230, 100), 3);
  EXPECT_EQ(view->HitTest(230 + o.x, 100 + o.y), 30);
  tree.Select(5);
  SendMessage(view->HWindow, WM_LBUTTONDOWN, 0, MAKELPARAM(230, 100));
  EXPECT_EQ(tree.CurrentIndex(), 30);
}

TEST_F(TreeViewGeometryTest, VerticalLineMovesScrollByHalfAPageAndRepaintTwoLines) {
  BuildTree(40, {"D00/X/Y"});                      // 44 records; three levels
  auto* view = MakeView<TVertTreeView>(300, 188);  // client 282 x 170: ten lines
  view->SetRanges();
  EXPECT_EQ(view->Scroller->XRange, 3);  // nine characters to the right
  EXPECT_EQ(view->Scroller->YRange, 44 - 10);
  tree.Select(0);
  view->ScrollToLine(0);
  UpdateWindow(view->HWindow);

  view->LineDown();
  view->LineDown();
  UpdateWindow(view->HWindow);
  view->LineDown();  // lines 2 and 3 only
  RECT update{};
  ASSERT_TRUE(GetUpdateRect(view->HWindow, &update, FALSE));
  EXPECT_EQ(update.top, 2 * 17);
  EXPECT_EQ(update.bottom, 4 * 17);

  for (int i = 3; i < 9; ++i) view->LineDown();
  EXPECT_EQ(tree.CurrentIndex(), 9);  // the bottom visible line
  EXPECT_EQ(view->Scroller->YPos, 0);
  view->LineDown();
  EXPECT_EQ(view->Scroller->YPos, 5);
  EXPECT_EQ(tree.CurrentIndex(), 10);
  for (int i = 0; i < 5; ++i) view->LineUp();
  EXPECT_EQ(tree.CurrentIndex(), 5);
  EXPECT_EQ(view->Scroller->YPos, 5);
  view->LineUp();  // from the top visible line
  EXPECT_EQ(view->Scroller->YPos, 0);
  EXPECT_EQ(tree.CurrentIndex(), 4);
}

TEST_F(TreeViewGeometryTest, TheHighlightBarCoversTheVisibleWidthWhenScrolledRight) {
  BuildTree(3, {"D00/X/Y"});
  auto* view = MakeView<TVertTreeView>(300, 188);
  view->SetRanges();
  tree.Select(1);
  view->Scroller->ScrollTo(3, 0);
  view->Repaint();
  const COLORREF bar = RGB(128, 128, 128);  // the stock grey brush, without a frame
  int y = 17 + 8;                           // the middle of line 1
  EXPECT_EQ(PixelOf(view, 281, y), bar);
  EXPECT_EQ(PixelOf(view, 1, y), bar);
  EXPECT_NE(PixelOf(view, 281, 17 * 3 + 8), bar);
}

}  // namespace
