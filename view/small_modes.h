#pragma once
// The one-shot commands: settings dialogs, undo and redo, regeneration,
// clean-up of nodes, the reset of the settings. They arrive as modes like
// any drawing command, do their whole work in Begin, repaint the window
// and finish at once, so the window is back in its default mode straight
// away. Only "DEFAXIS" stays repeatable.
//
// The work of a command is looked up by its number: the view's own is
// built in, the shell's settings dialogs come through the mode frame, and
// the work of other subsystems is put in place with TevSetSmallCommand. A
// command with nothing behind it yet is not available (mode_factory.h):
// the frame says so and starts nothing.
#include <functional>
#include <string>

#include "view/base_mode.h"

// Texts.
enum : int {
  TEV_STR_RESET_SETTINGS_QUESTION = 24450,  // "Bütün ayarlar, ilk haline getirilecek.\nEmin misiniz ?"
};

// Commands of the one-shot modes that the view does itself.
enum : int {
  TEV_CMD_DRAWING_AIDS_DIALOG = 1016,
  TEV_CMD_REGENERATE = 1062,
  TEV_CMD_PURGE_NODES = 1092,
  TEV_CMD_RESET_SETTINGS = 1317,
  TEV_CMD_STRUCTURAL_CONTOUR = 1326,
  TEV_CMD_DEFINE_AXIS = 1319,
};

using TevSmallCommand = std::function<void(CTevGraphWindow& window)>;

class TEV_SMALL_MODES final : public TEV_BASE_MODE {
 public:
  TEV_SMALL_MODES(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_SMALL_MODES() override;

  // Runs the command of commandId, repaints the window and finishes.
  void Begin() override;
};

// Joins the class to the mode table for the commands it serves now.
void TevRegisterSmallModes();
// Puts the work of a one-shot command in place; an empty action takes
// it away again.
void TevSetSmallCommand(int command, TevSmallCommand action);
// Whether the one-shot modes serve the command now.
bool TevSmallCommandServed(int command);

// The reset of all settings: asks first; true when the user agreed and
// the settings blocks were reset.
bool TevAskAndResetSettings();
