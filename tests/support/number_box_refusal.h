#pragma once
// A number typed into a dialog box and confirmed with a button, for the
// tables of what each settings box takes: the dialog takes the number,
// keeps its value without a word (a zero in a box that keeps its value on
// zero), or refuses it with a message shown once; a refused dialog stays
// open with the focus in the box and what was typed still in it, nothing
// is stored yet, and the test closes it with Cancel. Shared by the
// settings dialog tests of every folder.
#include <functional>
#include <string>

#include "tests/support/scripted_user_interface.h"

// What the user reads when a box refuses a number outside what it takes:
// a member's size (m), the same in centimetres or where zero is allowed, a
// size within the drawing, the same where zero is allowed, a count, any
// number beyond the drawing, and a text that is no number.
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
inline constexpr const char* kTevNotANumberRefused = "Geçerli bir sayı girin.";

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

// Types typed into box id of the dialog run opens and presses the button.
// stored reads the value the box edits where it is kept; it must not
// change while a refused dialog is open. Without a message OK closes the
// dialog (another button may leave it open).
void TevTypeAndConfirm(TevScriptedUserInterface& ui, const TevRunDialogWith& run, int id, const std::string& typed,
                       const char* message, const std::function<double()>& stored, int button = TEV_IDOK);

// A number box: the dialog that holds it and the stored value it edits.
struct TevDialogNumberBox {
  const char* name;  // for the trace
  int templateId;
  std::function<void()> open;  // runs the dialog modally
  int id;
  std::function<double()> stored;
};

// A number typed into a box: said null, the button goes through without a
// word; else the message shown. expected: the stored value afterwards.
struct TevBoxTyping {
  const TevDialogNumberBox* box;
  const char* typed;
  const char* said;
  double expected;
};

// TevTypeAndConfirm on the box, then the stored value checked.
void TevCheckBoxTyping(TevScriptedUserInterface& ui, const TevBoxTyping& typing, int button = TEV_IDOK);
