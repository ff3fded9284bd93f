#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace castaway {

// The head bar "HeadHPPanel" under `owner`, `height` metres up: child 0 "hpView" with the "LV" line
// ("text"), the state line ("state") and the bar "value" over its background; child 1 "countView" with
// the countdown ring ("countImg") and its text ("timeText"). Built hidden.
engine::GameObject* BuildHeadHPPanel(engine::Transform* owner, float height);

} // namespace castaway
