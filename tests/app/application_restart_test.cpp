// The desktop tests make a new application object per test suite; what the
// canvas keeps between paints must not reach into the one that ended.
#include <gtest/gtest.h>

#include "platform/qt/qt_canvas.h"
#include "tests/app/test_application.h"

namespace application_restart_test {

TevImage PaintedWords() {
  return TevPaintOffscreen(160, 40, 0xffffffffu, [](TevCanvas& canvas) {
    const TevCanvasText texts[] = {
        {10, 30, "KAT 1", {"DejaVu Sans", 16, 400}, TevArgb(0, 0, 0), TEV_TEXT_LEFT | TEV_TEXT_BASELINE},
        {80, 30, "Şüğ", {"DejaVu Sans", 16, 400}, TevArgb(0, 0, 0), TEV_TEXT_LEFT | TEV_TEXT_BASELINE}};
    canvas.DrawText(10, 12, "Merdiven", {"DejaVu Sans", 12, 700}, TevArgb(0, 0, 0), TEV_TEXT_LEFT | TEV_TEXT_BASELINE);
    canvas.DrawTexts(texts, 2);
  });
}

TEST(ApplicationRestart, TextsPaintTheSameUnderANewApplicationObject) {
  TevStartTestApplication();
  const TevImage first = PaintedWords();
  TevEndTestApplication();
  TevStartTestApplication();
  const TevImage second = PaintedWords();  // used to crash in the font engine of the first
  TevEndTestApplication();
  size_t ink = 0;
  for (uint32_t pixel : first.pixels) ink += pixel != 0xffffffffu;
  EXPECT_GT(ink, 100u);
  EXPECT_EQ(first.pixels, second.pixels);
}

}  // namespace application_restart_test
