/*
 * Builds JSON text by appending to one string, while a stack of levels remembers whether each open
 * object or array has received anything yet. Values and keys alike pass through BeforeValue, which
 * places commas and line breaks, so callers only need to pair every Begin with its End and follow
 * each Key with one value.
 */
#include "game/save/IndentedJsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/platform/FloatChars.h"

namespace game {

void IndentedJsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  levels_.push_back({});
}

void IndentedJsonWriter::EndObject() { Close('}'); }

void IndentedJsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  levels_.push_back({});
}

void IndentedJsonWriter::EndArray() { Close(']'); }

void IndentedJsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendJsonString(text_, name);
  text_ += ": ";
  afterKey_ = true;
}

void IndentedJsonWriter::Int(long long value) {
  BeforeValue();
  text_ += std::to_string(value);
}

void IndentedJsonWriter::Double(double value) {
  BeforeValue();
  text_ += JsonDoubleText(value);
}

void IndentedJsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

void IndentedJsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendJsonString(text_, value);
}

void IndentedJsonWriter::Null() {
  BeforeValue();
  text_ += "null";
}

void IndentedJsonWriter::BeforeValue() {
  // The key has already placed the comma and line break, so its value only clears the flag and
  // stays on the same line.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  if (!levels_.back().isEmpty) text_ += ',';
  levels_.back().isEmpty = false;
  NewLine();
}

void IndentedJsonWriter::NewLine() {
  text_ += '\n';
  text_.append(levels_.size() * 2, ' ');
}

// Needs an open level. The level is popped before the line break so that the bracket lines up with
// the line that opened it; an empty level gets no break and stays `[]`.
void IndentedJsonWriter::Close(char bracket) {
  const bool wasEmpty = levels_.back().isEmpty;
  levels_.pop_back();
  if (!wasEmpty) NewLine();
  text_ += bracket;
}

std::string JsonDoubleText(double value) {
  if (!std::isfinite(value)) return "0.0";
  char buffer[64];
  // Plain digits up to 1e15, as the save's times and dates are; exponent form beyond.
  const bool plain = value == 0.0 || (std::fabs(value) >= 1e-5 && std::fabs(value) < 1e15);
  const auto result = plain ? engine::FloatToChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                            : engine::FloatToChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  // 3.0 comes out as "3" and becomes "3.0"; 0.5 and 1e+20 already hold a point or an exponent and
  // stay as they are.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

void AppendJsonString(std::string& out, std::string_view value) {
  out += '"';
  for (const char c : value) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast keeps bytes from 0x80 up, as in UTF-8 text, out of this branch where char is
        // signed.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace game
