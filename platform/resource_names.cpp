#include "platform/resource_names.h"

#include <array>
#include <cctype>
#include <string>
#include <unordered_map>

namespace {

// Window styles.
constexpr unsigned kWsPopup = 0x80000000u;
constexpr unsigned kWsChild = 0x40000000u;
constexpr unsigned kWsMinimize = 0x20000000u;
constexpr unsigned kWsVisible = 0x10000000u;
constexpr unsigned kWsDisabled = 0x08000000u;
constexpr unsigned kWsClipSiblings = 0x04000000u;
constexpr unsigned kWsClipChildren = 0x02000000u;
constexpr unsigned kWsMaximize = 0x01000000u;
constexpr unsigned kWsBorder = 0x00800000u;
constexpr unsigned kWsDlgFrame = 0x00400000u;
constexpr unsigned kWsCaption = kWsBorder | kWsDlgFrame;
constexpr unsigned kWsVScroll = 0x00200000u;
constexpr unsigned kWsHScroll = 0x00100000u;
constexpr unsigned kWsSysMenu = 0x00080000u;
constexpr unsigned kWsThickFrame = 0x00040000u;
constexpr unsigned kWsGroup = 0x00020000u;
constexpr unsigned kWsTabStop = 0x00010000u;
constexpr unsigned kWsMinimizeBox = 0x00020000u;
constexpr unsigned kWsMaximizeBox = 0x00010000u;

// Extended window styles.
constexpr unsigned kWsExDlgModalFrame = 0x0001u;
constexpr unsigned kWsExTopmost = 0x0008u;
constexpr unsigned kWsExToolWindow = 0x0080u;
constexpr unsigned kWsExWindowEdge = 0x0100u;
constexpr unsigned kWsExClientEdge = 0x0200u;

constexpr unsigned kDsSetFont = 0x40u;
constexpr unsigned kDsFixedSys = 0x08u;

constexpr unsigned kLbsNotify = 0x0001u;
constexpr unsigned kLbsSort = 0x0002u;

// Control types in the low bits of the style.
constexpr unsigned kSsLeft = 0x00u, kSsCenter = 0x01u, kSsRight = 0x02u, kSsIcon = 0x03u;
constexpr unsigned kBsPushButton = 0x0u, kBsDefPushButton = 0x1u, kBsCheckBox = 0x2u,
                   kBsAutoCheckBox = 0x3u, kBsRadioButton = 0x4u, kBs3State = 0x5u,
                   kBsAuto3State = 0x6u, kBsGroupBox = 0x7u, kBsAutoRadioButton = 0x9u;
constexpr unsigned kEsLeft = 0x0u;
constexpr unsigned kCbsSimple = 0x1u;
constexpr unsigned kSbsHorz = 0x0u;

struct Symbol {
  const char* name;
  long long value;
};

constexpr Symbol kSymbols[] = {
    // Window styles.
    {"WS_OVERLAPPED", 0},
    {"WS_TILED", 0},
    {"WS_POPUP", kWsPopup},
    {"WS_CHILD", kWsChild},
    {"WS_CHILDWINDOW", kWsChild},
    {"WS_MINIMIZE", kWsMinimize},
    {"WS_ICONIC", kWsMinimize},
    {"WS_VISIBLE", kWsVisible},
    {"WS_DISABLED", kWsDisabled},
    {"WS_CLIPSIBLINGS", kWsClipSiblings},
    {"WS_CLIPCHILDREN", kWsClipChildren},
    {"WS_MAXIMIZE", kWsMaximize},
    {"WS_CAPTION", kWsCaption},
    {"WS_BORDER", kWsBorder},
    {"WS_DLGFRAME", kWsDlgFrame},
    {"WS_VSCROLL", kWsVScroll},
    {"WS_HSCROLL", kWsHScroll},
    {"WS_SYSMENU", kWsSysMenu},
    {"WS_THICKFRAME", kWsThickFrame},
    {"WS_SIZEBOX", kWsThickFrame},
    {"WS_GROUP", kWsGroup},
    {"WS_TABSTOP", kWsTabStop},
    {"WS_MINIMIZEBOX", kWsMinimizeBox},
    {"WS_MAXIMIZEBOX", kWsMaximizeBox},
    {"WS_OVERLAPPEDWINDOW",
     kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox | kWsMaximizeBox},
    {"WS_TILEDWINDOW", kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox | kWsMaximizeBox},
    {"WS_POPUPWINDOW", kWsPopup | kWsBorder | kWsSysMenu},
    // Extended window styles.
    {"WS_EX_DLGMODALFRAME", kWsExDlgModalFrame},
    {"WS_EX_NOPARENTNOTIFY", 0x0004},
    {"WS_EX_TOPMOST", kWsExTopmost},
    {"WS_EX_ACCEPTFILES", 0x0010},
    {"WS_EX_TRANSPARENT", 0x0020},
    {"WS_EX_MDICHILD", 0x0040},
    {"WS_EX_TOOLWINDOW", kWsExToolWindow},
    {"WS_EX_WINDOWEDGE", kWsExWindowEdge},
    {"WS_EX_CLIENTEDGE", kWsExClientEdge},
    {"WS_EX_CONTEXTHELP", 0x0400},
    {"WS_EX_RIGHT", 0x1000},
    {"WS_EX_LEFT", 0},
    {"WS_EX_RTLREADING", 0x2000},
    {"WS_EX_LTRREADING", 0},
    {"WS_EX_LEFTSCROLLBAR", 0x4000},
    {"WS_EX_RIGHTSCROLLBAR", 0},
    {"WS_EX_CONTROLPARENT", 0x10000},
    {"WS_EX_STATICEDGE", 0x20000},
    {"WS_EX_APPWINDOW", 0x40000},
    {"WS_EX_OVERLAPPEDWINDOW", kWsExWindowEdge | kWsExClientEdge},
    {"WS_EX_PALETTEWINDOW", kWsExWindowEdge | kWsExToolWindow | kWsExTopmost},
    // Dialog styles.
    {"DS_ABSALIGN", 0x01},
    {"DS_SYSMODAL", 0x02},
    {"DS_3DLOOK", 0x04},
    {"DS_FIXEDSYS", kDsFixedSys},
    {"DS_NOFAILCREATE", 0x10},
    {"DS_LOCALEDIT", 0x20},
    {"DS_SETFONT", kDsSetFont},
    {"DS_MODALFRAME", 0x80},
    {"DS_NOIDLEMSG", 0x100},
    {"DS_SETFOREGROUND", 0x200},
    {"DS_CONTROL", 0x400},
    {"DS_CENTER", 0x800},
    {"DS_CENTERMOUSE", 0x1000},
    {"DS_CONTEXTHELP", 0x2000},
    {"DS_SHELLFONT", kDsSetFont | kDsFixedSys},
    // Edit styles.
    {"ES_LEFT", kEsLeft},
    {"ES_CENTER", 0x0001},
    {"ES_RIGHT", 0x0002},
    {"ES_MULTILINE", 0x0004},
    {"ES_UPPERCASE", 0x0008},
    {"ES_LOWERCASE", 0x0010},
    {"ES_PASSWORD", 0x0020},
    {"ES_AUTOVSCROLL", 0x0040},
    {"ES_AUTOHSCROLL", 0x0080},
    {"ES_NOHIDESEL", 0x0100},
    {"ES_OEMCONVERT", 0x0400},
    {"ES_READONLY", 0x0800},
    {"ES_WANTRETURN", 0x1000},
    {"ES_NUMBER", 0x2000},
    // Button styles.
    {"BS_PUSHBUTTON", kBsPushButton},
    {"BS_DEFPUSHBUTTON", kBsDefPushButton},
    {"BS_CHECKBOX", kBsCheckBox},
    {"BS_AUTOCHECKBOX", kBsAutoCheckBox},
    {"BS_RADIOBUTTON", kBsRadioButton},
    {"BS_3STATE", kBs3State},
    {"BS_AUTO3STATE", kBsAuto3State},
    {"BS_GROUPBOX", kBsGroupBox},
    {"BS_USERBUTTON", 0x8},
    {"BS_AUTORADIOBUTTON", kBsAutoRadioButton},
    {"BS_PUSHBOX", 0xA},
    {"BS_OWNERDRAW", 0xB},
    {"BS_TYPEMASK", 0xF},
    {"BS_LEFTTEXT", 0x20},
    {"BS_RIGHTBUTTON", 0x20},
    {"BS_TEXT", 0},
    {"BS_ICON", 0x40},
    {"BS_BITMAP", 0x80},
    {"BS_LEFT", 0x100},
    {"BS_RIGHT", 0x200},
    {"BS_CENTER", 0x300},
    {"BS_TOP", 0x400},
    {"BS_BOTTOM", 0x800},
    {"BS_VCENTER", 0xC00},
    {"BS_PUSHLIKE", 0x1000},
    {"BS_MULTILINE", 0x2000},
    {"BS_NOTIFY", 0x4000},
    {"BS_FLAT", 0x8000},
    // Static styles.
    {"SS_LEFT", kSsLeft},
    {"SS_CENTER", kSsCenter},
    {"SS_RIGHT", kSsRight},
    {"SS_ICON", kSsIcon},
    {"SS_BLACKRECT", 0x04},
    {"SS_GRAYRECT", 0x05},
    {"SS_WHITERECT", 0x06},
    {"SS_BLACKFRAME", 0x07},
    {"SS_GRAYFRAME", 0x08},
    {"SS_WHITEFRAME", 0x09},
    {"SS_USERITEM", 0x0A},
    {"SS_SIMPLE", 0x0B},
    {"SS_LEFTNOWORDWRAP", 0x0C},
    {"SS_OWNERDRAW", 0x0D},
    {"SS_BITMAP", 0x0E},
    {"SS_ENHMETAFILE", 0x0F},
    {"SS_ETCHEDHORZ", 0x10},
    {"SS_ETCHEDVERT", 0x11},
    {"SS_ETCHEDFRAME", 0x12},
    {"SS_TYPEMASK", 0x1F},
    {"SS_NOPREFIX", 0x80},
    {"SS_NOTIFY", 0x100},
    {"SS_CENTERIMAGE", 0x200},
    {"SS_RIGHTJUST", 0x400},
    {"SS_REALSIZEIMAGE", 0x800},
    {"SS_SUNKEN", 0x1000},
    {"SS_ENDELLIPSIS", 0x4000},
    {"SS_PATHELLIPSIS", 0x8000},
    {"SS_WORDELLIPSIS", 0xC000},
    // Combo box styles.
    {"CBS_SIMPLE", kCbsSimple},
    {"CBS_DROPDOWN", 0x0002},
    {"CBS_DROPDOWNLIST", 0x0003},
    {"CBS_OWNERDRAWFIXED", 0x0010},
    {"CBS_OWNERDRAWVARIABLE", 0x0020},
    {"CBS_AUTOHSCROLL", 0x0040},
    {"CBS_OEMCONVERT", 0x0080},
    {"CBS_SORT", 0x0100},
    {"CBS_HASSTRINGS", 0x0200},
    {"CBS_NOINTEGRALHEIGHT", 0x0400},
    {"CBS_DISABLENOSCROLL", 0x0800},
    {"CBS_UPPERCASE", 0x2000},
    {"CBS_LOWERCASE", 0x4000},
    // List box styles.
    {"LBS_NOTIFY", kLbsNotify},
    {"LBS_SORT", kLbsSort},
    {"LBS_NOREDRAW", 0x0004},
    {"LBS_MULTIPLESEL", 0x0008},
    {"LBS_OWNERDRAWFIXED", 0x0010},
    {"LBS_OWNERDRAWVARIABLE", 0x0020},
    {"LBS_HASSTRINGS", 0x0040},
    {"LBS_USETABSTOPS", 0x0080},
    {"LBS_NOINTEGRALHEIGHT", 0x0100},
    {"LBS_MULTICOLUMN", 0x0200},
    {"LBS_WANTKEYBOARDINPUT", 0x0400},
    {"LBS_EXTENDEDSEL", 0x0800},
    {"LBS_DISABLENOSCROLL", 0x1000},
    {"LBS_NODATA", 0x2000},
    {"LBS_NOSEL", 0x4000},
    {"LBS_STANDARD", kLbsNotify | kLbsSort | kWsVScroll | kWsBorder},
    // Scroll bar styles.
    {"SBS_HORZ", kSbsHorz},
    {"SBS_VERT", 0x01},
    {"SBS_TOPALIGN", 0x02},
    {"SBS_LEFTALIGN", 0x02},
    {"SBS_BOTTOMALIGN", 0x04},
    {"SBS_RIGHTALIGN", 0x04},
    {"SBS_SIZEBOXTOPLEFTALIGN", 0x02},
    {"SBS_SIZEBOXBOTTOMRIGHTALIGN", 0x04},
    {"SBS_SIZEBOX", 0x08},
    {"SBS_SIZEGRIP", 0x10},
    // Virtual keys (F1..F24 and the keypad digits are added by Table()).
    {"VK_LBUTTON", 0x01},
    {"VK_RBUTTON", 0x02},
    {"VK_CANCEL", 0x03},
    {"VK_MBUTTON", 0x04},
    {"VK_BACK", 0x08},
    {"VK_TAB", 0x09},
    {"VK_CLEAR", 0x0C},
    {"VK_RETURN", 0x0D},
    {"VK_SHIFT", 0x10},
    {"VK_CONTROL", 0x11},
    {"VK_MENU", 0x12},
    {"VK_PAUSE", 0x13},
    {"VK_CAPITAL", 0x14},
    {"VK_ESCAPE", 0x1B},
    {"VK_SPACE", 0x20},
    {"VK_PRIOR", 0x21},
    {"VK_NEXT", 0x22},
    {"VK_END", 0x23},
    {"VK_HOME", 0x24},
    {"VK_LEFT", 0x25},
    {"VK_UP", 0x26},
    {"VK_RIGHT", 0x27},
    {"VK_DOWN", 0x28},
    {"VK_SELECT", 0x29},
    {"VK_PRINT", 0x2A},
    {"VK_EXECUTE", 0x2B},
    {"VK_SNAPSHOT", 0x2C},
    {"VK_INSERT", 0x2D},
    {"VK_DELETE", 0x2E},
    {"VK_HELP", 0x2F},
    {"VK_LWIN", 0x5B},
    {"VK_RWIN", 0x5C},
    {"VK_APPS", 0x5D},
    {"VK_MULTIPLY", 0x6A},
    {"VK_ADD", 0x6B},
    {"VK_SEPARATOR", 0x6C},
    {"VK_SUBTRACT", 0x6D},
    {"VK_DECIMAL", 0x6E},
    {"VK_DIVIDE", 0x6F},
    {"VK_NUMLOCK", 0x90},
    {"VK_SCROLL", 0x91},
    {"VK_OEM_1", 0xBA},
    {"VK_OEM_PLUS", 0xBB},
    {"VK_OEM_COMMA", 0xBC},
    {"VK_OEM_MINUS", 0xBD},
    {"VK_OEM_PERIOD", 0xBE},
    {"VK_OEM_2", 0xBF},
    {"VK_OEM_3", 0xC0},
    {"VK_OEM_4", 0xDB},
    {"VK_OEM_5", 0xDC},
    {"VK_OEM_6", 0xDD},
    {"VK_OEM_7", 0xDE},
    // Dialog button numbers.
    {"IDOK", 1},
    {"IDCANCEL", 2},
    {"IDABORT", 3},
    {"IDRETRY", 4},
    {"IDIGNORE", 5},
    {"IDYES", 6},
    {"IDNO", 7},
    {"IDCLOSE", 8},
    {"IDHELP", 9},
    {"IDC_STATIC", -1},
    // The italic flag of a DIALOGEX font.
    {"TRUE", 1},
    {"FALSE", 0},
};

constexpr unsigned kVkNumpad0 = 0x60;
constexpr unsigned kVkF1 = 0x70;

const std::unordered_map<std::string, long long>& Table() {
  static const std::unordered_map<std::string, long long> table = [] {
    std::unordered_map<std::string, long long> map;
    for (const Symbol& symbol : kSymbols) map.emplace(symbol.name, symbol.value);
    for (unsigned i = 0; i < 10; ++i) map.emplace("VK_NUMPAD" + std::to_string(i), kVkNumpad0 + i);
    for (unsigned i = 0; i < 24; ++i) map.emplace("VK_F" + std::to_string(i + 1), kVkF1 + i);
    return map;
  }();
  return table;
}

constexpr unsigned kChild = kWsChild | kWsVisible;

constexpr TevControlStatement kControls[] = {
    {"LTEXT", TevControlForm::Text, "Static", kChild | kSsLeft | kWsGroup},
    {"RTEXT", TevControlForm::Text, "Static", kChild | kSsRight | kWsGroup},
    {"CTEXT", TevControlForm::Text, "Static", kChild | kSsCenter | kWsGroup},
    {"ICON", TevControlForm::Icon, "Static", kChild | kSsIcon},
    {"PUSHBUTTON", TevControlForm::Text, "Button", kChild | kBsPushButton | kWsTabStop},
    {"DEFPUSHBUTTON", TevControlForm::Text, "Button", kChild | kBsDefPushButton | kWsTabStop},
    {"CHECKBOX", TevControlForm::Text, "Button", kChild | kBsCheckBox | kWsTabStop},
    {"AUTOCHECKBOX", TevControlForm::Text, "Button", kChild | kBsAutoCheckBox | kWsTabStop},
    {"RADIOBUTTON", TevControlForm::Text, "Button", kChild | kBsRadioButton | kWsTabStop},
    {"STATE3", TevControlForm::Text, "Button", kChild | kBs3State | kWsTabStop},
    {"AUTO3STATE", TevControlForm::Text, "Button", kChild | kBsAuto3State | kWsTabStop},
    {"GROUPBOX", TevControlForm::Text, "Button", kChild | kBsGroupBox},
    {"AUTORADIOBUTTON", TevControlForm::Text, "Button", kChild | kBsAutoRadioButton | kWsTabStop},
    {"EDITTEXT", TevControlForm::NoText, "Edit", kChild | kEsLeft | kWsBorder | kWsTabStop},
    {"COMBOBOX", TevControlForm::NoText, "ComboBox", kChild | kCbsSimple | kWsTabStop},
    {"LISTBOX", TevControlForm::NoText, "ListBox", kChild | kLbsNotify | kWsBorder},
    {"SCROLLBAR", TevControlForm::NoText, "ScrollBar", kChild | kSbsHorz},
    {"CONTROL", TevControlForm::Generic, "", kChild},
};

constexpr std::array<std::string_view, 6> kPredefinedClasses = {"Button",  "Edit",      "Static",
                                                                "ListBox", "ScrollBar", "ComboBox"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

bool TevBuiltinResourceSymbol(std::string_view name, long long* value) {
  const auto& table = Table();
  auto it = table.find(std::string(name));
  if (it == table.end()) return false;
  *value = it->second;
  return true;
}

const TevControlStatement* TevFindControlStatement(std::string_view word) {
  for (const TevControlStatement& statement : kControls)
    if (word == statement.word) return &statement;
  return nullptr;
}

std::string_view TevPredefinedWindowClass(std::string_view name) {
  for (std::string_view known : kPredefinedClasses)
    if (SameIgnoringCase(name, known)) return known;
  return {};
}
