// Gesture events per finger and for the mouse, who hears them, and the pointer-drag hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace {

using zarq::Component;
using zarq::GestureHandlers;
using zarq::Input;
using zarq::ScreenRect;
using zarq::Touch;
using zarq::TouchPhase;
using zarq::Vec2;
using zarq::World;

using Lines = std::vector<std::string>;

// The casts drop fractions toward zero, so whole-pixel positions print exactly and a 55.9 would
// print as 55.
std::string At(Vec2 position) {
  return std::to_string(static_cast<int>(position.x)) + "," +
         std::to_string(static_cast<int>(position.y));
}

const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
  }
  // Reached only for a value that matches no case above; no expected line contains "?", so such a
  // phase fails the comparison.
  return "?";
}

// Writes into itself, so that a call after it is gone is a use after free.
class Recorder : public Component {
 public:
  // Borrowed, not owned: Listen points it at the fixture's log before subscribing, and Note
  // dereferences it without a check.
  Lines* log = nullptr;
  std::string tag;
  int heard = 0;

  void Note(const std::string& line) {
    ++heard;
    log->push_back(tag + line);
  }
  // The handlers capture this, so they hold good only while the recorder lives at the same
  // address.
  GestureHandlers Handlers() {
    // A factory: called with an event name, it returns the handler that logs under that name. The
    // name is kept as a bare pointer, which is enough because the callers pass string literals.
    auto touch = [this](const char* event) {
      return [this, event](const Touch& t) {
        Note(std::string(event) + " " + std::to_string(t.fingerId) + " " + PhaseName(t.phase) +
             " " + At(t.position));
      };
    };
    auto mouse = [this](const char* event) {
      return [this, event](Vec2 at) { Note(std::string(event) + " " + At(at)); };
    };
    // Filled by position, the mouse trio before the touch trio. Swapping two handlers of the same
    // trio would still compile and would only mislabel the logged events.
    return {mouse("mouseDown"), mouse("mouseHeld"), mouse("mouseUp"),
            touch("touchDown"), touch("touchHeld"), touch("touchUp")};
  }
};

class Gestures : public ::testing::Test {
 protected:
  // Subscribes as it creates, so the order of Listen calls is the order in which the tests expect
  // listeners to hear an event. The log and tag are set first, so the recorder is ready before any
  // event can reach it.
  Recorder& Listen(const std::string& name, const std::string& tag = "") {
    auto& recorder = world.CreateObject(name).AddComponent<Recorder>();
    recorder.log = &log;
    recorder.tag = tag;
    input.Subscribe(recorder, recorder.Handlers());
    return recorder;
  }
  // This frame's events.
  Lines Frame() {
    // Cleared before the step, so the result holds only what this one step sent. It is returned by
    // copy, and the next call leaves it untouched.
    log.clear();
    world.Step(1.0 / 60);
    return log;
  }

  World world;
  // Initialised from world, which therefore has to be declared above it.
  Input& input = world.AddService<Input>();
  Lines log;
};

TEST_F(Gestures, EachFingerGoesDownIsHeldEveryFrameAndComesUp) {
  Listen("Listener");
  input.TouchEvent(0, TouchPhase::Began, {100, 100});
  EXPECT_EQ(Frame(), (Lines{"touchDown 0 Began 100,100"}));

  input.TouchEvent(0, TouchPhase::Moved, {120, 100});
  input.TouchEvent(1, TouchPhase::Began, {300, 300});
  EXPECT_EQ(Frame(), (Lines{"touchHeld 0 Moved 120,100", "touchDown 1 Began 300,300"}));

  // No event arrived for either finger, yet both are still down: each is reported held, as
  // Stationary, at its last position.
  EXPECT_EQ(Frame(), (Lines{"touchHeld 0 Stationary 120,100", "touchHeld 1 Stationary 300,300"}));

  input.TouchEvent(1, TouchPhase::Moved, {310, 300});
  // The move and the lift fall in one frame, so finger 1 gets a single touchUp at 320,300 and no
  // touchHeld for 310,300.
  input.TouchEvent(1, TouchPhase::Ended, {320, 300});
  EXPECT_EQ(Frame(), (Lines{"touchHeld 0 Stationary 120,100", "touchUp 1 Ended 320,300"}));

  input.TouchEvent(0, TouchPhase::Ended, {130, 100});
  EXPECT_EQ(Frame(), (Lines{"touchUp 0 Ended 130,100"}));
  EXPECT_EQ(Frame(), Lines{});

  // Down and up between two frames, and lifted and put down again between two frames.
  input.TouchEvent(2, TouchPhase::Began, {50, 50});
  // A finger has one position per frame, its latest: the touchDown expected below says 55,50
  // although the finger landed at 50,50.
  input.TouchEvent(2, TouchPhase::Ended, {55, 50});
  input.TouchEvent(3, TouchPhase::Began, {70, 70});
  EXPECT_EQ(Frame(),
            (Lines{"touchDown 2 Began 55,50", "touchUp 2 Ended 55,50", "touchDown 3 Began 70,70"}));
  input.TouchEvent(3, TouchPhase::Ended, {70, 70});
  // Finger 3 was down when the frame began, so its up comes before its new down. Both carry the
  // latest position, 80,80, even though it was lifted at 70,70.
  input.TouchEvent(3, TouchPhase::Began, {80, 80});
  EXPECT_EQ(Frame(), (Lines{"touchUp 3 Ended 80,80", "touchDown 3 Began 80,80"}));
}

TEST_F(Gestures, TheMouseButtonGoesDownIsHeldEveryFrameAndComesUp) {
  Listen("Listener");
  input.PointerDown({10, 10});
  EXPECT_EQ(Frame(), (Lines{"mouseDown 10,10"}));
  input.PointerMove({15, 10});
  EXPECT_EQ(Frame(), (Lines{"mouseHeld 15,10"}));
  EXPECT_EQ(Frame(), (Lines{"mouseHeld 15,10"}));
  input.PointerMove({18, 10});
  // As with a finger, a move and a release in one frame give only the up, with no mouseHeld for
  // 18,10.
  input.PointerUp({20, 10});
  EXPECT_EQ(Frame(), (Lines{"mouseUp 20,10"}));
  input.PointerMove({40, 40});  // moving with the button up is no gesture
  EXPECT_EQ(Frame(), Lines{});

  input.PointerDown({5, 5});
  input.PointerUp({6, 5});
  // Unlike a finger, the mouse keeps a position for each event: the press stays at 5,5 although
  // the release came at 6,5.
  EXPECT_EQ(Frame(), (Lines{"mouseDown 5,5", "mouseUp 6,5"}));

  input.PointerDown({7, 7});
  // Run only to use up the press, so that the button counts as already held when it is released
  // and pressed again.
  Frame();
  input.PointerUp({7, 7});
  input.PointerDown({9, 9});
  EXPECT_EQ(Frame(), (Lines{"mouseUp 7,7", "mouseDown 9,9"}));
}

TEST_F(Gestures, GoOnlyToActiveListenersStillSubscribedInTheirOrder) {
  Recorder& first = Listen("First", "1 ");
  Recorder& second = Listen("Second", "2 ");
  Recorder& third = Listen("Third", "3 ");
  // A pointer because this listener does not exist until the first one's handler creates it.
  Recorder* late = nullptr;
  // The first listener, mid-event, drops the second and brings in a new one.
  input.Subscribe(first, {.touchDown =
                              [&](const Touch&) {
                                first.Note("down");
                                // The second listener is next in line and loses its turn in the
                                // event being sent, so no line tagged 2 is expected.
                                input.Unsubscribe(second);
                                // Subscribed while the event is being sent, it misses this
                                // touchDown and first hears the next frame's touchHeld, after the
                                // third listener.
                                late = &Listen("Late", "4 ");
                              },
                          .touchHeld = [&](const Touch&) { first.Note("held"); }});
  input.TouchEvent(0, TouchPhase::Began, {1, 1});
  EXPECT_EQ(Frame(), (Lines{"1 down", "3 touchDown 0 Began 1,1"}));
  EXPECT_FALSE(input.IsSubscribed(second));
  ASSERT_NE(late, nullptr);

  EXPECT_EQ(Frame(),
            (Lines{"1 held", "3 touchHeld 0 Stationary 1,1", "4 touchHeld 0 Stationary 1,1"}));

  // Hiding the object silences its listener without unsubscribing it: once shown again it hears
  // events with no new Subscribe.
  third.object().SetShown(false);
  EXPECT_EQ(Frame(), (Lines{"1 held", "4 touchHeld 0 Stationary 1,1"}));
  third.object().SetShown(true);
  // The other way to be inactive: the component is disabled while its object stays shown.
  late->SetEnabled(false);
  EXPECT_EQ(Frame(), (Lines{"1 held", "3 touchHeld 0 Stationary 1,1"}));

  // Subscribing again replaces a listener's handlers and keeps its place.
  input.Subscribe(first, first.Handlers());
  // "touchHeld" in place of "held" shows that the first listener's handlers were replaced, and its
  // line still comes before the third's.
  EXPECT_EQ(Frame(), (Lines{"1 touchHeld 0 Stationary 1,1", "3 touchHeld 0 Stationary 1,1"}));
}

TEST_F(Gestures, ADestroyedListenerIsNeverCalledAgain) {
  Recorder& doomed = Listen("Doomed", "doomed ");
  Recorder& killer = Listen("Killer", "killer ");
  Recorder& survivor = Listen("Survivor", "survivor ");
  // Destroyed by another listener while the frame's events are being sent: it lives, and
  // hears, to the end of this frame, as every destroyed component does.
  input.Subscribe(killer, {.touchDown = [&](const Touch&) {
                    killer.Note("destroys");
                    world.Destroy(survivor.object());
                    // A listener may leave from inside its own handler. This is the handler's last
                    // statement, so nothing in it runs after the removal.
                    input.Unsubscribe(killer);
                  }});
  input.TouchEvent(0, TouchPhase::Began, {1, 1});
  EXPECT_EQ(Frame(), (Lines{"doomed touchDown 0 Began 1,1", "killer destroys",
                            "survivor touchDown 0 Began 1,1"}));

  world.Destroy(doomed.object());
  input.TouchEvent(0, TouchPhase::Ended, {2, 2});
  EXPECT_EQ(Frame(), (Lines{"doomed touchUp 0 Ended 2,2"}));  // its last frame
  input.TouchEvent(1, TouchPhase::Began, {3, 3});
  // A finger and the mouse both go down, so a leftover subscription of either kind would be
  // called.
  input.PointerDown({3, 3});
  EXPECT_EQ(Frame(), Lines{});  // the recorders are gone; a call would touch freed memory
}

// Counts calls of the drag hook, one for each frame in which its object is dragged.
class DragProbe : public Component {
 public:
  int drags = 0;
  void OnPointerDrag() override { ++drags; }
};

TEST_F(Gestures, APointerThatWentDownInAnAreaDragsItsObjectEveryFrameUntilUp) {
  auto& below = world.CreateObject("Below").AddComponent<DragProbe>();
  auto& above = world.CreateObject("Above").AddComponent<DragProbe>();
  auto& hidden = world.CreateObject("Hidden").AddComponent<DragProbe>();
  // Shares an object with the probe below but is disabled, so dragging that object must pass it
  // by.
  auto& quiet = below.object().AddComponent<DragProbe>();
  quiet.SetEnabled(false);
  input.SetDragArea(below.object(), ScreenRect{{0, 0}, {100, 100}});
  // Overlaps the first area from 50 to 100 on both axes. The area set later wins there, as the
  // press at 75,75 shows.
  input.SetDragArea(above.object(), ScreenRect{{50, 50}, {150, 150}});
  input.SetDragArea(hidden.object(), ScreenRect{{200, 0}, {300, 100}});
  // Its area stays set while the object is hidden, so a press at 250,50 must find nothing to drag.
  hidden.object().SetShown(false);

  input.PointerDown({20, 20});
  Frame();
  EXPECT_EQ(input.dragged(), &below.object());
  EXPECT_EQ(below.drags, 0);  // the frame it went down in is no drag yet
  input.PointerMove({500, 500});
  Frame();
  Frame();  // held still: still dragging, and far outside the area
  EXPECT_EQ(below.drags, 2);
  // The frame that sees the release is no drag either, so the count stays at 2.
  input.PointerUp({500, 500});
  Frame();
  Frame();
  EXPECT_EQ(below.drags, 2);
  EXPECT_EQ(input.dragged(), nullptr);
  EXPECT_EQ(quiet.drags, 0);

  struct Press {
    Vec2 at;
    // The probe that should be dragged, or null when the press should pick up nothing.
    DragProbe* picked;
  };
  // In turn: inside both areas, inside the hidden object's only, outside them all, and inside the
  // lower one only, since x = 10 is left of 50.
  for (const Press press : {Press{{75, 75}, &above}, Press{{250, 50}, nullptr},
                            Press{{400, 400}, nullptr}, Press{{10, 90}, &below}}) {
    // The counts run on from press to press, so each press is judged by the difference.
    const int belowBefore = below.drags;
    const int aboveBefore = above.drags;
    input.PointerDown(press.at);
    Frame();
    // Of the three frames the first takes the press, this one drags and the last takes the
    // release, which makes exactly one drag.
    Frame();
    input.PointerUp(press.at);
    Frame();
    EXPECT_EQ(below.drags - belowBefore, press.picked == &below ? 1 : 0) << At(press.at);
    EXPECT_EQ(above.drags - aboveBefore, press.picked == &above ? 1 : 0) << At(press.at);
  }
  EXPECT_EQ(hidden.drags, 0);

  // A destroyed object's area goes with it.
  world.Destroy(above.object());
  // Lets the destruction take effect before the next press.
  Frame();
  input.PointerDown({75, 75});
  Frame();
  // The same point picked the upper object earlier; with that area gone the press falls to the one
  // beneath.
  EXPECT_EQ(input.dragged(), &below.object());
}

}  // namespace
