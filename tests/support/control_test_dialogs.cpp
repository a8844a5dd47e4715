/*
 * Keeps three small dialogs as resource script text and merges them into the resources in use. A
 * test has to call TevAddControlTestDialogs before it opens one of them, and the numbers in the
 * script must stay equal to the constants in the header, since nothing ties the two together.
 */
#include "tests/support/control_test_dialogs.h"

#include "platform/resource_script.h"

namespace {

// In dialog 901 the hidden buttons 11, 12 and 13 carry the page titles and stand at y 4, 100 and
// 150, each above the controls of its page; a control moved past one of these heights lies under
// another title.
const char kScript[] = R"(
900 DIALOG 0, 0, 200, 80
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Deneme"
BEGIN
  LTEXT "Renk :", -1, 8, 12, 40, 8
  CONTROL "", 200, "Button", BS_OWNERDRAW | WS_TABSTOP, 50, 8, 30, 14
  LTEXT "Yazı tipi :", -1, 8, 34, 40, 8
  CONTROL "", 201, "Button", BS_OWNERDRAW | WS_TABSTOP, 50, 30, 100, 15
  CONTROL "TAMAM", 1, "Button", BS_OWNERDRAW | WS_TABSTOP, 40, 56, 50, 18
  CONTROL "İptal", 2, "Button", BS_OWNERDRAW | WS_TABSTOP, 110, 56, 50, 18
END

901 DIALOG 0, 0, 280, 250
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Sekmeli Deneme"
BEGIN
  CONTROL "Genel Ayarlar", 11, "Button", BS_PUSHBUTTON | NOT WS_VISIBLE, 4, 4, 50, 3
  LTEXT "Yükseklik :", -1, 8, 12, 50, 8
  EDITTEXT 30, 60, 10, 60, 12
  AUTOCHECKBOX "Sıva", 31, 8, 28, 60, 10
  CONTROL "", 20, "Button", BS_OWNERDRAW, 4, 44, 272, 16
  CONTROL "TAMAM", 1, "Button", BS_OWNERDRAW | WS_TABSTOP, 80, 64, 50, 18
  CONTROL "İptal", 2, "Button", BS_OWNERDRAW | WS_TABSTOP, 150, 64, 50, 18
  CONTROL "", 19, "Button", BS_PUSHBUTTON | NOT WS_VISIBLE | WS_DISABLED, 4, 84, 50, 3
  CONTROL "İleri Ayarlar", 12, "Button", BS_PUSHBUTTON | NOT WS_VISIBLE, 4, 100, 50, 3
  EDITTEXT 32, 60, 106, 60, 12
  AUTOCHECKBOX "Kenar", 10001, 8, 124, 60, 10
  CONTROL "Yazılacak Yazılar", 13, "Button", BS_PUSHBUTTON | NOT WS_VISIBLE, 4, 150, 50, 3
  EDITTEXT 33, 60, 156, 60, 12
  AUTOCHECKBOX "Kot", 12001, 8, 174, 60, 10
END

902 DIALOG 0, 0, 200, 120
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Tablo Deneme"
BEGIN
  CONTROL "FASTCOPY", 300, "HGrid", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, 192, 86
  CONTROL "TAMAM", 1, "Button", BS_OWNERDRAW | WS_TABSTOP, 40, 96, 50, 18
  CONTROL "İptal", 2, "Button", BS_OWNERDRAW | WS_TABSTOP, 110, 96, 50, 18
END
)";

}  // namespace

bool TevAddControlTestDialogs(std::string* error) {
  TevResources resources = TevRes();
  // The script goes into a local object first, so on an error the function returns before
  // TevSetResources and installs nothing.
  if (!resources.AddScript(kScript, "control_test_dialogs.rc", error)) return false;
  TevSetResources(resources);
  return true;
}
