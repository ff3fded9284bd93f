#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

class ZooItemBookPanel;

// A creature book cell: a click selects it and shows its kind in the book's detail column.
class ZooIBookItem : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // The book, four levels up the cell's parents (found at the first click).
    engine::Handle<ZooItemBookPanel> zooItemBookPanel;

    void OnPointerClick(engine::PointerEventData& data) override;
};
