/*
 * Drives a booted game from outside: it turns pointer, stick and key actions into engine input,
 * advances frames, moves the player and reads back texts, toasts and save paths. A harness boots
 * the game when constructed and shuts it down when destroyed, and BootError has to be checked
 * before anything else is called. Most actions look up an object, send input at a screen point and
 * leave the game to react in the frames that run. The pointer and the stick are remembered between
 * calls, so a press or a deflection lasts until it is released.
 */
#include "app/scenario/GameHarness.h"

#include "app/Boot.h"
#include "app/scenario/ObjectPath.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AsyncFileWriter.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/JsonMangaer.h"
#include "game/core/PathData.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/UIManager.h"

#include <cmath>
#include <limits>

namespace castaway {

using engine::Engine;
using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

namespace {

// Frames of `frameTime` that cover `seconds` (at least one for any positive time).
int FramesFor(float seconds, float frameTime = Engine::headlessFrameTime) {
    // The negated comparison also sends NaN to 0 frames. The default frame time is read at each
    // call, so it follows the fps the harness has set.
    if (!(seconds > 0.0f)) return 0;
    // At 60 fps 0.5 s is 30 frames, while 0.001 s rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(seconds / frameTime)));
}

// Tests go through the same option parser as a launch, so the options are written out as
// arguments, with the program name first as in argv.
std::vector<std::string> CommandLineFor(const GameHarness::Options& options) {
    std::vector<std::string> args{"castaway", "--headless", "--fps", std::to_string(options.fps)};
    if (!options.dataDir.empty()) args.insert(args.end(), {"--data-dir", options.dataDir.string()});
    if (options.seed) args.insert(args.end(), {"--seed", std::to_string(*options.seed)});
    args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
    return args;
}

// How far above a place the ground under it is looked for.
constexpr float kGroundSearch = 500.0f;

// Where a traveller stands at (x, z): on the terrain there, or at `floor` when that is higher (a target
// on a floor or in flight) or there is no terrain.
float StandingHeight(float x, float z, float floor) {
    // The ray goes down without limit, so it finds terrain above the floor as well as below it.
    // With a floor at 2, terrain at 5 gives 5 and terrain at -3 gives 2.
    engine::RaycastHit hit;
    const bool ground = engine::Physics::Raycast(
        Vector3{x, floor + kGroundSearch, z}, Vector3::down(), hit, engine::Physics::kInfinity,
        engine::LayerMask::GetMask({"Terrain"}), engine::QueryTriggerInteraction::Ignore);
    return ground ? std::max(floor, hit.point.y) : floor;
}

} // namespace

// The toast list is static and can hold toasts of an earlier run; starting at its present length
// keeps them out of the first TakeToasts.
GameHarness::GameHarness(const Options& options)
    : fps(options.fps), toastsSeen(UIManager::shownToasts.size()) {
    const auto args = CommandLineFor(options);
    // These pointers lead into the strings of args, which must stay unchanged until Parse has
    // returned.
    std::vector<const char*> argv;
    for (const auto& arg : args)
        argv.push_back(arg.c_str());
    bootError = engine::Settings::Current().Parse(static_cast<int>(argv.size()), argv.data());
    if (!bootError.empty()) return;
    Engine::headlessFrameTime = 1.0f / static_cast<float>(fps);
    // The finger id is static and outlasts a harness, so each test sets it again; it must differ
    // from kStickFinger.
    engine::UITestDriver::fingerId = 0;
    bootError = Boot();
}

GameHarness::GameHarness()
    : fps(engine::Settings::Current().GetInt("fps", 60)), toastsSeen(UIManager::shownToasts.size()) {
    Engine::headlessFrameTime = 1.0f / static_cast<float>(fps);
    bootError = Boot();
}

// Shutdown resets the one static engine, so two harnesses must not be alive at the same time.
GameHarness::~GameHarness() {
    Shutdown();
}

void GameHarness::Wait(float seconds) {
    Frames(FramesFor(seconds));
}

void GameHarness::Wait(float seconds, float step) {
    const float fixedStep = engine::Time::fixedDeltaTime;
    // With the physics step as long as the frame, 600 s at a step of 0.5 take 1200 frames, against
    // 36000 at 60 fps.
    engine::Time::fixedDeltaTime = step;
    const int count = FramesFor(seconds, step);
    for (int i = 0; i < count && !engine::Application::isQuitting; ++i)
        Engine::Frame(step);
    // A quit only ends the loop, so the old step is put back in that case too.
    engine::Time::fixedDeltaTime = fixedStep;
}

// Once the game is quitting this returns without running a frame, whatever the count.
void GameHarness::Frames(int count) {
    for (int i = 0; i < count && !engine::Application::isQuitting; ++i)
        Engine::Frame();
}

Vector2 GameHarness::ScreenCentre(const GameObject* object) const {
    if (dynamic_cast<const engine::RectTransform*>(object->GetTransform()))
        return engine::UITestDriver::CenterOf(object);
    // A world object: where the main camera shows it.
    if (const engine::Camera* camera = engine::Camera::main()) {
        const Vector3 p = camera->WorldToScreenPoint(object->GetTransform()->Position());
        return Vector2{p.x, p.y};
    }
    // Without a main camera there is nothing to project through, so the driver's centre is used
    // for a world object too.
    return engine::UITestDriver::CenterOf(object);
}

bool GameHarness::Tap(std::string_view path) {
    if (!Press(path)) return false;
    Release();
    return true;
}

bool GameHarness::Press(std::string_view path) {
    const GameObject* object = Find(path);
    if (!object) return false;
    // The point is taken once, at the press. Hold and Release keep using it, so an object that
    // moves meanwhile is not followed.
    pointer = ScreenCentre(object);
    pointerDown = true;
    engine::UITestDriver::Press(pointer);
    return true;
}

void GameHarness::Release() {
    // A release with nothing pressed does nothing, so it may be called at any time.
    if (!pointerDown) return;
    pointerDown = false;
    engine::UITestDriver::Release(pointer);
}

bool GameHarness::Hold(std::string_view path, float seconds) {
    if (!Press(path)) return false;
    Wait(seconds);
    Release();
    return true;
}

bool GameHarness::Drag(std::string_view path, float dx, float dy, float seconds) {
    if (!Press(path)) return false;
    const Vector2 from = pointer;
    // A drag of 0 s gives 0 frames; the minimum of one step keeps the division below valid.
    // Dragging 100 pixels in 0.1 s at 60 fps makes 6 moves of about 16.7 pixels.
    const int steps = std::max(1, FramesFor(seconds));
    for (int i = 1; i <= steps; ++i) {
        // Worked out from the index instead of summed up, so the last t is exactly 1 and the drag
        // ends at the full offset.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        pointer = Vector2{from.x + dx * t, from.y + dy * t};
        engine::UITestDriver::MoveTo(pointer);
    }
    Release();
    return true;
}

bool GameHarness::Stick(float x, float y) {
    const bool letGo = x == 0.0f && y == 0.0f;
    // Handled before the joystick is looked up, so the finger can be lifted even when the joystick
    // has left the scene.
    if (letGo) {
        if (stickHeld) Input::TouchUp(kStickFinger, stickPoint);
        stickHeld = false;
        Engine::Frame();
        return true;
    }
    const auto* joystick = GameObject::FindObjectOfType<engine::Joystick>();
    if (!joystick) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(joystick->GetTransform());
    if (!rect) return false;
    // The stick's reach in screen pixels: its radius (or half its smaller side) times the canvas scale.
    const auto corners = rect->WorldCorners();
    const engine::Rect local = rect->GetRect();
    // The width on screen over the local width: 300 pixels for 200 units give 1.5. A rectangle
    // without width counts as unscaled.
    const float scale =
        std::abs(local.width) > 0 ? std::abs(corners[2].x - corners[1].x) / std::abs(local.width) : 1;
    // A radius of 80 at a scale of 1.5 reaches 120 pixels, so Stick(0.5, 0) puts the finger 60
    // pixels right of the centre.
    const float reach = (joystick->radius > 0 ? joystick->radius
                                              : std::min(std::abs(local.width), std::abs(local.height)) / 2) *
                        scale;
    const Vector2 centre = engine::UITestDriver::CenterOf(joystick->GetGameObject());
    // A new touch lands on the centre and gets a frame of its own, so the press is seen before the
    // deflection. Later calls only move the finger.
    if (!stickHeld) {
        Input::TouchDown(kStickFinger, centre);
        Engine::Frame();
        stickHeld = true;
    }
    stickPoint = Vector2{centre.x + x * reach, centre.y + y * reach};
    Input::TouchMove(kStickFinger, stickPoint);
    Engine::Frame();
    return true;
}

// Takes two frames, one with the key down and one after it is up, so code that polls once a frame
// can see both.
void GameHarness::Key(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void GameHarness::KeyDown(KeyCode key) {
    Input::PressKey(key);
    Engine::Frame();
}

void GameHarness::KeyUp(KeyCode key) {
    Input::ReleaseKey(key);
    Engine::Frame();
}

// Counts on KeyCode numbering the letters and the digits in sequence: "C" is A + 2 and "7" is
// Alpha0 + 7. Lower-case letters give the same keys.
std::optional<KeyCode> GameHarness::KeyNamed(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    if (name == "Escape") return KeyCode::Escape;
    if (name == "Space") return KeyCode::Space;
    if (name == "Tab") return KeyCode::Tab;
    return std::nullopt;
}

GameObject* GameHarness::Player() const {
    return GameObject::FindWithTag("Player");
}

GameObject* GameHarness::Traveller() const {
    GameObject* player = Player();
    const auto* ctrl = player ? player->GetComponent<PlayerCtrl>() : nullptr;
    // A rider is put somewhere on its mount.
    if (ctrl && ctrl->currentState == PlayerState::Ride && ctrl->currentMount)
        return ctrl->currentMount->GetGameObject();
    // Null when there is no player, which the callers check for.
    return player;
}

// Puts the traveller on the line from the target to where it stood, so it arrives from its own
// side: from x = 10, a target at x = 0 and a distance of 1.5 give x = 1.5.
bool GameHarness::Goto(std::string_view name, float distance) {
    GameObject* player = Traveller();
    if (!player) return false;
    const Vector3 from = player->GetTransform()->Position();
    GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (GameObject* object : GameObject::AllActive()) {
        // Without skipping the traveller, a name it shares with other objects would find itself at
        // distance 0.
        if (object->name != name || object == player) continue;
        const float d = (object->GetTransform()->Position() - from).SqrMagnitude();
        if (d < best) {
            best = d;
            nearest = object;
        }
    }
    if (!nearest) return false;
    const Vector3 target = nearest->GetTransform()->Position();
    Vector3 away{from.x - target.x, 0.0f, from.z - target.z};
    // Straight above or below the target, within a millimetre on the ground plane, there is no
    // direction to normalise, so a fixed one is used.
    if (away.SqrMagnitude() < 1e-6f) away = Vector3::back();
    const Vector3 place = target + away.Normalized() * distance;
    if (!Teleport(Vector3{place.x, StandingHeight(place.x, place.z, target.y), place.z})) return false;
    // The height difference is left out so that the traveller stays upright instead of tilting
    // towards the target.
    const Vector3 look{target.x - place.x, 0.0f, target.z - place.z};
    player->GetTransform()->SetRotation(engine::Quaternion::LookRotation(look, Vector3::up()));
    // The view turns with the player, as a tester would turn it to look at what they walked up to.
    if (const engine::Camera* camera = engine::Camera::main())
        if (auto* rig = camera->GetGameObject()->GetComponent<CameraControls>()) rig->SetCameraInJustBack();
    return true;
}

// Takes the position as given, without the ground search of Goto, then runs one frame there.
bool GameHarness::Teleport(Vector3 position) {
    GameObject* player = Traveller();
    if (!player) return false;
    player->GetTransform()->SetPosition(position);
    Engine::Frame();
    return true;
}

GameObject* GameHarness::Find(std::string_view path) const {
    return FindByPath(path);
}

std::optional<std::string> GameHarness::Text(std::string_view path) const {
    return TextOf(Find(path));
}

std::vector<std::string> GameHarness::TakeToasts() {
    const auto& shown = UIManager::shownToasts;
    // With 3 toasts seen and 5 in the list, the last 2 are returned. The minimum keeps the start
    // inside a list that has become shorter since the last call.
    std::vector<std::string> taken(
        shown.begin() + static_cast<std::ptrdiff_t>(std::min(toastsSeen, shown.size())), shown.end());
    toastsSeen = shown.size();
    return taken;
}

std::filesystem::path GameHarness::SavePath(SaveKind kind) const {
    // Saves are written in the background; without the flush a file read right after a save could
    // still hold the old contents.
    engine::AsyncFileWriter::Flush();
    return JsonMangaer::SavePath(kind == SaveKind::Progress ? PathData::json_saveModuleData
                                                            : PathData::json_saveSystemData);
}

void GameHarness::Quit() {
    engine::Application::Quit();
}

bool GameHarness::Quitting() const {
    return engine::Application::isQuitting;
}

} // namespace castaway
