// The auxiliary row above the vector: the moves given it pass in front of its bars and leave
// them whole, a copy carried into it lands light blue on its bottom row, and its bars come
// down into the vector cyan in place of what stood there. Each case ends on a picture drawn
// here row by row.

#include "chart/auxiliary_row.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chart/bar_chart.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "tests/harness/expected_picture.h"
#include "tests/harness/harness.h"
#include "vector/element_buffer.h"

namespace {

const std::vector<int> kVector{40, 70, 20, 90};

// Rows `top` to `bottom` across the columns of `position`.
void Rows(int position, int top, int bottom, uint8_t colour) {
  SetColor(colour);
  for (int y = top; y <= bottom; ++y) Line(50 * position + 30, y, 50 * position + 40, y);
}

struct Bar {
  int position, height;
  // A bar never moved since DrawBarRow stands one row taller than its value.
  bool fresh = false;
};

struct RowCase {
  const char* name;
  std::function<void(const ElementBuffer&, const AuxiliaryRow&)> move;
  std::vector<Bar> vectorAfter;
  std::vector<Bar> rowAfter;
};

TEST(AuxiliaryRow, MovesPassInFrontOfItsBarsAndLandOrComeDownWhole) {
  // The row holds 60 over position 2 and 30 over position 3.
  const std::vector<RowCase> cases = {
      {"lift and drop in front of the row",
       [](const ElementBuffer& a, const AuxiliaryRow& row) {
         LiftPair(2, 4, a, &row);
         DropPair(2, 4, a, &row);
       },
       {{1, 40, true}, {2, 70}, {3, 20, true}, {4, 90}},
       {{2, 60}, {3, 30}}},
      {"a copy carried over the row's bars to its end",
       [](const ElementBuffer& a, const AuxiliaryRow& row) { CarryIntoRow(1, 4, a, row); },
       {{1, 40}, {2, 70, true}, {3, 20, true}, {4, 90, true}},
       {{2, 60}, {3, 30}, {4, 40}}},
      {"a copy carried leftwards over the row",
       [](const ElementBuffer& a, const AuxiliaryRow& row) { CarryIntoRow(4, 1, a, row); },
       {{1, 40, true}, {2, 70, true}, {3, 20, true}, {4, 90}},
       {{1, 90}, {2, 60}, {3, 30}}},
      {"a copy carried into the row above itself",
       [](const ElementBuffer& a, const AuxiliaryRow& row) { CarryIntoRow(1, 1, a, row); },
       {{1, 40}, {2, 70, true}, {3, 20, true}, {4, 90, true}},
       {{1, 40}, {2, 60}, {3, 30}}},
      {"one bar of the row down in place of the vector's",
       [](const ElementBuffer&, const AuxiliaryRow& row) { DropFromRow(3, row); },
       {{1, 40, true}, {2, 70, true}, {3, 30}, {4, 90, true}},
       {{2, 60}}},
      {"the row's bars down together",
       [](const ElementBuffer&, const AuxiliaryRow& row) { DropRow(2, 3, row); },
       {{1, 40, true}, {2, 60}, {3, 30}, {4, 90, true}},
       {}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    ElementBuffer a;
    for (size_t i = 0; i < kVector.size(); ++i) a[static_cast<int>(i) + 1] = static_cast<uint8_t>(kVector[i]);
    AuxiliaryRow row("b");
    DrawBarRow(4, a);
    for (const auto& [position, height] : {std::pair{2, 60}, std::pair{3, 30}}) {
      row.Set(position, static_cast<uint8_t>(height));
      SetColor(kLightBlue);
      DrawAuxiliaryBar(position, height);
    }

    c.move(a, row);

    EXPECT_TRUE(Snapshot() == PictureOf([&] {
                  for (const Bar& bar : c.vectorAfter)
                    Rows(bar.position, 201 - bar.height - bar.fresh, 200, kCyan);
                  for (const Bar& bar : c.rowAfter) Rows(bar.position, 100 - bar.height, 99, kLightBlue);
                  SetColor(kGreen);
                  for (size_t i = 0; i < kVector.size(); ++i)
                    OutTextXY(50 * static_cast<int>(i + 1) + 30, 215, std::to_string(kVector[i]));
                }));
    SaveScreen(std::string("auxiliary_row_") + std::to_string(&c - cases.data()));
  }
}

// Where the row holds no bar, and outside its positions, nothing is drawn again.
TEST(AuxiliaryRow, RestoresOnlyWhatItsBarsCover) {
  Harness h;
  AuxiliaryRow row("b");
  row.Set(2, 10);
  for (int x = 0; x < kScreenWidth; ++x) row.RestoreColumn(x);
  for (int p = 1; p <= kBarPositions; ++p)
    for (int y = 0; y < kScreenHeight; ++y) row.RestoreRow(p, y);
  row.RestoreRow(0, 95);
  row.RestoreRow(kBarPositions + 1, 95);
  EXPECT_TRUE(Snapshot() == PictureOf([] { Rows(2, 90, 99, kLightBlue); }));
}

// The caption stands left of the first bar, low in the lane, and goes again without a trace.
TEST(AuxiliaryRow, CaptionIsWrittenAndErased) {
  Harness h;
  const AuxiliaryRow row("c");
  row.DrawCaption();
  EXPECT_TRUE(Snapshot() == PictureOf(std::vector<TextAt>{{40, 88, "c", kLightBlue}}));
  row.EraseCaption();
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_EQ(CurrentGraphicsState().colour, kLightGrey);
}

}  // namespace
