/*
 * A click passes the cell's position among its siblings to the book panel, both as the cell to
 * check and as the creature to show.
 */
#include "game/ui/ZooIBookItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/ZooItemBookPanel.h"

void ZooIBookItem::OnPointerClick(engine::PointerEventData&) {
    if (!zooItemBookPanel) {
        engine::Transform* book = GetTransform();
        // Running out of parents leaves the handle empty, so the next click searches again.
        for (int level = 0; level < 4 && book; ++level)
            book = book->Parent();
        if (book) zooItemBookPanel = book->GetGameObject()->GetComponent<ZooItemBookPanel>();
    }
    if (!zooItemBookPanel) return;
    const int index = GetTransform()->GetSiblingIndex();
    zooItemBookPanel->CheckCell(index);
    zooItemBookPanel->SetMsgPanel(index);
}
