#pragma once
// The program's C++ sources read as tokens, for the checks that look at
// what the code names: comments are dropped and every string or character
// literal is one token "\"", so nothing inside a text or a comment counts.
#include <string>
#include <string_view>
#include <vector>

struct TevSourceToken {
  std::string text;
  int line = 0;
};

// Identifiers, numbers (digits with their letters, points and digit
// separators), "::", "->" and the comparisons and logical operators of two
// characters, and every other character alone.
std::vector<TevSourceToken> TevSourceTokens(std::string_view source);

bool TevIsIdentifier(const std::string& token);
// A decimal or 0x number without a fraction; false for anything else.
bool TevSourceNumber(const std::string& token, long long* value);

// The source files (.cpp and .h) under the folders of root, by their names
// from root with '/', in name order.
std::vector<std::string> TevSourceFiles(const std::string& root, const std::vector<std::string>& folders);
