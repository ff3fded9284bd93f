/*
 * Plays a parsed scenario script on a GameHarness, one command after another. Run looks each verb
 * up in a table and calls its handler, which checks the arguments, acts on the harness and returns
 * false with an error text when the command cannot be carried out. That ends the script, whereas
 * an expectation that does not hold is only counted and reported through Check, and the script
 * goes on. The outcome at the end is therefore passed, failed or error.
 */
#include "app/scenario/ScenarioRunner.h"

#include "app/scenario/GameHarness.h"
#include "app/scenario/ObjectPath.h"
#include "app/scenario/SaveQuery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>

namespace castaway {

namespace {

// from_chars ignores the locale and accepts neither leading spaces nor a plus sign. The test of
// the end pointer refuses trailing text, so "1.5s" is not a number.
std::optional<float> ParseFloat(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // nan and inf are not places, times or amounts
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Negative numbers are accepted, so a caller that needs a count checks the sign itself; "2.5" is
// refused because parsing stops at the point.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Only for messages: quotes inside the text are not escaped, so the result is not always valid
// JSON.
std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// Parses args[first..first+count) as numbers; false with `error` set when one is not a number.
bool Numbers(const ScenarioLine& line, size_t first, size_t count, std::vector<float>& values,
             std::string& error) {
    // The arguments are indexed without a bounds check, so callers run Arity first and rely on ||
    // to stop there when it fails.
    for (size_t i = first; i < first + count; ++i) {
        const auto value = ParseFloat(line.args[i]);
        if (!value) {
            error = line.verb + ": " + Quote(line.args[i]) + " is not a number";
            return false;
        }
        values.push_back(*value);
    }
    return true;
}

// On a wrong count the message reads like "wait takes 1 to 2 arguments, got 3", or with one number
// when both limits are equal.
bool Arity(const ScenarioLine& line, size_t min, size_t max, std::string& error) {
    if (line.args.size() >= min && line.args.size() <= max) return true;
    error = line.verb + " takes " +
            (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
            " argument" + (max == 1 ? "" : "s") + ", got " + std::to_string(line.args.size());
    return false;
}

// Returns false whatever it is given, so a handler can end with it, also behind ||, and report the
// error in the same expression.
bool Missing(const ScenarioLine& line, const std::string& path, std::string& error) {
    error = line.verb + ": no active object at " + Quote(path);
    return false;
}

std::optional<SaveKind> SaveKindNamed(const std::string& name) {
    if (name == "progress") return SaveKind::Progress;
    if (name == "system") return SaveKind::System;
    return std::nullopt;
}

// The object must not be null. The result reads like: Door active at (1, 0, 2) text "Open", with
// the last part left out when there is no text.
std::string Describe(const engine::GameObject* object) {
    std::ostringstream text;
    const auto p = object->GetTransform()->Position();
    text << object->name << (object->ActiveInHierarchy() ? " active" : " inactive") << " at (" << p.x << ", "
         << p.y << ", " << p.z << ")";
    if (const auto label = TextOf(object)) text << " text " << Quote(*label);
    return text.str();
}

} // namespace

// Both are kept for the whole run, so the harness and the stream must outlive the runner.
ScenarioRunner::ScenarioRunner(GameHarness& harness, std::ostream& out) : harness(harness), out(out) {}

ScenarioRunner::Outcome ScenarioRunner::Run(const std::string& script) {
    const auto parsed = ParseScenario(script);
    // The script is split as a whole first, so an unterminated quote on its last line stops it
    // before any command has run.
    if (!parsed.error.empty()) {
        out << "ERROR line " << parsed.errorLine << ": " << parsed.error << "\n";
        return Outcome::Error;
    }
    for (const auto& line : parsed.lines) {
        std::string error;
        const Verb* verb = FindVerb(line.verb);
        // Stays false for an unknown verb and for one refused after quit, so both share the report
        // below with a handler that fails.
        bool done = false;
        if (!verb)
            error = "unknown verb " + Quote(line.verb);
        else if (harness.Quitting() && !verb->afterQuit)
            error =
                line.verb + ": the game has quit; after quit only expect-save, print-save and expect-log run";
        else
            done = (this->*verb->run)(line, error);
        // An error ends the run at once and without the summary line, since later commands would
        // act on a game in the wrong state.
        if (!done) {
            out << "ERROR line " << line.number << ": " << error << "\n";
            return Outcome::Error;
        }
    }
    // Reached only when no command had an error. A script without expectations prints 0 passed, 0
    // failed and counts as passed.
    out << passed << " passed, " << failed << " failed\n";
    return failed ? Outcome::Failed : Outcome::Passed;
}

// Verbs that share a handler are told apart there by line.verb. The true marks verbs allowed after
// quit, which look at the log or the save files and not at live objects; the message in Run names
// them by hand and has to be changed along with the table. The map is static, so the returned
// pointer stays valid.
const ScenarioRunner::Verb* ScenarioRunner::FindVerb(const std::string& verb) {
    static const std::map<std::string, Verb, std::less<>> verbs{
        {"wait", {&ScenarioRunner::Wait}},
        {"frames", {&ScenarioRunner::Frames}},
        {"tap", {&ScenarioRunner::Pointer}},
        {"press", {&ScenarioRunner::Pointer}},
        {"release", {&ScenarioRunner::Release}},
        {"hold", {&ScenarioRunner::Hold}},
        {"drag", {&ScenarioRunner::Drag}},
        {"stick", {&ScenarioRunner::Stick}},
        {"key", {&ScenarioRunner::Key}},
        {"keydown", {&ScenarioRunner::Key}},
        {"keyup", {&ScenarioRunner::Key}},
        {"goto", {&ScenarioRunner::Goto}},
        {"teleport", {&ScenarioRunner::Teleport}},
        {"expect", {&ScenarioRunner::Expect}},
        {"expect-toast", {&ScenarioRunner::ExpectToast}},
        {"expect-log", {&ScenarioRunner::ExpectLog, true}},
        {"expect-save", {&ScenarioRunner::ExpectSave, true}},
        {"print", {&ScenarioRunner::Print}},
        {"print-save", {&ScenarioRunner::PrintSave, true}},
        {"screenshot", {&ScenarioRunner::Screenshot}},
        {"quit", {&ScenarioRunner::Quit}},
        {"tree", {&ScenarioRunner::Tree}},
    };
    const auto found = verbs.find(verb);
    return found == verbs.end() ? nullptr : &found->second;
}

// Returns nothing because a failed expectation is a result and not an error: handlers return true
// after it, and the script continues.
void ScenarioRunner::Check(const ScenarioLine& line, bool ok, const std::string& expectation,
                           const std::string& found) {
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    out << "FAIL line " << line.number << ": expected " << expectation << ", found " << found << "\n";
}

bool ScenarioRunner::Wait(const ScenarioLine& line, std::string& error) {
    std::vector<float> n;
    if (!Arity(line, 1, 2, error) || !Numbers(line, 0, line.args.size(), n, error)) return false;
    // Arity leaves one or two numbers, so the size tells the plain form from the one with a step:
    // "wait 600 0.5" plays 600 s in frames of 0.5 s. A time of 0 or less runs no frames.
    if (n.size() == 1) {
        harness.Wait(n[0]);
    } else if (n[1] > 0) {
        harness.Wait(n[0], n[1]);
    } else {
        error = "wait: the step must be more than 0 s";
        return false;
    }
    return true;
}

bool ScenarioRunner::Frames(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 1, 1, error)) return false;
    const auto count = ParseInt(line.args[0]);
    // Zero is a valid count and runs nothing.
    if (!count || *count < 0) {
        error = "frames: " + Quote(line.args[0]) + " is not a frame count";
        return false;
    }
    harness.Frames(*count);
    return true;
}

bool ScenarioRunner::Pointer(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 1, 1, error)) return false;
    const std::string& path = line.args[0];
    // A tap lets go by itself; a press stays down until a release, or until the end of the script.
    if (line.verb == "tap" ? harness.Tap(path) : harness.Press(path)) return true;
    return Missing(line, path, error);
}

bool ScenarioRunner::Release(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 0, 0, error)) return false;
    // Succeeds even with nothing pressed, because the harness ignores such a release.
    harness.Release();
    return true;
}

bool ScenarioRunner::Hold(const ScenarioLine& line, std::string& error) {
    std::vector<float> n;
    // Numbers starts at index 1, as argument 0 is the object path.
    if (!Arity(line, 2, 2, error) || !Numbers(line, 1, 1, n, error)) return false;
    return harness.Hold(line.args[0], n[0]) || Missing(line, line.args[0], error);
}

bool ScenarioRunner::Drag(const ScenarioLine& line, std::string& error) {
    std::vector<float> n;
    // The numbers are the two offsets in screen pixels and then the seconds: "drag Map 100 0 0.5"
    // moves 100 pixels to the right in half a second.
    if (!Arity(line, 4, 4, error) || !Numbers(line, 1, 3, n, error)) return false;
    return harness.Drag(line.args[0], n[0], n[1], n[2]) || Missing(line, line.args[0], error);
}

bool ScenarioRunner::Stick(const ScenarioLine& line, std::string& error) {
    std::vector<float> n;
    if (!Arity(line, 2, 2, error) || !Numbers(line, 0, 2, n, error)) return false;
    // Each axis is checked by itself, so "stick 1 1" is accepted although its length is about
    // 1.41.
    if (std::abs(n[0]) > 1.0f || std::abs(n[1]) > 1.0f) {
        error = "stick: deflections are from -1 to 1";
        return false;
    }
    // Cannot fail for "stick 0 0", which lets go without needing the joystick.
    if (!harness.Stick(n[0], n[1])) {
        error = "stick: there is no on-screen joystick";
        return false;
    }
    return true;
}

bool ScenarioRunner::Key(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 1, 1, error)) return false;
    const auto key = GameHarness::KeyNamed(line.args[0]);
    if (!key) {
        error = line.verb + ": unknown key " + Quote(line.args[0]);
        return false;
    }
    // The table sends only key, keydown and keyup here, so the last branch is keyup; another verb
    // given this handler would need a branch of its own.
    if (line.verb == "key")
        harness.Key(*key);
    else if (line.verb == "keydown")
        harness.KeyDown(*key);
    else
        harness.KeyUp(*key);
    return true;
}

bool ScenarioRunner::Goto(const ScenarioLine& line, std::string& error) {
    std::vector<float> n;
    // With a name alone the count is 0, so Numbers reads nothing and n stays empty. The 1.5 used
    // then repeats the default of GameHarness::Goto, and the two have to change together.
    if (!Arity(line, 1, 2, error) || !Numbers(line, 1, line.args.size() - 1, n, error)) return false;
    if (harness.Goto(line.args[0], n.empty() ? 1.5f : n[0])) return true;
    error = "goto: no player, or no active object named " + Quote(line.args[0]);
    return false;
}

bool ScenarioRunner::Teleport(const ScenarioLine& line, std::string& error) {
    std::vector<float> n;
    if (!Arity(line, 3, 3, error) || !Numbers(line, 0, 3, n, error)) return false;
    // The player lands exactly at these coordinates, so the height has to come from the script.
    if (harness.Teleport({n[0], n[1], n[2]})) return true;
    error = "teleport: there is no player";
    return false;
}

bool ScenarioRunner::Screenshot(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 1, 1, error)) return false;
    // DesktopApp::RunScript sets this hook for a windowed run and clears it afterwards.
    if (!screenshot) {
        // Without a window one script still serves: the picture is skipped.
        out << "screenshot " << line.args[0] << ": no window, skipped\n";
        return true;
    }
    // A picture that cannot be written ends the script as an error instead of counting as a failed
    // expectation.
    if (!screenshot(line.args[0])) {
        error = "screenshot: could not write " + Quote(line.args[0]);
        return false;
    }
    return true;
}

bool ScenarioRunner::Quit(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 0, 0, error)) return false;
    // Once the harness reports quitting, Run lets through only the verbs marked for after quit, so
    // the rest of a script can check the log and the saves.
    harness.Quit();
    harness.Frames(1);
    return true;
}

bool ScenarioRunner::ExpectLog(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 1, 1, error)) return false;
    const std::string& wanted = line.args[0];
    // The wanted text may be a part of a line, whereas expect-toast needs the whole text.
    Check(line, engine::Log::Contains(wanted), "a log line containing " + Quote(wanted), "none");
    return true;
}

bool ScenarioRunner::ExpectToast(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 1, 1, error)) return false;
    const std::string& wanted = line.args[0];
    // Taking the toasts marks them as seen, whether they match or not. A script that expects two
    // toasts therefore has to check the first before the second is shown, or the second check no
    // longer finds it.
    const auto shown = harness.TakeToasts();
    // Lists what was shown for the failure message, such as "Saved", "Bag full", so a near miss
    // can be recognised.
    std::string found = shown.empty() ? "no toast" : "";
    for (const auto& toast : shown)
        found += (found.empty() ? "" : ", ") + Quote(toast);
    Check(line, std::find(shown.begin(), shown.end(), wanted) != shown.end(), "a toast " + Quote(wanted),
          found);
    return true;
}

bool ScenarioRunner::Expect(const ScenarioLine& line, std::string& error) {
    // The kind of check is in the second argument, which must exist before it is read. Arity is
    // sure to fail here and is called for its message.
    if (line.args.size() < 2) return Arity(line, 2, 3, error);
    const std::string& path = line.args[0];
    const std::string& what = line.args[1];
    if (what == "active" || what == "inactive") {
        if (!Arity(line, 2, 2, error)) return false;
        // Find returns active objects only, so "inactive" also holds for a path that leads to
        // nothing.
        const bool active = harness.Find(path) != nullptr;
        Check(line, active == (what == "active"), Quote(path) + " " + what,
              active ? "active" : "inactive or absent");
        return true;
    }
    if (what == "text" || what == "contains") {
        if (!Arity(line, 3, 3, error)) return false;
        const engine::GameObject* object = harness.Find(path);
        const auto text = TextOf(object);
        const std::string& wanted = line.args[2];
        // An object without any text fails both checks; testing text first keeps the empty
        // optional from being read.
        const bool ok = text && (what == "text" ? *text == wanted : text->find(wanted) != std::string::npos);
        const std::string found = !object ? "no active object" : text ? "text " + Quote(*text) : "no text";
        Check(line, ok, Quote(path) + " " + what + " " + Quote(wanted), found);
        return true;
    }
    error = "expect: unknown check " + Quote(what) + " (active, inactive, text, contains)";
    return false;
}

bool ScenarioRunner::ExpectSave(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 4, 4, error)) return false;
    const auto kind = SaveKindNamed(line.args[0]);
    if (!kind) {
        error = "expect-save: " + Quote(line.args[0]) + " is neither progress nor system";
        return false;
    }
    const std::string& pointer = line.args[1];
    const std::string& op = line.args[2];
    // A quoted value that is not JSON by itself is a string: == "岛" compares with the text 岛.
    const std::string literal =
        line.quoted[3] && !IsJsonLiteral(line.args[3]) ? nlohmann::json(line.args[3]).dump() : line.args[3];
    // Operator and literal are checked before the save is read, so a typo in the script is an
    // error and not a failed expectation.
    static const std::vector<std::string> ops{"==", "!=", "<", "<=", ">", ">="};
    if (std::find(ops.begin(), ops.end(), op) == ops.end()) {
        error = "expect-save: unknown comparison " + Quote(op);
        return false;
    }
    // Only unquoted words can be refused here, as a quoted one that is not JSON has become a JSON
    // string above. A quoted 5 is valid JSON and stays a number; to compare with the string, a
    // script writes "\"5\"".
    if (!IsJsonLiteral(literal)) {
        error = "expect-save: " + Quote(literal) + " is not a JSON literal";
        return false;
    }
    // SavePath flushes pending writes first, so the query sees the newest save.
    const auto member = QuerySave(harness.SavePath(*kind), pointer);
    const std::string expectation = line.args[0] + " " + pointer + " " + op + " " + literal;
    // A missing file or member fails the expectation even for !=, and the script goes on.
    if (!member.found) {
        Check(line, false, expectation, member.error);
        return true;
    }
    // A pairing that cannot be compared, such as a number < a string, also counts as failed, with
    // the reason in brackets after the value found.
    std::string compareError;
    const bool ok = CompareJson(member.value, op, literal, compareError);
    Check(line, ok, expectation, member.value + (compareError.empty() ? "" : " (" + compareError + ")"));
    return true;
}

bool ScenarioRunner::Print(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 1, 1, error)) return false;
    const engine::GameObject* object = harness.Find(line.args[0]);
    // An absent object is printed as such and is no error, so print can be used to explore a
    // scene.
    out << line.args[0] << ": " << (object ? Describe(object) : "no active object") << "\n";
    return true;
}

bool ScenarioRunner::PrintSave(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 2, 2, error)) return false;
    const auto kind = SaveKindNamed(line.args[0]);
    if (!kind) {
        error = "print-save: " + Quote(line.args[0]) + " is neither progress nor system";
        return false;
    }
    const auto member = QuerySave(harness.SavePath(*kind), line.args[1]);
    // As with print, a member that cannot be read gives its reason as output, and the script
    // continues.
    out << line.args[0] << " " << line.args[1] << ": " << (member.found ? member.value : member.error)
        << "\n";
    return true;
}

bool ScenarioRunner::Tree(const ScenarioLine& line, std::string& error) {
    if (!Arity(line, 0, 1, error)) return false;
    if (line.args.empty()) {
        // AllActive holds objects of every depth, so only those without a parent start a tree;
        // PrintTree reaches the others from there.
        for (const engine::GameObject* object : engine::GameObject::AllActive())
            if (!object->GetTransform()->Parent()) PrintTree(object, object->name);
        return true;
    }
    const engine::GameObject* root = harness.Find(line.args[0]);
    if (!root) return Missing(line, line.args[0], error);
    // Starting from the path as typed gives lines whose paths can be copied into other commands.
    PrintTree(root, line.args[0]);
    return true;
}

void ScenarioRunner::PrintTree(const engine::GameObject* object, const std::string& path) {
    out << path;
    // TextOf also looks into descendants, so a button whose child label says "Play" shows that
    // text on its own line and again on the label's.
    if (const auto label = TextOf(object)) out << " text " << Quote(*label);
    out << "\n";
    const engine::Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        const engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        // An inactive child is left out with its whole subtree, in keeping with Find, which would
        // not reach those objects either.
        if (child->ActiveInHierarchy()) PrintTree(child, path + "/" + child->name);
    }
}

} // namespace castaway
