#pragma once
// What interaction modes ask of the main frame: the drawing toolbar with
// the mode's own buttons, the mode settings bar, the start of a drawing
// command (the repeat of the last one) and the dialogs the modes open. The shell implements it;
// a window without a frame (hidden, or in tests) skips these requests.
#include <string>
#include <vector>

#include "platform/frame_window.h"

class CTevGraphWindow;

struct TevModeButton {
  int command;
  int image;
};

class TevModeFrame {
 public:
  virtual ~TevModeFrame() = default;
  // The drawing toolbar: the frame's own set of the active window's kind,
  // then these buttons.
  virtual void ShowModeButtons(const std::vector<TevModeButton>& buttons) = 0;
  // The mode settings bar: emptied and made ready before a mode fills it,
  // shown afterwards, emptied and hidden when the mode ends.
  virtual void PrepareSettingsBar() = 0;
  virtual void ShowSettingsBar() = 0;
  virtual void HideSettingsBar() = 0;
  // What a mode's FillSettingsBar puts on the settings bar: its places,
  // separators of these widths in pixels (the bar's buttons are 26 x 26
  // with 20 x 20 pictures), then its controls over them. A combo box's
  // edits and choices reach the running mode as OnCommand(id).
  virtual void SetSettingsBarPlaces(const std::vector<int>& widths) { (void)widths; }
  // Plain command buttons on the settings bar instead of places; their
  // clicks reach the running mode as OnCommand(command).
  virtual void SetSettingsBarButtons(const std::vector<TEV_GADGET>& buttons) { (void)buttons; }
  virtual void AddSettingsBarControl(const TevBarControl& control) { (void)control; }
  virtual std::string SettingsBarText(int id) const {
    (void)id;
    return {};
  }
  virtual void SetSettingsBarText(int id, const std::string& text) { (void)id, (void)text; }
  // Starts a drawing command as its menu item would.
  virtual void StartCommand(int command) = 0;
  // The primitive object settings (command 1209 of the modes), modally.
  virtual void RunPrimitiveObjectSettings() = 0;
  // The general settings dialog of a one-shot command (layers, limits,
  // preferences, pen widths) for the window, modally; false when the
  // frame has no dialog for the command.
  virtual bool RunSettingsDialog(int command, CTevGraphWindow& window) {
    (void)command, (void)window;
    return false;
  }
  // A new empty general drawing window shown in the frame; null when none
  // can be made.
  virtual CTevGraphWindow* OpenGeneralDrawing(const std::string& title) {
    (void)title;
    return nullptr;
  }
};
