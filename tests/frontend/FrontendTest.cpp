// The window's parts that need no window: input mapping, meshes, what a frame draws, the
// synthesiser, the mixer and rumble.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "app/Platform.h"
#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SelfHidingEffect.h"
#include "engine/render/Text3D.h"
#include "frontend/Controllers.h"
#include "frontend/InputMapper.h"
#include "frontend/Meshes.h"
#include "frontend/Mixer.h"
#include "frontend/SceneFrame.h"
#include "frontend/SkyRegion.h"
#include "frontend/Synth.h"

namespace zarq {
namespace {

// The event starts zeroed, so `which` stays 0 and the press counts as a real mouse's until a test
// overwrites it. Coordinates are window units measured from the top-left corner.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// No button state is filled in, so a hover and a drag look alike here. The mapper can tell them
// apart only by the presses it has already translated.
SDL_Event MouseMove(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Unlike the mouse's, these coordinates are fractions of the window from 0 to 1, which is how SDL
// reports touches.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Window(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// A HiDPI window: 540 x 960 units drawn on 1080 x 1920 pixels.
constexpr PixelSize kUnits{540, 960};
constexpr PixelSize kPixels{1080, 1920};

// One mapper takes the whole sequence, and the order matters: the same kind of move yields nothing
// before the press and a "move" after it.
TEST(InputMapperTest, TheMouseIsFingerZeroInPixelsFromTheBottomLeft) {
  InputMapper mapper;
  EXPECT_TRUE(mapper.Translate(MouseMove(10, 10), kUnits, kPixels).empty()) << "hovering";
  const auto down = mapper.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 60), kUnits, kPixels);
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0].kind, PlayEvent::Kind::Pointer);
  EXPECT_EQ(down[0].phase, "down");
  // Units become pixels at 1080 / 540 = 2, so x = 100 gives 200. The y of 60 gives 120 from the
  // top, which is 1800 from the bottom.
  EXPECT_FLOAT_EQ(down[0].x, 200.0f);
  EXPECT_FLOAT_EQ(down[0].y, 1920.0f - 120.0f);
  EXPECT_EQ(down[1].kind, PlayEvent::Kind::Touch);
  EXPECT_EQ(down[1].fingerId, 0);
  EXPECT_EQ(mapper.Translate(MouseMove(110, 60), kUnits, kPixels)[0].phase, "move");
  // This right press comes while the left button is still held. It must yield nothing and must not
  // end the drag, since the left release below still has to report "up".
  EXPECT_TRUE(
      mapper.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), kUnits, kPixels)
          .empty());
  EXPECT_EQ(mapper.Translate(MouseButton(SDL_MOUSEBUTTONUP, 110, 60), kUnits, kPixels)[0].phase,
            "up");
  SDL_Event fromTouch = MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5);
  // SDL can send a mouse event imitating a touch, marked with this id. Translating it as well as
  // the finger event would deliver one touch twice.
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(mapper.Translate(fromTouch, kUnits, kPixels).empty()) << "SDL's copy of a touch";
}

TEST(InputMapperTest, TheFirstFingerDownIsThePointerAndEveryFingerATouch) {
  InputMapper mapper;
  const auto first = mapper.Translate(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), kUnits, kPixels);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].kind, PlayEvent::Kind::Pointer);
  // SDL's id 77 becomes 78: finger ids move up by one, because 0 belongs to the mouse.
  EXPECT_EQ(first[1].fingerId, 78);
  // 0.25 * 1080 = 270 pixels across. The height is flipped as for the mouse: (1 - 0.25) * 1920 =
  // 1440 from the bottom.
  EXPECT_FLOAT_EQ(first[1].x, 270.0f);
  EXPECT_FLOAT_EQ(first[1].y, 1440.0f);
  const auto second = mapper.Translate(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), kUnits, kPixels);
  ASSERT_EQ(second.size(), 1u) << "the second finger is a touch only";
  // Lifting the first finger ends both the pointer and its touch, hence two events, although
  // finger 5 is still down.
  EXPECT_EQ(mapper.Translate(Finger(SDL_FINGERUP, 77, 0.3f, 0.3f), kUnits, kPixels).size(), 2u);
  EXPECT_EQ(mapper.Translate(Finger(SDL_FINGERMOTION, 5, 0.6f, 0.5f), kUnits, kPixels).size(), 1u)
      << "the pointer's finger lifted; the other does not take over mid-gesture";
}

TEST(InputMapperTest, KeysFocusAndClosing) {
  InputMapper mapper;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.state = SDL_PRESSED;
  key.key.keysym.sym = SDLK_ESCAPE;
  const auto escape = mapper.Translate(key, kUnits, kPixels);
  ASSERT_EQ(escape.size(), 1u);
  EXPECT_EQ(escape[0].name, "Escape");
  EXPECT_TRUE(escape[0].down);
  key.key.repeat = 1;
  EXPECT_TRUE(mapper.Translate(key, kUnits, kPixels).empty()) << "a held key's repeats";
  // The name is the key's label and not the typed character, so an unshifted a arrives as "A".
  // Clearing `repeat` makes it a fresh press again.
  key.key.keysym.sym = SDLK_a;
  key.key.repeat = 0;
  EXPECT_EQ(mapper.Translate(key, kUnits, kPixels)[0].name, "A");

  struct Case {
    Uint8 what;
    const char* phase;  // nullptr: nothing
  };
  // The rows go through the same mapper in this order, so the minimise arrives after a pause and
  // the restore after a resume. Only the focus events may speak, or one switch away from the
  // window would pause the game twice.
  for (const Case& c :
       {Case{SDL_WINDOWEVENT_FOCUS_LOST, "pause"}, Case{SDL_WINDOWEVENT_MINIMIZED, nullptr},
        Case{SDL_WINDOWEVENT_FOCUS_GAINED, "resume"}, Case{SDL_WINDOWEVENT_RESTORED, nullptr},
        Case{SDL_WINDOWEVENT_CLOSE, "quit"}}) {
    const auto events = mapper.Translate(Window(c.what), kUnits, kPixels);
    if (!c.phase) {
      EXPECT_TRUE(events.empty()) << int(c.what) << ": paused once, resumed once";
      continue;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PlayEvent::Kind::App);
    EXPECT_EQ(events[0].phase, c.phase);
  }
}

TEST(InputMapperTest, TheStickIsTheAxesWithADeadZone) {
  EXPECT_FLOAT_EQ(StickValue(0, false), 0.0f);
  // 5000 of 32767 is about 0.15 of the full travel, which still lies inside the dead zone and must
  // read as exactly zero.
  EXPECT_FLOAT_EQ(StickValue(5000, false), 0.0f);
  EXPECT_FLOAT_EQ(StickValue(32767, false), 1.0f);
  // The axis reaches one step further on the negative side, so dividing by 32767 alone would
  // overshoot -1.
  EXPECT_FLOAT_EQ(StickValue(-32768, false), -1.0f);
  // SDL's vertical axes are negative when pushed up; the second argument turns the sign round.
  EXPECT_FLOAT_EQ(StickValue(-32768, true), 1.0f) << "up is positive for the game";
  InputMapper mapper;
  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  stick.caxis.value = 32767;
  const auto events = mapper.Translate(stick, kUnits, kPixels);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Horizontal");
  // The mapper has to remember the last value it reported for the axis, so a stick held still does
  // not send the same event again.
  EXPECT_TRUE(mapper.Translate(stick, kUnits, kPixels).empty()) << "no change, no event";
}

TEST(MeshesTest, EveryPrimitiveHasItsSizeAndUnitNormals) {
  struct Case {
    PrimitiveMesh mesh;
    Vec3 extent;
  };
  for (const Case& c :
       {Case{PrimitiveMesh::Box, Vec3(1.0f)}, Case{PrimitiveMesh::Sphere, Vec3(1.0f)},
        Case{PrimitiveMesh::Cylinder, Vec3(1.0f, 2.0f, 1.0f)},
        Case{PrimitiveMesh::Capsule, Vec3(1.0f, 2.0f, 1.0f)},
        Case{PrimitiveMesh::Plane, Vec3(10.0f, 0.0f, 10.0f)},
        Case{PrimitiveMesh::Quad, Vec3(1.0f, 1.0f, 0.0f)}}) {
    const MeshData mesh = BuildMesh(c.mesh);
    ASSERT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    // The bounds start inside out, so the first vertex replaces both of them whatever its
    // position.
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& vertex : mesh.vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
      EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
    }
    // The indices come three to a triangle, and one past the last vertex would make the draw read
    // outside the vertex data.
    for (std::uint32_t index : mesh.indices) EXPECT_LT(index, mesh.vertices.size());
    // The length of the difference checks the three axes at once: it is near zero only if each of
    // them matches.
    EXPECT_NEAR(glm::length((high - low) - c.extent), 0.0f, 1e-4f) << static_cast<int>(c.mesh);
    // Bounds centred on the origin are mirror images, so low and high cancel out.
    EXPECT_NEAR(glm::length(high + low), 0.0f, 1e-4f) << "centred";
  }
  EXPECT_TRUE(BuildMesh(PrimitiveMesh::None).vertices.empty());
}

// A large box split into cells is still the unit box, faces the same way, and keeps its top
// first and its bottom last, so that drawn from above its bottom is hidden before it is shaded.
TEST(MeshesTest, ABoxSplitIntoCellsIsTheSameBoxTopFirst) {
  const MeshData plain = BuildMesh(PrimitiveMesh::Box);
  const MeshData split = BuildBox(8);
  // Eight cells along each edge make 8 * 8 = 64 per face, and each cell needs as many triangles as
  // a whole face of the plain box.
  EXPECT_EQ(split.indices.size(), plain.indices.size() * 64);
  // The normal comes from the order of the corners alone, not from the stored normals. A triangle
  // wound the other way gives the opposite vector, and its dot product with the stored normal
  // changes sign.
  auto faceNormal = [](const MeshData& mesh, std::size_t triangle) {
    const Vec3 a = mesh.vertices[mesh.indices[triangle * 3]].position;
    const Vec3 b = mesh.vertices[mesh.indices[triangle * 3 + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[triangle * 3 + 2]].position;
    return glm::normalize(glm::cross(b - a, c - a));
  };
  Vec3 low(1e9f), high(-1e9f);
  for (const MeshVertex& vertex : split.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  EXPECT_NEAR(glm::length(low + Vec3(0.5f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(high - Vec3(0.5f)), 0.0f, 1e-5f);
  // Every triangle winds the same way about its vertices' normal as the plain box's do.
  const float winding = glm::dot(faceNormal(plain, 0), plain.vertices[plain.indices[0]].normal);
  for (std::size_t t = 0; t < split.indices.size() / 3; ++t)
    ASSERT_FLOAT_EQ(glm::dot(faceNormal(split, t), split.vertices[split.indices[t * 3]].normal),
                    winding)
        << "triangle " << t;
  for (const MeshData* mesh : {&plain, &split}) {
    EXPECT_EQ(mesh->vertices[mesh->indices.front()].normal, Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(mesh->vertices[mesh->indices.back()].normal, Vec3(0.0f, -1.0f, 0.0f));
  }
}

// The sky is drawn only where its gradient leaves the horizon colour: a camera tilted down
// sees it in a band along the top, one looking at the ground not at all, one looking up
// everywhere. Whatever the tilt, no pixel that shows the gradient is left out.
TEST(SkyRegionTest, HoldsEveryPixelAboveTheHorizonColoursEdge) {
  constexpr PixelSize kScreen{540, 960};
  // The height of a unit ray at which kSkyLift + kSkyRise * y reaches zero; rays at or below it
  // show only the horizon colour.
  const float edge = -kSkyLift / kSkyRise;
  // The pitches stop short of 90 degrees either way, because lookAt cannot build a view whose
  // forward runs along its up vector. With a 60 degree field of view, the middle of the top edge
  // looks 30 degrees above the pitch.
  for (float pitch : {-89.0f, -60.0f, -35.0f, -20.0f, 0.0f, 30.0f, 80.0f}) {
    const Vec3 eye(0.0f, 5.0f, 0.0f);
    const float radians = glm::radians(pitch);
    const Vec3 forward(0.0f, std::sin(radians), std::cos(radians));
    const Mat4 view = glm::lookAt(eye, eye + forward, Vec3(0.0f, 1.0f, 0.0f));
    const Mat4 projection = glm::perspective(glm::radians(60.0f), 540.0f / 960.0f, 0.3f, 500.0f);
    const Mat4 inverse = glm::inverse(projection * view);
    const std::optional<PixelRect> region = SkyRegion(inverse, kScreen);
    // Every 8th pixel's ray, as the sky's shader works it out.
    int risen = 0, outside = 0;
    for (int y = 0; y < kScreen.height; y += 8)
      for (int x = 0; x < kScreen.width; x += 8) {
        // The half steps aim at pixel centres. Row 0 maps to the bottom of the clip range, so y
        // counts upwards here and in the region it is compared with.
        const Vec2 ndc((x + 0.5f) / kScreen.width * 2.0f - 1.0f,
                       (y + 0.5f) / kScreen.height * 2.0f - 1.0f);
        // Unprojecting the pixel on the near plane (-1) and the far plane (1) gives two points on
        // its line of sight. After the division by w, their difference is the ray, with no need
        // for the eye's position.
        const Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
        const Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
        const Vec3 ray =
            glm::normalize(Vec3(farPoint) / farPoint.w - Vec3(nearPoint) / nearPoint.w);
        if (ray.y <= edge) continue;
        ++risen;
        // No region at all counts as leaving the pixel out, so an empty answer passes only when no
        // sampled ray rises above the edge.
        if (!region || x < region->x || x >= region->x + region->width || y < region->y ||
            y >= region->y + region->height)
          ++outside;
      }
    EXPECT_EQ(outside, 0) << "pitch " << pitch;
    if (pitch <= -60.0f) {
      EXPECT_FALSE(region) << "looking down at the ground";
    }
    // At a pitch of 30 the bottom row looks level and the rest upwards, so the region has to be
    // the whole screen.
    if (pitch >= 30.0f) {
      ASSERT_TRUE(region);
      EXPECT_EQ(region->width * region->height, kScreen.width * kScreen.height) << "looking up";
    }
    // The top edge looks about 5 degrees below level here, yet some rays still rise above the
    // edge, so the gradient begins a little under the horizon. The middle of the screen looks 35
    // degrees down, which keeps the band in the upper half.
    if (pitch == -35.0f) {
      ASSERT_TRUE(region);
      EXPECT_GT(risen, 0);
      EXPECT_EQ(region->y + region->height, kScreen.height) << "a band along the top";
      EXPECT_LT(region->height, kScreen.height / 2);
    }
  }
}

TEST(SceneFrameTest, ShownRenderersAreGroupedByMeshWithColoursShadowsAndTheSun) {
  std::unique_ptr<World> world = MakeWorld(PlatformOptions{});
  SceneObject& eye = world->CreateObject("Eye");
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>().fieldOfView = 50.0f;
  eye.transform().localPosition = Vec3(0, 2, -5);
  SceneObject& sun = world->CreateObject("Sun");
  sun.transform().SetEulerAngles(Vec3(90, 0, 0));
  Light& light = sun.AddComponent<Light>();
  light.intensity = 0.5f;
  auto add = [&](const char* name, PrimitiveMesh mesh, float shadow) -> SceneObject& {
    SceneObject& object = world->CreateObject(name);
    Renderer& renderer = object.AddComponent<Renderer>();
    renderer.mesh = mesh;
    renderer.roundShadow = shadow;
    return object;
  };
  add("A", PrimitiveMesh::Box, 0.0f).transform().localPosition = Vec3(1, 0, 0);
  add("B", PrimitiveMesh::Box, 0.0f);
  add("Hidden", PrimitiveMesh::Box, 0.0f).SetShown(false);
  // With no mesh but a round shadow, this object must add a shadow and no instance, so the two are
  // collected independently.
  add("Runner", PrimitiveMesh::None, 0.45f).transform().localPosition = Vec3(0, 0, 3);
  SceneObject& burst = world->CreateObject("Burst");
  // The object is hidden while the effect is added, so that `particles` is already 5 when the
  // effect is first shown.
  burst.SetShown(false);
  burst.AddComponent<SelfHidingEffect>().particles = 5;
  burst.SetShown(true);
  world->Step(1.0 / 60.0);

  const SceneFrame frame = CollectScene(*world, 0.5f);
  ASSERT_TRUE(frame.hasCamera);
  EXPECT_EQ(frame.view.position, Vec3(0, 2, -5));
  EXPECT_EQ(frame.meshes[static_cast<std::size_t>(PrimitiveMesh::Box)].size(), 2u + 5u)
      << "two boxes and the burst's five pieces, one instanced draw";
  // Column 3 of a model matrix is its translation. A was created first, so its instance leads the
  // list.
  EXPECT_EQ(frame.meshes[static_cast<std::size_t>(PrimitiveMesh::Box)][0].model[3],
            Vec4(1, 0, 0, 1));
  EXPECT_EQ(frame.meshes[static_cast<std::size_t>(PrimitiveMesh::Box)][0].color, Vec4(1.0f))
      << "white without a material";
  ASSERT_EQ(frame.shadows.size(), 1u);
  EXPECT_NEAR(frame.shadows[0].model[3].z, 3.0f, 1e-5f);
  EXPECT_NEAR(frame.sunTravel.y, -1.0f, 1e-4f) << "the sun tilted 90 degrees shines straight down";
  // The light's colour is left at its default, so the 0.5 is the intensity already multiplied in.
  EXPECT_FLOAT_EQ(frame.sunColor.x, 0.5f);

  // Where the projection puts a point ahead of the camera: the middle of the screen.
  const Vec4 clip = frame.view.projection * frame.view.view * Vec4(0, 2, 5, 1);
  // The point lies 10 units straight ahead of the eye, at the same height. Dividing by w gives
  // screen coordinates running from -1 to 1, with 0 in the middle.
  EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
  EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
  EXPECT_GT(clip.z / clip.w, -1.0f);
  EXPECT_LT(clip.z / clip.w, 1.0f);
}

TEST(SceneFrameTest, ALabelWithAMaterialIsTintedByItAndAnEmptyOneIsNotDrawn) {
  std::unique_ptr<World> world = MakeWorld(PlatformOptions{});
  // The text is set after the component is added, and the returned reference lets a caller go on
  // to give the label a material before the step.
  auto label = [&](const char* name, const char* text) -> Text3D& {
    Text3D& made = world->CreateObject(name).AddComponent<Text3D>();
    made.text = text;
    made.color = {1.0f, 1.0f, 0.5f, 1.0f};
    return made;
  };
  label("Plain", "GO");
  Text3D& warning = label("Warning", "ESCAPE!");
  auto loud = std::make_shared<Material>();
  loud->SetColor("_Color", {1.0f, 0.2f, 0.2f, 1.0f});
  warning.material = AssetRef<Material>(loud);
  label("Empty", "");
  world->Step(1.0 / 60.0);

  const SceneFrame frame = CollectScene(*world, 0.5f);
  // The empty label is dropped and the other two keep their order of creation, which the indices
  // below rely on.
  ASSERT_EQ(frame.labels.size(), 2u);
  EXPECT_EQ(frame.labels[0].color, (Color{1.0f, 1.0f, 0.5f, 1.0f}));
  EXPECT_EQ(frame.labels[1].text, "ESCAPE!");
  // The two colours multiply channel by channel: green is 1.0 * 0.2 = 0.2 and blue is 0.5 * 0.2 =
  // 0.1.
  EXPECT_EQ(frame.labels[1].color, (Color{1.0f, 0.2f, 0.1f, 1.0f}));
}

TEST(SynthTest, ClipsAreAsLongAsTheirLengthShapedAndAtTheirPitch) {
  AudioClip tone;
  tone.length = 0.5f;
  tone.frequency = 480.0f;
  tone.release = 0.05f;
  const std::vector<float> samples = Synthesize(tone, 48000);
  ASSERT_EQ(samples.size(), 24000u);
  int crossings = 0;
  float loudest = 0.0f;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // A sign change between neighbouring samples adds one. 480 cycles a second for half a second
    // is 240 cycles, so about 480 crossings, with a little slack for the ends.
    crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    loudest = std::max(loudest, std::fabs(samples[i]));
  }
  EXPECT_NEAR(crossings, 480, 4) << "two crossings a cycle for half a second";
  EXPECT_NEAR(loudest, tone.volume, 0.01f);
  EXPECT_LT(std::fabs(samples.back()), 0.01f) << "released to silence, no click";

  AudioClip melody = tone;
  melody.melody = {0.0f, kSynthRest};
  melody.noteLength = 0.25f;
  const std::vector<float> tune = Synthesize(melody, 48000);
  float restLoudest = 0.0f;
  // Notes of 0.25 s take 12000 samples at 48000 a second, so the rest fills exactly the second
  // half of the clip.
  for (std::size_t i = 12000; i < 24000; ++i)
    restLoudest = std::max(restLoudest, std::fabs(tune[i]));
  EXPECT_EQ(restLoudest, 0.0f) << "a rest is silent";
}

TEST(MixerTest, VoicesMixWithVolumePitchLoopAndMaster) {
  Mixer mixer;
  // Four samples are short enough for both voices to reach the end within this test; sharing the
  // pointer lets them play the same data at separate positions.
  auto ones = std::make_shared<const std::vector<float>>(4, 0.5f);
  mixer.Play(1, ones, 1.0f, 1.0f, false);
  mixer.Play(2, ones, 0.5f, 2.0f, true);
  mixer.SetMaster(0.8f);
  // Room for 8 stereo frames: Mix takes a count of frames and writes two floats for each, left
  // then right.
  std::vector<float> out(16);
  mixer.Mix(out.data(), 2);
  // Voice 1 adds 0.5 * 1.0 and voice 2 adds 0.5 * 0.5, and the master scales the sum: 0.75 * 0.8 =
  // 0.6.
  EXPECT_FLOAT_EQ(out[0], (0.5f + 0.25f) * 0.8f);
  EXPECT_FLOAT_EQ(out[1], out[0]) << "both channels";
  // Voice 1 has two samples left and ends partway through these 8 frames. Voice 2 reads at double
  // speed and wraps round repeatedly, so the last frame holds it alone.
  mixer.Mix(out.data(), 8);
  EXPECT_FALSE(mixer.IsPlaying(1)) << "the one-shot ran out";
  EXPECT_TRUE(mixer.IsPlaying(2)) << "the loop plays on";
  EXPECT_FLOAT_EQ(out[15], 0.25f * 0.8f);
  // Volume 0 silences the loop without ending it; it takes Stop to remove the voice. The count of
  // zero afterwards also shows that the finished one-shot was dropped.
  mixer.Set(2, 0.0f, 1.0f);
  mixer.Mix(out.data(), 2);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  mixer.Stop(2);
  EXPECT_EQ(mixer.voiceCount(), 0u);
  mixer.Play(3, std::make_shared<const std::vector<float>>(), 1.0f, 1.0f, false);
  EXPECT_EQ(mixer.voiceCount(), 0u) << "an empty clip plays nothing";
}

TEST(RumbleTest, HapticsBecomeMotorStrengthsAndLengths) {
  HapticRequest heavy;
  heavy.type = HapticType::HeavyImpact;
  const Rumble strong = RumbleFor(heavy);
  // A copy that differs only in its type, so the weaker low motor can come from nothing else.
  HapticRequest light = heavy;
  light.type = HapticType::LightImpact;
  EXPECT_GT(strong.low, RumbleFor(light).low);
  HapticRequest sharp;
  sharp.kind = HapticRequest::Kind::Transient;
  sharp.intensity = 1.0f;
  sharp.sharpness = 1.0f;
  // Full sharpness puts the whole intensity on the high motor and leaves the low one still.
  EXPECT_FLOAT_EQ(RumbleFor(sharp).high, 1.0f);
  EXPECT_FLOAT_EQ(RumbleFor(sharp).low, 0.0f);
  HapticRequest hum;
  hum.kind = HapticRequest::Kind::Continuous;
  hum.intensity = 0.5f;
  hum.duration = 2.0f;
  // The request's duration is in seconds and the rumble's in milliseconds: 2.0 becomes 2000.
  EXPECT_EQ(RumbleFor(hum).milliseconds, 2000u);
  HapticRequest stop;
  stop.kind = HapticRequest::Kind::StopContinuous;
  // A stop is expressed as a rumble of zero length, the same length that a default request gives.
  EXPECT_EQ(RumbleFor(stop).milliseconds, 0u);
  EXPECT_EQ(RumbleFor(HapticRequest{}).milliseconds, 0u) << "None feels like nothing";
}

}  // namespace
}  // namespace zarq
