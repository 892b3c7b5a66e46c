/*
 * Builds a fixed screen of widgets in code, with positions and colours written out so that every
 * run gives the same picture. Small helpers add a node, an image or a label and hand back a
 * reference for further settings. The constructor first fills the sprite library and the style
 * sheet, then makes the root that points to the library, and then places the widgets from top to
 * bottom. Callbacks write to counters and labels, which tests can read through the public members.
 * The widget pointers lead into the tree held by the root and are valid only as long as it is.
 */
#include "WidgetScreen.h"

#include <filesystem>

#include "TestPaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"

namespace bw::engine::test {
namespace {

// A node at a fixed place, measured from the canvas's top left.
UiNode& Place(UiNode& parent, const std::string& name, float x, float y, float w, float h) {
    // The corner is that of the given parent, which need not be the canvas: the toggle's check
    // mark is placed inside its box this way.
    UiNode& node = parent.AddChild(name);
    node.Rect().anchorMin = node.Rect().anchorMax = {0, 1};
    node.Rect().pivot = {0, 1};
    // Callers count y downwards while the UI counts it upwards, hence the sign: y = 16 becomes
    // -16, a top edge 16 pixels below the parent's.
    node.Rect().anchoredPosition = {x, -y};
    node.Rect().sizeDelta = {w, h};
    return node;
}

Image& Fill(UiNode& node, Color color) {
    auto& image = node.AddComponent<Image>();
    image.color = color;
    return image;
}

Text& Label(UiNode& node, const std::string& text, int size,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto& label = node.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = size;
    label.alignment = alignment;
    // Labels let the pointer through, so that a click on a button's text reaches the button.
    label.raycastTarget = false;
    return label;
}

Text& ChildLabel(UiNode& parent, const std::string& name, const std::string& text, int size) {
    UiNode& node = parent.AddChild(name);
    node.Rect().Stretch();
    return Label(node, text, size);
}

// An unknown name gives an empty sprite and no error, so a missing image file shows only in the
// picture.
Sprite SpriteNamed(const SpriteLibrary& sprites, const std::string& name) {
    const Sprite* s = sprites.Find(name);
    return s ? *s : Sprite{};
}

}  // namespace

// The root keeps the address of the sprite library and the callbacks capture this, so the object
// has to stay where it was built.
WidgetScreen::WidgetScreen(IRenderer& renderer) {
    sprites.LoadFolder(renderer, std::filesystem::path(BW_TEST_FIXTURES_DIR) / "ui" / "sprites");
    styles.Add("Title", "<b><color=#FFD24A>", "</color></b>");
    root = std::make_unique<UiRoot>(renderer.Fonts(), &sprites);
    root->Screen().SetSize(Size);
    UiNode& canvas = root->AddCanvas("Screen");
    Fill(canvas, Color::FromBytes(28, 34, 58)).raycastTarget = false;

    UiNode& title = Place(canvas, "Title", 16, 16, 418, 70);
    // Read back as plain text this is "Ward 3 earns 120  a day": the tags vanish, and the two
    // spaces around the coin remain.
    Text& titleText =
        Label(title, "<style=Title>Ward 3</style> earns <color=#7CE07C>120</color> <sprite name=coin> a day",
              22, TextAnchor::UpperLeft);
    titleText.styleSheet = &styles;
    UiNode& cyrillic = Place(canvas, "Cyrillic", 16, 88, 418, 30);
    Label(cyrillic,
          "Палата №3: <color=#FF6B6B><sprite tint=1 name=heart> здоровы</color> <sprite name=heart>", 18,
          TextAnchor::UpperLeft);

    auto button = [&](const std::string& name, const std::string& text, float y,
                      bool interactable) -> Button& {
        UiNode& node = Place(canvas, name, 16, y, 200, 48);
        auto& face = node.AddComponent<Image>();
        face.sprite = SpriteNamed(sprites, "panel");
        face.color = Color::FromBytes(70, 130, 220);
        auto& b = node.AddComponent<Button>();
        b.targetGraphic = &face;
        b.interactable = interactable;
        ChildLabel(node, name + "Label", text, 20);
        return b;
    };
    play = &button("PlayButton", "Play", 130, true);
    locked = &button("LockedButton", "Locked", 190, false);
    // The counter label is still null here; it is set further down, before any click can arrive.
    subscriptions.push_back(play->OnClick.Connect([this] {
        ++clicks;
        counter->SetText("Clicks: " + std::to_string(clicks));
    }));
    // This button is not interactable, so the count is there to prove that it stays at 0.
    subscriptions.push_back(locked->OnClick.Connect([this] { ++lockedClicks; }));

    UiNode& counterNode = Place(canvas, "Counter", 232, 130, 200, 48);
    counter = &Label(counterNode, "Clicks: 0", 20);

    UiNode& toggleNode = Place(canvas, "SoundToggle", 232, 190, 48, 48);
    auto& box = Fill(toggleNode, Color::FromBytes(230, 230, 235));
    // Centred in the box: 10 + 28 + 10 = 48.
    UiNode& check = Place(toggleNode, "Check", 10, 10, 28, 28);
    auto& mark = Fill(check, Color::FromBytes(40, 170, 90));
    mark.raycastTarget = false;
    sound = &toggleNode.AddComponent<Toggle>();
    sound->targetGraphic = &box;
    sound->graphic = &mark;
    sound->SetIsOnWithoutNotify(true);

    UiNode& sliderNode = Place(canvas, "VolumeSlider", 16, 256, 300, 24);
    Fill(sliderNode, Color::FromBytes(60, 66, 90));
    UiNode& fillArea = sliderNode.AddChild("FillArea");
    fillArea.Rect().Stretch();
    UiNode& fill = fillArea.AddChild("Fill");
    Fill(fill, Color::FromBytes(250, 180, 60)).raycastTarget = false;
    // With no size of its own the fill is exactly as large as the span of its anchors.
    fill.Rect().sizeDelta = {0, 0};
    volume = &sliderNode.AddComponent<Slider>();
    volume->fillRect = &fill;
    // The range comes first, so that 3 lies inside it when the value is set.
    volume->SetRange(0, 10);
    volume->SetWholeNumbers(true);
    volume->SetValueWithoutNotify(3);
    UiNode& valueNode = Place(canvas, "VolumeValue", 330, 252, 100, 32);
    // The start text is written by hand, as the value was set without notifying and the handler is
    // connected only below. Whole numbers make the cast to int in that handler exact.
    Text& valueText = Label(valueNode, "3/10", 18);
    subscriptions.push_back(volume->OnValueChanged.Connect(
        [&valueText](float v) { valueText.SetText(std::to_string(static_cast<int>(v)) + "/10"); }));

    // A scroll view of eight rows, of which about three show.
    UiNode& listNode = Place(canvas, "List", 16, 300, 200, 170);
    Fill(listNode, Color::FromBytes(45, 52, 80));
    listNode.AddComponent<RectMask>();
    list = &listNode.AddComponent<ScrollRect>();
    list->horizontal = false;
    UiNode& content = listNode.AddChild("Content");
    // Anchored along the top edge with the pivot at the top, the content takes the list's width
    // and grows downwards.
    content.Rect().anchorMin = {0, 1};
    content.Rect().anchorMax = {1, 1};
    content.Rect().pivot = {0.5f, 1};
    content.Rect().sizeDelta = {0, 0};
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.padding = {6, 6, 6, 6};
    column.spacing = 6;
    column.childForceExpandHeight = false;
    // The height follows the rows: 8 * 44 + 7 * 6 of spacing + 12 of padding = 406, against 170
    // visible, which leaves 236 to scroll.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    list->content = &content;
    for (int i = 1; i <= 8; ++i) {
        UiNode& row = content.AddChild("Row" + std::to_string(i));
        Fill(row, i % 2 ? Color::FromBytes(80, 90, 130) : Color::FromBytes(95, 105, 150)).raycastTarget =
            true;
        row.AddComponent<LayoutElement>().preferredHeight = 44;
        ChildLabel(row, "Row" + std::to_string(i) + "Label", "Patient " + std::to_string(i), 16);
    }

    // A grid of tinted hearts.
    UiNode& gridNode = Place(canvas, "Grid", 232, 300, 200, 170);
    Fill(gridNode, Color::FromBytes(45, 52, 80));
    auto& grid = gridNode.AddComponent<GridLayoutGroup>();
    // Three cells fill the width exactly: 3 * 56 + 2 * 8 of spacing + 16 of padding = 200.
    grid.cellSize = {56, 48};
    grid.spacing = {8, 8};
    grid.padding = {8, 8, 8, 8};
    grid.childAlignment = TextAnchor::UpperCenter;
    const Color tints[] = {Color::FromBytes(255, 90, 90),   Color::FromBytes(90, 200, 255),
                           Color::FromBytes(120, 230, 120), Color::FromBytes(255, 210, 80),
                           Color::FromBytes(200, 120, 255), Color::White()};
    // The count has to match the number of tints.
    for (int i = 0; i < 6; ++i) {
        UiNode& cell = gridNode.AddChild("Cell" + std::to_string(i));
        auto& heart = cell.AddComponent<Image>();
        heart.sprite = SpriteNamed(sprites, "heart");
        heart.color = tints[i];
    }

    // A bar filled to 60 %, a half-transparent panel, and a badge on its own canvas above everything.
    UiNode& bar = Place(canvas, "Progress", 16, 490, 418, 20);
    Fill(bar, Color::FromBytes(60, 66, 90));
    UiNode& barFill = bar.AddChild("ProgressFill");
    barFill.Rect().Stretch();
    auto& barImage = Fill(barFill, Color::FromBytes(90, 210, 140));
    // The node covers the whole bar and the image is cut instead: 0.6 of 418 is about 251 pixels.
    barImage.fillMethod = Image::FillMethod::Horizontal;
    barImage.fillAmount = 0.6f;

    UiNode& faded = Place(canvas, "FadedPanel", 16, 530, 418, 120);
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    Fill(faded, Color::FromBytes(220, 80, 80));
    ChildLabel(faded, "FadedLabel", "Canvas group at half alpha", 18);

    // Placed to overlap the faded panel, which starts at y = 530, so that the sorting order has
    // something to show.
    UiNode& badge = Place(canvas, "Badge", 380, 520, 48, 48);
    auto& badgeCanvas = badge.AddComponent<Canvas>();
    badgeCanvas.overrideSorting = true;
    badgeCanvas.sortingOrder = 10;
    auto& coin = badge.AddComponent<Image>();
    coin.sprite = SpriteNamed(sprites, "coin");
    // A step of zero lays the tree out without letting time pass, so the screen can be used right
    // after construction.
    root->Update(0);
}

}  // namespace bw::engine::test
