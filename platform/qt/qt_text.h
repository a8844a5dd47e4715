#pragma once
// Texts between the program, UTF-8 in std::string, and Qt's QString.

#include <QString>

#include <string>

inline QString ToQt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
