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
#include <ostream>
#include <sstream>

namespace castaway {

namespace {

std::optional<float> ParseFloat(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// Parses args[first..first+count) as numbers; false with `error` set when one is not a number.
bool Numbers(const ScenarioLine& line, size_t first, size_t count, std::vector<float>& values,
             std::string& error) {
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

bool Arity(const ScenarioLine& line, size_t min, size_t max, std::string& error) {
    if (line.args.size() >= min && line.args.size() <= max) return true;
    error = line.verb + " takes " +
            (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
            " argument" + (max == 1 ? "" : "s") + ", got " + std::to_string(line.args.size());
    return false;
}

std::optional<SaveKind> SaveKindNamed(const std::string& name) {
    if (name == "progress") return SaveKind::Progress;
    if (name == "system") return SaveKind::System;
    return std::nullopt;
}

std::string Describe(const engine::GameObject* object) {
    std::ostringstream text;
    const auto p = object->GetTransform()->Position();
    text << object->name << (object->ActiveInHierarchy() ? " active" : " inactive") << " at (" << p.x << ", "
         << p.y << ", " << p.z << ")";
    if (const auto label = TextOf(object)) text << " text " << Quote(*label);
    return text.str();
}

} // namespace

ScenarioRunner::ScenarioRunner(GameHarness& harness, std::ostream& out) : harness(harness), out(out) {}

ScenarioRunner::Outcome ScenarioRunner::Run(const std::string& script) {
    const auto parsed = ParseScenario(script);
    if (!parsed.error.empty()) {
        out << "ERROR line " << parsed.errorLine << ": " << parsed.error << "\n";
        return Outcome::Error;
    }
    for (const auto& line : parsed.lines) {
        std::string error;
        if (!Execute(line, error)) {
            out << "ERROR line " << line.number << ": " << error << "\n";
            return Outcome::Error;
        }
        if (harness.Quitting()) break;
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed ? Outcome::Failed : Outcome::Passed;
}

void ScenarioRunner::Check(const ScenarioLine& line, bool ok, const std::string& expectation,
                           const std::string& found) {
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    out << "FAIL line " << line.number << ": expected " << expectation << ", found " << found << "\n";
}

bool ScenarioRunner::Execute(const ScenarioLine& line, std::string& error) {
    const std::string& verb = line.verb;
    std::vector<float> n;
    auto missing = [&](const std::string& path) {
        error = verb + ": no active object at " + Quote(path);
        return false;
    };
    if (verb == "wait") {
        if (!Arity(line, 1, 2, error) || !Numbers(line, 0, line.args.size(), n, error)) return false;
        if (n.size() == 1) {
            harness.Wait(n[0]);
        } else if (n[1] > 0) {
            harness.Wait(n[0], n[1]);
        } else {
            error = "wait: the step must be more than 0 s";
            return false;
        }
    } else if (verb == "frames") {
        if (!Arity(line, 1, 1, error)) return false;
        const auto count = ParseInt(line.args[0]);
        if (!count || *count < 0) {
            error = "frames: " + Quote(line.args[0]) + " is not a frame count";
            return false;
        }
        harness.Frames(*count);
    } else if (verb == "tap" || verb == "press") {
        if (!Arity(line, 1, 1, error)) return false;
        if (!(verb == "tap" ? harness.Tap(line.args[0]) : harness.Press(line.args[0])))
            return missing(line.args[0]);
    } else if (verb == "release") {
        if (!Arity(line, 0, 0, error)) return false;
        harness.Release();
    } else if (verb == "hold") {
        if (!Arity(line, 2, 2, error) || !Numbers(line, 1, 1, n, error)) return false;
        if (!harness.Hold(line.args[0], n[0])) return missing(line.args[0]);
    } else if (verb == "drag") {
        if (!Arity(line, 4, 4, error) || !Numbers(line, 1, 3, n, error)) return false;
        if (!harness.Drag(line.args[0], n[0], n[1], n[2])) return missing(line.args[0]);
    } else if (verb == "stick") {
        if (!Arity(line, 2, 2, error) || !Numbers(line, 0, 2, n, error)) return false;
        if (std::abs(n[0]) > 1.0f || std::abs(n[1]) > 1.0f) {
            error = "stick: deflections are from -1 to 1";
            return false;
        }
        if (!harness.Stick(n[0], n[1])) {
            error = "stick: there is no on-screen joystick";
            return false;
        }
    } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
        if (!Arity(line, 1, 1, error)) return false;
        const auto key = GameHarness::KeyNamed(line.args[0]);
        if (!key) {
            error = verb + ": unknown key " + Quote(line.args[0]);
            return false;
        }
        if (verb == "key")
            harness.Key(*key);
        else if (verb == "keydown")
            harness.KeyDown(*key);
        else
            harness.KeyUp(*key);
    } else if (verb == "goto") {
        if (!Arity(line, 1, 2, error) || !Numbers(line, 1, line.args.size() - 1, n, error)) return false;
        if (!harness.Goto(line.args[0], n.empty() ? 1.5f : n[0])) {
            error = "goto: no player, or no active object named " + Quote(line.args[0]);
            return false;
        }
    } else if (verb == "teleport") {
        if (!Arity(line, 3, 3, error) || !Numbers(line, 0, 3, n, error)) return false;
        if (!harness.Teleport({n[0], n[1], n[2]})) {
            error = "teleport: there is no player";
            return false;
        }
    } else if (verb == "expect" || verb == "expect-toast" || verb == "expect-log") {
        return Expect(line, error);
    } else if (verb == "expect-save") {
        return ExpectSave(line, error);
    } else if (verb == "print" || verb == "print-save") {
        return Print(line, error);
    } else if (verb == "screenshot") {
        if (!Arity(line, 1, 1, error)) return false;
        if (!screenshot) {
            error = "screenshot: needs the desktop backend";
            return false;
        }
        if (!screenshot(line.args[0])) {
            error = "screenshot: could not write " + Quote(line.args[0]);
            return false;
        }
    } else if (verb == "quit") {
        if (!Arity(line, 0, 0, error)) return false;
        harness.Quit();
        harness.Frames(1);
    } else {
        error = "unknown verb " + Quote(verb);
        return false;
    }
    return true;
}

bool ScenarioRunner::Expect(const ScenarioLine& line, std::string& error) {
    if (line.verb == "expect-toast" || line.verb == "expect-log") {
        if (!Arity(line, 1, 1, error)) return false;
        const std::string& wanted = line.args[0];
        if (line.verb == "expect-log") {
            Check(line, engine::Log::Contains(wanted), "a log line containing " + Quote(wanted), "none");
            return true;
        }
        const auto shown = harness.TakeToasts();
        std::string found = shown.empty() ? "no toast" : "";
        for (const auto& toast : shown)
            found += (found.empty() ? "" : ", ") + Quote(toast);
        Check(line, std::find(shown.begin(), shown.end(), wanted) != shown.end(), "a toast " + Quote(wanted),
              found);
        return true;
    }
    if (line.args.size() < 2) return Arity(line, 2, 3, error);
    const std::string& path = line.args[0];
    const std::string& what = line.args[1];
    if (what == "active" || what == "inactive") {
        if (!Arity(line, 2, 2, error)) return false;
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
    static const std::vector<std::string> ops{"==", "!=", "<", "<=", ">", ">="};
    if (std::find(ops.begin(), ops.end(), op) == ops.end()) {
        error = "expect-save: unknown comparison " + Quote(op);
        return false;
    }
    if (!IsJsonLiteral(literal)) {
        error = "expect-save: " + Quote(literal) + " is not a JSON literal";
        return false;
    }
    const auto member = QuerySave(harness.SavePath(*kind), pointer);
    const std::string expectation = line.args[0] + " " + pointer + " " + op + " " + literal;
    if (!member.found) {
        Check(line, false, expectation, member.error);
        return true;
    }
    std::string compareError;
    const bool ok = CompareJson(member.value, op, literal, compareError);
    Check(line, ok, expectation, member.value + (compareError.empty() ? "" : " (" + compareError + ")"));
    return true;
}

bool ScenarioRunner::Print(const ScenarioLine& line, std::string& error) {
    if (line.verb == "print") {
        if (!Arity(line, 1, 1, error)) return false;
        const engine::GameObject* object = harness.Find(line.args[0]);
        out << line.args[0] << ": " << (object ? Describe(object) : "no active object") << "\n";
        return true;
    }
    if (!Arity(line, 2, 2, error)) return false;
    const auto kind = SaveKindNamed(line.args[0]);
    if (!kind) {
        error = "print-save: " + Quote(line.args[0]) + " is neither progress nor system";
        return false;
    }
    const auto member = QuerySave(harness.SavePath(*kind), line.args[1]);
    out << line.args[0] << " " << line.args[1] << ": " << (member.found ? member.value : member.error)
        << "\n";
    return true;
}

} // namespace castaway
