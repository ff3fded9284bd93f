#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/platform/ImageDecoder.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

// A native-ad slot inside a panel. When shown it sends the native side where its frame (`bg`) and its
// button (`clickBtn`) are on the screen, and fills itself from the answer: the button text, the logo and
// the picture. Pictures are decoded here and kept for the renderer (`bgPicture`, `logoPicture`); the
// images get a sprite of the picture's name and size.
class Native_Selfad : public engine::Behaviour {
public:
    static constexpr float kRefreshDelay = 0.09f;

    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Image> logo;
    engine::Handle<engine::Text> adtext;
    engine::Handle<engine::GameObject> clickBtn; // carries an Image
    std::vector<std::string> clickBtnSprarr;     // registered sprite names, cycled on ad type 3
    int sparindex = 0;
    std::string posid = "0";
    int adIndex = 0;
    float sw = 0; // root canvas size when last shown
    float sh = 0;
    std::string adstr; // geometry texts last sent
    std::string btnstr;
    std::shared_ptr<const engine::DecodedImage> bgPicture;
    std::shared_ptr<const engine::DecodedImage> logoPicture;

    // Every slot ever shown and still alive, by object.
    static std::map<int, engine::Handle<Native_Selfad>>& allAd();
    // Refreshes every slot on screen.
    static void FlushShown();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void flushAd();
    // Applies a native answer; an empty or malformed one changes nothing.
    void OnNativeAnswer(const std::string& answer);
    // The player tapped the ad.
    void OnClick();

    // "x;y;w;h" in screen pixels: x of the top-left corner, y its distance from the screen top, and the
    // size scaled by screen size over the root canvas size.
    std::string Geometry(const engine::RectTransform* rect) const;

private:
    void LoadPicture(const std::string& url, bool intoLogo);
};
