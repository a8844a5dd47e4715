// The settings bar's text label: what it paints, and that it repaints only
// for a new text.
#include "controls/text_gadget.h"

#include <gtest/gtest.h>

#include "platform/system_colors.h"
#include "tests/support/recording_canvas.h"

namespace {

using Shape = TevRecordingCanvas::Shape;
using K = TevRecordingCanvas::ShapeKind;

TEST(TextGadget, RepaintsOnlyWhenItsTextChangesAndKeepsWholeCharacters) {
  CTevTextGadget gadget;
  int repaints = 0;
  gadget.SetRepaint([&repaints] { ++repaints; });
  EXPECT_EQ(gadget.Text(), "");
  // The first call differs from the initial empty text and repaints; the second brings the same
  // text and must not, so the count stays at 1.
  gadget.SetText("X = ");
  gadget.SetText("X = ");
  EXPECT_EQ(repaints, 1);
  gadget.SetText("Y = ");
  EXPECT_EQ(repaints, 2);

  // 127 two-byte letters and one more: the 255th byte would split a letter.
  std::string long_text;
  // The letter takes two bytes in UTF-8, so the loop builds 256 bytes, of which the label keeps
  // 254: the 127 letters that fit whole.
  for (int i = 0; i < 128; ++i) long_text += "ş";
  gadget.SetText(long_text);
  EXPECT_EQ(gadget.Text().size(), 254u);
  EXPECT_EQ(gadget.Text(), long_text.substr(0, 254));
}

TEST(TextGadget, DrawsTheTextOnTheFaceInASunkenFrame) {
  CTevTextGadget gadget;
  gadget.SetText("X = ");
  TevRecordingCanvas canvas;
  gadget.DrawItem(canvas, {0, 0, 20, 22}, false, false);
  ASSERT_EQ(canvas.Texts().size(), 1u);
  const auto& text = canvas.Texts()[0];
  EXPECT_EQ(text.text, "X = ");
  EXPECT_EQ(text.x, 3);
  EXPECT_EQ(text.y, 4);
  EXPECT_EQ(text.font.height, 16) << "the client height less 6";
  EXPECT_EQ(text.font.face, "MS Sans Serif");
  EXPECT_EQ(text.color, TEV_COLOR_BLACK);
  // The order counts: the clip is lifted before the frame is drawn, whose lines lie at x 19 and y
  // 21, the last column and row of the 20 by 22 item. White at the bottom and right with black at
  // the top and left gives the sunken look.
  const std::vector<Shape> expected = {
      {K::Fill, 0, 0, 19, 21, TEV_COLOR_BUTTON_FACE}, {K::Clip, 0, 0, 19, 21, 0},
      {K::ResetClip, 0, 0, 0, 0, 0},                  {K::Line, 0, 21, 19, 21, TEV_COLOR_WHITE},
      {K::Line, 19, 0, 19, 22, TEV_COLOR_WHITE},      {K::Line, 0, 0, 19, 0, TEV_COLOR_BLACK},
      {K::Line, 0, 0, 0, 21, TEV_COLOR_BLACK}};
  EXPECT_EQ(canvas.Shapes(), expected);
}

}  // namespace
