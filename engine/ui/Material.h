#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Shader parameters by name: vectors, floats and colours, plus the main colour ("_Color"), shader
// keywords and the render queue. Shared by every image or renderer that holds the same material.
class Material {
public:
    // UI shader that leaves a round hole in the image: centre "_Center" (x, y) and radius "_Slider",
    // both in the image's rectangle space.
    static constexpr const char* kHoleShader = "UI/Hole";

    std::string name;
    std::string shader;
    // Draw order of 3D renderers: lower queues first; -1 takes the shader's own (2000 for "Standard").
    int renderQueue = -1;

    explicit Material(std::string name = {}, std::string shader = {})
        : name(std::move(name)), shader(std::move(shader)) {}

    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    Color GetColor(std::string_view param) const;
    void SetColor(std::string_view param, const Color& c) { colors[std::string(param)] = c; }
    float GetFloat(std::string_view param) const;
    void SetFloat(std::string_view param, float v) { floats[std::string(param)] = v; }
    Vector4 GetVector(std::string_view param) const;
    void SetVector(std::string_view param, const Vector4& v) { vectors[std::string(param)] = v; }
    // Integers are kept as floats, as the shader sees them.
    int GetInt(std::string_view param) const { return static_cast<int>(GetFloat(param)); }
    void SetInt(std::string_view param, int v) { SetFloat(param, static_cast<float>(v)); }
    bool HasProperty(std::string_view param) const;

    void EnableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.contains(keyword); }

private:
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::set<std::string, std::less<>> keywords;
};

} // namespace engine
