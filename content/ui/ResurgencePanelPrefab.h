#pragma once

namespace engine {
class GameObject;
}

// The resurrection window: survival time, revive for gold ("coin_bt"), revive by video ("video_bt"),
// give up ("close_bt").
engine::GameObject* BuildResurgencePanel();
