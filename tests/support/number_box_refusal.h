#pragma once
// A number typed into a dialog box and confirmed with OK, for the tables of
// what each box takes: without a message the dialog must close; with one,
// the message is shown once and answered, the dialog stays open with the
// focus in the box and what was typed still in it, nothing is stored yet,
// and the test closes the dialog with Cancel.
#include <functional>
#include <string>

#include "tests/support/scripted_user_interface.h"

// What the user reads when a box refuses a number outside what it takes:
// a member's size (m), the same in centimetres or where zero is allowed, a
// size within the drawing, the same where zero is allowed, a count, and any
// number beyond the drawing.
inline constexpr const char* kTevMemberSizeRefused =
    "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok 1000 olmalı.";
inline constexpr const char* kTevMemberCentimetresRefused =
    "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok 100000 olmalı.";
inline constexpr const char* kTevMemberSizeOrNoneRefused =
    "Geçerli bir sayı girin: değer 0 ile 1000 arasında olmalı.";
inline constexpr const char* kTevDrawingSizeRefused =
    "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok 10000000 olmalı.";
inline constexpr const char* kTevDrawingSizeOrNoneRefused =
    "Geçerli bir sayı girin: değer 0 ile 10000000 arasında olmalı.";
inline constexpr const char* kTevCountRefused = "Geçerli bir sayı girin: değer 1 ile 10000000 arasında olmalı.";
inline constexpr const char* kTevBeyondDrawingRefused =
    "Geçerli bir sayı girin: değer -10000000 ile 10000000 arasında olmalı.";

// A row of such a table: the dialog (by whatever names it), the box, the
// text typed, the value kept after OK or after the refusal, and the message
// (null when the dialog closes).
template <class Dialog>
struct TevTypedBoxCase {
  Dialog dialog;
  int id;
  const char* typed;
  double stored;
  const char* message;
};

// Queues the dialog with the script and runs it (ExpectDialog, then the
// dialog's RunModal or the command that opens it).
using TevRunDialogWith = std::function<void(TevScriptedUserInterface::DialogScript)>;

// Types typed into box id of the dialog run opens and presses OK. stored
// reads the value the box edits where it is kept; it must not change while
// a refused dialog is open.
void TevTypeAndConfirm(TevScriptedUserInterface& ui, const TevRunDialogWith& run, int id, const std::string& typed,
                       const char* message, const std::function<double()>& stored);
