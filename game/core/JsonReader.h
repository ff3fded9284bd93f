#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Parses JSON text from outside (configuration, saves). Nesting is bounded, so no later walk over the
// value can run out of stack, and a failure says where in the document it happened.
class JsonReader {
public:
    static constexpr std::size_t kMaxDepth = 64;

    // One step of the path to the failing value: a member name, or an element index when key is empty.
    struct Step {
        std::string key;
        std::size_t index = 0;
    };

    class Error : public std::runtime_error {
    public:
        Error(std::vector<Step> path, const std::string& problem);
        const std::vector<Step>& Path() const { return path; }
        const std::string& Problem() const { return problem; }
        // "a.b[3].c" from the given step on.
        std::string PathText(std::size_t from = 0) const;

    private:
        std::vector<Step> path;
        std::string problem;
    };

    // Throws Error for text that is not JSON, numbers out of range and nesting beyond kMaxDepth.
    static nlohmann::json Parse(std::string_view text);
};
