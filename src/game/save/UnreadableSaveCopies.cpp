/*
 * Copies a save aside under a time-stamped name and prunes older copies. KeepUnreadableCopy tries
 * names built from UnreadableCopyPath until one is free, then lists the copies with
 * UnreadableCopiesOf and deletes from the front. This relies on names whose text order is their
 * age order, so the stamp and number formats must keep a fixed width.
 */
#include "game/save/UnreadableSaveCopies.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace game {
namespace {

constexpr const char* kCopyMark = ".unreadable";
constexpr int kMaxSameSecondCopies = 99;

// "20260101T000000Z": the ISO 8601 basic form, whole seconds, safe in any file name.
std::string CompactStamp(engine::UtcTime when) {
  const std::string iso = engine::ToIso8601Utc(when);  // "2026-01-01T00:00:00.000Z"
  std::string stamp;
  // Cutting at the dot drops the milliseconds and the final Z, which is put back below:
  // `2026-01-01T00:00:00.000Z` becomes `20260101T000000`, then `20260101T000000Z`.
  for (const char c : iso.substr(0, iso.find('.'))) {
    if (c != '-' && c != ':') stamp += c;
  }
  return stamp + "Z";
}

std::filesystem::path WithSameSecondNumber(const std::filesystem::path& copy, int number) {
  char suffix[8];
  // Two digits keep text order equal to number order: `-02` sorts before `-10`, while `-2` would
  // sort after it.
  std::snprintf(suffix, sizeof suffix, "-%02d", number);
  std::filesystem::path numbered = copy;
  numbered += suffix;
  return numbered;
}

}  // namespace

std::filesystem::path UnreadableCopyPath(const std::filesystem::path& savePath, engine::UtcTime when) {
  std::filesystem::path copy = savePath;
  copy += std::string(kCopyMark) + "-" + CompactStamp(when);
  return copy;
}

std::vector<std::filesystem::path> UnreadableCopiesOf(const std::filesystem::path& savePath) {
  std::vector<std::filesystem::path> copies;
  const std::string prefix = savePath.filename().string() + kCopyMark;
  std::error_code error;
  for (std::filesystem::directory_iterator it(savePath.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The dash is required so that a file such as `gameSave.dat.unreadable2` is not taken for a
    // copy and later deleted.
    if (name == prefix || name.starts_with(prefix + "-")) copies.push_back(it->path());
  }
  // The stamps sort as the moments they name; the plain old name sorts first.
  std::sort(copies.begin(), copies.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
  return copies;
}

std::optional<std::filesystem::path> KeepUnreadableCopy(const std::filesystem::path& savePath,
                                                        engine::UtcTime when, std::size_t keepAtMost,
                                                        std::string& error) {
  const std::filesystem::path first = UnreadableCopyPath(savePath, when);
  std::optional<std::filesystem::path> kept;
  // Number 0 is the plain stamped name, so one second has 100 names: the plain one and `-01` to
  // `-99`.
  for (int number = 0; number <= kMaxSameSecondCopies && !kept; ++number) {
    const std::filesystem::path candidate = number == 0 ? first : WithSameSecondNumber(first, number);
    std::error_code copyError;
    // Never over an existing copy: a taken name moves on to the next number.
    if (std::filesystem::copy_file(savePath, candidate, std::filesystem::copy_options::none, copyError)) {
      kept = candidate;
    } else if (copyError != std::errc::file_exists) {
      std::error_code ignored;
      std::filesystem::remove(candidate, ignored);  // a partial copy is no copy
      error = copyError.message();
      return std::nullopt;
    }
  }
  if (!kept) {
    error = "every name for a copy in this second is taken";
    return std::nullopt;
  }

  std::vector<std::filesystem::path> copies = UnreadableCopiesOf(savePath);
  // Adding on the left avoids an unsigned wrap below zero when there are fewer copies than the
  // limit. With 7 copies and a limit of 5, indexes 0 and 1 are removed; with 3 copies, none.
  for (std::size_t i = 0; i + keepAtMost < copies.size(); ++i) {
    std::error_code ignored;
    std::filesystem::remove(copies[i], ignored);
  }
  return kept;
}

}  // namespace game
