// Pixel probes of frames drawn by the real drawing code, read back from the window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "render/body_drawing.hpp"
#include "render/field_view.hpp"
#include "render/font_file.hpp"
#include "render/mesh_drawing.hpp"
#include "render/scene.hpp"
#include "render/shapes.hpp"
#include "render/star_field.hpp"
#include "render/text.hpp"
#include "support/gl_context.hpp"
#include "support/test_scene.hpp"

namespace velmora {
namespace {

using test::Frame;
using test::GlContext;
using test::Rgb;

// Planets only: no influence haze and no stars, so the background stays black.
constexpr std::string_view probeLevel = R"(0
3
100 30 1.0 0.35 0.2 200 360 0 0
80 25 0.3 0.8 0.4 1080 360 0 0
150 150 0.85 0.75 0.55 640 360 0 0
0
0
)";

// Time stands at 0, so a scene does not depend on the moment it is drawn.
const Clock stoppedClock = [] { return 0.0; };

// The sum of the channels, from 0 to 765. Probes that expect darkness allow up to 3, one step of
// rounding in each channel.
int brightness(Rgb p) {
    return p.r + p.g + p.b;
}

// Gives the tests the shared GL context with a cleared window. Probes use window pixels with y
// growing upwards, in a field of 1280 by 720.
class Drawing : public ::testing::Test {
  protected:
    // The context has to come first, since glClear needs a current one.
    void SetUp() override {
        programs = GlContext::get().programs();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // GL keeps the polygon mode and the clear colour in the context, so without this the wireframe
    // test and those with a coloured background would alter the tests after them.
    void TearDown() override {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    }
    // Clears nothing itself, so tests that draw a second scene clear between the two. The empty
    // star list keeps the background black for the dark probes.
    Frame scene(test::TestScene& s) {
        drawScene(programs, s.game, {}, stoppedClock);
        return GlContext::get().read();
    }

    Programs programs;
};

TEST_F(Drawing, PlanetShowsItsColourLitFromTheUpperLeft) {
    test::TestScene s(probeLevel);
    const Frame frame = scene(s);
    test::saveShot(frame, "probe-level");

    const Rgb centre = frame.at(640, 360);
    EXPECT_GT(centre.r, centre.g);
    EXPECT_GT(centre.g, centre.b);
    EXPECT_GT(centre.b, 40);
    // 75 along both axes is about 106 from the centre, well inside the radius of 150, so both
    // probes lie on the planet and differ just in how they face the light.
    const int offset = 75;
    const Rgb upperLeft = frame.at(640 - offset, 360 + offset);
    const Rgb lowerRight = frame.at(640 + offset, 360 - offset);
    EXPECT_GT(brightness(upperLeft), brightness(lowerRight) + 100);
    // 170 to the right and 160 below are both past the radius of 150.
    EXPECT_LE(brightness(frame.at(640 + 170, 360)), 3);
    EXPECT_LE(brightness(frame.at(640, 360 - 160)), 3);
}

TEST_F(Drawing, MarkedPlanetWearsABlueAtmosphere) {
    test::TestScene s(probeLevel);
    ASSERT_EQ(s.level.planets[0].mark, 100u);
    const Frame marked = scene(s);
    // The same level is drawn again without the mark, so a difference between the two frames comes
    // from the mark alone.
    s.level.planets[0].mark = 0;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Frame bare = scene(s);

    // The disc is drawn over the body: at its lit limb (radius 30) the red planet turns blue.
    const Rgb over = marked.at(200 - 28.5f, 360.0f);
    const Rgb under = bare.at(200 - 28.5f, 360.0f);
    EXPECT_GT(under.r, under.b + 40);
    EXPECT_GT(over.b, under.b + 20);
    EXPECT_GT(over.b, over.r + 40);
    // Just beyond the surface (radius 30) the disc shows blue where there was nothing.
    const Rgb rim = marked.at(200 + 31.5f, 360.0f);
    // The probe at 31.5 lies between the surface at 30 and the end of the disc at 1.1 times 30,
    // which is 33; the last probe, at 35, is past both.
    EXPECT_GT(rim.b, rim.r + 40);
    EXPECT_GT(rim.b, rim.g);
    EXPECT_LE(brightness(bare.at(200 + 31.5f, 360.0f)), 3);
    // The disc ends at 1.1 radii.
    EXPECT_LE(brightness(marked.at(200 + 35, 360)), 3);
}

TEST_F(Drawing, ShipNosePointsAlongItsHeading) {
    test::TestScene s(probeLevel);
    const Rgb grey{200, 200, 200};
    // The four axis directions and one slanted heading, so that a swapped axis or a wrong sign
    // shows in at least one of them.
    for (const float heading : {0.0f, 1.5707964f, 3.1415927f, -1.5707964f, 0.6f}) {
        SCOPED_TRACE(heading);
        // Without a clear in each round the ships of earlier headings would still light the dark
        // probes.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SpaceShip& ship = s.game.ship;
        ship.position = {640.0f, 620.0f};
        ship.heading = heading;
        draw(ship, programs.simpleProgram);
        const Frame frame = GlContext::get().read();
        const Vec2 along{std::cos(heading), std::sin(heading)};
        // The heading turned a quarter counterclockwise: for heading 0, along is (1, 0) and across
        // is (0, 1).
        const Vec2 across{-along.y, along.x};
        // The ship is lit 14 ahead of its position but dark 13 behind it, so one drawn back to
        // front fails.
        EXPECT_TRUE(test::near(frame.at(ship.position + 14.0f * along), grey, 3));
        EXPECT_TRUE(test::near(frame.at(ship.position - 5.0f * along), grey, 3));
        // The notched tail and the space beyond the nose and the sides stay dark.
        EXPECT_LE(brightness(frame.at(ship.position - 13.0f * along)), 3);
        EXPECT_LE(brightness(frame.at(ship.position + 23.0f * along)), 3);
        EXPECT_LE(brightness(frame.at(ship.position + 10.0f * across)), 3);
    }
}

TEST_F(Drawing, TargetMarkerStandsOnTheTargetPlanet) {
    test::TestScene s(probeLevel);
    TargetMarker& marker = s.game.targetMarker;
    for (const float angle : {1.6f, 0.6f, -2.0f}) {
        SCOPED_TRACE(angle);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        marker.angle = angle;
        draw(marker, programs.simpleProgram);
        const Frame frame = GlContext::get().read();
        const Vec2 out{std::cos(angle), std::sin(angle)};
        // The outward direction turned a quarter clockwise: (1, 0) becomes (0, -1). The flag is
        // looked for on this side, and the mirrored probe on the other side must stay dark.
        const Vec2 clockwise{out.y, -out.x};
        // The marker's position is the planet's centre, so the distances below start with the
        // radius: radius + 8 is 8 beyond the surface.
        const float radius = marker.planet->radius;
        // The pole from the surface outwards, the red flag on the clockwise side of its
        // outer half.
        EXPECT_TRUE(
            test::near(frame.at(marker.position + (radius + 8.0f) * out), Rgb{178, 178, 178}, 3));
        EXPECT_TRUE(
            test::near(frame.at(marker.position + (radius + 24.0f) * out + 7.0f * clockwise),
                       Rgb{239, 35, 31}, 3));
        EXPECT_LE(brightness(frame.at(marker.position + (radius + 24.0f) * out - 7.0f * clockwise)),
                  3);
    }
}

TEST_F(Drawing, BoxDisappearsOnceStuck) {
    test::TestScene s(probeLevel);
    Box box({640.0f, 600.0f}, {0.0f, 0.0f}, s.level.registry);
    // A slanted box, probed at its centre, which a turn leaves covered.
    box.spin = 0.3f;
    draw(box, programs.simpleProgram);
    EXPECT_TRUE(test::near(GlContext::get().read().at(640, 600), Rgb{152, 80, 6}, 2));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    box.stuck = true;
    draw(box, programs.simpleProgram);
    // With a threshold of 0 even the faintest pixel counts, so nothing at all of the stuck box may
    // remain.
    EXPECT_EQ(GlContext::get().read().litPixels(620, 580, 660, 620, 0), 0);
}

TEST_F(Drawing, StarsShineInTheirTint) {
    // shade, offset and the tint rule: a star with offsetLength + shade >= 1.8 is tinted
    // by the colour table of its dy; others are grey.
    struct Case {
        Vec2 offset;
        const char* look;
    };
    // The sum of length and shade for the first case is 1.27 + 0.95 = 2.22, so it is tinted; for
    // the yellow one 1.34 + 0.5 = 1.84, just over the limit; for the grey one 0.36 + 0.625 = 0.99,
    // well below it.
    const Case cases[] = {{{0.9f, 0.9f}, "blue"},
                          {{0.95f, -0.95f}, "yellow"},
                          {{0.99f, -0.8f}, "purple"},
                          {{0.99f, 0.5f}, "red"},
                          {{0.3f, 0.2f}, "grey"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Star star;
        // Half a pixel in, which is the centre of pixel (640, 360), so the star lands on the very
        // pixel that is probed.
        star.position = {640.5f, 360.5f};
        star.offset = c.offset;
        // The star is built by hand, so the length and the shade must be worked out from the
        // offset here; the tint rule relies on them agreeing.
        star.offsetLength = std::sqrt(c.offset.x * c.offset.x + c.offset.y * c.offset.y);
        star.shade = (c.offset.x + c.offset.y + 2.0f) * 0.25f;
        drawStars({star}, programs.gradientProgram, [] { return 0.0; });
        const Rgb p = GlContext::get().read().at(640, 360);
        const std::string look = c.look;
        if (look == "grey") {
            EXPECT_GT(p.r, 60);
            // The pixel is compared with its own red, because grey asks for equal channels and not
            // for a certain brightness.
            EXPECT_TRUE(test::near(p, Rgb{p.r, p.r, p.r}, 2));
        } else if (look == "blue") {
            EXPECT_GT(p.b, p.r + 30);
            EXPECT_NEAR(p.r, p.g, 2);
        } else if (look == "yellow") {
            EXPECT_GT(p.r, p.b + 30);
            EXPECT_NEAR(p.r, p.g, 2);
        } else if (look == "purple") {
            EXPECT_GT(p.r, p.g + 30);
            EXPECT_NEAR(p.r, p.b, 2);
        } else {
            EXPECT_GT(p.r, p.g + 30);
            EXPECT_NEAR(p.g, p.b, 2);
        }
    }
    // Behind everything: a star never covers a shape drawn later at a larger depth.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Star bright;
    bright.position = {640.0f, 360.0f};
    bright.offset = {0.9f, 0.9f};
    bright.offsetLength = 1.27f;
    bright.shade = 0.95f;
    drawStars({bright}, programs.gradientProgram, [] { return 0.0; });
    // An opaque black panel around the star: a pixel still lit inside it would be the star winning
    // the depth test against a later shape.
    drawRect(programs.guiProgram, 600.0f, 320.0f, 80.0f, 80.0f, Vec4{0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(GlContext::get().read().litPixels(630, 350, 650, 370, 0), 0);
}

TEST_F(Drawing, HudPanelDarkensWhatIsBehindIt) {
    glClearColor(0.2f, 0.6f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Black at 0.3 leaves 0.7 of the background: 51, 153, 255 become 36, 107, 179.
    drawRect(programs.guiProgram, 100.0f, 100.0f, 200.0f, 50.0f, Vec4{0.0f, 0.0f, 0.0f, 0.3f});
    // Opaque black but of width 0, so the probe at x = 400 must still find the plain background.
    drawRect(programs.guiProgram, 400.0f, 100.0f, 0.0f, 50.0f, Vec4{0.0f, 0.0f, 0.0f, 1.0f});
    const Frame frame = GlContext::get().read();
    EXPECT_TRUE(test::near(frame.at(200, 125), Rgb{36, 107, 179}, 2));
    // One pixel in from the lower left corner, to show that the panel fills its rectangle to the
    // edge.
    EXPECT_TRUE(test::near(frame.at(101, 101), Rgb{36, 107, 179}, 2));
    EXPECT_TRUE(test::near(frame.at(200, 160), Rgb{51, 153, 255}, 1));
    EXPECT_TRUE(test::near(frame.at(305, 125), Rgb{51, 153, 255}, 1));
    EXPECT_TRUE(test::near(frame.at(400, 125), Rgb{51, 153, 255}, 1));
}

TEST_F(Drawing, GlyphsAreLoadedOnePerCode) {
    ASSERT_GE(glyphs.size(), 128u);
    const Glyph& a = glyphs.at('A');
    EXPECT_GT(a.width, 10);
    EXPECT_GT(a.rows, 20);
    EXPECT_GT(a.advanceX, 0u);
    EXPECT_NE(a.textureId, 0u);
    // A space has no picture but must still move the pen, or words would run together. The advance
    // is kept in 1/64 of a pixel, hence the shift by 6.
    const Glyph& space = glyphs.at(' ');
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.advanceX >> 6, 0u);
    // Glyph rows are packed one byte per pixel. With GL's default alignment of 4, rows whose width
    // is not a multiple of four would be read from the wrong place and come out slanted.
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 1);
}

// Names beyond ASCII: letters the font has are drawn from it (each as wide as its own
// glyph, lit where the glyph is), what it lacks shows as a box, and a long name is cut to
// its width with an ellipsis.
TEST_F(Drawing, Utf8TextIsDrawnWhole) {
    // The literal is split after the first letter because a hex escape takes in all the hex digits
    // that follow, and the "be" of the next part would count as such.
    const std::string name =
        "\xc3\x9c"
        "berflug-\xc3\xb1-\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";
    // The ASCII part of the name with both of its hyphens; the remaining characters are measured
    // one by one below.
    const float ascii = textWidth("berflug--", 1.0f);
    const float umlaut = textWidth("\xc3\x9c", 1.0f);
    const float enye = textWidth("\xc3\xb1", 1.0f);
    const float box = textWidth("\xe6\x97\xa5", 1.0f);
    EXPECT_GT(umlaut, 20.0f);
    EXPECT_GT(enye, 15.0f);
    EXPECT_GT(box, 15.0f) << "a character the font lacks still takes room";
    EXPECT_EQ(textWidth("\xe6\x9c\xac", 1.0f), box);
    EXPECT_EQ(textWidth("\xff", 1.0f), box) << "so does a byte that is not UTF-8";
    // The width of a text is the sum of its characters' widths: nine ASCII ones, two accented
    // letters and three boxes. Counting bytes instead would make it far wider.
    EXPECT_FLOAT_EQ(textWidth(name, 1.0f), ascii + umlaut + enye + 3.0f * box);

    // Each non-ASCII letter drawn alone lights about as many pixels as its ASCII base, plus
    // its mark: the glyph came from the font, not a blank.
    drawText(programs.textProgram, "U", 100.0f, 300.0f, 1.0f, Vec3{1.0f, 1.0f, 1.0f});
    drawText(programs.textProgram, "\xc3\x9c", 300.0f, 300.0f, 1.0f, Vec3{1.0f, 1.0f, 1.0f});
    drawText(programs.textProgram, "\xe6\x97\xa5", 500.0f, 300.0f, 1.0f, Vec3{1.0f, 1.0f, 1.0f});
    Frame frame = GlContext::get().read();
    // The two areas have the same size and lie 200 apart, like the letters, so their counts can be
    // compared directly.
    const int plain = frame.litPixels(90, 280, 200, 370);
    const int marked = frame.litPixels(290, 280, 400, 370);
    EXPECT_GT(marked, plain) << "the umlaut adds its dots";
    // The strip starts 36 above the baseline, near the top of a capital, so the extra pixels have
    // to come from above the letter.
    EXPECT_GT(frame.litPixels(290, 336, 400, 380), frame.litPixels(90, 336, 200, 380) + 20)
        << "dots above the capital";
    EXPECT_GT(frame.litPixels(490, 280, 600, 370), 200) << "the box is visible";

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::string longName = name + std::string(240, 'w');
    const std::string fitted = fitText(longName, 0.4f, 310.0f);
    EXPECT_TRUE(fitted.ends_with("\xe2\x80\xa6"));
    // The ellipsis takes three bytes in UTF-8. Without them the rest must be a beginning of the
    // long name; rfind from position 0 tests just that.
    EXPECT_EQ(longName.rfind(fitted.substr(0, fitted.size() - 3), 0), 0u);
    EXPECT_LE(textWidth(fitted, 0.4f), 310.0f);
    // The lower bound catches a cut that throws away more than the width demands.
    EXPECT_GT(textWidth(fitted, 0.4f), 280.0f);
    EXPECT_EQ(fitText(name, 0.4f, 310.0f), name) << "a name that fits stays whole";
    drawText(programs.textProgram, fitted, 280.0f, 300.0f, 0.4f, Vec3{1.0f, 1.0f, 1.0f});
    frame = GlContext::get().read();
    test::saveShot(frame, "utf8-text");
    // The text starts at 280 and may be 310 wide, so it ends by 590; two pixels are left for
    // rounding.
    EXPECT_EQ(frame.litPixels(592, 280, 1280, 340), 0) << "nothing beyond the column";
}

// The font the game reads from a working directory laid out as given: its own font file
// first, else the system's, else none (the messages said, every text drawn empty).
TEST_F(Drawing, FontIsFoundInItsFolderThenWhereTheSystemKeepsIt) {
    // The test replaces the global glyphs, so it keeps a copy to put back at the end.
    const std::map<char, Glyph> loaded = glyphs;
    const std::string regular = "/usr/share/fonts/truetype/play/Play-Regular.ttf";
    // Tells which font was loaded by the advance of its W. The map is emptied first so that an
    // earlier font cannot answer, and 0 means that no font was loaded. The global glyphs stay
    // replaced after the call.
    const auto widthOfW = [](const std::vector<std::string>& candidates) {
        glyphs.clear();
        loadGlyphs(candidates);
        return glyphs.empty() ? 0u : glyphs.at('W').advanceX;
    };
    const unsigned regularW = widthOfW({regular});
    const unsigned systemW = widthOfW({fontCandidates().back()});
    ASSERT_NE(regularW, 0u);
    ASSERT_NE(regularW, systemW) << "the two fonts must tell the cases apart";

    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "velmora-font";
    struct Case {
        const char* what;
        bool ownFont;
        unsigned expected;
    };
    for (const Case& c :
         {Case{"own font in gui/", true, regularW}, Case{"no gui/ folder", false, systemW}}) {
        // Starts each round from an empty folder, also when an earlier run stopped before removing
        // it.
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work / "gui");
        if (c.ownFont) {
            // The link puts a known font under the file name looked for in gui/, so that the
            // expected advance is regularW.
            std::filesystem::create_symlink(regular, work / "gui/nasaliza.ttf");
        }
        std::filesystem::current_path(work);
        // The candidates include a relative path, so the working directory must be changed before
        // they are tried. This is an expectation and not an assertion so that a mismatch still
        // reaches the line that changes back.
        EXPECT_EQ(widthOfW(fontCandidates()), c.expected) << c.what;
        std::filesystem::current_path(home);
    }
    std::filesystem::remove_all(work);

    glyphs.clear();
    std::string output;
    {
        test::CoutCapture capture;
        loadGlyphs({"gui/none.ttf", "/nowhere/font.ttf"});
        output = capture.text();
    }
    // Two missing candidates give one error and one closing line that names both paths.
    EXPECT_EQ(output,
              "ERROR::FREETYPE: Failed to load font\n"
              "No text can be drawn: no font at gui/none.ttf or /nowhere/font.ttf (the Debian "
              "package fonts-play provides it)\n");
    EXPECT_TRUE(glyphs.empty());
    // With no glyphs at hand, drawing a text must leave the window untouched.
    drawText(programs.textProgram, "Score: 0", 100.0f, 300.0f, 1.0f, Vec3{1.0f, 1.0f, 1.0f});
    EXPECT_EQ(GlContext::get().read().litPixels(0, 0, 1280, 720, 0), 0);
    glyphs.clear();
    loadGlyphs();
    // The saved map goes back last, over whatever the reload filled in, so later tests find the
    // glyphs they would have had.
    glyphs = loaded;
}

TEST_F(Drawing, TextLandsOnItsBaseline) {
    const std::string text = "VELMORA";
    float end = 100.0f;
    for (const char c : text) {
        // Each advance is cut to whole pixels before it is added, which gives the pen position
        // after the last letter at scale 1.
        end += static_cast<float>(glyphs.at(c).advanceX >> 6);
    }
    drawText(programs.textProgram, text, 100.0f, 300.0f, 1.0f, Vec3{1.0f, 1.0f, 1.0f});
    drawText(programs.textProgram, "gp", 100.0f, 100.0f, 0.5f, Vec3{1.0f, 1.0f, 1.0f});
    const Frame frame = GlContext::get().read();
    test::saveShot(frame, "text");

    const int inside = frame.litPixels(100, 300, static_cast<int>(end), 300 + 48);
    EXPECT_GT(inside, 2000);
    // From here on the text is fenced in: nothing left of the start, right of the end or more than
    // 40 above the baseline, with a few pixels of slack at the sides.
    EXPECT_EQ(frame.litPixels(0, 280, 96, 360), 0);
    EXPECT_EQ(frame.litPixels(static_cast<int>(end) + 2, 280, 1280, 360), 0);
    EXPECT_EQ(frame.litPixels(90, 300 + 40, 700, 400), 0);
    // Capitals sit on the baseline; the half-size descenders reach below theirs.
    EXPECT_EQ(frame.litPixels(90, 250, 700, 298), 0);
    // The g and p at half size have their baseline at 100, so their tails must show between 90 and
    // 99 and stop before 88.
    EXPECT_GT(frame.litPixels(100, 90, 140, 99), 10);
    EXPECT_EQ(frame.litPixels(100, 60, 140, 88), 0);
    // Above a threshold of 250 just the fully covered pixels count, without the softened edges; a
    // text drawn too dim would leave too few.
    EXPECT_GT(frame.litPixels(100, 300, static_cast<int>(end), 300 + 48, 250), 500)
        << "fully covered glyph pixels are drawn in the text colour";
}

// A letter beyond ASCII is one character: drawn from its own glyph, moving the pen by its
// own advance, exactly as if drawn on its own between its neighbours.
TEST_F(Drawing, ALetterBeyondAsciiIsOneCharacterOfItsOwn) {
    const Vec3 white{1.0f, 1.0f, 1.0f};
    const std::string e = "\xC3\xA9";
    float x = 100.0f;
    // The upper row is drawn piece by piece at height 500, with the pen moved by textWidth. The
    // whole string at height 300 must then give the same picture 200 lower.
    for (const std::string& part : {std::string("A"), e, std::string("B")}) {
        drawText(programs.textProgram, part, x, 500.0f, 1.0f, white);
        x += textWidth(part, 1.0f);
    }
    drawText(programs.textProgram, "A" + e + "B", 100.0f, 300.0f, 1.0f, white);
    const Frame frame = GlContext::get().read();
    for (int y = 0; y < 60; ++y) {
        for (int x = 90; x < 300; ++x) {
            // The tolerance is 0, and the assertion ends the test at the first differing pixel
            // instead of reporting thousands.
            ASSERT_TRUE(test::near(frame.at(x, 290 + y), frame.at(x, 490 + y), 0))
                << x << ", " << y;
        }
    }
    // Two blank rows would also be equal, so the text must be seen to light something.
    EXPECT_GT(frame.litPixels(90, 290, 300, 350), 500);
}

TEST_F(Drawing, TextShowsOverTheHudPanel) {
    // The panel is black on black and lights nothing itself, so the lit pixels counted below
    // belong to the text.
    drawRect(programs.guiProgram, 90.0f, 280.0f, 300.0f, 80.0f, Vec4{0.0f, 0.0f, 0.0f, 0.3f});
    drawText(programs.textProgram, "VELMORA", 100.0f, 300.0f, 1.0f, Vec3{0.5f, 0.8f, 0.2f});
    const Frame frame = GlContext::get().read();
    EXPECT_GT(frame.litPixels(100, 300, 400, 348), 1500);
}

TEST_F(Drawing, DepthDecidesWhichShapeShows) {
    struct Case {
        float firstDepth;
        float secondDepth;
        bool secondShows;
    };
    // The shape with the larger depth shows, whatever the order of drawing. At equal depth the
    // first one stays, so a later shape has to be strictly nearer to replace it.
    const Case cases[] = {
        {0.0f, 0.5f, true}, {0.5f, 0.0f, false}, {0.5f, 0.5f, false}, {-0.9f, 0.8f, true}};
    PointMass body;
    body.position = {640.0f, 360.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstDepth << " then " << c.secondDepth);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        useProgram(programs.simpleProgram, Vec3{255.0f, 0.0f, 0.0f});
        drawCircle(body, programs.simpleProgram, 50.0f, c.firstDepth);
        useProgram(programs.simpleProgram, Vec3{0.0f, 255.0f, 0.0f});
        drawCircle(body, programs.simpleProgram, 30.0f, c.secondDepth);
        const Frame frame = GlContext::get().read();
        const Rgb expected = c.secondShows ? Rgb{0, 255, 0} : Rgb{255, 0, 0};
        EXPECT_TRUE(test::near(frame.at(640, 360), expected, 1));
        // 40 from the centre is outside the small circle of 30 but inside the large one of 50, so
        // the first colour remains there in every case.
        EXPECT_TRUE(test::near(frame.at(640 + 40, 360), Rgb{255, 0, 0}, 1));
    }
}

TEST_F(Drawing, RadiusZeroDrawsNothing) {
    PointMass body;
    body.position = {640.0f, 360.0f};
    useProgram(programs.simpleProgram, Vec3{255.0f, 255.0f, 255.0f});
    drawCircle(body, programs.simpleProgram, 0.0f, 0.0f);
    // The threshold of 0 also rules out a single stray pixel at the centre.
    EXPECT_EQ(GlContext::get().read().litPixels(600, 320, 680, 400, 0), 0);
}

TEST_F(Drawing, WireframeShowsOnlyTheEdgesOfTheScene) {
    test::TestScene s(probeLevel);
    s.input.wireframe = true;
    const Frame frame = scene(s);
    test::saveShot(frame, "wireframe");
    // Nine tenths of the planet's radius, 135, keeps the probes away from the outline, so a lit
    // one has to be a spoke.
    const float radius = 150.0f * 0.9f;
    int spokesLit = 0;
    int gapsDark = 0;
    for (int k = 0; k < 100; k += 7) {
        // The disc is made of 100 triangles that meet at the centre, so its inner edges lie at
        // multiples of 1/100 of a turn. At radius 135 they are about 8.5 pixels apart, which puts
        // a point halfway between two of them some 4 pixels from either line.
        const float onSpoke = static_cast<float>(k) * 6.2831855f / 100.0f;
        const float between = (static_cast<float>(k) + 0.5f) * 6.2831855f / 100.0f;
        const Vec2 centre{640.0f, 360.0f};
        const Vec2 spoke = centre + radius * Vec2{std::cos(onSpoke), std::sin(onSpoke)};
        // A thin line may fall on a neighbouring pixel, so a small box around the point is
        // searched instead of the point alone.
        spokesLit +=
            frame.litPixels(static_cast<int>(spoke.x) - 1, static_cast<int>(spoke.y) - 1,
                            static_cast<int>(spoke.x) + 2, static_cast<int>(spoke.y) + 2, 8) > 0;
        gapsDark +=
            brightness(frame.at(centre + radius * Vec2{std::cos(between), std::sin(between)})) <= 3;
    }
    // k takes the 15 values from 0 to 98 in steps of 7; two of them may miss through rounding.
    EXPECT_GE(spokesLit, 13);
    EXPECT_GE(gapsDark, 13);

    // GL stays in line mode until told otherwise, so the filled scene needs the mode set back
    // first.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    s.input.wireframe = false;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Frame filled = scene(s);
    // The first of the gaps probed above: it is lit once the planet is filled, which shows that it
    // was dark because of the wireframe and not because of the shading.
    const float between = 0.5f * 6.2831855f / 100.0f;
    EXPECT_GT(brightness(filled.at(Vec2{640.0f, 360.0f} +
                                   radius * Vec2{std::cos(between), std::sin(between)})),
              15);
}

TEST_F(Drawing, FieldViewIsTranslucentAndCoversLaterHud) {
    test::TestScene s(probeLevel);
    // The view is drawn from the grid, so the pull has to be sampled before the draw call.
    s.game.fieldGrid.sample(fieldColumns, fieldRows, s.level.registry, 1280.0f, 720.0f);
    // Pure green behind the view tells three outcomes apart: unchanged green means no view, a loss
    // of green means an opaque one, and magenta means that the later panel came through.
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The depth-tested triangle list: the game's indexed draw gives the same pixels
    // (fast_paths_test) and leaves the HUD out instead, since it writes no depth.
    drawFieldViewTriangles(s.game.fieldGrid, programs.fieldViewProgram);
    // A HUD panel drawn after it does not show where the view covers the screen.
    drawRect(programs.guiProgram, 0.0f, 0.0f, 1280.0f, 720.0f, Vec4{1.0f, 0.0f, 1.0f, 1.0f});
    const Frame frame = GlContext::get().read();
    test::saveShot(frame, "field-over-green");
    // Weak and strong places alike: the green behind shows through, tinted.
    for (const Vec2 p : {Vec2{20, 700}, Vec2{640, 360}, Vec2{640, 515}, Vec2{200, 360},
                         Vec2{1260, 20}, Vec2{400, 360}}) {
        SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
        const Rgb pixel = frame.at(p);
        // Some green must remain, though not the pure green of the background, and the pixel must
        // stay far from the panel's magenta.
        EXPECT_GT(pixel.g, 80);
        EXPECT_FALSE(test::near(pixel, Rgb{0, 255, 0}, 8));
        EXPECT_FALSE(test::near(pixel, Rgb{255, 0, 255}, 60));
    }
    // Strong near a body, weak far away.
    EXPECT_LT(frame.at(640, 515).g, frame.at(20, 700).g);
}

TEST_F(Drawing, FieldViewIsDrawnOnlyWhenShown) {
    test::TestScene s(probeLevel);
    const Frame plain = scene(s);
    s.input.showField = true;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Frame field = scene(s);
    test::saveShot(field, "probe-field");
    // The same corner pixel in both frames: black without the view, tinted with it, so the switch
    // alone makes the difference.
    EXPECT_LE(brightness(plain.at(20, 700)), 3);
    EXPECT_GT(brightness(field.at(20, 700)), 10);
    // The planet still shows through the view.
    EXPECT_GT(brightness(field.at(640 - 75, 360 + 75)), brightness(field.at(640 - 200, 360 + 200)));
}

}  // namespace
}  // namespace velmora
