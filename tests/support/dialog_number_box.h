#pragma once
// Typing one number into one box of a settings dialog and pressing a
// button: the dialog takes the number, keeps its value without a word (a
// zero in a box that keeps its value on zero), or refuses it with a
// message, keeps the dialog open and puts the focus into the box for the
// user to mend. Shared by the settings dialog tests of every folder.
#include <functional>

#include "tests/support/scripted_user_interface.h"

// What the messages of a box say of its range.
inline constexpr const char* kTevSaysSize = "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok 10000000 olmalı.";
inline constexpr const char* kTevSaysSizeOrZero = "Geçerli bir sayı girin: değer 0 ile 10000000 arasında olmalı.";
inline constexpr const char* kTevSaysCount = "Geçerli bir sayı girin: değer 1 ile 10000000 arasında olmalı.";
inline constexpr const char* kTevSaysDrawingRange =
    "Geçerli bir sayı girin: değer -10000000 ile 10000000 arasında olmalı.";
inline constexpr const char* kTevSaysNoNumber = "Geçerli bir sayı girin.";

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

// Types, presses the button (OK unless given) and checks what followed. A
// refused box leaves its stored value as it was.
void TevCheckBoxTyping(TevScriptedUserInterface& ui, const TevBoxTyping& typing, int button = TEV_IDOK);
