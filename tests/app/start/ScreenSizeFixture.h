#pragma once

#include "engine/core/Screen.h"
#include "tests/app/start/StartFixture.h"

#include <string>
#include <utility>

// A started game on a screen of the parameter's size (width, height); the reference size is restored
// afterwards. Instantiate with ScreenSizes() and ScreenSizeName.
class ScreenSizeFixture : public StartFixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void UseScreenSize() {
        engine::Screen::width = GetParam().first;
        engine::Screen::height = GetParam().second;
    }
    void TearDown() override {
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        StartFixture::TearDown();
    }
};

// The reference screen and a wide phone.
inline auto ScreenSizes() {
    return testing::Values(std::pair{1920, 1080}, std::pair{2340, 1080});
}

inline std::string ScreenSizeName(const testing::TestParamInfo<std::pair<int, int>>& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}
