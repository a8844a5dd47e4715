#pragma once
// The menu and toolbar customisation dialog: the user puts named lists of
// commands together (the user toolbar's buttons, the input bar's custom
// menu), saves them in the customisation file and chooses the one in use.
#include <string>

#include "core/tev_dialog.h"

constexpr int TEV_DLG_INPUT_MENU = 13570;
constexpr int TEV_IDC_MENU_ADD = 10000;        // ">>"
constexpr int TEV_IDC_MENU_REMOVE = 10010;     // "<<"
constexpr int TEV_IDC_MENU_INSERT = 10020;     // ">>="
constexpr int TEV_IDC_MENU_AVAILABLE = 10030;  // the commands not yet used
constexpr int TEV_IDC_MENU_CURRENT = 10040;    // the current definition's entries
constexpr int TEV_IDC_MENU_SAVE = 10050;       // "Kaydet"
constexpr int TEV_IDC_MENU_NEW = 10060;        // "Yeni"
constexpr int TEV_IDC_MENU_SAVED = 10070;      // the saved definitions
constexpr int TEV_STR_DEFINITION_NAME = 24020; // "Menü veya toolbar ismini giriniz."

enum : int { TEV_CUSTOM_KIND_MENU = 0, TEV_CUSTOM_KIND_TOOLBAR = 1 };

class CTevInputMenuDialog : public CTevDialog {
 public:
  // kind 0 edits the menu definitions, kind 1 the toolbar definitions.
  CTevInputMenuDialog(TevWindowHandle parent, int kind);

  // Reads the active definition's name and fills the lists.
  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Saves the current definition and ends with OK.
  void OnOK(TevDialogWindow& window) override;

  void FillLists();
  void OnAddItem();
  void OnRemoveItem();
  void OnInsertItem();
  void OnNewDefinition();
  void SaveDefinition();
  void OnSelectDefinition();

  int Kind() const { return kind_; }
  const std::string& CurrentName() const { return currentName_; }
  const std::string& ActiveSection() const { return activeSection_; }
  const std::string& Prefix() const { return prefix_; }

 private:
  // Adds text back to the available list (sorted) and selects it.
  void ReturnToAvailable(const std::string& text);
  void WriteActiveName();

  int kind_;
  std::string activeSection_;
  std::string prefix_;
  std::string currentName_;
  std::string path_;
  TevListBox* available_ = nullptr;
  TevListBox* current_ = nullptr;
  TevListBox* saved_ = nullptr;
};
