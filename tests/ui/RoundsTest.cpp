// The quiz and the hand duel of tests/fixtures/rounds, played with taps.
#include <gtest/gtest.h>

#include "camera/CameraSmoothFollowZarq.h"
#include "engine/animation/Animator.h"
#include "level/GameManager.h"
#include "level/HandSign.h"
#include "level/HandSignDuel.h"
#include "level/LevelManagerSimple.h"
#include "shell/ZarqPrefab.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"
#include "tests/support/LogText.h"
#include "tests/support/Records.h"
#include "tests/support/Taps.h"
#include "ui/DamageIndicator.h"
#include "ui/UIManager.h"

namespace zarq {
namespace {

using test::RunSeconds;

// Plays the quiz and the hand duel in a scene run by the stage director, mixing taps on interface
// buttons with direct calls to the manager's events. A tap or event changes the GameManager's
// state, and the panels, damage bar, camera and saved level follow after delays, so tests run the
// clock in steps that end just before and just after each expected moment. The duel tests often
// write both signs by hand, since the opponent's is drawn at random. Signs are numbered 0 rock, 1
// paper, 2 scissors.
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Shared base of the quiz and duel tests. Start has to succeed before ui_ is used, and the
// interface helpers take paths below ZarqPrefab/GameUI, while Shown and Object take full ones.
class RoundsTest : public test::DirectorScene {
 protected:
  // A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop the test as well.
  void Start(const std::string& scene) {
    ASSERT_NO_FATAL_FAILURE(StartDirector("rounds", scene));
    ui_ = world_->FindFirst<UIManager>();
    ASSERT_NE(ui_, nullptr);
  }

  void Tap(const std::string& path) { test::Tap(*world_, "ZarqPrefab/GameUI/" + path); }
  bool UIShown(const std::string& path) const { return Shown("ZarqPrefab/GameUI/" + path); }
  Color ImageColor(const std::string& path) const {
    return Object("ZarqPrefab/GameUI/" + path).GetComponent<UIImage>()->color;
  }
  std::string Text(const std::string& path) const {
    return Object("ZarqPrefab/GameUI/" + path).GetComponent<UIText>()->text;
  }
  bool Interactable(const std::string& path) const {
    return Object("ZarqPrefab/GameUI/" + path).GetComponent<UIButton>()->interactable;
  }

  ZarqPrefab& Root() const { return *world_->FindFirst<ZarqPrefab>(); }

  // Null until Start finds it in the scene; the test does not own it.
  UIManager* ui_ = nullptr;
};

// --- Quiz --------------------------------------------------------------------------------

TEST_F(RoundsTest, AWrongLeftAnswerShowsLeftRedAndRightGreenAndADoubleTapAdvancesOnce) {
  ASSERT_NO_FATAL_FAILURE(Start("Quiz"));
  EXPECT_FALSE(UIShown("Questions"));
  RunSeconds(*world_, 0.5);
  ASSERT_TRUE(UIShown("Questions/Panel1"));
  EXPECT_EQ(Text("Questions/Panel1/Question"), "Capital of Norway?");
  EXPECT_EQ(Text("Questions/Panel1/Left/Label"), "Bergen");
  EXPECT_EQ(Text("Questions/Panel1/Right/Label"), "Oslo");

  Tap("Questions/Panel1/Left");  // the right answer is Oslo
  // The first tap locks the answer. If this tap or the one on the right counted, the colours would
  // change or the question index would pass 1.
  Tap("Questions/Panel1/Left");
  Tap("Questions/Panel1/Right");
  EXPECT_EQ(ImageColor("Questions/Panel1/Left"), kRed);
  EXPECT_EQ(ImageColor("Questions/Panel1/Right"), kGreen);

  RunSeconds(*world_, 2.5);
  EXPECT_EQ(manager_->questionIndex, 1);
  EXPECT_FALSE(UIShown("Questions/Panel1"));  // closed
  EXPECT_TRUE(UIShown("Questions/Panel2"));
  EXPECT_FALSE(UIShown("Questions/Panel3"));
}

TEST_F(RoundsTest, TheThirdAnswerEndsTheStageOnePointSevenSecondsLaterPlusTheDirectorsFifth) {
  ASSERT_NO_FATAL_FAILURE(Start("Quiz"));
  RunSeconds(*world_, 0.5);
  Tap("Questions/Panel1/Right");
  RunSeconds(*world_, 1.8);
  Tap("Questions/Panel2/Left");
  RunSeconds(*world_, 1.8);
  ASSERT_EQ(manager_->questionIndex, 2);
  Tap("Questions/Panel3/Left");
  // The end is due 1.7 + 0.2 = 1.9 seconds after the tap. The checks fall at 1.85, with the index
  // already past the last question but the level running, and at 1.95.
  RunSeconds(*world_, 1.85);
  EXPECT_EQ(manager_->questionIndex, 3);
  EXPECT_FALSE(manager_->levelFinished);
  RunSeconds(*world_, 0.1);
  EXPECT_TRUE(manager_->levelFinished);
  EXPECT_EQ(Root().gameData->levelInd, 2);
}

// The saved level number (1) and the level on screen (2) differ, as when levels are replayed
// at random: both the texts and the answer are the second country's.
TEST_F(RoundsTest, TheQuizAsksAndChecksTheCountryOfTheLevelBeingPlayed) {
  ASSERT_NO_FATAL_FAILURE(Start("Quiz"));
  ASSERT_EQ(Root().gameData->levelInd, 1);
  // Set before the clock runs, because the panel takes its texts when it opens within the next
  // half second.
  Root().currentLevelInd = 2;
  RunSeconds(*world_, 0.5);
  EXPECT_EQ(Text("Questions/Panel1/Question"), "Capital of Peru?");
  Tap("Questions/Panel1/Left");  // Lima: right
  EXPECT_EQ(ImageColor("Questions/Panel1/Left"), kGreen);
  EXPECT_EQ(ImageColor("Questions/Panel1/Right"), kWhite);
}

// Each button reads the answer its own way: for the left one any answer but 0 means the right
// is correct, for the right one only 1 does.
TEST_F(RoundsTest, EachButtonPaintsTheCorrectAnswerGreenAndAWrongChoiceRed) {
  struct Case {
    int trueOption;
    bool left;
    Color leftColor, rightColor;
  };
  const Case cases[] = {
      {0, true, kGreen, kWhite},  {0, false, kGreen, kRed}, {1, true, kRed, kGreen},
      {1, false, kWhite, kGreen}, {2, true, kRed, kGreen},  {2, false, kGreen, kRed},
  };
  ASSERT_NO_FATAL_FAILURE(Start("Quiz"));
  // With answer 2 both handlers call their own button wrong: the left one sees something other
  // than 0, the right one something other than 1. Every row therefore fixes the answer, reopens
  // the first panel and calls one handler directly.
  for (const Case& c : cases) {
    ui_->SetQuestionUI();
    manager_->questionIndex = 0;
    // Written before the panel opens, on the question that index 0 leads to.
    Root().gameConfig->countries[0].questions[0].trueOption = c.trueOption;
    ui_->OpenQuestionUI();
    if (c.left)
      ui_->LeftAnswerButtonClicked();
    else
      ui_->RightAnswerButtonClicked();
    EXPECT_EQ(ImageColor("Questions/Panel1/Left"), c.leftColor) << c.trueOption << c.left;
    EXPECT_EQ(ImageColor("Questions/Panel1/Right"), c.rightColor) << c.trueOption << c.left;
    // Answering starts a delayed move to the next question; stopping it keeps one row's routine
    // out of the next.
    ui_->StopAllRoutines();
  }
}

// --- Duel --------------------------------------------------------------------------------

TEST(HandSignTest, ScissorsCutPaperPaperWrapsRockRockBluntsScissors) {
  // Indexed by sign: beats[0] is 2, as rock beats scissors. Equal signs are tested first, so the
  // table needs no entry for a draw.
  const int beats[] = {2, 0, 1};  // what rock, paper and scissors each beat
  for (int ours = 0; ours < 3; ++ours) {
    for (int theirs = 0; theirs < 3; ++theirs) {
      const DuelWinner expected = ours == theirs          ? DuelWinner::Draw
                                  : beats[ours] == theirs ? DuelWinner::Player
                                                          : DuelWinner::Opponent;
      EXPECT_EQ(WinnerOf(ours, theirs), expected) << ours << " against " << theirs;
    }
  }
  // A sign outside 0 to 2 counts as a draw, not as a win for either side.
  EXPECT_EQ(WinnerOf(3, 0), DuelWinner::Draw);
}

// Begins each test with the choice already open. Resolve skips the tap and the throw animation: it
// writes both signs and raises the player's end-of-throw event, so the outcome is decided at once.
class DuelTest : public RoundsTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start("Duel"));
    RunSeconds(*world_, 0.5);  // the choice opens
  }
  // The signs must be in place before the event, which compares them. Its argument 0 stands for
  // the player's side.
  void Resolve(int ours, int theirs) {
    manager_->ourSelection = ours;
    manager_->randomOpponentSelection = theirs;
    manager_->WinLoseAnimationFinishedEvent(0);
  }
  bool BarShown() const { return Shown("Duel/Stage1/Content/Bar/Background"); }
  SceneObject& Needle() const { return Object("Duel/Stage1/Content/Bar/Needle"); }
};

TEST_F(DuelTest, TheChoiceOpensWithTheOpponentAndLocksOnTheSignTaken) {
  EXPECT_TRUE(UIShown("Duel/Opponent"));
  EXPECT_TRUE(UIShown("HealthBars/CharacterBar"));
  EXPECT_TRUE(UIShown("HealthBars/OpponentBar"));
  EXPECT_EQ(Object("ZarqPrefab/GameUI/Duel/Opponent").GetComponent<UIImage>()->sprite.name(),
            "UI/Bea");
  for (const char* option : {"Duel/Option1", "Duel/Option2", "Duel/Option3"}) {
    EXPECT_TRUE(UIShown(option));
    EXPECT_TRUE(Interactable(option));
    // Before a choice all three marks are shown; after it only the chosen sign keeps its mark.
    EXPECT_TRUE(UIShown(std::string(option) + "/Selected"));
  }
  Tap("Duel/Option2");
  EXPECT_EQ(manager_->ourSelection, 1);
  EXPECT_TRUE(manager_->optionSelected);
  EXPECT_FALSE(Interactable("Duel/Option1"));
  EXPECT_FALSE(Interactable("Duel/Option2"));
  EXPECT_FALSE(UIShown("Duel/Option1/Selected"));
  EXPECT_TRUE(UIShown("Duel/Option2/Selected"));
  EXPECT_FALSE(UIShown("Duel/Option3/Selected"));
  EXPECT_TRUE(Shown("Duel/Stage1/Content/Hands/Paper"));
  // The opponent's sign is random, so the expected hand is looked up by the number that was drawn.
  const std::string theirs[] = {"TheirRock", "TheirPaper", "TheirScissors"};
  EXPECT_TRUE(Shown("Duel/Stage1/Content/Hands/" + theirs[manager_->randomOpponentSelection]));
}

TEST_F(DuelTest, RockAgainstScissorsOpensTheBarAfterATenthOfASecond) {
  manager_->ourSelection = 0;
  manager_->randomOpponentSelection = 2;
  manager_->WinLoseAnimationFinishedEvent(1);  // the opponent's side: ignored
  RunSeconds(*world_, 0.2);
  EXPECT_FALSE(BarShown());
  // A value other than 0, so the check at the end can tell that the event wrote the player's side.
  manager_->winSide = 1;
  manager_->WinLoseAnimationFinishedEvent(0);
  // The checks fall at 0.05 and 0.12 seconds, around the tenth of a second the bar waits.
  RunSeconds(*world_, 0.05);
  EXPECT_FALSE(BarShown());
  RunSeconds(*world_, 0.07);
  EXPECT_TRUE(BarShown());
  EXPECT_TRUE(Shown("Duel/Stage1/Content/Bar/Needle"));
  EXPECT_TRUE(UIShown("Duel/Stop"));
  EXPECT_TRUE(Interactable("Duel/Stop"));
  EXPECT_FALSE(UIShown("Duel/Option1"));
  EXPECT_EQ(manager_->winSide, 0);
}

TEST_F(DuelTest, PaperAgainstScissorsMovesTheCameraAndShowsNoBar) {
  // Paper loses to scissors. Unlike a loss to rock or paper, this one gives the player no strike
  // and sends the camera to its final position.
  Resolve(1, 2);
  RunSeconds(*world_, 0.5);
  EXPECT_FALSE(BarShown());
  EXPECT_FALSE(UIShown("Duel/Option1"));
  EXPECT_FALSE(manager_->zarqPlayerCanHit);
  const CameraSmoothFollowZarq& camera = *world_->FindFirst<CameraSmoothFollowZarq>();
  EXPECT_EQ(camera.target.get(), &Object("Duel/FinalCameraPosition"));
  EXPECT_FLOAT_EQ(camera.movementTime, 1.2f);
  EXPECT_FLOAT_EQ(camera.rotationSpeed, 1.3f);
}

TEST_F(DuelTest, RockOrPaperOfTheOpponentLetsBothStrike) {
  // Rock loses to paper, yet both sides may strike at once. The half second that follows is long
  // enough for a bar to have opened, had this been a win.
  Resolve(0, 1);
  EXPECT_TRUE(manager_->zarqPlayerCanHit);
  EXPECT_TRUE(manager_->opponetCanHit);
  EXPECT_FALSE(UIShown("Duel/Option1"));
  RunSeconds(*world_, 0.5);
  EXPECT_FALSE(BarShown());
}

TEST_F(DuelTest, ADrawChangesNothingAndLetsThePlayerChooseAgainWithTheCountdownRestarted) {
  Tap("Duel/Option1");
  // Overwrites the sign drawn by the tap. It has to happen before the throw ends, when the two
  // signs are compared.
  manager_->randomOpponentSelection = 0;  // rock against rock
  LevelManagerSimple& level = *manager_->_levelManager;
  const float held = level.countDownTimerDecrease;
  RunSeconds(*world_, 0.3);
  EXPECT_FLOAT_EQ(level.countDownTimerDecrease, held);  // held while the throw plays
  RunSeconds(*world_, 0.3);                             // the throw has ended
  EXPECT_FALSE(BarShown());
  EXPECT_FALSE(manager_->zarqPlayerCanHit);
  EXPECT_FALSE(manager_->optionSelected);
  // The countdown was restarted when the throw ended and has run a little since, hence the
  // tolerance of 0.2.
  EXPECT_NEAR(level.countDownTimerDecrease, level.countDownTimer, 0.2f);
  for (const char* option : {"Duel/Option1", "Duel/Option2", "Duel/Option3"}) {
    EXPECT_TRUE(UIShown(option));
    EXPECT_TRUE(Interactable(option));
    EXPECT_TRUE(UIShown(std::string(option) + "/Selected"));
  }
}

TEST_F(DuelTest, TheNeedleGivesFiftyWithinFortyFiveDegreesOfAheadAndFortyBeyond) {
  struct Case {
    float degrees;
    int speed;
  };
  // Angles wrap at 360, so 330 is 30 degrees from ahead and gives 50. The limit itself counts as
  // inside: 315 is exactly 45 away and gives 50, while 314 is 46 away and gives 40.
  for (const Case c : {Case{330.0f, 50}, Case{45.0f, 50}, Case{0.0f, 50}, Case{315.0f, 50},
                       Case{46.0f, 40}, Case{314.0f, 40}, Case{180.0f, 40}}) {
    Needle().transform().SetLocalEulerAngles(Vec3(0.0f, c.degrees, 0.0f));
    // A stop tap freezes the needle, so the indicator is started again for every angle.
    manager_->damageIndicator->StartPlaying();
    ui_->TapDamageIndicatorButton();
    EXPECT_EQ(manager_->damageBarHitSpeed, c.speed) << c.degrees;
  }
}

TEST_F(DuelTest, TheStopTapFreezesTheNeedleLetsBothStrikeAndHidesTheBarLater) {
  Resolve(2, 1);  // scissors cut paper
  RunSeconds(*world_, 0.2);
  // Set right before the tap, so the running animation has no time to move it. The angle -30 is
  // read back as 330, which is the number expected in the log and lies within the 45 degrees that
  // give 50.
  Needle().transform().SetLocalEulerAngles(Vec3(0.0f, -30.0f, 0.0f));
  // Compared as a difference, so impacts from the scene's start do not matter.
  const int hapticsBefore = test::HapticsOf(*world_, HapticType::SoftImpact);
  Tap("Duel/Stop");
  EXPECT_EQ(test::HapticsOf(*world_, HapticType::SoftImpact), hapticsBefore + 1);
  EXPECT_FALSE(Needle().GetComponent<Animator>()->enabled());
  EXPECT_FALSE(UIShown("Duel/Stop"));
  EXPECT_TRUE(manager_->zarqPlayerCanHit);
  EXPECT_TRUE(manager_->opponetCanHit);
  EXPECT_EQ(manager_->damageBarHitSpeed, 50);
  const std::vector<std::string> lines = test::LogLines(world_->log());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "330"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "50"), lines.end());
  // The bar is still there 2.4 seconds after the tap and gone at 2.6, which leaves time to see
  // where the needle stopped.
  RunSeconds(*world_, 2.4);
  EXPECT_TRUE(BarShown());
  RunSeconds(*world_, 0.2);
  EXPECT_FALSE(BarShown());
}

// The blow lands after the throw: the winner's completes the level, the opponent's fails it,
// and scissors against the player end in a haircut first.
TEST_F(DuelTest, AWonThrowCompletesTheLevelAndALostOneFailsIt) {
  Resolve(0, 2);
  RunSeconds(*world_, 0.2);
  // At 90 degrees the needle is outside the middle range and the hit is worth 40. That takes the
  // opponent's full bar from 1.0 to 0.6, checked below.
  Needle().transform().SetLocalEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  Tap("Duel/Stop");
  RunSeconds(*world_, 2.5);
  EXPECT_TRUE(manager_->levelFinished);
  EXPECT_FLOAT_EQ(
      Object("ZarqPrefab/GameUI/HealthBars/OpponentBar").GetComponent<UIImage>()->fillAmount, 0.6f);
  EXPECT_EQ(Root().gameData->levelInd, 2);
}

TEST_F(DuelTest, RockOfTheOpponentFailsTheLevelAfterItsBlow) {
  // Scissors lose to rock. The failure leaves the saved level at 1 and adds one restart, where a
  // win would have moved the level to 2.
  Resolve(2, 0);
  RunSeconds(*world_, 2.5);
  EXPECT_TRUE(manager_->levelFinished);
  EXPECT_EQ(Root().gameData->levelInd, 1);
  EXPECT_EQ(Root().levelRestartCount, 1);
}

TEST_F(DuelTest, ScissorsOfTheOpponentCutThePlayersHairThenFailTheLevel) {
  manager_->ourSelection = 1;
  manager_->randomOpponentSelection = 2;
  world_->FindFirst<HandSignDuel>()->WinLoseAnimationFinishedEvent(0);  // the throw's end
  // Three moments are checked: at 1.9 seconds the level still runs, at 2.1 the camera has its
  // haircut movement time of 1.0, and by 3.2 the level has failed.
  RunSeconds(*world_, 1.9);
  EXPECT_FALSE(manager_->levelFinished);
  RunSeconds(*world_, 0.2);
  EXPECT_FLOAT_EQ(world_->FindFirst<CameraSmoothFollowZarq>()->movementTime, 1.0f);
  RunSeconds(*world_, 1.1);
  EXPECT_TRUE(manager_->levelFinished);
  EXPECT_EQ(Root().levelRestartCount, 1);
}

}  // namespace
}  // namespace zarq
