#pragma once
// Message boxes and texts by string-table number. Every text the program
// shows comes from the string table; these are the few ways to reach it.
// Destinations are strings, so no text can run past its buffer.
#include <string>

#include "platform/user_interface.h"

// Caption of every message box: the product title.
constexpr int TEV_STR_PRODUCT_TITLE = 20100;

// Box with text number textId; the owner is the main window (none during
// start-up). Returns the button pressed.
int TevMessageBoxId(int textId, unsigned style);
int TevMessageBoxIdEx(TevWindowHandle owner, int textId, unsigned style);

// Box with the caller's own text.
int TevMessageBoxText(const std::string& text, unsigned style);
int TevMessageBoxTextEx(TevWindowHandle owner, const std::string& text, unsigned style);

// Replaces dest with text number id (empty when there is none).
std::string& TevLoadStringId(std::string& dest, int id);
// Appends text number id to dest.
std::string& TevAppendStringId(std::string& dest, int id);
// Formats the values into dest with text number id as the printf pattern;
// returns the number of bytes written. A missing text gives "" and 0.
int TevFormatStringId(std::string& dest, int id, ...);

// Upper-cases a to z only; every other byte, Turkish letters included, is
// left as it is ("i" becomes "I").
void TevUpperCase(std::string& text);
void TevUpperCase(char* text);
