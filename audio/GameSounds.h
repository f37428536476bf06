#pragma once
// The game's sounds by the ids the clip tables give them. The tables are content; these are
// the ids the code asks for, so a call site reads what it plays. The enumerations convert to
// the plain ids the players take, as content's own ids (`PlaySound.soundInd`) are numbers.

namespace zarq::sounds {

// Played by the sound-effect player, `MakeNoiseZarq`.
enum SoundEffect : int {
  GemCollected = 3,
  KeyCollected = 4,
  SlowMotionStart = 11,  // with SlowMotionStartLayer: both play
  ZombieDown = 18,       // a zombie dies, bursts or flies as a ragdoll
  PlayerFallOrFinish = 26,
  Checkpoint = 35,  // also a stage after the first is set up
  SettingToggled = 43,
  FeedbackClosed = 45,
  LevelEndTransition = 50,
  Thunder = 53,
  SlowMotionStartLayer = 65,
  DollarCollected = 67,
  ZombieDeath = 101,
  BreakableDestroyed = 102,
  BreakableCoinHit = 104,
};

// Played by the sliding sections' player, `SlideNoise`.
enum SlideSound : int {
  SlideLoop = 1,
};

// The runner's voice lines, `PlayerVoice.Speech`.
enum VoiceLine : int {
  VoiceStartSpeech = 0,
  VoiceSlideStart = 1,
  VoiceSlideEnd = 2,
  VoiceDrop = 3,
};

}  // namespace zarq::sounds
