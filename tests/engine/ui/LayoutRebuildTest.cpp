/*
 * Checks that a layout pass that redoes only what changed ends with the same rectangles as a
 * complete one. The fixture builds one tree twice, under the canvas and under a twin root, and
 * hooks a forced rebuild of the twin into the render phase. The single test walks through a table
 * of edits, applies each to both trees, runs frames and compares text dumps taken from hud
 * downwards. Each case starts from what the ones before it left, so their order is part of the
 * test.
 */
#include "UITestScene.h"

#include "engine/core/Screen.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <sstream>

using namespace engine;

// Two copies of one UI tree: one under the canvas, laid out by the frame's own rebuild (which runs only
// what changed), its twin under a plain root of the same size, rebuilt whole right after it in every
// frame. After each change, frame by frame, both must agree bit for bit.
class LayoutRebuildTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        twinObject = GameObject::CreateWith<RectTransform>("Twin");
        twin = Rect(twinObject);
        twin->SetAnchors(Vector2::zero(), Vector2::zero());
        twin->SetSizeDelta(canvas->SizeDelta());
        Build(canvas);
        Build(twin);
        fullRebuild = Engine::AddSystem(EnginePhase::Render,
                                        [this] { LayoutRebuilder::ForceRebuildLayoutImmediate(twin); });
    }
    // The system goes first: its lambda holds this and reads twin, so it must not run once the
    // fixture is being taken apart. The screen resize case leaves Screen::width at 1280, and that
    // static value would carry over into other tests if it were not put back.
    void TearDown() override {
        Engine::RemoveSystem(fullRebuild);
        Screen::width = 1920;
        UITestScene::TearDown();
    }

    GameObject* Panel(const std::string& name, Transform* parent, Vector2 size) {
        GameObject* object = Make(name, parent, {0, 0}, size);
        return object;
    }
    Text* Label(const std::string& name, Transform* parent, const std::string& text) {
        auto* label = Make(name, parent, {0, 0}, {160, 30}, false)->AddComponent<Text>();
        label->text = text;
        label->fontSize = 20;
        return label;
    }

    // A column with a wrapped title, a row and a note, sized by a fitter; a row whose text sizes itself;
    // a masked grid; a badge sized to its text outside any group; a loose image.
    void Build(RectTransform* root) {
        GameObject* hud = Panel("hud", root, {0, 0});
        Rect(hud)->SetAnchors(Vector2::zero(), Vector2::one());
        GameObject* column = Panel("column", Rect(hud), {420, 0});
        auto* columnGroup = column->AddComponent<VerticalLayoutGroup>();
        columnGroup->padding = RectOffset{8, 8, 10, 6};
        columnGroup->spacing = 4;
        columnGroup->childForceExpandHeight = false;
        column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        Label("title", Rect(column), "Day 3");
        GameObject* row = Panel("row", Rect(column), {0, 0});
        auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
        rowGroup->childControlWidth = false;
        rowGroup->childForceExpandWidth = false;
        rowGroup->spacing = 6;
        Panel("a", Rect(row), {50, 40})->AddComponent<LayoutElement>()->preferredHeight = 44;
        Text* b = Label("b", Rect(row), "wood 12");
        b->horizontalOverflow = Text::HorizontalOverflow::Overflow;
        b->GetGameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        Panel("c", Rect(row), {30, 30});
        Label("note", Rect(column), "Find water before night falls.")
            ->GetGameObject()
            ->AddComponent<LayoutElement>()
            ->minHeight = 24;

        // Its width follows the screen's; its top left corner stays put as it grows.
        GameObject* gridPanel = Panel("gridPanel", Rect(hud), {0, 240});
        // Anchors 0.7 and 1 span 0.3 of hud's width, and the size delta of -60 comes off that: on
        // a 1920 wide canvas 576 - 60 = 516. Seven 64 wide cells with 6 between them need 484 and
        // eight need 554, so all seven fit in one row.
        Rect(gridPanel)->SetAnchors({0.7f, 0.5f}, {1, 0.5f});
        Rect(gridPanel)->SetPivot({0, 1});
        Rect(gridPanel)->SetSizeDelta({-60, 240});
        Rect(gridPanel)->SetAnchoredPosition({0, -100});
        gridPanel->AddComponent<RectMask2D>();
        auto* grid = gridPanel->AddComponent<GridLayoutGroup>();
        grid->cellSize = {64, 64};
        grid->spacing = {6, 6};
        grid->childAlignment = TextAnchor::MiddleCenter;
        for (int i = 0; i < 7; ++i)
            Panel("cell" + std::to_string(i), Rect(gridPanel), {10, 10});

        GameObject* badge = Panel("badge", Rect(hud), {10, 10});
        Rect(badge)->SetAnchoredPosition({-500, 300});
        auto* badgeFit = badge->AddComponent<ContentSizeFitter>();
        badgeFit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        badgeFit->verticalFit = ContentSizeFitter::FitMode::MinSize;
        Label("badgeText", Rect(badge), "x2");
        badge->AddComponent<Text>()->text = "Level 4";
        Panel("free", Rect(hud), {80, 80});
    }

    // Paths are relative to hud, so "column/row/b" finds hud/column/row/b under either root and
    // one edit serves both trees. Cases also look up objects that are switched off, so Find has to
    // reach those too.
    static GameObject* At(RectTransform* root, const std::string& path) {
        Transform* found = root->Find("hud/" + path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    template <class T> static T* Get(RectTransform* root, const std::string& path) {
        return At(root, path)->GetComponent<T>();
    }

    // Every rectangle below the root: name, anchors, pivot, size and position, exactly.
    static std::string State(Transform* t) {
        std::ostringstream out;
        // Nine significant digits tell any two different floats apart, so equal text means equal
        // numbers, not just close ones.
        out.precision(9);
        auto* rect = dynamic_cast<RectTransform*>(t);
        const Vector3 p = t->LocalPosition();
        out << t->GetGameObject()->name << (t->GetGameObject()->ActiveSelf() ? "" : " (off)") << " " << p.x
            << "," << p.y;
        if (rect)
            out << " a" << rect->AnchorMin().x << "," << rect->AnchorMin().y << "," << rect->AnchorMax().x
                << "," << rect->AnchorMax().y << " p" << rect->Pivot().x << "," << rect->Pivot().y << " s"
                << rect->SizeDelta().x << "," << rect->SizeDelta().y;
        out << "\n";
        // Children follow in sibling order, so a reordering alone changes the text even when no
        // rectangle has moved.
        for (int i = 0; i < t->ChildCount(); ++i)
            out << State(t->GetChild(i));
        return out.str();
    }

    GameObject* twinObject = nullptr;
    RectTransform* twin = nullptr;
    Engine::SystemId fullRebuild{};
};

TEST_F(LayoutRebuildTest, RebuildingWhatChangedGivesWhatRebuildingEverythingGives) {
    const auto sprite = std::make_shared<Sprite>();
    sprite->size = {72, 36};
    struct Case {
        const char* name;
        std::function<void(RectTransform* root)> change;
    };
    // The cases run in this order on the same two trees and lean on each other: d, added by one
    // case, has its LayoutElement disabled by a later one, and c gets a LayoutElement in one case
    // for the next to destroy. Moving or dropping a case can leave a later lookup without its
    // object or component.
    const std::vector<Case> cases = {
        {"nothing", [](RectTransform*) {}},
        {"title text wraps",
         [](RectTransform* r) {
             Get<Text>(r, "column/title")->text =
                 "A storm is coming: gather wood and build a shelter by dusk";
         }},
        {"font size", [](RectTransform* r) { Get<Text>(r, "column/row/b")->fontSize = 30; }},
        {"row child deactivated", [](RectTransform* r) { At(r, "column/row/c")->SetActive(false); }},
        {"row child activated", [](RectTransform* r) { At(r, "column/row/c")->SetActive(true); }},
        {"sibling order",
         [](RectTransform* r) { At(r, "column/row/a")->GetTransform()->SetAsLastSibling(); }},
        {"child added",
         [this](RectTransform* r) {
             Panel("d", At(r, "column/row")->GetTransform(), {20, 50})
                 ->AddComponent<LayoutElement>()
                 ->preferredHeight = 70;
         }},
        {"child destroyed", [](RectTransform* r) { Object::Destroy(At(r, "column/row/a")); }},
        {"layout element size",
         [](RectTransform* r) { Get<LayoutElement>(r, "column/note")->minHeight = 90; }},
        {"layout element ignores layout",
         [](RectTransform* r) { Get<LayoutElement>(r, "column/note")->ignoreLayout = true; }},
        {"layout element added to a child",
         [](RectTransform* r) {
             At(r, "column/row/c")->AddComponent<LayoutElement>()->preferredHeight = 110;
         }},
        {"layout element removed",
         [](RectTransform* r) { Object::DestroyImmediate(Get<LayoutElement>(r, "column/row/c")); }},
        {"layout element disabled",
         [](RectTransform* r) { Get<LayoutElement>(r, "column/row/d")->SetEnabled(false); }},
        {"group padding and spacing",
         [](RectTransform* r) {
             auto* group = Get<VerticalLayoutGroup>(r, "column");
             group->padding.left = 30;
             group->spacing = 12;
         }},
        {"group alignment",
         [](RectTransform* r) {
             Get<HorizontalLayoutGroup>(r, "column/row")->childAlignment = TextAnchor::LowerRight;
         }},
        {"group expands children",
         [](RectTransform* r) { Get<HorizontalLayoutGroup>(r, "column/row")->childForceExpandWidth = true; }},
        {"group resized",
         [](RectTransform* r) {
             Rect(At(r, "column"))->SetSizeDelta({300, 10});
         }},
        {"grid resized",
         [](RectTransform* r) {
             // The width becomes 576 - 250 = 326 on the 1920 wide canvas. Four cells take 274 and
             // five would take 344, so the grid has to break into rows.
             Rect(At(r, "gridPanel"))->SetSizeDelta({-250, 240});
         }},
        {"grid settings",
         [](RectTransform* r) {
             // The column count now comes from the constraint instead of the width: 326 would hold
             // all seven 40 wide cells (316), but four columns are asked for, giving rows of 4 and
             // 3.
             auto* grid = Get<GridLayoutGroup>(r, "gridPanel");
             grid->cellSize = {40, 30};
             grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             grid->constraintCount = 4;
         }},
        {"grid cell moved by its transform",
         [](RectTransform* r) {
             // Uses the plain Transform setter on a position the grid decides; the next case does
             // the same to a row child through RectTransform. Both ways of moving a child must be
             // noticed.
             At(r, "gridPanel/cell2")->GetTransform()->SetLocalPosition({5, 5, 0});
         }},
        {"row child moved by its rectangle",
         [](RectTransform* r) {
             Rect(At(r, "column/row/c"))->SetAnchoredPosition({-40, 9});
         }},
        {"child pivot",
         [](RectTransform* r) {
             Rect(At(r, "column/row/c"))->SetPivot({0, 1});
         }},
        {"child anchors",
         [](RectTransform* r) {
             // note still has ignoreLayout on from an earlier case, so the column group doesn't
             // place it and the stretched anchors act as on a free rectangle. The next case hands
             // note back to the group.
             Rect(At(r, "column/note"))->SetAnchors({0, 0}, {1, 1});
         }},
        {"sprite gives a size",
         [&sprite](RectTransform* r) {
             Get<LayoutElement>(r, "column/note")->ignoreLayout = false;
             Get<Image>(r, "badge")->sprite = sprite;
             // With the text off, the 72 by 36 sprite is what is left on badge itself to give the
             // fitter a size.
             Get<Text>(r, "badge")->SetEnabled(false);
         }},
        {"fitted rectangle resized by hand",
         [](RectTransform* r) {
             Rect(At(r, "badge"))->SetSizeDelta({5, 5});
         }},
        {"fitter mode",
         [](RectTransform* r) {
             Get<ContentSizeFitter>(r, "badge")->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
         }},
        {"fitter disabled, then its text grows",
         [](RectTransform* r) {
             // With the fitter off b keeps the width it last got, and with wrapping on the longer
             // text can only ask for more height.
             Get<ContentSizeFitter>(r, "column/row/b")->SetEnabled(false);
             auto* b = Get<Text>(r, "column/row/b");
             b->horizontalOverflow = Text::HorizontalOverflow::Wrap;
             b->text = "wood 12 stone 4 rope 1";
         }},
        {"group disabled, then a child resized",
         [](RectTransform* r) {
             Get<HorizontalLayoutGroup>(r, "column/row")->SetEnabled(false);
             Rect(At(r, "column/row/c"))->SetSizeDelta({90, 90});
         }},
        {"group enabled again",
         [](RectTransform* r) { Get<HorizontalLayoutGroup>(r, "column/row")->SetEnabled(true); }},
        {"child moved to another group",
         [](RectTransform* r) {
             // c becomes the eighth cell and fills the second row of four. From here on
             // column/row/c no longer resolves.
             At(r, "column/row/c")->GetTransform()->SetParent(At(r, "gridPanel")->GetTransform(), false);
         }},
        {"panel with groups deactivated", [](RectTransform* r) { At(r, "column")->SetActive(false); }},
        {"panel with groups activated, changed meanwhile",
         [](RectTransform* r) {
             // Set while column is still off, so the change has to be picked up at the activation
             // instead of being lost because nothing was laid out.
             Get<Text>(r, "column/title")->text = "Night";
             At(r, "column")->SetActive(true);
         }},
        {"screen resized",
         [this](RectTransform* r) {
             // The canvas is edited before the twin: FitToScreen gives it its new size at once,
             // and the twin, which isn't tied to the screen, then copies that size.
             if (r == canvas) {
                 Screen::width = 1280;
                 canvasObject->GetComponent<Canvas>()->FitToScreen();
             } else {
                 r->SetSizeDelta(canvas->SizeDelta());
             }
         }},
    };
    Engine::RunFrames(2);
    ASSERT_EQ(State(canvas->Find("hud")), State(twin->Find("hud")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = State(twin->Find("hud"));
        c.change(canvas);
        c.change(twin);
        // Read before the frames run because the layout may undo an edit: a grid cell moved to (5,
        // 5) goes back to its slot, and the later text then equals before although the case did
        // change something.
        const bool changedDirectly = State(twin->Find("hud")) != before;
        // Three frames, so that a rebuild that arrives late or keeps moving things shows up too.
        // ASSERT ends the test at the first difference, as later cases would only start from trees
        // that already disagree.
        for (int frame = 0; frame < 3; ++frame) {
            Engine::Frame();
            ASSERT_EQ(State(canvas->Find("hud")), State(twin->Find("hud"))) << "frame " << frame;
        }
        // Each case moves a rectangle, directly or through the layout (the first one is the control).
        EXPECT_EQ(changedDirectly || State(twin->Find("hud")) != before, c.name != std::string("nothing"));
    }
}
