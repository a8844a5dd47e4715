// The name prompt of the members drawn with a naming step: it asks while
// the member waits for its name and goes with that step, whether the user
// named it (Enter, a click) or quick drawing skipped the naming; what the
// prompt line shows next is the mode's next question or, once the mode
// ended, nothing, also after a zoom over the idle window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "structure/axis_draw_mode.h"
#include "structure/beam_draw_mode.h"
#include "structure/column_draw_mode.h"
#include "structure/foundation_draw_mode.h"
#include "structure/singular_foundation_mode.h"
#include "structure/structure_kinds.h"
#include "tests/structure/story_fixture.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/transparent_modes.h"

namespace {

std::string NamePrompt() {
  std::string text;
  return TevLoadStringId(text, 21180);  // "OBJENİN ADI:"
}

std::string At(const char* step, double x, double y) {
  return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
         std::to_string(int(std::lround(50 - y))) + ";";
}
std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }

class MemberNamePromptTest : public ModeTest {
 protected:
  MemberNamePromptTest() {
    saved_ = TevGS();
    TevRegisterStructureKinds();
    TevRegisterColumnDrawMode();
    TevRegisterBeamDrawMode();
    TevRegisterAxisDrawMode();
    TevRegisterSingularFoundationMode();
    TevRegisterFoundationDrawMode();
    TevRegisterTransparentModes();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    if (drawing_.WorkingMode() != TEV_MODE_FORMWORK) drawing_.ToggleWorkingMode();
    // The footings stand under columns.
    TevPlaceColumn(drawing_, 10, 20, 0.4, 0.6);
    TevPlaceColumn(drawing_, 90, 20, 0.4, 0.6);
  }
  ~MemberNamePromptTest() override {
    Window().Modes().SetFrame(&frame_);
    for (const char* mode : {"TEV_DRAW_COLUMN", "TEV_DRAW_BEAM", "TEV_DRAW_AXIS", "TEV_DRAW_SINGULAR_FOUNDATION",
                             "TEV_DRAW_FOUNDATION"})
      TevUnregisterModeClass(mode);
    TevGS() = saved_;
  }
  void Start(int command) { Window().Modes().Start(TevCreateCommandMode(command, Window())); }
  bool Idle() { return Window().Modes().Main() == Window().Modes().Default(); }

  TevGeneralSettings saved_;
};

}  // namespace

TEST_F(MemberNamePromptTest, TheNamePromptGoesWithItsStep) {
  const struct {
    const char* what;
    int command;
    double x;            // the member from (x, 20) to (x, 30)
    const char* naming;  // what the user does while the name is asked; "" for quick drawing
    bool goesOn;         // the mode asks for the next member
  } cases[] = {
      {"a column named with Enter", 1215, 20, "c 13;", false},
      {"a column named with a click", 1215, 25, "m 25 15;l 25 15;", false},
      {"a column drawn quickly", 1215, 30, "", false},
      {"a beam named with Enter", 1045, 35, "c 13;", false},
      {"a beam drawn quickly", 1045, 40, "", false},
      {"a continuous beam drawn quickly", 1090, 45, "", true},
      {"an axis named with Enter", 1041, 50, "c 13;", false},
      {"an axis drawn quickly", 1041, 55, "", false},
      {"a footing named with Enter", 1138, 10, "c 13;", false},
      {"a footing drawn quickly", 1138, 90, "", false},
      {"a foundation drawn quickly", 1077, 60, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool quick = *c.naming == '\0';
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, quick);
    Start(c.command);
    Play(Click(c.x, 20) + Click(c.x, 30));
    if (!quick) {
      ASSERT_EQ(LastPrompt().rfind(NamePrompt(), 0), 0u) << "asked while the member waits: " << LastPrompt();
      Play(c.naming);
    }
    EXPECT_EQ(LastPrompt().find(NamePrompt()), std::string::npos) << LastPrompt();
    if (c.goesOn) {
      EXPECT_FALSE(Idle());
      EXPECT_NE(LastPrompt(), "") << "the next member's first question";
      Play("r 1 1;r 1 1;");
      ASSERT_TRUE(Idle());
    } else {
      ASSERT_TRUE(Idle());
      EXPECT_EQ(LastPrompt(), "");
    }
    // A zoom over the idle window gives back what the line showed.
    Start(1010);
    EXPECT_EQ(LastPrompt(), "");
  }
}
