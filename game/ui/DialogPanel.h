#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

// A click-through story dialog: each click on the panel (its button "DialogPanel") shows the next text,
// the click after the last closes it.
class DialogPanel : public UI_Ctrl {
public:
    static constexpr const char* kClickArea = "DialogPanel";

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> msg;
    int currentIndex = 0;
    std::vector<std::string> textArr;

    // Starts over on these texts, showing the first.
    void StartDialog(const std::vector<std::string>& texts);
    void OnButtonClick(const std::string& buttonName);

    void Awake() override;
    void OnEnable() override;

private:
    void ShowCurrent();
};
