/*
 * Builds sounds from numbers alone: a recipe makes a Buffer of fixed length in seconds, mixes
 * tones, bells, plucks and filtered noise into it, and scales the sum to a chosen peak. Amplitudes
 * inside a recipe therefore only set the balance between its layers; the peak decides how loud the
 * result is. One-shot sounds end in Finish, while the three loops skip its edge fades and fold
 * what rings past the end back onto the start. AllCues ties the recipes to file names and is the
 * way in from outside.
 */
#include "Cues.h"

#include <algorithm>
#include <array>

namespace sounds {
namespace {

// ---- Small building blocks ---------------------------------------------------------------------

// The transient that makes a tap feel physical: a few milliseconds of bright noise.
void Tick(Buffer& b, double start, float amplitude, std::uint32_t seed, double lowPass = 9000.0) {
  NoiseBurst n;
  n.start = start;
  n.duration = 0.02;
  n.amplitude = amplitude;
  n.highPassHz = 1800.0;
  n.lowPassHz = lowPass;
  n.attack = 0.0005;
  n.decay = 0.004;
  n.seed = seed;
  AddNoise(b, n);
}

// One short tone gliding between two pitches; equal pitches hold it steady, as in SwitchOn. The
// decay is a time constant, not a length: with 0.012 the level falls to 37% every 12 ms, so
// SoftClick's 0.06 s blip is almost silent at its end.
void Blip(Buffer& b, double start, double from, double to, double duration, double decay, float amplitude,
          Wave wave = Wave::Sine) {
  Tone t;
  t.start = start;
  t.duration = duration;
  t.frequency = from;
  t.endFrequency = to;
  t.decay = decay;
  t.amplitude = amplitude;
  t.wave = wave;
  t.attack = 0.002;
  AddTone(b, t);
}

// Coins: bright short bells at random moments, pitches from a high pentatonic set.
void Shimmer(Buffer& b, double start, double length, int count, float amplitude, std::uint32_t seed,
             bool wrap = false) {
  static constexpr std::array<int, 6> kNotes = {91, 93, 96, 98, 100, 103};
  Noise random(seed);
  for (int i = 0; i < count; ++i) {
    const double at = start + random.Uniform(0.0, length);
    // The cast cuts 0 to 5.999 down to an index from 0 to 5. Uniform can return its upper bound,
    // since Next can round up to 1, so a bound of 6.0 could index past the sixth note.
    const int note = kNotes[static_cast<std::size_t>(random.Uniform(0.0, 5.999))];
    AddBell(b, at, NoteHz(note), amplitude * static_cast<float>(random.Uniform(0.5, 1.0)),
            random.Uniform(0.04, 0.1), wrap);
  }
}

// Closes a one-shot sound. The fade comes first so that Normalise measures the samples that
// remain; the other way round, a peak in the first 2 ms would be faded after scaling and the sound
// would miss its level. Loops must not pass through here, as the fades would leave a dip at the
// seam.
Buffer Finish(Buffer b, float peak) {
  FadeEdges(b, 0.002);
  Normalise(b, peak);
  return b;
}

// ---- Buttons and taps --------------------------------------------------------------------------

Buffer SoftClick() {
  Buffer b(0.08);
  Blip(b, 0.0, 1800, 1200, 0.06, 0.012, 0.6f);
  Tick(b, 0.0, 0.25f, 11);
  return Finish(std::move(b), 0.5f);
}

Buffer TabTap() {
  Buffer b(0.09);
  Blip(b, 0.0, 1100, 880, 0.07, 0.016, 0.6f);
  Tick(b, 0.0, 0.2f, 12, 6000);
  return Finish(std::move(b), 0.5f);
}

Buffer GridTap() {
  Buffer b(0.1);
  Blip(b, 0.0, 720, 560, 0.08, 0.022, 0.7f, Wave::Triangle);
  Tick(b, 0.0, 0.15f, 13, 5000);
  return Finish(std::move(b), 0.5f);
}

Buffer PlayChime() {
  Buffer b(0.45);
  Tick(b, 0.0, 0.2f, 14);
  AddBell(b, 0.0, NoteHz(84), 0.5f, 0.12);
  // Still near a tenth of its level when the buffer ends, 0.38 s and 2.4 decays after its start.
  // The rest is dropped, and the fade in Finish softens the cut.
  AddBell(b, 0.07, NoteHz(91), 0.5f, 0.16);
  return Finish(std::move(b), 0.6f);
}

Buffer CloseTap() {
  Buffer b(0.16);
  Blip(b, 0.0, 900, 520, 0.09, 0.03, 0.6f);
  Blip(b, 0.05, 700, 420, 0.09, 0.03, 0.4f);
  return Finish(std::move(b), 0.5f);
}

// E5 then B5, a rising fifth; SwitchOff plays the same two notes in reverse with the same timing,
// so a change here belongs there too.
Buffer SwitchOn() {
  Buffer b(0.13);
  Blip(b, 0.0, NoteHz(76), NoteHz(76), 0.05, 0.02, 0.6f, Wave::Triangle);
  Blip(b, 0.05, NoteHz(83), NoteHz(83), 0.07, 0.025, 0.6f, Wave::Triangle);
  return Finish(std::move(b), 0.5f);
}

Buffer SwitchOff() {
  Buffer b(0.13);
  Blip(b, 0.0, NoteHz(83), NoteHz(83), 0.05, 0.02, 0.6f, Wave::Triangle);
  Blip(b, 0.05, NoteHz(76), NoteHz(76), 0.07, 0.025, 0.6f, Wave::Triangle);
  return Finish(std::move(b), 0.5f);
}

Buffer InfoPop() {
  Buffer b(0.12);
  Blip(b, 0.0, 380, 920, 0.09, 0.035, 0.7f);
  return Finish(std::move(b), 0.5f);
}

Buffer PageSwish() {
  Buffer b(0.2);
  NoiseBurst n;
  n.duration = 0.18;
  n.amplitude = 0.6f;
  n.highPassHz = 900;
  n.lowPassHz = 5000;
  // Decay counts from the end of the attack, so the noise swells for 50 ms before it dies away,
  // where a tap is at its loudest almost at once.
  n.attack = 0.05;
  n.decay = 0.05;
  n.seed = 15;
  AddNoise(b, n);
  Blip(b, 0.03, 600, 900, 0.08, 0.03, 0.15f);
  return Finish(std::move(b), 0.45f);
}

Buffer ContinueTap() {
  Buffer b(0.3);
  Tick(b, 0.0, 0.2f, 16);
  AddBell(b, 0.0, NoteHz(86), 0.5f, 0.1);
  return Finish(std::move(b), 0.5f);
}

// ---- Slot machine ------------------------------------------------------------------------------

Buffer SpinTap() {
  Buffer b(0.22);
  Tick(b, 0.0, 0.4f, 17);
  Blip(b, 0.0, 300, 950, 0.16, 0.07, 0.6f, Wave::Triangle);
  NoiseBurst whoosh;
  whoosh.start = 0.02;
  whoosh.duration = 0.18;
  whoosh.amplitude = 0.3f;
  whoosh.highPassHz = 600;
  whoosh.lowPassHz = 3000;
  whoosh.attack = 0.04;
  whoosh.decay = 0.05;
  whoosh.seed = 18;
  AddNoise(b, whoosh);
  return Finish(std::move(b), 0.6f);
}

Buffer StopThunk() {
  Buffer b(0.16);
  Blip(b, 0.0, 170, 90, 0.14, 0.045, 0.9f);
  Tick(b, 0.0, 0.35f, 19, 3500);
  return Finish(std::move(b), 0.65f);
}

// One second of ratcheting reels: a clack twenty times a second over a low hum; whole periods
// only, so it loops without a seam.
Buffer ReelWhirr() {
  Buffer b(1.0);
  for (int i = 0; i < 20; ++i) {
    NoiseBurst clack;
    clack.start = i * 0.05;
    clack.duration = 0.03;
    clack.amplitude = i % 2 ? 0.45f : 0.6f;
    clack.highPassHz = 1200;
    clack.lowPassHz = 6000;
    clack.attack = 0.0005;
    clack.decay = 0.006;
    clack.seed = 100 + static_cast<std::uint32_t>(i);
    clack.wrap = true;
    AddNoise(b, clack);
  }
  Tone hum;
  hum.duration = 1.0;
  // 82 Hz for one second is 82 full cycles, so the wave ends at the phase it began with; 82.5
  // would stop half a cycle off and click on each repeat. Attack and release are zero because a
  // ramp would be heard as a pulse once a loop.
  hum.frequency = 82.0;
  hum.amplitude = 0.18f;
  hum.wave = Wave::Triangle;
  hum.attack = 0.0;
  hum.release = 0.0;
  AddTone(b, hum);
  NoiseBurst rumble;  // one second and a bit, folded onto itself: a cross-fade at the seam
  // The last 50 ms land on the first 50 ms: 10 ms in, the attack stands at 0.2 and the folded
  // release at 0.8, which add up to 1. The duration must stay the buffer length plus the release,
  // and attack and release must match.
  rumble.duration = 1.05;
  rumble.amplitude = 0.35f;
  rumble.highPassHz = 80;
  rumble.lowPassHz = 500;
  rumble.attack = 0.05;
  rumble.decay = 0.0;
  rumble.release = 0.05;
  rumble.seed = 21;
  rumble.wrap = true;
  AddNoise(b, rumble);
  Normalise(b, 0.55f);
  return b;
}

Buffer ReelItemLand() {
  Buffer b(0.1);
  Blip(b, 0.0, 640, 600, 0.08, 0.025, 0.6f);
  Blip(b, 0.0, 1580, 1500, 0.04, 0.01, 0.3f);
  Tick(b, 0.0, 0.2f, 22, 5000);
  return Finish(std::move(b), 0.5f);
}

// A brass-like fanfare: a rising triplet into a held major chord, a drum hit and coins raining.
Buffer JackpotFanfare() {
  Buffer b(2.8);
  // Four notes 0.12 s apart and 0.13 s long, so each overlaps what follows by 10 ms and the run
  // has no gaps. The chord, drum and crash start at 0.48, which is 4 x 0.12; a new step or note
  // count has to move them too.
  const std::array<int, 4> run = {67, 72, 76, 79};
  for (std::size_t i = 0; i < run.size(); ++i) {
    for (Wave wave : {Wave::Saw, Wave::Triangle}) {
      Tone t;
      t.start = 0.12 * static_cast<double>(i);
      t.duration = 0.13;
      t.frequency = NoteHz(run[i]);
      t.amplitude = wave == Wave::Saw ? 0.12f : 0.3f;
      t.wave = wave;
      t.attack = 0.015;
      t.release = 0.03;
      AddTone(b, t);
    }
  }
  for (int note : {72, 76, 79, 84}) {
    for (Wave wave : {Wave::Saw, Wave::Triangle}) {
      Tone t;
      t.start = 0.48;
      t.duration = 1.6;
      t.frequency = NoteHz(note);
      t.amplitude = wave == Wave::Saw ? 0.08f : 0.2f;
      t.wave = wave;
      t.attack = 0.03;
      t.decay = 1.2;
      t.release = 0.3;
      t.vibratoHz = 5.5;
      t.vibratoDepth = 0.006;
      AddTone(b, t);
    }
  }
  Blip(b, 0.48, 110, 50, 0.3, 0.1, 0.8f);
  NoiseBurst crash;
  crash.start = 0.48;
  crash.duration = 1.2;
  crash.amplitude = 0.25f;
  crash.highPassHz = 3000;
  crash.lowPassHz = 12000;
  crash.decay = 0.35;
  crash.seed = 23;
  AddNoise(b, crash);
  Shimmer(b, 0.5, 2.0, 40, 0.22f, 24);
  // The echo repeats what the buffer holds at this point, so it comes after the last layer. With
  // wrap off, repeats past 2.8 s are dropped.
  AddEcho(b, 0.18, 0.3f, 0.2f, false);
  return Finish(std::move(b), 0.85f);
}

// ---- Popups and pictures -----------------------------------------------------------------------

Buffer PopupOpen() {
  Buffer b(0.32);
  Blip(b, 0.0, 500, 1000, 0.12, 0.05, 0.5f);
  AddBell(b, 0.06, NoteHz(88), 0.35f, 0.1);
  return Finish(std::move(b), 0.5f);
}

Buffer PopupClose() {
  Buffer b(0.28);
  Blip(b, 0.0, 900, 450, 0.11, 0.04, 0.5f);
  AddBell(b, 0.05, NoteHz(79), 0.3f, 0.08);
  return Finish(std::move(b), 0.5f);
}

Buffer PictureEnter() {
  Buffer b(1.6);
  const std::array<int, 6> arpeggio = {72, 76, 79, 83, 86, 91};
  // A bell rings far longer than the 0.09 s step, so the six notes pile up into one chord.
  for (std::size_t i = 0; i < arpeggio.size(); ++i)
    AddBell(b, 0.09 * static_cast<double>(i), NoteHz(arpeggio[i]), 0.35f, 0.35);
  AddEcho(b, 0.21, 0.35f, 0.3f, false);
  return Finish(std::move(b), 0.55f);
}

Buffer LockedBuzz() {
  Buffer b(0.24);
  Blip(b, 0.0, 150, 140, 0.07, 0.03, 0.35f, Wave::Square);
  Blip(b, 0.11, 140, 130, 0.08, 0.03, 0.35f, Wave::Square);
  return Finish(std::move(b), 0.4f);
}

Buffer LockedKnock() {
  Buffer b(0.22);
  for (double at : {0.0, 0.1}) {
    Blip(b, at, 330, 240, 0.07, 0.025, 0.7f);
    Tick(b, at, 0.15f, 25, 3000);
  }
  return Finish(std::move(b), 0.45f);
}

Buffer Congratulations() {
  Buffer b(1.8);
  const std::array<int, 5> arpeggio = {72, 76, 79, 84, 88};
  for (std::size_t i = 0; i < arpeggio.size(); ++i)
    AddBell(b, 0.1 * static_cast<double>(i), NoteHz(arpeggio[i]), 0.4f, 0.3);
  for (int note : {72, 76, 79}) {
    Tone pad;
    // The chord enters 0.1 s after the last bell and ends at 1.7 s, inside the 1.8 s buffer, so
    // its release is heard in full.
    pad.start = 0.5;
    pad.duration = 1.2;
    pad.frequency = NoteHz(note);
    pad.amplitude = 0.12f;
    pad.wave = Wave::Triangle;
    pad.attack = 0.05;
    pad.decay = 0.6;
    pad.release = 0.3;
    AddTone(b, pad);
  }
  Shimmer(b, 0.45, 0.9, 14, 0.15f, 26);
  AddEcho(b, 0.2, 0.3f, 0.25f, false);
  return Finish(std::move(b), 0.75f);
}

Buffer PieceSparkles() {
  Buffer b(0.9);
  // The last coin can start as late as 0.6 s; the 0.3 s left is three times the longest decay
  // Shimmer draws, so little of its ring is lost.
  Shimmer(b, 0.0, 0.6, 10, 0.4f, 27);
  NoiseBurst air;
  air.duration = 0.7;
  air.amplitude = 0.1f;
  air.highPassHz = 6000;
  air.lowPassHz = 14000;
  air.attack = 0.05;
  air.decay = 0.2;
  air.seed = 28;
  AddNoise(b, air);
  return Finish(std::move(b), 0.5f);
}

// ---- Storage grid and chests -------------------------------------------------------------------

Buffer DragStart() {
  Buffer b(0.2);
  AddPluck(b, 0.0, NoteHz(79), 0.5f, 0.18, 29);
  Blip(b, 0.0, 500, 800, 0.05, 0.02, 0.2f);
  return Finish(std::move(b), 0.45f);
}

Buffer DropThud() {
  Buffer b(0.14);
  Blip(b, 0.0, 230, 140, 0.11, 0.035, 0.8f);
  NoiseBurst n;
  n.duration = 0.05;
  n.amplitude = 0.3f;
  n.highPassHz = 100;
  n.lowPassHz = 1200;
  n.decay = 0.02;
  n.seed = 30;
  AddNoise(b, n);
  return Finish(std::move(b), 0.55f);
}

Buffer MergeChime() {
  Buffer b(0.7);
  Blip(b, 0.0, 600, 1500, 0.12, 0.06, 0.3f);
  AddBell(b, 0.05, NoteHz(79), 0.4f, 0.2);
  AddBell(b, 0.1, NoteHz(86), 0.4f, 0.25);
  NoiseBurst sparkle;
  sparkle.start = 0.08;
  sparkle.duration = 0.5;
  sparkle.amplitude = 0.12f;
  sparkle.highPassHz = 5000;
  sparkle.lowPassHz = 14000;
  sparkle.decay = 0.15;
  sparkle.seed = 31;
  AddNoise(b, sparkle);
  return Finish(std::move(b), 0.65f);
}

// A lid creaking open, a pop, then coins shimmering out.
Buffer ChestOpen() {
  Buffer b(1.2);
  Tone creak;
  creak.duration = 0.34;
  creak.frequency = 170;
  creak.endFrequency = 320;
  creak.amplitude = 0.12f;
  creak.wave = Wave::Saw;
  creak.attack = 0.03;
  creak.release = 0.04;
  // A 22 Hz wobble of 6% either way is too quick to follow as vibrato and roughens the saw: near
  // the end, at 320 Hz, the pitch swings between about 301 and 339.
  creak.vibratoHz = 22;
  creak.vibratoDepth = 0.06;
  AddTone(b, creak);
  // The pop starts as the creak ends and the coins follow 40 ms later, so a new creak length has
  // to move all three calls below.
  Blip(b, 0.34, 250, 700, 0.08, 0.03, 0.6f);
  Tick(b, 0.34, 0.3f, 32);
  Shimmer(b, 0.38, 0.6, 18, 0.3f, 33);
  return Finish(std::move(b), 0.7f);
}

// Coin counter: a coin pinged twelve times a second, two pitches in turn; loops seamlessly.
Buffer CoinsCount() {
  // Six coins 1/12 s apart fill the half second exactly, so the gap over the seam equals the
  // others. The count must stay even: coin 5 plays note 100 and coin 0 note 103, and an odd count
  // would repeat a pitch at the seam.
  Buffer b(0.5);
  for (int i = 0; i < 6; ++i) {
    // The last bell starts at 0.417 s and rings for 0.21 s, so about 0.13 s of it folds onto the
    // start; without wrap each repeat would cut it off.
    AddBell(b, i / 12.0, NoteHz(i % 2 ? 100 : 103), 0.35f, 0.035, true);
    NoiseBurst glint;
    glint.start = i / 12.0;
    glint.duration = 0.03;
    glint.amplitude = 0.08f;
    glint.highPassHz = 7000;
    glint.lowPassHz = 15000;
    glint.decay = 0.008;
    glint.seed = 40 + static_cast<std::uint32_t>(i);
    glint.wrap = true;
    AddNoise(b, glint);
  }
  Normalise(b, 0.5f);
  return b;
}

// ---- Music -------------------------------------------------------------------------------------

// A calm eight-bar loop at 80 beats a minute: soft chords (C, Am, F, G), a round bass and a bell
// melody on the major pentatonic; every voice that rings past the end folds into the start.
Buffer MainGameMusic() {
  constexpr double kBeat = 0.75;
  constexpr int kBars = 8;
  // 8 bars of 4 beats at 0.75 s make 24 s. The chords go round twice in that time; a bar count
  // that is no multiple of four would break off the sequence at the seam.
  Buffer b(kBeat * 4 * kBars);
  struct Chord {
    int bass;
    std::array<int, 4> pad;
  };
  const std::array<Chord, 4> chords = {{
      {48, {60, 64, 67, 71}},  // Cmaj7
      {45, {57, 60, 64, 67}},  // Am7
      {41, {53, 57, 60, 64}},  // Fmaj7
      {43, {55, 59, 62, 67}},  // G
  }};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = chords[static_cast<std::size_t>(bar % 4)];
    const double barStart = bar * 4 * kBeat;
    for (int note : chord.pad) {
      Tone pad;
      pad.start = barStart;
      // A pad runs 0.6 s into the next bar, where its release crosses the next chord's attack; the
      // last bar's tail wraps onto the first 0.6 s of the loop.
      pad.duration = 4 * kBeat + 0.6;
      pad.frequency = NoteHz(note);
      pad.amplitude = 0.05f;
      pad.wave = Wave::Triangle;
      pad.attack = 0.5;
      pad.decay = 4.0;
      pad.release = 0.6;
      pad.wrap = true;
      AddTone(b, pad);
    }
    for (int beat : {0, 2}) {
      Tone bass;
      bass.start = barStart + beat * kBeat;
      // Shorter than the two beats (1.5 s) between bass notes, so the low notes don't overlap and
      // blur.
      bass.duration = 1.4;
      bass.frequency = NoteHz(chord.bass);
      bass.amplitude = 0.22f;
      bass.attack = 0.02;
      bass.decay = 0.5;
      bass.release = 0.2;
      bass.wrap = true;
      AddTone(b, bass);
    }
  }
  struct Note {
    // Counted from the start of the loop, not of the bar: beat 7.5 falls at 5.625 s.
    double beat;
    int pitch;
  };
  const Note melody[] = {
      {0, 76},  {1, 79},  {2, 84},  {3, 79},  {4, 81},  {5, 79},  {6, 76},  {7.5, 74},
      {8, 72},  {9, 76},  {10, 81}, {11, 79}, {12, 74}, {13, 79}, {14, 74}, {15, 71},
      {16, 76}, {17, 79}, {18, 84}, {19, 86}, {20, 84}, {21, 81}, {22, 76}, {23, 81},
      {24, 81}, {25, 77}, {26, 72}, {27, 76}, {28, 74}, {29, 79}, {30, 74}, {31, 71},
  };
  for (const Note& note : melody) AddBell(b, note.beat * kBeat, NoteHz(note.pitch), 0.16f, 0.45, true);
  // Half a beat, 0.375 s, puts the first echo between melody notes that sit on the beat. It wraps,
  // so the opening carries the echoes of the ending, and it comes before Normalise so that they
  // count towards the peak.
  AddEcho(b, kBeat / 2, 0.35f, 0.25f, true);
  Normalise(b, 0.6f);
  return b;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. It holds function pointers: no sound is made until make is called. The flag has to match
// the recipe, true for those that skip Finish.
const std::vector<CueRecipe>& AllCues() {
  static const std::vector<CueRecipe> cues = {
      {"ui_play.wav", false, PlayChime},
      {"ui_click.wav", false, SoftClick},
      {"ui_close.wav", false, CloseTap},
      {"ui_switch_on.wav", false, SwitchOn},
      {"ui_switch_off.wav", false, SwitchOff},
      {"ui_info.wav", false, InfoPop},
      {"ui_page.wav", false, PageSwish},
      {"slot_spin_tap.wav", false, SpinTap},
      {"slot_stop_tap.wav", false, StopThunk},
      {"popup_open.wav", false, PopupOpen},
      {"popup_close.wav", false, PopupClose},
      {"slot_reels_loop.wav", true, ReelWhirr},
      {"slot_item_land.wav", false, ReelItemLand},
      {"ui_tab.wav", false, TabTap},
      {"grid_tap.wav", false, GridTap},
      {"picture_enter.wav", false, PictureEnter},
      {"coins_count_loop.wav", true, CoinsCount},
      {"picture_locked.wav", false, LockedBuzz},
      {"grid_drag_start.wav", false, DragStart},
      {"grid_drop.wav", false, DropThud},
      {"grid_merge.wav", false, MergeChime},
      {"congratulations.wav", false, Congratulations},
      {"ui_continue.wav", false, ContinueTap},
      {"piece_sparkles.wav", false, PieceSparkles},
      {"chest_open.wav", false, ChestOpen},
      {"slot_jackpot.wav", false, JackpotFanfare},
      {"part_locked.wav", false, LockedKnock},
      {"music_main_game.wav", true, MainGameMusic},
  };
  return cues;
}

}  // namespace sounds
