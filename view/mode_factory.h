#pragma once
// From a command number to the interaction mode it starts in a drawing
// window. The table of keywords and classes is whole from the start; each
// kind registers the constructor of its mode classes when it is built into
// the program, the way kinds register their readers. A command of the
// table whose class nobody registered yet is known but not available: the
// frame says so and starts nothing.
//
// Each concrete mode lives in a file pair of its own, in the folder of the
// kind it makes (elements/, structure/, annotation/; the editing tools in
// tools/, the zoom, pan and selection modes in view/), and reads as every
// mode does (view/base_mode.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CTevGraphWindow;
class TEV_BASE_MODE;

// The commands of the table lie in this range; the rest make no mode.
constexpr int TEV_MODE_FIRST_COMMAND = 1002;
constexpr int TEV_MODE_LAST_COMMAND = 1326;
constexpr int TEV_MODE_TABLE_SIZE = TEV_MODE_LAST_COMMAND - TEV_MODE_FIRST_COMMAND + 1;

struct TevModeRow {
  int command;
  const char* keyword;    // the mode's name; a leading "@" marks a transparent mode
  const char* className;  // the class that serves the keyword
};

// The row of a command, or null when the command makes no mode.
const TevModeRow* TevFindModeRow(int command);
// The keyword of a command ("" when it makes no mode).
std::string TevModeKeyword(int command);
// Every row, in command order.
const std::vector<TevModeRow>& TevModeRows();

// Builds a mode of the registered class with the window and keyword.
using TevModeMaker = std::function<std::unique_ptr<TEV_BASE_MODE>(CTevGraphWindow& window,
                                                                  const std::string& keyword)>;

// Whether a class serves one of its commands now; a class whose commands
// wait for other subsystems answers false for those until they come.
using TevModeServes = std::function<bool(int command)>;

// Claims the rows of the class (every one, or those serves accepts); false
// for a class the table does not name. A later registration replaces an
// earlier one.
bool TevRegisterModeClass(const std::string& className, TevModeMaker maker, TevModeServes serves = {});
// Forgets a registration (tests put the table back as they found it).
void TevUnregisterModeClass(const std::string& className);
bool TevModeClassRegistered(const std::string& className);

enum class TevModeAvailability {
  None,         // the command makes no mode
  NotYet,       // a row of the table whose class is not registered or not serving it yet
  Available,
};
TevModeAvailability TevCommandModeAvailability(int command);

// Text of a command that is known but not available yet.
constexpr int TEV_STR_COMMAND_NOT_READY = 29990;  // "Bu komut henüz kullanılamıyor."
// The one answer of a command whose work is not in the program yet: the
// prompt line says so and the warning beep sounds; nothing else changes.
void TevReportCommandNotReady();

// A new mode of the command for the window, its command id set; null when
// the command makes no mode or is not available. Nothing else
// happens here: no dialog, no drawing, no prompt.
std::unique_ptr<TEV_BASE_MODE> TevCreateCommandMode(int command, CTevGraphWindow& window);
