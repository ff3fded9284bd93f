/*
 * Checks the vertices, indices and draw commands that the builder makes from the canvases in the
 * scene. A test sets up graphics, calls Build and reads a command back as a run of indices into
 * shared vertices, in screen pixels with y upwards. Neighbouring pieces with the same texture can
 * share a command, while a change of clipping or hole starts a new one. Sprites and glyphs are
 * painted into atlas pages that outlive a single Build. The second fixture adds a camera and a
 * world-space panel, whose place on screen comes from projection.
 */
#include "engine/render/UiDrawBuilder.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// A 1920 x 1080 screen with one canvas: canvas units are pixels.
class UiDrawBuilderTest : public ::testing::Test {
protected:
    // Also called in the middle of a test to start over with an empty canvas; the canvas member
    // then points at the new object.
    void SetUp() override {
        Engine::Reset();
        InstallUI();
        Screen::width = 1920;
        Screen::height = 1080;
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject->AddComponent<Canvas>();
        canvas = canvasObject->GetTransform();
    }
    void TearDown() override { Engine::Reset(); }

    // A rectangle with its bottom-left corner at (x, y) on the screen.
    template <class T> T* Make(Transform* parent, float x, float y, float w, float h) {
        // A null parent means the fixture's canvas. With anchors and pivot all at zero, the size
        // delta is the full size and the position is the bottom-left corner.
        auto* object = GameObject::CreateWith<RectTransform>("Ui", parent ? parent : canvas);
        auto* rect = dynamic_cast<RectTransform*>(object->GetTransform());
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({w, h});
        rect->SetPosition({x, y, 0});
        return object->AddComponent<T>();
    }

    struct Box {
        // Starts inside out so that the first vertex sets all four sides; a command without
        // indices leaves it that way.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    };
    Box Extent(const UiCommand& command) const {
        Box box;
        // Goes through the indices, since the vertex buffer also holds the vertices of other
        // commands.
        for (std::uint32_t i = 0; i < command.indexCount; ++i) {
            const UiVertex& v = builder.Vertices()[builder.Indices()[command.firstIndex + i]];
            box = {std::min(box.x0, v.x), std::min(box.y0, v.y), std::max(box.x1, v.x),
                   std::max(box.y1, v.y)};
        }
        return box;
    }
    // Sums triangle areas as half the absolute cross product, so winding doesn't matter but
    // overlapping triangles would count twice.
    float Area(const UiCommand& command) const {
        float area = 0;
        for (std::uint32_t i = 0; i < command.indexCount; i += 3) {
            const auto& a = builder.Vertices()[builder.Indices()[command.firstIndex + i]];
            const auto& b = builder.Vertices()[builder.Indices()[command.firstIndex + i + 1]];
            const auto& c = builder.Vertices()[builder.Indices()[command.firstIndex + i + 2]];
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }

    Transform* canvas = nullptr;
    UiDrawBuilder builder;
};

} // namespace

TEST_F(UiDrawBuilderTest, FilledImagesCoverTheirShare) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Box box;
    };
    // The image spans x 100 to 200 and y 100 to 150. Origin 0 fills from the left or bottom, 1
    // from the right or top: 0.25 from the right starts at 200 - 25 = 175, 0.2 from the top at 150
    // - 10 = 140.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.6f, {100, 100, 160, 150}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {175, 100, 200, 150}},
        {Image::FillMethod::Vertical, 0, 0.5f, {100, 100, 200, 125}},
        {Image::FillMethod::Vertical, 1, 0.2f, {100, 140, 200, 150}},
    };
    for (const Case& c : cases) {
        // Leaves one image in the scene, so that command 0 belongs to this case.
        Engine::Reset();
        SetUp();
        auto* image = Make<Image>(nullptr, 100, 100, 100, 50);
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        builder.Build();
        ASSERT_EQ(builder.Commands().size(), 1u);
        const Box box = Extent(builder.Commands()[0]);
        EXPECT_NEAR(box.x0, c.box.x0, 1e-3f);
        EXPECT_NEAR(box.y0, c.box.y0, 1e-3f);
        EXPECT_NEAR(box.x1, c.box.x1, 1e-3f);
        EXPECT_NEAR(box.y1, c.box.y1, 1e-3f);
    }
}

TEST_F(UiDrawBuilderTest, RadialFillSweepsItsShareOfTheArea) {
    auto* image = Make<Image>(nullptr, 0, 0, 200, 100);
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    // The full rectangle is 20000 square pixels, so 0.125 must cover 2500. Shares that are not
    // checked exactly are just required to draw something.
    for (float amount : {0.125f, 0.3f, 0.5f, 0.9f, 1.0f}) {
        image->fillAmount = amount;
        builder.Build();
        ASSERT_EQ(builder.Commands().size(), 1u);
        // Angles are measured in the square the rectangle is stretched from, so eighths are exact.
        if (amount == 0.125f || amount == 0.5f || amount == 1.0f)
            EXPECT_NEAR(Area(builder.Commands()[0]), 20000 * amount, 1.0f) << amount;
        else
            EXPECT_GT(Area(builder.Commands()[0]), 0);
    }
    image->fillAmount = 0;
    builder.Build();
    EXPECT_TRUE(builder.Commands().empty() || builder.Commands()[0].indexCount == 0);
}

TEST_F(UiDrawBuilderTest, SlicedImagesKeepTheirBordersAtNativeSize) {
    Sprite sprite;
    sprite.name = "Sliced";
    sprite.shape = SpriteShape::RoundedRect;
    sprite.size = {40, 40};
    sprite.border = {10, 10, 10, 10};
    auto* image = Make<Image>(nullptr, 0, 0, 300, 100);
    image->sprite = std::make_shared<const Sprite>(sprite);
    image->type = Image::Type::Sliced;
    builder.Build();
    ASSERT_EQ(builder.Commands().size(), 1u);
    // Three by three patches of two triangles each, so 54 indices.
    EXPECT_EQ(builder.Commands()[0].indexCount, 9u * 6);
    std::vector<float> xs;
    for (const UiVertex& v : builder.Vertices())
        xs.push_back(v.x);
    // unique removes just neighbouring duplicates, so the sort comes first. What remains are the
    // column lines: the borders stay 10 wide while the middle grows from 20 to 280.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 290, 300}));
}

// A sprite wider than the painting limit is painted smaller in both directions alike, so a title's
// lettering is not stretched.
TEST_F(UiDrawBuilderTest, OversizedSpritesArePaintedInTheirOwnProportions) {
    Sprite sprite;
    sprite.name = "Ribbon";
    sprite.shape = SpriteShape::RoundedRect;
    sprite.size = {1040, 200};
    auto* image = Make<Image>(nullptr, 0, 0, 1040, 200);
    image->sprite = std::make_shared<const Sprite>(sprite);
    builder.Build();
    ASSERT_EQ(builder.Commands().size(), 1u);
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (const UiVertex& v : builder.Vertices()) {
        u0 = std::min(u0, v.u);
        u1 = std::max(u1, v.u);
        v0 = std::min(v0, v.v);
        v1 = std::max(v1, v.v);
    }
    // Texture coordinates run from 0 to 1 over one page, so their range times the page size gives
    // the painted pixels. The sprite must come out at most half a page wide and still 5.2 times as
    // wide as high.
    const float painted = (u1 - u0) * UiAtlas::kPageSize;
    EXPECT_LE(painted, UiAtlas::kPageSize / 2.0f);
    EXPECT_NEAR(painted / ((v1 - v0) * UiAtlas::kPageSize), 1040.0f / 200.0f, 0.05f);
}

TEST_F(UiDrawBuilderTest, TextGlyphsLieInsideTheTextRectangleInTheirRunColours) {
    auto* text = Make<Text>(nullptr, 100, 500, 600, 80);
    text->text = "生存 <color=#FF0000>Camp</color>";
    text->fontSize = 40;
    builder.Build();
    ASSERT_FALSE(builder.Commands().empty());
    int red = 0;
    for (const UiVertex& v : builder.Vertices()) {
        EXPECT_GE(v.x, 100 - 1e-3f);
        EXPECT_LE(v.x, 700);
        // Glyphs may hang up to 20 pixels below the rectangle.
        EXPECT_GE(v.y, 500 - 20);
        EXPECT_LE(v.y, 580 + 1e-3f);
        if (v.color == Color32{255, 0, 0, 255}) ++red;
    }
    // Two Chinese and four Latin glyphs, four corners each.
    EXPECT_EQ(builder.Vertices().size(), 6u * 4);
    // The tags and the space add no vertices; the four letters of Camp take the tag's red.
    EXPECT_EQ(red, 4 * 4);
}

TEST_F(UiDrawBuilderTest, MasksClipTheirChildrenAndPiecesOfOneTextureShareADrawCall) {
    auto* frame = Make<Image>(nullptr, 0, 0, 400, 300);
    frame->GetGameObject()->AddComponent<RectMask2D>();
    // The last child runs from x = 200 to 240, inside the 400 wide frame, so clipping shows in the
    // command and not in fewer quads.
    for (int i = 0; i < 5; ++i)
        Make<Image>(frame->GetTransform(), 50.0f * i, 10, 40, 40);
    Make<Image>(nullptr, 800, 800, 40, 40);
    builder.Build();
    // The frame, its clipped children, the unclipped image after them.
    ASSERT_EQ(builder.Commands().size(), 3u);
    // The mask clips its children but not the frame it sits on, so the clip change splits the
    // command.
    EXPECT_FALSE(builder.Commands()[0].clipped);
    EXPECT_TRUE(builder.Commands()[1].clipped);
    EXPECT_EQ(builder.Commands()[1].indexCount, 5u * 6);
    EXPECT_EQ(builder.Commands()[1].clip.width, 400);
    EXPECT_FALSE(builder.Commands()[2].clipped);
}

TEST_F(UiDrawBuilderTest, RawImagesDrawTheirTextureAndSpritesArePaintedOnce) {
    auto texture = RenderTexture::Create(256, 128);
    auto* raw = Make<RawImage>(nullptr, 0, 0, 100, 100);
    raw->texture = texture->Handle();
    Sprite sprite;
    sprite.name = "Icon";
    sprite.shape = SpriteShape::Circle;
    sprite.glyph = "木";
    auto shared = std::make_shared<const Sprite>(sprite);
    for (int i = 0; i < 3; ++i)
        Make<Image>(nullptr, 200.0f + 100 * i, 0, 80, 80)->sprite = shared;
    builder.Build();
    ASSERT_EQ(builder.Commands().size(), 2u);
    EXPECT_EQ(builder.Commands()[0].texture, texture->Id());
    // The kAtlasPage bit tells an atlas page from a texture id; the three icons share a page and
    // so one command.
    EXPECT_EQ(builder.Commands()[1].texture & UiCommand::kAtlasPage, UiCommand::kAtlasPage);
    const unsigned version = builder.Atlas().Pages()[0].version;
    builder.Build();
    // An unchanged version means that the second build reused the painted icon.
    EXPECT_EQ(builder.Atlas().Pages()[0].version, version);
}

// A world-space panel a metre wide, ten metres in front of a camera at the origin looking along +z.
class WorldCanvasTest : public UiDrawBuilderTest {
protected:
    void SetUp() override {
        UiDrawBuilderTest::SetUp();
        GameObject* eye = GameObject::Create("Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<Camera>();
        GameObject* holder = GameObject::Create("creature");
        GameObject* panel = GameObject::CreateWith<RectTransform>("panel", holder->GetTransform());
        auto* rect = dynamic_cast<RectTransform*>(panel->GetTransform());
        rect->SetSizeDelta({100, 100});
        // 100 units at a scale of 0.01 make one metre.
        rect->SetLocalScale(Vector3::one() * 0.01f);
        panel->AddComponent<Canvas>()->worldSpace = true;
        panelRect = rect;
        image = panel->AddComponent<Image>();
        Place({0, 0, 10});
    }
    void Place(Vector3 at) { panelRect->SetPosition(at); }
    // Asks for the draw list directly: with a camera it holds the world-space canvases that camera
    // sees, with null it leaves them out.
    bool Listed(bool withCamera) const {
        std::vector<UIDrawItem> items;
        UIDrawList::Collect(items, false, withCamera ? camera : nullptr);
        return std::any_of(items.begin(), items.end(),
                           [this](const UIDrawItem& i) { return i.graphic == image; });
    }

    Camera* camera = nullptr;
    RectTransform* panelRect = nullptr;
    Image* image = nullptr;
};

TEST_F(WorldCanvasTest, IsDrawnWhereTheCameraSeesItAtItsDistance) {
    builder.Build();
    ASSERT_FALSE(builder.Commands().empty());
    const Box box = Extent(builder.Commands().front());
    // Centred on the screen; a metre at ten metres under a 60 degree view of 1080 pixels.
    const float expected = 1080 / (2 * 10 * std::tan(30 * Mathf::Deg2Rad));
    EXPECT_NEAR((box.x0 + box.x1) / 2, 960, 1);
    EXPECT_NEAR((box.y0 + box.y1) / 2, 540, 1);
    EXPECT_NEAR(box.x1 - box.x0, expected, 2);
    EXPECT_NEAR(box.y1 - box.y0, expected, 2);
}

TEST_F(WorldCanvasTest, IsLeftOutBehindTheCameraAndNeverTakesPointerHits) {
    EXPECT_TRUE(Listed(true));
    EXPECT_FALSE(Listed(false)) << "the pointer's list has no world-space canvases";
    Place({0, 0, -10});
    EXPECT_FALSE(Listed(true));
}

TEST_F(WorldCanvasTest, TextComingCloserKeepsItsSizeOnScreenDrawnFromAFewGlyphSizes) {
    GameObject* label = GameObject::CreateWith<RectTransform>("label", panelRect);
    dynamic_cast<RectTransform*>(label->GetTransform())->SetSizeDelta({100, 100});
    auto* text = label->AddComponent<Text>();
    text->text = "80/100";
    text->fontSize = 30;
    // Hides the panel's background, so that the extents below belong to the text.
    image->SetEnabled(false);
    float first = 0;
    // Moves from 10 m to 3 m in 2 cm steps with one builder, so its atlas has to serve the whole
    // range of distances.
    for (float distance = 10; distance >= 3; distance -= 0.02f) {
        Place({0, 0, distance});
        builder.Build();
        ASSERT_FALSE(builder.Commands().empty());
        Box box;
        // Text may be spread over several commands, so their boxes are joined.
        for (const UiCommand& command : builder.Commands()) {
            const Box b = Extent(command);
            box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1),
                   std::max(box.y1, b.y1)};
        }
        // On screen the text shrinks with the distance like the panel it is on.
        const float sized = (box.y1 - box.y0) * distance;
        if (first == 0) first = sized;
        ASSERT_NEAR(sized / first, 1.0f, 0.05f) << "at " << distance << " m";
    }
    // A separate glyph size for each of the roughly 350 distances would need far more room.
    EXPECT_EQ(builder.Atlas().Pages().size(), 1u) << "glyphs of a few sizes fill one atlas page";
}

namespace {

// An image drawn with the hole shader carries its hole to the draw call in screen pixels, scaled with
// the image; an image without it and one with a plain material cut nothing and keep their own call.
TEST_F(UiDrawBuilderTest, TheHoleShaderCutsARoundHoleGivenInTheImagesOwnSpace) {
    auto* shade = Make<Image>(nullptr, 100, 50, 800, 400);
    shade->GetTransform()->SetLocalScale({2, 2, 1});
    shade->material = std::make_shared<Material>("Mask", Material::kHoleShader);
    // In the image's own units from its bottom-left corner, where the pivot is; the scale of 2
    // turns 100 into 200 pixels and the radius 30 into 60.
    shade->material->SetVector("_Center", {100, 50, 0, 0});
    shade->material->SetFloat("_Slider", 30);
    auto* plain = Make<Image>(nullptr, 0, 0, 50, 50);
    plain->material = std::make_shared<Material>("Plain", "UI/Default");
    // The same property names under another shader must have no effect: radius 0 means no hole.
    plain->material->SetVector("_Center", {10, 10, 0, 0});
    plain->material->SetFloat("_Slider", 30);
    builder.Build();
    ASSERT_EQ(builder.Commands().size(), 2u);
    const UiHole& hole = builder.Commands()[0].hole;
    EXPECT_FLOAT_EQ(hole.center.x, 100 + 2 * 100);
    EXPECT_FLOAT_EQ(hole.center.y, 50 + 2 * 50);
    EXPECT_FLOAT_EQ(hole.radius, 60);
    EXPECT_EQ(builder.Commands()[1].hole.radius, 0);
}

} // namespace
