#pragma once
// A main frame for mode tests whose settings bar keeps what the mode put on
// it, and whose boxes answer with the text a test typed into them.
#include <string>
#include <vector>

#include "view/mode_frame.h"

class TevSettingsBarFrame final : public TevModeFrame {
 public:
  void ShowModeButtons(const std::vector<TevModeButton>&) override {}
  void PrepareSettingsBar() override { controls.clear(); }
  void ShowSettingsBar() override { shown = true; }
  void HideSettingsBar() override { shown = false; }
  void SetSettingsBarPlaces(const std::vector<int>& w) override { widths = w; }
  void AddSettingsBarControl(const TevBarControl& control) override { controls.push_back(control); }
  std::string SettingsBarText(int id) const override {
    const TevBarControl* c = Control(id);
    return c ? c->text : std::string();
  }
  void SetSettingsBarText(int id, const std::string& text) override {
    for (TevBarControl& c : controls)
      if (c.id == id) c.text = text;
  }
  void StartCommand(int) override {}
  void RunPrimitiveObjectSettings() override {}
  const TevBarControl* Control(int id) const {
    for (const TevBarControl& c : controls)
      if (c.id == id) return &c;
    return nullptr;
  }

  std::vector<int> widths;
  std::vector<TevBarControl> controls;
  bool shown = false;
};
