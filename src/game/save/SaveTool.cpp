/*
 * Runs the save command line: RunSaveTool picks Dump or Write by the first argument, and each path
 * returns an exit status. Dump goes from file bytes through the cipher to text, Write from text
 * through the cipher to a file, and both have the JSON accepted by the record reader before they
 * produce anything. Usage and Refuse print a message and return the status, so a failing check can
 * end a command in one statement.
 */
#include "game/save/SaveTool.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/platform/DataFolder.h"
#include "game/save/GameSaveJson.h"
#include "game/save/Rijndael.h"
#include "game/save/SaveFileWriter.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

constexpr int kRefused = 1;
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: starspin-save dump [FILE] [--data-dir DIR]\n"
    "       starspin-save write FILE < save.json\n";

int Usage(std::ostream& err, const std::string& problem) {
  err << "starspin-save: " << problem << "\n" << kUsage;
  return kUsageError;
}

int Refuse(std::ostream& err, const std::string& reason) {
  err << "starspin-save: " << reason << "\n";
  return kRefused;
}

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> file;
  std::optional<std::string> dataDir;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--data-dir") {
      // `++i` takes the folder together with its option, so the loop does not see it as FILE; if
      // the option is repeated, the last folder counts.
      if (i + 1 >= args.size()) return Usage(err, "--data-dir needs a folder");
      dataDir = args[++i];
    } else if (!file && !args[i].starts_with("--")) {
      // Only the first plain argument becomes FILE: for `dump a.dat b.dat`, `b.dat` ends in the
      // usage message with status 2.
      file = args[i];
    } else {
      return Usage(err, "unexpected argument '" + args[i] + "'");
    }
  }

  std::filesystem::path path;
  // A FILE given by name wins, and the data folder is then not looked up at all.
  if (file) {
    path = *file;
  } else {
    try {
      path = SaveManager::SavePathIn(engine::ResolveDataFolder(dataDir));
    } catch (const std::exception& error) {
      return Refuse(err, std::string("no data folder: ") + error.what());
    }
  }

  std::error_code fsError;
  if (!std::filesystem::is_regular_file(path, fsError)) return Refuse(err, "no save file at " + path.string());
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return Refuse(err, "cannot open " + path.string());
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) return Refuse(err, "cannot read " + path.string());
  if (bytes.empty()) return Refuse(err, path.string() + " is empty (a cleared save: the game starts a first play)");

  Rijndael cipher;
  std::optional<std::string> text = cipher.Decrypt(bytes);
  if (!text) return Refuse(err, "cannot decipher " + path.string() + " with this build's key and IV");
  std::string error;
  // The parsed record is thrown away: this only checks the text, and what is printed is the
  // deciphered text itself.
  if (!ReadGameSaveJson(*text, &error)) {
    return Refuse(err, path.string() + " deciphers, but is not a save record: " + error);
  }
  out << *text;
  if (!text->ends_with('\n')) out << '\n';
  return 0;
}

int Write(const std::vector<std::string>& args, std::istream& in, std::ostream& err) {
  if (args.size() != 2 || args[1].starts_with("--")) return Usage(err, "write takes exactly one FILE");
  const std::filesystem::path path = args[1];

  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  if (text.empty()) return Refuse(err, "standard input is empty; nothing written");
  std::string error;
  // Checked before the cipher and the writer run, so rejected input leaves FILE untouched.
  if (!ReadGameSaveJson(text, &error)) return Refuse(err, "standard input is not a save record: " + error);

  Rijndael cipher;
  std::optional<std::vector<std::uint8_t>> bytes = cipher.Encrypt(text);
  if (!bytes) return Refuse(err, "cannot encipher the save; nothing written");
  AtomicSaveFileWriter writer;
  if (!writer.Replace(path, *bytes, error)) return Refuse(err, error);
  return 0;
}

}  // namespace

int RunSaveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  if (args.empty()) return Usage(err, "no command");
  if (args[0] == "dump") return Dump(args, out, err);
  if (args[0] == "write") return Write(args, in, err);
  if (args[0] == "--help" || args[0] == "-h") {
    out << kUsage;
    return 0;
  }
  return Usage(err, "unknown command '" + args[0] + "'");
}

}  // namespace game
