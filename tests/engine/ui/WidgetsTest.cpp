// Widgets: where a rectangle lands on the screen, which control a tap reaches, that taps on
// controls never reach the game, and what buttons, toggles and sliders do with a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UICanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UserInterface.h"

namespace zarq {
namespace {

// Counts what reaches it: the bound operation, and the pointer as the game sees it.
class TapProbe : public Component {
 public:
  int clicks = 0;
  // Counts presses from the pointer and from touches together, so a finger sent both ways would
  // add 2 if the interface let it through.
  int gamePresses = 0;
  std::vector<float> values;
  void Clicked() { ++clicks; }
  void Took(float value) { values.push_back(value); }
  void OnFrame() override {
    if (world().service<Input>().pointerPressedThisFrame()) ++gamePresses;
    for (const Touch& touch : world().service<Input>().touches())
      if (touch.phase == TouchPhase::Began) ++gamePresses;
  }
  // A binding finds its operation by these strings, so they must match the names used in the
  // tests.
  static void Describe(TypeBuilder<TapProbe>& type) {
    type.Operation("Clicked", &TapProbe::Clicked).Operation("Took", &TapProbe::Took);
  }
};
ZARQ_REGISTER(TapProbe);

class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.AddService<Input>();
    // On this screen a widget anchored to the centre without an offset has its middle at (540,
    // 960), the point that many taps below aim at.
    world_.AddService<Screen>(1080, 1920);
    ui_ = &world_.AddService<UserInterface>(world_);
    canvas_ = &world_.CreateObject("Canvas");
    canvas_->AddComponent<UICanvas>();
    probe_ = &world_.CreateObject("Probe").AddComponent<TapProbe>();
  }

  // Without a parent the widget goes on the canvas. Both anchors are the same point, so size is
  // the real width and height; only anchors that lie apart make it relative to the parent.
  SceneObject& Widget(const std::string& name, Vec2 size, Vec2 offset,
                      SceneObject* parent = nullptr, Vec2 anchor = {0.5f, 0.5f}) {
    SceneObject& object = world_.CreateObject(name, parent ? parent : canvas_);
    UIRect& rect = object.AddComponent<UIRect>();
    rect.size = size;
    rect.offset = offset;
    rect.anchorMin = rect.anchorMax = anchor;
    return object;
  }

  // The binding to Clicked is the first in onClick, so bindings that a test adds start at index 1.
  UIButton& Button(const std::string& name, Vec2 size, Vec2 offset, SceneObject* parent = nullptr) {
    UIButton& button = Widget(name, size, offset, parent).AddComponent<UIButton>();
    UIBinding binding;
    binding.target = Ref<SceneObject>(&probe_->object());
    binding.operation = "Clicked";
    button.onClick.push_back(binding);
    return button;
  }

  // Press and release both arrive before the step, so the interface has to handle a whole tap
  // within one frame.
  void Tap(Vec2 at) {
    Input& input = world_.service<Input>();
    input.PointerDown(at);
    input.PointerUp(at);
    world_.Step(1.0 / 60.0);
  }

  // No rectangle gives an empty list, so a mismatch shows up as a failed comparison and not as a
  // read of an empty optional.
  static std::vector<float> Corners(const std::optional<ScreenRect>& rect) {
    if (!rect) return {};
    return {rect->min.x, rect->min.y, rect->max.x, rect->max.y};
  }

  World world_;
  UserInterface* ui_ = nullptr;
  SceneObject* canvas_ = nullptr;
  TapProbe* probe_ = nullptr;
};

TEST_F(WidgetsTest, RectanglesFollowAnchorsPivotAndTheCanvasScale) {
  // y grows upwards. The anchor is the canvas's top left, (0, 1920), and the offset moves the
  // pivot, also top left, to (40, 1880). With a size of 140 the rectangle spans 40 to 180 across
  // and 1740 to 1880 up.
  SceneObject& corner = Widget("Corner", {140, 140}, {40, -40}, nullptr, {0, 1});
  corner.GetComponent<UIRect>()->pivot = {0, 1};
  // The anchors are set apart below, across the whole width, so the size is added to the parent's:
  // 1080 - 100 = 980 wide, centred on 540, which gives 50 to 1030.
  SceneObject& bar = Widget("Bar", {-100, 50}, {0, 0});
  bar.GetComponent<UIRect>()->anchorMin = {0, 0};
  bar.GetComponent<UIRect>()->anchorMax = {1, 0};
  bar.GetComponent<UIRect>()->pivot = {0.5f, 0};
  // Placed from the middle of the bar, (540, 25): five to the right gives a centre of (545, 25),
  // so 535 to 555 and 20 to 30.
  SceneObject& child = Widget("Child", {20, 10}, {5, 0}, &bar);
  world_.CreateObject("Fill", &bar);  // no rectangle: fills its parent

  EXPECT_EQ(Corners(ui_->RectOnScreen(corner)), (std::vector<float>{40, 1740, 180, 1880}));
  EXPECT_EQ(Corners(ui_->RectOnScreen(bar)), (std::vector<float>{50, 0, 1030, 50}));
  EXPECT_EQ(Corners(ui_->RectOnScreen(child)), (std::vector<float>{535, 20, 555, 30}));
  EXPECT_EQ(Corners(ui_->RectOnScreen(*bar.Find("Fill"))), Corners(ui_->RectOnScreen(bar)));
  EXPECT_FALSE(ui_->RectOnScreen(probe_->object()));  // on no canvas

  // Half the reference on both axes: everything at half size, in the same places.
  world_.service<Screen>().Resize(540, 960);
  EXPECT_FLOAT_EQ(ui_->ScaleOf(*canvas_->GetComponent<UICanvas>()), 0.5f);
  EXPECT_EQ(Corners(ui_->RectOnScreen(corner)), (std::vector<float>{20, 870, 90, 940}));
}

TEST_F(WidgetsTest, TapsOnControlsNeverReachTheGame) {
  Button("Pause", {140, 140}, {0, 0});
  Tap({540, 960});
  EXPECT_EQ(probe_->clicks, 1);
  EXPECT_EQ(probe_->gamePresses, 0);
  EXPECT_EQ(ui_->selected()->name, "Pause");

  Tap({100, 100});  // outside every widget
  EXPECT_EQ(probe_->clicks, 1);
  EXPECT_EQ(probe_->gamePresses, 1);

  // A finger on the control, as a touch screen sends it: one press, none for the game.
  Input& input = world_.service<Input>();
  // The same finger is sent both as a touch and as the pointer. The button has to click once and
  // keep both from the game. Here press and release fall in different frames, unlike in Tap.
  input.TouchEvent(0, TouchPhase::Began, {540, 960});
  input.PointerDown({540, 960});
  world_.Step(1.0 / 60.0);
  input.TouchEvent(0, TouchPhase::Ended, {540, 960});
  input.PointerUp({540, 960});
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(probe_->clicks, 2);
  EXPECT_EQ(probe_->gamePresses, 1);
  EXPECT_FALSE(input.pointerHeld());
}

TEST_F(WidgetsTest, ASwipeThatStartsOutsideStaysTheGamesAcrossAControl) {
  Button("Pause", {140, 140}, {0, 0});
  Input& input = world_.service<Input>();
  // The button spans 470 to 610 across, so this press starts well outside it. The step lets the
  // game take the press before the finger moves.
  input.PointerDown({100, 960});
  world_.Step(1.0 / 60.0);
  input.PointerMove({540, 960});
  input.PointerUp({540, 960});
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(probe_->gamePresses, 1);
  EXPECT_EQ(probe_->clicks, 0);
  // The game had the press, so it must also get the release, although that happens over the
  // button.
  EXPECT_TRUE(input.pointerReleasedThisFrame());
}

TEST_F(WidgetsTest, TheFrontmostLiveControlTakesTheTap) {
  // clicks counts taps taken by either button, while gamePresses counts what came through to the
  // game.
  struct Case {
    const char* what;
    bool coverShown;
    bool coverInteractable;
    bool backdropBlocks;
    bool groupLocks;
    int clicks;
    int gamePresses;
  };
  const Case cases[] = {
      {"the cover on top takes it", true, true, false, false, 1, 0},
      {"a locked cover lets it through to the button below", true, false, false, false, 1, 0},
      {"a hidden cover is not there", false, true, false, false, 1, 0},
      {"a backdrop that blocks takes it from button and game", true, false, true, false, 0, 0},
      {"a locking group passes it on to the game", false, true, false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World& world = world_;
    SceneObject& panel = Widget(std::string("Panel") + c.what, {400, 400}, {0, 0});
    // The lock sits on the panel and has to reach every control inside it.
    if (c.groupLocks) panel.AddComponent<UICanvasGroup>().interactable = false;
    Button("Below", {200, 200}, {0, 0}, &panel);
    // Later siblings lie in front, so the order of creation matters: Below at the back, the
    // backdrop between, the cover on top. With the cover locked, a tap falls to the backdrop,
    // which either stops it or lets it through to Below.
    SceneObject& backdrop = Widget("Backdrop", {400, 400}, {0, 0}, &panel);
    backdrop.AddComponent<UIImage>().blocksTaps = c.backdropBlocks;
    UIButton& cover = Button("Cover", {200, 200}, {0, 0}, &panel);
    cover.interactable = c.coverInteractable;
    cover.object().SetShown(c.coverShown);
    // The cover counts on its own: only "Below" is the probe's to count here.
    cover.onClick.clear();
    const int clicksBefore = probe_->clicks;
    const int pressesBefore = probe_->gamePresses;
    Tap({540, 960});
    // The cover has no binding left to count its click, so its click is worked out from the flags.
    // In the first case the probe adds 0 and this adds 1; with a locked cover the probe adds 1 and
    // this adds 0.
    const int coverClicks = c.coverShown && c.coverInteractable && !c.groupLocks ? 1 : 0;
    EXPECT_EQ(probe_->clicks - clicksBefore + coverClicks, c.clicks);
    EXPECT_EQ(probe_->gamePresses - pressesBefore, c.gamePresses);
    // Every case taps the same point, so this panel must be gone before the next one is built.
    world.Destroy(panel);
    world.Step(1.0 / 60.0);
  }
}

TEST_F(WidgetsTest, AFingerThatSlidesOffAButtonDoesNotClickIt) {
  Button("Next", {300, 150}, {0, 0});
  Input& input = world_.service<Input>();
  input.PointerDown({540, 960});
  world_.Step(1.0 / 60.0);
  // The button spans 885 to 1035 up the screen, so the finger is lifted far below it.
  input.PointerMove({540, 400});
  input.PointerUp({540, 400});
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(probe_->clicks, 0);
  EXPECT_EQ(probe_->gamePresses, 0);  // the press was the button's to the end
}

TEST_F(WidgetsTest, SlidersFollowTheFingerAndTogglesFlip) {
  // Centred on 540 and 600 wide, it runs from 240 to 840, so x = 690 gives (690 - 240) / 600 =
  // 0.75.
  UISlider& slider = Widget("Music", {600, 100}, {0, 0}).AddComponent<UISlider>();
  // Starts away from 0, so that the press at the left edge is a change and gets reported.
  slider.value = 0.5f;
  UIBinding took;
  took.target = Ref<SceneObject>(&probe_->object());
  took.operation = "Took";
  // Hands the slider's new value to Took as its argument.
  took.passValue = true;
  slider.onValueChanged.push_back(took);
  Input& input = world_.service<Input>();
  input.PointerDown({240, 960});  // the left edge
  world_.Step(1.0 / 60.0);
  input.PointerMove({690, 960});   // three quarters along
  input.PointerMove({2000, 960});  // past the right edge
  input.PointerUp({2000, 960});
  world_.Step(1.0 / 60.0);
  // Both moves fall in one frame and still give a value each. Past the edge the value stops at 1,
  // and the release there changes nothing, so no fourth call is made.
  EXPECT_EQ(probe_->values, (std::vector<float>{0.0f, 0.75f, 1.0f}));
  // Changes the value silently, so the SetValue below finds it already in place.
  slider.SetValueWithoutNotify(0.3f);
  slider.SetValue(0.3f);  // no change, no call
  EXPECT_EQ(probe_->values.size(), 3u);

  // Its centre is at (540, 560), 400 below the middle. A new toggle starts on, so the first tap
  // turns it off and hides the checkmark with it.
  UIToggle& toggle = Widget("Haptic", {300, 150}, {0, -400}).AddComponent<UIToggle>();
  SceneObject& check = world_.CreateObject("Check", &toggle.object());
  toggle.checkmark = Ref<SceneObject>(&check);
  Tap({540, 560});
  EXPECT_FALSE(toggle.isOn);
  EXPECT_FALSE(check.shown());
  toggle.interactable = false;
  Tap({540, 560});
  EXPECT_FALSE(toggle.isOn);
}

TEST_F(WidgetsTest, BindingsThatDoNotFitAreNamed) {
  UIButton& button = Button("Next", {300, 150}, {0, 0});
  UIBinding wrong;
  wrong.target = Ref<SceneObject>(&probe_->object());
  // Took needs a number, which the argument "loud" is not.
  wrong.operation = "Took";
  wrong.argument = "loud";
  button.onClick.push_back(wrong);
  UIBinding missing;
  missing.target = Ref<SceneObject>(&probe_->object());
  missing.operation = "Vanished";
  button.onClick.push_back(missing);
  std::vector<ContentError> errors;
  // Only inspects the bindings and collects every misfit; nothing is run.
  CheckBindings(*canvas_, "Scenes/Test.json", errors);
  ASSERT_EQ(errors.size(), 2u);
  // The pointer names the object, the component and the place in the list: the good binding from
  // Button is 0, so this one is 1.
  EXPECT_EQ(errors[0].pointer, "/Canvas/Next#UIButton/1");
  EXPECT_NE(errors[0].message.find("cannot take the argument \"loud\""), std::string::npos);
  EXPECT_NE(errors[1].message.find("no component with the operation Vanished"), std::string::npos);

  // A bad binding must not stop the others; when run, it is logged under the path of its button.
  button.Click();  // the good binding still runs
  EXPECT_EQ(probe_->clicks, 1);
  EXPECT_TRUE(world_.log().Contains("UI: Canvas/Next:"));
}

TEST_F(WidgetsTest, TheReportShowsWhatAPlayerReadsAndCanTap) {
  UIButton& next = Button("Next", {300, 150}, {0, 0});
  next.interactable = false;
  // The label has no rectangle of its own, and its text must be reported all the same.
  world_.CreateObject("Label", &next.object()).AddComponent<UIText>().text = "NEXT";
  SceneObject& hidden = Widget("Hidden", {10, 10}, {0, 0});
  hidden.AddComponent<UIText>().text = "secret";
  // A hidden text is left out of the report, since a player cannot read it.
  hidden.SetShown(false);
  nlohmann::ordered_json report;
  ui_->AddToReport(report);
  EXPECT_EQ(report["ui"]["texts"].dump(), R"([{"path":"Canvas/Next/Label","text":"NEXT"}])");
  // Compared as text, so the order of keys counts too. The rectangle is left, bottom, right, top:
  // 540 less and plus 150, and 960 less and plus 75. The locked button is still listed, marked as
  // not interactable.
  EXPECT_EQ(report["ui"]["controls"].dump(),
            R"([{"path":"Canvas/Next","type":"UIButton","interactable":false,)"
            R"("rect":[390.0,885.0,690.0,1035.0]}])");
  EXPECT_EQ(ui_->WhyNotPressable(next.object()), "it is not interactable");
  EXPECT_EQ(ui_->WhyNotPressable(hidden), "it is hidden");
}

}  // namespace
}  // namespace zarq
