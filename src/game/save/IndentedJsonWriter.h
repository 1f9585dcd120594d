// Writes JSON text one member per line with two-space indentation: `"name": value`, arrays one
// element per line, empty arrays and objects as `[]` and `{}`, doubles always with a decimal point
// (0.0), no trailing newline. The caller writes values in document order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class IndentedJsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The member name of the next value (inside an object only).
  void Key(std::string_view name);

  void Int(long long value);
  void Double(double value);
  void Bool(bool value);
  void String(std::string_view value);
  void Null();

  const std::string& Text() const { return text_; }
  std::string TakeText() { return std::move(text_); }

 private:
  struct Level {
    bool isEmpty = true;
  };
  // Separator, line break and indentation before a value (not after a Key).
  void BeforeValue();
  void NewLine();
  void Close(char bracket);

  std::string text_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

// The JSON text of a double: the shortest digits that read back to the same value, with ".0"
// added to whole numbers. Not-a-number and infinities have no JSON form and are written as 0.0.
std::string JsonDoubleText(double value);

// `value` quoted, with '"', '\\' and control characters escaped; other bytes as they are.
void AppendJsonString(std::string& out, std::string_view value);

}  // namespace game
