// What a content validation found: each problem with where it is (the file or document, the
// record inside it, the member of that record) and why it matters to the game. Errors are faults a
// player would meet; warnings are oddities the game survives.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace game {

enum class ValidationSeverity { Error, Warning };

struct ValidationProblem {
  ValidationSeverity severity = ValidationSeverity::Error;
  std::string file;    // "catalogue.json", "remote document \"chests_odds\"", a file on disk
  std::string record;  // "storage.basicStorageItems[0] \"coin\"", "chest \"chest_BC1\""
  std::string member;  // "levels[2].id", "jpPieceRarities"; empty when the record as a whole
  std::string why;
};

class ValidationReport {
 public:
  void AddError(std::string file, std::string record, std::string member, std::string why);
  void AddWarning(std::string file, std::string record, std::string member, std::string why);

  const std::vector<ValidationProblem>& Problems() const { return problems_; }
  int ErrorCount() const;
  int WarningCount() const;
  bool HasErrors() const { return ErrorCount() > 0; }

 private:
  std::vector<ValidationProblem> problems_;
};

// "error: catalogue.json: storage.basicStorageItems[0] \"coin\": levels[2].id: why".
std::string FormatProblem(const ValidationProblem& problem);
// Every problem on its own line, then a summary line with the counts.
void PrintReport(const ValidationReport& report, std::ostream& out);

}  // namespace game
