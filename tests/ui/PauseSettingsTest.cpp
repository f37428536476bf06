// The pause menu and the settings controls: the clock, the sliders and their icons, the
// sound and haptic buttons, and the haptic toggle.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/ui/UICanvasGroup.h"
#include "tests/ui/UIFixture.h"

namespace zarq {
namespace {

// Works the pause panel's controls and checks that saved data, icons and engine services agree, or
// differ where they are meant to. Pause is a toggle that also stops and restarts the clock.
// Sliders and buttons write to the saved data, and some also switch the audio or haptics service.
// The reset can leave the haptics service out of step with the saved choice, so several tests
// compare both.
class PauseSettingsTest : public UIFixture {};

TEST_F(PauseSettingsTest, PausingTwiceLeavesTheClockRunning) {
  StartLevel();
  Press("PauseButton");
  EXPECT_TRUE(Shown("Pause"));
  EXPECT_EQ(world_->time().timeScale(), 0.0f);
  UI().Pause();
  EXPECT_FALSE(Shown("Pause"));
  EXPECT_EQ(world_->time().timeScale(), 1.0f);
}

TEST_F(PauseSettingsTest, TheSlidersSetVolumeAndSwitchAtZero) {
  StartLevel();
  Data().music = true;
  Data().musicVolume = 0.5f;
  // The data is set before the panel opens, so the icons seen here reflect the saved music choice.
  UI().Pause();
  EXPECT_TRUE(Shown("Pause/MusicOn"));
  EXPECT_FALSE(Shown("Pause/MusicOff"));
  UIManager& ui = UI();
  // Zero both stores the volume and clears the music switch; moving to 0.3 sets the switch again
  // without a press on any button.
  ui.pauseMusicSlider->SetValue(0.0f);
  EXPECT_FALSE(Data().music);
  EXPECT_EQ(Data().musicVolume, 0.0f);
  EXPECT_TRUE(Shown("Pause/MusicOff"));
  EXPECT_FALSE(Shown("Pause/MusicOn"));
  ui.pauseMusicSlider->SetValue(0.3f);
  EXPECT_TRUE(Data().music);
  EXPECT_FLOAT_EQ(Data().musicVolume, 0.3f);
  EXPECT_TRUE(Shown("Pause/MusicOn"));
  ui.pauseSoundFXSlider->SetValue(0.0f);
  EXPECT_FALSE(Data().soundOn);
  EXPECT_TRUE(Shown("Pause/SoundOff"));
  EXPECT_EQ(world_->service<Audio>().listenerVolume(), 1.0f);  // the slider leaves it alone
}

TEST_F(PauseSettingsTest, TheSoundButtonMutesTheListener) {
  StartLevel();
  Data().soundOn = true;
  UI().Pause();
  EXPECT_EQ(Text("Pause/SoundBtn/Label"), "Sound On");
  Press("Pause/SoundBtn");
  EXPECT_FALSE(Data().soundOn);
  EXPECT_EQ(Text("Pause/SoundBtn/Label"), "Sound Off");
  EXPECT_EQ(world_->service<Audio>().listenerVolume(), 0.0f);
  EXPECT_FLOAT_EQ(
      world_->FindByPath("ZarqPrefab/GameUI/Pause/SoundBtn")->GetComponent<UICanvasGroup>()->alpha,
      0.4f);
  Press("Pause/SoundBtn");
  EXPECT_EQ(world_->service<Audio>().listenerVolume(), 1.0f);
}

TEST_F(PauseSettingsTest, TheHapticToggleAsksForItsImpactBeforeTheSwitchChanges) {
  StartLevel();
  Data().haptic = false;  // the reset switched haptics on regardless
  ASSERT_TRUE(world_->service<Haptics>().enabled());
  UI().Pause();
  Press("Pause/HapticToggle");
  EXPECT_TRUE(Data().haptic);
  EXPECT_EQ(HapticsOf(HapticType::HeavyImpact), 1);
  EXPECT_TRUE(world_->service<Haptics>().enabled());
  Press("Pause/HapticToggle");
  EXPECT_FALSE(Data().haptic);
  // Switching haptics on asked for one heavy impact. Switching them off asks for none, so the
  // count stays at 1.
  EXPECT_EQ(HapticsOf(HapticType::HeavyImpact), 1);
  EXPECT_FALSE(world_->service<Haptics>().enabled());

  // A panel with a haptic button applies the saved choice the reset overrode.
  UI().MakeEnableOperations();
  EXPECT_TRUE(world_->service<Haptics>().enabled());
  UI().Pause();
  // Showing the button is what brings the service back in line with the saved choice, off, after
  // the reset had enabled it.
  world_->FindByPath("ZarqPrefab/GameUI/Pause/HapticBtn")->SetShown(true);
  EXPECT_FALSE(world_->service<Haptics>().enabled());
  EXPECT_EQ(Text("Pause/HapticBtn/Label"), "Haptic Off");
}

TEST_F(PauseSettingsTest, TheHapticSettingHoldsAfterARestart) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zarq-ui-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  PlatformOptions options = Options();
  options.dataDir = dir;
  world_ = MakeWorld(options);
  StartLevel();
  // Haptics start switched on in an empty folder, so the off state read after the restart can only
  // come from the save.
  ASSERT_TRUE(Data().haptic);
  UI().HapticToggle();
  world_->SendAppQuits();
  // The same options point the new world at the same folder, after the first one was told that the
  // app quits.
  world_ = MakeWorld(options);
  StartLevel();
  EXPECT_FALSE(Data().haptic);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zarq
