/*
 * Keeps problems in the order they were added and prints them in that order, followed by the
 * totals. Counts are worked out from the list on each call, so no separate tally has to be kept in
 * step.
 */
#include "game/validation/ValidationReport.h"

#include <algorithm>

namespace game {

void ValidationReport::AddError(std::string file, std::string record, std::string member, std::string why) {
  problems_.push_back({ValidationSeverity::Error, std::move(file), std::move(record), std::move(member),
                       std::move(why)});
}

void ValidationReport::AddWarning(std::string file, std::string record, std::string member,
                                  std::string why) {
  problems_.push_back({ValidationSeverity::Warning, std::move(file), std::move(record), std::move(member),
                       std::move(why)});
}

int ValidationReport::ErrorCount() const {
  return static_cast<int>(std::count_if(problems_.begin(), problems_.end(), [](const ValidationProblem& p) {
    return p.severity == ValidationSeverity::Error;
  }));
}

// Whatever is not an error counts as a warning, so a third severity would be counted here too.
int ValidationReport::WarningCount() const {
  return static_cast<int>(problems_.size()) - ErrorCount();
}

// An empty record or member is dropped with its separator: file `a.json` and member `id` without a
// record give `error: a.json: id: why`.
std::string FormatProblem(const ValidationProblem& problem) {
  std::string line = problem.severity == ValidationSeverity::Error ? "error: " : "warning: ";
  line += problem.file;
  if (!problem.record.empty()) line += ": " + problem.record;
  if (!problem.member.empty()) line += ": " + problem.member;
  line += ": " + problem.why;
  return line;
}

void PrintReport(const ValidationReport& report, std::ostream& out) {
  for (const ValidationProblem& problem : report.Problems()) out << FormatProblem(problem) << '\n';
  // Only a count of exactly 1 is singular, as in `1 error, 0 warnings`.
  out << report.ErrorCount() << (report.ErrorCount() == 1 ? " error, " : " errors, ") << report.WarningCount()
      << (report.WarningCount() == 1 ? " warning" : " warnings") << '\n';
}

}  // namespace game
