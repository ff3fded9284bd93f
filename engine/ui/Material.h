#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Shader parameters by name: vectors, floats and colours, plus the main colour ("_Color"). Shared by
// every image that holds the same material.
class Material {
public:
    std::string name;
    std::string shader;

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
    bool HasProperty(std::string_view param) const;

private:
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
};

} // namespace engine
