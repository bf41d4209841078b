#include "engine/Ui/Text/Label.h"
#include "tests/engine/Ui/CanvasTest.h"

#include <set>

namespace Engine {

using UiLabel = CanvasTest;

TEST_F(UiLabel, KnownTagsAreReadAndAnyOtherTextStays) {
    Show("[{name: Text, Label: {}}]");
    Label& label = Get<Label>("Text");
    const std::pair<std::string, std::string> cases[] = {
        {"a<color=#FF0000>b<color=green>c</color></color>", "abc"},
        {"<sprite index=0>5 <sprite name=\"Icon_Reward_Coin\">", "5 "},
        {"1 < 2 <b> </color> <sprite index=99> <", "1 < 2 <b> </color> <sprite index=99> <"},
    };
    for (const auto& [written, read] : cases) {
        label.SetText(written);
        EXPECT_EQ(label.PlainText(), read);
    }

    label.SetText("a<color=#FF0000>b</color><sprite index=0>");
    const Overlay overlay = Painted();
    ASSERT_EQ(overlay.Vertices().size(), 12u);
    EXPECT_EQ(overlay.Vertices()[0].color, Color());
    EXPECT_EQ(overlay.Vertices()[4].color, (Color{1, 0, 0}));
}

TEST_F(UiLabel, ShrinksRatherThanSplitAWordAndBelowItsLeastSizeOnlyForAWordThatHasNoRoom) {
    Show("[{name: Text, UiRect: {size: [300, 400]}, Label: {text: Congratulations, size: 80, minSize: 20, lineSpacing: "
         "1}}]");
    Label& label = Get<Label>("Text");
    EXPECT_THAT(label.TextRect().width, testing::FloatNear(290, 10));
    EXPECT_LT(label.TextRect().height, 40);

    // Whole words keep the least size, though their lines run past the bottom.
    std::string words;
    for (int i = 0; i < 200; ++i) words += "Cats ";
    label.SetText(words);
    EXPECT_LE(label.TextRect().width, 300);
    EXPECT_GT(label.TextRect().height, 400);

    // An address breaks after a slash or an ampersand, and so keeps the least size at most.
    label.SetText("https://example.org/a/page?of=some&length=rather_too_long");
    EXPECT_LE(label.TextRect().width, 300);
    EXPECT_GE(label.TextRect().height, 2 * 20);

    // A word wider than the rectangle even at the least size stays whole on one line.
    label.SetText(std::string(40, 'W'));
    EXPECT_LE(label.TextRect().width, 300);
    EXPECT_LT(label.TextRect().height, 20);
}

TEST_F(UiLabel, FollowsTheLanguageUntilItIsGivenAText) {
    WriteContent("Text/en/Pets.yaml", "{type: StringTable, entries: {Cat: Cat}}");
    WriteContent("Text/ru/Pets.yaml", "{type: StringTable, entries: {Cat: Кошка}}");
    Show("[{name: Text, Label: {key: Pets/Cat, fit: Width}}]");
    const float english = RectOf("Text").width;

    Localization::SetLanguage("ru");
    EXPECT_EQ(Get<Label>("Text").GetText(), "Кошка");
    EXPECT_GT(RectOf("Text").width, english);

    Get<Label>("Text").SetText("Tom");
    Localization::SetLanguage("en");
    EXPECT_EQ(Get<Label>("Text").GetText(), "Tom");
}

TEST_F(UiLabel, AGlyphHasAPictureForEachPlaceWithinAPixelThatItsSizeNeeds) {
    // A row of one letter, at rest, starts it at many places within a pixel. The places are a third of a pixel apart
    // for small text, a half for larger, and whole pixels for titles.
    const std::pair<int, size_t> cases[] = {{14, 3}, {20, 3}, {32, 2}, {36, 2}, {48, 1}, {60, 1}};
    for (const auto& [size, pictures] : cases) {
        Show(fmt::format("[{{name: Text, UiRect: {{size: [1000, 100]}}, Label: {{text: {}, size: {}}}}}]",
                         std::string(40, 'i'), size));
        const Overlay overlay = Painted();
        std::set<std::pair<float, float>> corners;
        for (size_t quad = 0; quad < overlay.Vertices().size(); quad += 4)
            corners.insert({overlay.Vertices()[quad].uv.x, overlay.Vertices()[quad].uv.y});
        EXPECT_EQ(overlay.Vertices().size(), 40u * 4) << size;
        EXPECT_EQ(corners.size(), pictures) << size;
        canvas->Destroy();
    }
}

TEST_F(UiLabel, TurkishAndCyrillicAreInTheGamesTypefaceAndSymbolsFallBack) {
    for (const char32_t letter : std::u32string(U"ğİıŞЖя")) EXPECT_EQ(&Font::For(letter), &Font::For('a'));
    EXPECT_NE(Font::For(U'★').Shape(U"★").at(0).index, 0u);
}

}
