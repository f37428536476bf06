// The persistent root, the saved record, the splash hand-over, the fade overlay, the back
// key and the retention notifications, run on the start-up content of tests/fixtures/shell and
// on small scenes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "app/Platform.h"
#include "engine/content/JsonRecord.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/QualitySettings.h"
#include "shell/Black.h"
#include "shell/ExitScript.h"
#include "shell/LocalNotificationScript.h"
#include "shell/QualityManager.h"
#include "shell/Singleton.h"
#include "shell/SplashManager.h"
#include "shell/StartOperations.h"
#include "shell/Utilitiess.h"
#include "shell/ZarqGamesUtility.h"
#include "shell/ZarqPrefab.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

using Json = nlohmann::json;
using test::RunSeconds;

// Plays the shell as a series of launches over one data directory. Launch builds a World there
// with a fixed clock, StartIn loads a scene, and Record reaches the live game record through the
// persistent root. Tests then step frames, send pause or quit to make the shell save into the
// SettingsStore, and read back the store, the log or the next World. What passes from one launch
// to the next goes through that directory, so a test that needs a fresh start within itself
// deletes it first.
class ShellTest : public ::testing::Test {
 protected:
  // A launch of the game: a new World on the same data directory.
  std::unique_ptr<World> Launch(LocalDateTime clock = {2026, 3, 2, 9, 25, 0}) {
    PlatformOptions options;
    options.content = test::FixtureContent("shell");
    options.dataDir = dataDir_;
    options.clock = clock;
    return MakeWorld(options);
  }

  // Returns void because the ASSERT macros need it; a failure leaves this helper and marks the
  // test as failed.
  static void StartIn(World& world, const std::string& scene) {
    ASSERT_TRUE(world.service<Scenes>().LoadNow(scene)) << scene;
  }

  // Needs a loaded scene that has brought in the ZarqPrefab root, as the result of FindFirst is
  // dereferenced unchecked. Changes made through the reference go into the record that the next
  // save writes.
  static GameDatas& Record(World& world) { return *world.FindFirst<ZarqPrefab>()->gameData; }

  // Declared before dataDir_, whose initialiser uses it; members are built in the order of
  // declaration.
  test::TempDir temp_{"shell"};
  // Not there before the first launch, as on a new phone.
  const std::filesystem::path dataDir_ = temp_.path() / "data";
};

TEST_F(ShellTest, FirstLaunchTakesFirstRunValuesAndStoresNoRecordBeforeAPause) {
  auto world = Launch();
  StartIn(*world, "Splash");
  RunSeconds(*world, 1.0);
  const GameDatas& data = Record(*world);
  EXPECT_EQ(data.levelInd, 1);
  EXPECT_FLOAT_EQ(data.musicVolume, 0.5f);
  EXPECT_FLOAT_EQ(data.soundFXVolume, 1.0f);
  // These come from the first-run step, not from the asset: the fixture's own soundOn is false, as
  // the partial record's test below shows.
  EXPECT_TRUE(data.soundOn && data.music && data.haptic && data.notification);
  EXPECT_EQ(data.lastPlayedLevelInd, 10);
  EXPECT_FALSE(data.randomizeLevel);
  EXPECT_EQ(data.lastLoginTime, "20260302092500");
  EXPECT_EQ(data.secretButtonClickCount, 0);
  EXPECT_NEAR(data.sessionSeconds, 1.0f, 1e-4f);

  const SettingsStore& store = world->service<SettingsStore>();
  EXPECT_EQ(store.GetString("DownloadDate"), "20260302");
  EXPECT_TRUE(std::regex_match(store.GetString("ZARQ_USER_ID"), std::regex("[0-9a-f]{32}")));
  EXPECT_FALSE(store.HasKey("GameDatas"));
}

TEST_F(ShellTest, PauseSavesInDeclarationOrderAndResumeSavesNothing) {
  auto world = Launch();
  StartIn(*world, "Splash");
  RunSeconds(*world, 0.5);
  world->SendAppPaused(true);
  const std::string saved = world->service<SettingsStore>().GetString("GameDatas");
  // Thirty characters end just inside the third key's name, so the values after it play no part
  // here.
  EXPECT_EQ(saved.substr(0, 30), R"({"coinCount":0,"gemCount":0,"s)");
  // This pair tells declaration order from sorted order: a writer that sorts its keys, as
  // nlohmann::json does by default, would put haptic before soundOn.
  EXPECT_LT(saved.find("\"soundOn\""), saved.find("\"haptic\""));
  EXPECT_LT(saved.find("\"lastLoginTime\""), saved.find("\"secretButtonClickCount\""));

  // Changed after the save so that a further save would show: the text must stay the same over the
  // resume and differ after the quit.
  Record(*world).coinCount = 77;
  world->SendAppPaused(false);
  EXPECT_EQ(world->service<SettingsStore>().GetString("GameDatas"), saved);
  world->SendAppQuits();
  EXPECT_NE(world->service<SettingsStore>().GetString("GameDatas"), saved);
}

// Each save writes the whole record afresh, whatever the one before it held, and a text that
// JSON escapes reads back as it was.
TEST_F(ShellTest, EverySaveReadsBackAsTheRecordItWasMadeFrom) {
  auto world = Launch();
  StartIn(*world, "Splash");
  const std::string odd = "a \"quoted\" \\ path\nand a line, \xc3\xa9";
  // The texts go from long to short to empty, so anything left over from a longer save would spoil
  // the reading of a shorter one. The coin count follows the length and changes with each pass
  // too.
  for (const std::string& login : {odd, std::string("short"), std::string()}) {
    Record(*world).lastLoginTime = login;
    Record(*world).coinCount = static_cast<int>(login.size());
    world->SendAppPaused(true);
    world->SendAppPaused(false);
    GameDatas read;
    ASSERT_TRUE(OverwriteFromJson(read, world->service<SettingsStore>().GetString("GameDatas")));
    EXPECT_EQ(read.lastLoginTime, login);
    EXPECT_EQ(read.coinCount, static_cast<int>(login.size()));
    // Comparing the serialised forms covers the fields not named above. No frame runs between the
    // save and this check, so the time counters still agree.
    EXPECT_EQ(ToJson(read), ToJson(Record(*world)));
  }
}

TEST_F(ShellTest, SecondLaunchKeepsDownloadDateAndCarriesTotalTime) {
  {
    auto first = Launch({2026, 3, 2, 9, 25, 0});
    StartIn(*first, "Splash");
    RunSeconds(*first, 2.0);
    first->SendAppPaused(true);
  }
  auto second = Launch({2026, 3, 9, 18, 0, 0});
  StartIn(*second, "Splash");
  RunSeconds(*second, 1.0);
  const GameDatas& data = Record(*second);
  EXPECT_EQ(second->service<SettingsStore>().GetString("DownloadDate"), "20260302");
  EXPECT_EQ(data.lastLoginTime, "20260309180000");
  // The total carries over, 2 seconds from the first launch and 1 from this one, while the
  // session's count starts again from zero.
  EXPECT_NEAR(data.totalSeconds, 3.0f, 1e-3f);
  EXPECT_NEAR(data.sessionSeconds, 1.0f, 1e-3f);
}

TEST_F(ShellTest, StoredRecordOverwritesOnlyTheKeysItHas) {
  {
    // This World loads no scene; it serves just to write the settings. The flush and the end of
    // the block put the text on disk before the launch under test opens the same directory.
    auto seed = Launch();
    SettingsStore& store = seed->service<SettingsStore>();
    store.SetString("GameDatas", R"({"coinCount":12,"levelInd":4,"unknownKey":true})");
    store.Flush();
  }
  auto world = Launch();
  // The asset's own value of a field the text lacks survives the load.
  AssetRef<GameDatas> data = world->service<Resources>().LoadAsset<GameDatas>("Data/GameDatas");
  // Set before the scene starts, because the saved record is laid over this same asset object when
  // the shell loads it.
  data->notification = false;
  StartIn(*world, "Splash");
  EXPECT_EQ(data->coinCount, 12);
  EXPECT_EQ(data->levelInd, 4);
  EXPECT_FALSE(data->notification);
  EXPECT_FALSE(data->soundOn);  // absent, so the asset's default stays
}

TEST_F(ShellTest, UnreadableRecordIsKeptAsideAndTheFirstRunValuesTaken) {
  // Three ways to be unreadable: broken syntax, valid JSON that is an array and not an object, and
  // an object cut off before its closing brace.
  for (const char* text : {"{not json", "[1,2]", "{\"coinCount\": 500"}) {
    SCOPED_TRACE(text);
    // Without this the settings of the pass before, with its own set-aside text, would still be
    // there.
    std::filesystem::remove_all(dataDir_);
    {
      auto seed = Launch();
      seed->service<SettingsStore>().SetString("GameDatas", text);
      seed->service<SettingsStore>().Flush();
    }
    auto world = Launch();
    StartIn(*world, "Splash");
    EXPECT_EQ(world->service<SettingsStore>().GetString("GameDatas.corrupt"), text);
    EXPECT_EQ(Record(*world).levelInd, 1);
    EXPECT_TRUE(world->log().Contains("SHELL: the saved record is unreadable"));
  }
}

TEST_F(ShellTest, ABadFieldOfTheRecordTakesItsFirstRunValueAndTheRestIsKept) {
  struct Case {
    const char* field;
    const char* value;
    const char* message;
  };
  // The numbers sit just outside what their fields can take: 12.5 has a fraction, 4294967296 is
  // 2^32 and would become 0 if cut to 32 bits, and 1e39 fits a double but not a float, whose
  // largest value is about 3.4e38. The rest are of the wrong JSON type.
  const Case cases[] = {
      {"levelInd", R"("12")", "/levelInd: expected an int32"},
      {"levelInd", "12.5", "/levelInd: expected an int32"},
      {"levelInd", "4294967296", "/levelInd: expected an int32"},
      {"musicVolume", "1e39", "/musicVolume: expected a float: this number is past the float"},
      {"musicVolume", "null", "/musicVolume: expected a float"},
      {"soundOn", "1", "/soundOn: expected a bool"},
      {"lastLoginTime", "20260301", "/lastLoginTime: expected a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value);
    std::filesystem::remove_all(dataDir_);
    // The record starts with good values and then repeats one key with the bad value, as in
    // "levelInd":12 followed later by "levelInd":12.5. The later entry is the one the load must
    // judge, and the field then falls back to its first-run value, not to the earlier good one.
    std::string text = R"({"coinCount":500,"levelInd":12,"musicVolume":0.25,"soundOn":false,)"
                       R"("lastLoginTime":"20260301093000",")" +
                       std::string(c.field) + "\":" + c.value + "}";
    {
      auto seed = Launch();
      seed->service<SettingsStore>().SetString("GameDatas", text);
      seed->service<SettingsStore>().Flush();
    }
    auto world = Launch();
    StartIn(*world, "Splash");
    const GameDatas& data = Record(*world);
    EXPECT_EQ(data.coinCount, 500);
    // Held as a std::string so that the comparisons below are of text and not of pointers.
    const std::string field = c.field;
    EXPECT_EQ(data.levelInd, field == "levelInd" ? 1 : 12);
    EXPECT_EQ(data.musicVolume, field == "musicVolume" ? 0.5f : 0.25f);
    // The record says false and the first-run value is true, so true is expected just when soundOn
    // is the bad field.
    EXPECT_EQ(data.soundOn, field == "soundOn");
    EXPECT_EQ(world->service<SettingsStore>().GetString("GameDatas.corrupt"), text);
    EXPECT_TRUE(world->log().Contains(c.message)) << world->log().lines().front().text;
    EXPECT_TRUE(world->log().Contains("that field takes its first-run value"));

    // The save after writes only numbers that read back.
    world->SendAppPaused(true);
    // JSON has no infinity or NaN, and nlohmann::json writes null for them, so a null here would
    // mean that a number such as 1e39 had got into the record.
    const std::string saved = world->service<SettingsStore>().GetString("GameDatas");
    EXPECT_EQ(saved.find("null"), std::string::npos) << saved;
    // The earlier World is still alive, so this launch depends on the pause itself having stored
    // the mended record; reading the old text again would log the complaint once more.
    auto again = Launch();
    StartIn(*again, "Splash");
    EXPECT_FALSE(again->log().Contains("saved record")) << saved;
  }
}

TEST_F(ShellTest, SaveQuitLoadAndContinueGivesTheRecordOfOneRun) {
  // The same play in one launch, and cut by a quit into two launches.
  auto play = [](World& world, int from, int to) {
    GameDatas& data = Record(world);
    for (int frame = from; frame < to; ++frame) {
      // Coins and levels depend on the absolute frame number, so a cut at frame 250 changes
      // neither. Over frames 0 to 599 there are 14 multiples of 45, from 0 to 585, giving 98
      // coins, and 3 multiples of 200.
      if (frame % 45 == 0) data.coinCount += 7;
      if (frame % 200 == 0) ++data.levelInd;
      world.Step(1.0 / 60.0);
    }
  };
  std::string whole;
  {
    auto world = Launch();
    StartIn(*world, "Splash");
    play(*world, 0, 600);
    world->SendAppQuits();
    whole = world->service<SettingsStore>().GetString("GameDatas");
  }
  std::filesystem::remove_all(dataDir_);
  {
    auto first = Launch();
    StartIn(*first, "Splash");
    play(*first, 0, 250);
    first->SendAppQuits();
  }
  auto second = Launch();
  StartIn(*second, "Splash");
  play(*second, 250, 600);
  second->SendAppQuits();
  Json cut = Json::parse(second->service<SettingsStore>().GetString("GameDatas"));
  Json one = Json::parse(whole);
  // The session's time starts again with each launch, and the level's own clocks with the
  // level, which the second launch enters again after the splash: those are the differences.
  EXPECT_NEAR(cut["sessionSeconds"].get<double>(), 350.0 / 60.0, 1e-3);
  for (const char* restarts : {"sessionSeconds", "levelGameOverSeconds", "levelCompletedSeconds"}) {
    cut.erase(restarts);
    one.erase(restarts);
  }
  // An exact comparison, so the total time must come through the save and load without rounding.
  // The login stamps agree because the launches use the same default clock.
  EXPECT_EQ(cut, one);
  EXPECT_EQ(one["coinCount"], 98);
}

TEST_F(ShellTest, UserIdIsMadeOnceAndKept) {
  auto world = Launch();
  const std::string first = ZarqGamesUtility::GetUserId(*world);
  EXPECT_EQ(ZarqGamesUtility::GetUserId(*world), first);
  EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}")));
  // Ends the first launch, so the id in the next one has to come from the stored settings.
  world.reset();
  auto again = Launch();
  EXPECT_EQ(ZarqGamesUtility::GetUserId(*again), first);
}

TEST_F(ShellTest, AnalyticsStartsWithTheUserId) {
  auto world = Launch();
  StartIn(*world, "Splash");
  const auto& events = world->service<Analytics>().events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "initialize");
  EXPECT_EQ(events[1]["id"], world->service<SettingsStore>().GetString("ZARQ_USER_ID"));
}

TEST(Utilitiess, DistanceIgnoresHeight) {
  // The offsets are 3 in x and 4 in z, giving 5; with the height difference of 12 counted it would
  // be 13.
  EXPECT_FLOAT_EQ(Utilitiess::Distance({0, 5, 0}, {3, -7, 4}), 5.0f);
  EXPECT_TRUE(Utilitiess::InternetStatus());
}

TEST_F(ShellTest, SetQualityPicksThePipelineOnlyForTheLevel) {
  auto world = Launch();
  StartIn(*world, "Splash");
  QualityManager& manager = *world->FindFirst<QualityManager>();
  QualitySettings& quality = world->service<QualitySettings>();
  // Starting values that SetQuality would not leave by chance: any scene resets the texture limit
  // to 0, but the pipeline stays "none" until the scene is Level.
  quality.SetRenderPipeline("none");
  quality.SetMasterTextureLimit(2);
  manager.SetQuality(static_cast<SceneNames>(5));
  EXPECT_EQ(quality.renderPipeline(), "none");
  EXPECT_EQ(quality.masterTextureLimit(), 0);
  manager.SetQuality(SceneNames::Level);
  EXPECT_EQ(quality.renderPipeline(), "Config/RenderPipelines/High");
}

TEST_F(ShellTest, SplashSetsUpQualityShowsLoadingTextsAndHandsOverBehindTheFade) {
  auto world = Launch();
  StartIn(*world, "Splash");
  QualitySettings& quality = world->service<QualitySettings>();
  EXPECT_EQ(quality.targetFrameRate(), 60);
  EXPECT_EQ(quality.vSyncCount(), 0);
  EXPECT_EQ(quality.renderPipeline(), "Config/RenderPipelines/High");
  SplashManager& splash = *world->FindFirst<SplashManager>();
  EXPECT_FALSE(splash.blackOut->shown());
  EXPECT_NE(world->FindByName("SplashEnv"), nullptr);

  // After one second the texts are done but the branding still runs. At three seconds both it and
  // the fade, about 2.5 seconds together, are over.
  RunSeconds(*world, 1.0);
  EXPECT_EQ(splash.loadingText->text, "Game is ready...");
  EXPECT_EQ(world->service<Scenes>().activeScene(), "Splash");
  // The branding shows about two seconds, the fade half a second more.
  RunSeconds(*world, 2.0);
  EXPECT_EQ(world->service<Scenes>().activeScene(), "Level");
  EXPECT_NE(world->FindFirst<ZarqPrefab>(), nullptr);
}

TEST_F(ShellTest, SplashWaitsForLoadMenuAndShowsTheFadeOnce) {
  auto world = Launch();
  StartIn(*world, "Splash");
  SplashManager& splash = *world->FindFirst<SplashManager>();
  // The Animator's sequence is what would otherwise start the hand-over; without it the splash
  // stays, ready, until LoadMenu is called by hand.
  splash.object().GetComponent<Animator>()->SetEnabled(false);  // no branding sequence
  RunSeconds(*world, 5.0);
  EXPECT_EQ(splash.loadingText->text, "Game is ready...");
  EXPECT_EQ(world->service<Scenes>().activeScene(), "Splash");

  splash.LoadMenu();
  world->Step(1.0 / 60.0);
  ASSERT_TRUE(splash.blackOut->shown());
  // Counted from the first LoadMenu, the scene is still Splash at about 0.42 seconds and Level by
  // 0.72, on either side of the half-second fade.
  RunSeconds(*world, 0.2);
  splash.LoadMenu();  // the overlay is already up: nothing more happens
  RunSeconds(*world, 0.2);
  EXPECT_EQ(world->service<Scenes>().activeScene(), "Splash");
  RunSeconds(*world, 0.3);
  EXPECT_EQ(world->service<Scenes>().activeScene(), "Level");
}

class SplashBrandingTest : public ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(SplashBrandingTest, ShowsOnlyThePublishersLogo) {
  auto world = Launch();
  Resources& resources = world->service<Resources>();
  AssetRef<GameConfig> config = resources.LoadAsset<GameConfig>("Config/GameConfig");
  // Has to be set before the scene loads, as the splash picks its logos when it starts.
  config->publisher = static_cast<Publisher>(GetParam());
  StartIn(*world, "Splash");
  const SplashManager& splash = *world->FindFirst<SplashManager>();
  // 0 shows no logo, 1 to 3 show one, and a number past 3, such as 7, shows all three.
  const bool unknown = GetParam() > 3;
  EXPECT_EQ(splash.orvaneLogo->object().shown(), GetParam() == 1 || unknown);
  EXPECT_EQ(splash.pelmoLogo->object().shown(), GetParam() == 2 || unknown);
  EXPECT_EQ(splash.tessarkLogo->object().shown(), GetParam() == 3 || unknown);
}
INSTANTIATE_TEST_SUITE_P(Publishers, SplashBrandingTest, ::testing::Values(0, 1, 2, 3, 7));

TEST_F(ShellTest, BlackInFadesToBlackThenLoadsTheScene) {
  auto world = Launch();
  StartIn(*world, "Splash");
  RunSeconds(*world, 3.0);
  ASSERT_EQ(world->service<Scenes>().activeScene(), "Level");
  Black& black = *world->FindFirst<ZarqPrefab>()->black;
  black.BlackIn("Menu");
  EXPECT_EQ(black.sceneName, "Menu");
  EXPECT_TRUE(black.blackAnimator->object().shown());
  // Partway through the fade the old scene is still active with the loading sign up; the new one
  // is in by 0.8 seconds.
  RunSeconds(*world, 0.3);
  EXPECT_EQ(world->service<Scenes>().activeScene(), "Level");
  EXPECT_TRUE(black.loading->shown());
  RunSeconds(*world, 0.5);
  EXPECT_EQ(world->service<Scenes>().activeScene(), "Menu");
  // The overlay lives on the root and so survives the load.
  EXPECT_EQ(world->FindFirst<ZarqPrefab>()->black.get(), &black);
}

TEST_F(ShellTest, OpenSceneLoadsWithoutAFade) {
  auto world = Launch();
  StartIn(*world, "Splash");
  Black& black = *world->FindFirst<ZarqPrefab>()->black;
  black.OpenScene("Menu");
  RunSeconds(*world, 0.1);
  EXPECT_EQ(world->service<Scenes>().activeScene(), "Menu");
  EXPECT_FALSE(black.blackAnimator->object().shown());
}

TEST_F(ShellTest, BackKeyOpensAndClosesTheExitPanelAndExitQuits) {
  auto world = Launch();
  StartIn(*world, "Level");
  ExitScript& exit = *world->FindFirst<ExitScript>();
  ASSERT_FALSE(exit.exitPanel->shown());
  Input& input = world->service<Input>();
  input.KeyEvent("Escape", true);
  world->Step(1.0 / 60.0);
  EXPECT_TRUE(exit.exitPanel->shown());
  world->Step(1.0 / 60.0);  // held, not pressed again
  EXPECT_TRUE(exit.exitPanel->shown());
  // Release and press both arrive before the next step, and that still counts as a new press. The
  // panel switches on the press, not while the key is held, or the second step above would have
  // closed it.
  input.KeyEvent("Escape", false);
  input.KeyEvent("Escape", true);
  world->Step(1.0 / 60.0);
  EXPECT_FALSE(exit.exitPanel->shown());
  EXPECT_TRUE(world->log().Contains("asd2"));
  exit.ExitTheGame();
  EXPECT_TRUE(world->quitRequested());
}

struct NotificationCase {
  int hour;
  int minute;
  const char* firstFire;
};

class RetentionTest : public ShellTest, public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(RetentionTest, TenNotificationsFromAboutNoonTheDayAfterTomorrow) {
  // The first one fires two days on, at hour 12 with the launch's own minute: a launch at 9:25
  // gives 12:25, and one at 23:10 gives 12:10, still counted from the launch's calendar day.
  auto world = Launch({2026, 3, 2, GetParam().hour, GetParam().minute, 0});
  StartIn(*world, "Splash");
  world->Step(1.0 / 60.0);
  const Notifications& notifications = world->service<Notifications>();
  ASSERT_EQ(notifications.pending().size(), 10u);
  const SettingsStore& store = world->service<SettingsStore>();
  // The settings keep each notification's id under its channel name, and that id is the key into
  // the pending map; at() throws if it is not there.
  const Notification& first = notifications.pending().at(store.GetInt("retDay1"));
  EXPECT_EQ(first.fireTime.ToIso(), GetParam().firstFire);
  EXPECT_EQ(first.title, "Come and Play");
  EXPECT_EQ(first.smallIcon, "retention");
  EXPECT_EQ(first.largeIcon, "large");
  const Notification& last = notifications.pending().at(store.GetInt("retDay10"));
  EXPECT_EQ(last.title, "Show your proven ability to us");
  EXPECT_EQ(last.text, "Come back...");
  // Ten notifications a day apart put the last nine days after the first.
  EXPECT_EQ(last.fireTime, first.fireTime.AddDays(9));
  const NotificationChannel* channel = nullptr;
  for (const NotificationChannel& registered : notifications.channels())
    if (registered.id == "retDay10") channel = &registered;
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->name, "retDay10Channel");
  EXPECT_EQ(channel->description, "retDay10ChannelDescription");
  EXPECT_EQ(channel->importance, NotificationImportance::High);
}
INSTANTIATE_TEST_SUITE_P(Hours, RetentionTest,
                         ::testing::Values(NotificationCase{9, 25, "2026-03-04T12:25:00"},
                                           NotificationCase{23, 10, "2026-03-04T12:10:00"},
                                           NotificationCase{0, 0, "2026-03-04T12:00:00"}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the time is written like At9h25.
                           return "At" + std::to_string(info.param.hour) + "h" +
                                  std::to_string(info.param.minute);
                         });

TEST_F(ShellTest, ASecondLaunchCancelsThePreviousScheduleAndClearedSettingSchedulesNothing) {
  {
    auto first = Launch();
    StartIn(*first, "Splash");
    first->Step(1.0 / 60.0);
    first->SendAppPaused(true);
  }
  auto second = Launch();
  StartIn(*second, "Splash");
  second->Step(1.0 / 60.0);
  const Json record = second->service<Notifications>().ToJson();
  int cancels = 0;
  // The comparison gives a bool, which adds 1 for a cancel and 0 for other events.
  for (const Json& event : record) cancels += event["event"] == "cancel";
  EXPECT_EQ(cancels, 10);
  EXPECT_EQ(second->service<Notifications>().pending().size(), 10u);

  LocalNotificationScript& script = *second->FindFirst<LocalNotificationScript>();
  script.gameData->notification = false;
  const std::size_t before = second->service<Notifications>().ToJson().size();
  script.SetRetentionNotifications();
  // With the setting off the call records no event at all, neither a schedule nor a cancel, so
  // what was pending stays until RemoveNotification clears it.
  EXPECT_EQ(second->service<Notifications>().ToJson().size(), before);
  script.RemoveNotification();
  EXPECT_TRUE(second->service<Notifications>().pending().empty());
}

class ProbeSingleton : public Singleton<ProbeSingleton> {};

TEST_F(ShellTest, SingletonFindsOrMakesOneAndIsGoneAfterQuit) {
  auto world = Launch();
  ProbeSingleton* made = ProbeSingleton::Instance(*world);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name, "ProbeSingleton (Singleton)");
  EXPECT_TRUE(made->object().survivesSceneLoads());
  EXPECT_EQ(ProbeSingleton::Instance(*world), made);
  world->SendAppQuits();
  // After the quit Instance gives null and logs it, where before it would have made a new object;
  // callers that run during shutdown must expect the null.
  EXPECT_EQ(ProbeSingleton::Instance(*world), nullptr);
  EXPECT_TRUE(world->log().Contains("[Singleton] Instance 'ProbeSingleton' already destroyed."));
}

}  // namespace
}  // namespace zarq
