// What the player bot does next, decided from one look at the screen (Screen) and what it
// remembers of the last moves: the routine of a sensible player. Over everything, close a
// finished advert, pass the loading screen with consent, and follow the tutorial's hand and texts;
// then answer the open popup (watch the advert when out of coins, else close it); then play the
// storage tab: merge equal items (merges that open half-open cells first), cash coins worth
// something, send a chest that can bring a missing piece to the puzzle tab and open it there, spin
// (now and then held, for automatic spins) while coins and a free cell allow, and wait for the
// refill when out of coins. On the puzzle tab it opens the chests that can bring a missing piece
// and goes back; the others stay on the grid for later parts. With a full grid and nothing else
// to do, any chest goes. A tutorial
// step without a hand or a button leaves the move to the player (find the pair and merge it).
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "engine/scene/Math.h"
#include "game/autoplay/ScreenReader.h"

namespace game::autoplay {

struct BotAction {
  enum class Kind { Wait, Tap, DoubleTap, Drag, Hold, WaitForRefill, Stall };
  Kind kind = Kind::Wait;
  engine::Vec2 point;  // Tap, DoubleTap, Hold; the start of a Drag
  engine::Vec2 to;     // the end of a Drag
  std::int64_t millis = 0;  // Hold
  std::string what;    // for the log and for a screen that does not answer ("spin", "merge 7 -> 12")
};

// What the bot keeps between looks.
struct BotMemory {
  explicit BotMemory(std::uint64_t seed) : random(seed) {}
  std::mt19937_64 random;
  bool advertDeclined = false;  // out of coins and no advert to watch: wait for the refill
  int chestsSent = 0;           // chests sent to the puzzle tab and not yet opened there
  // A chest without the mission frame was sent (the grid is full and nothing else helps): the
  // puzzle tab opens it though it brings no missing piece.
  bool openAnyChest = false;
  std::int64_t autoSpinSinceMicros = -1;
  bool sawTutorial = false;
  // The tutorial gesture on screen and since when: a player watches the hand's first pass.
  int handGesture = 0;
  engine::Vec2 handAt;
  std::int64_t handSinceMicros = 0;
  // Moves the screen did not answer since it last changed (a drag the tutorial does not allow, a
  // cell that takes no drop): the next look picks another.
  std::set<std::string> refused;
};

// How long a held spin is pressed (longer than the spin button's hold time) and how long the bot
// lets automatic spins run before it stops them.
inline constexpr std::int64_t kHoldMillis = 1500;
inline constexpr std::int64_t kAutoSpinMicros = 12'000'000;
// One spin in this many starts automatic spins, when the coins allow several spins.
inline constexpr int kAutoSpinOneIn = 8;
inline constexpr int kAutoSpinMinimumSpins = 6;
// How long the bot watches a new tutorial gesture before making it.
inline constexpr std::int64_t kWatchHandMicros = 600'000;

BotAction Decide(const Screen& screen, BotMemory& memory, std::int64_t nowMicros);

}  // namespace game::autoplay
