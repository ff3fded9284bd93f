/*
 * Turns pointer positions and direct assignments into a limited value and shows it by moving
 * anchors. A pointer position becomes a fraction of the track, then a value, and passes through
 * Set, which redraws and notifies only on a real change. The fill and handle follow through their
 * anchors, so they stay in place when the track is resized.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
    v = Mathf::Clamp(v, minValue, maxValue);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    if (value == clamped) return;
    value = clamped;
    // The visuals are updated before the event, so listeners find the fill and handle already at
    // the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value, true);
    // Needed even when Set returns early: with value 5 and maximum 10, raising the minimum from 0
    // to 4 keeps the value but moves its fraction from 0.5 to about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Set(value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return Mathf::Approximately(minValue, maxValue) ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue, maxValue, v));
}

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        // Only the slider's axis is changed; the other keeps its anchors. At t = 0.25 a reversed
        // fill spans 0.75 to 1 and the handle sits at 0.75.
        min[axis] = Reversed() ? 1.0f - t : 0.0f;
        max[axis] = Reversed() ? 1.0f : t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[axis] = max[axis] = Reversed() ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& data) {
    // The handle (or fill) moves inside its parent rectangle; that is the track the pointer follows.
    RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    RectTransform* track = moving ? moving->RectParent() : nullptr;
    if (!track) return;
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(track, data.position, nullptr);
    if (!local) return;
    const Rect r = track->GetRect();
    const int axis = Axis();
    const float length = r.Size()[axis];
    if (length <= 0) return;
    // On a track starting at -100 and 200 long, a local coordinate of 50 gives 0.75, or 0.25 when
    // reversed. Pointers beyond the ends give the end values.
    const float t = Mathf::Clamp01(((*local)[axis] - r.Position()[axis]) / length);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

} // namespace engine
