/*
 * Checks the picture loader alone, then the mural and wall scenes, which turn pictures into
 * textures and draw them on quads. The scene tests put small pictures into the fixture's files or
 * leave them out, script one action code, play the scene and read the recorded GL calls, the
 * console log and the world's state. Both scenes advance the same muralAngle, so plays in one
 * fixture add up.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include "gl_scene_fixture.h"
#include "gl_scenes/media_scenes.h"
#include "platform/media/pictures.h"

namespace quor::gl {
namespace {

using testing::GlFixture;
using platform::GlOp;

// A picture of 3 x 2 pixels (rows of 9 bytes, padded to 12 in the bitmap): top row red,
// green, blue; bottom row white, black, grey. Written as PNG, so that it decodes exactly.
std::string smallPicture() {
    const unsigned char rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
    std::string out;
    // The callback appends through ctx, which is &out, so the string ends up whole however many
    // pieces the encoder delivers. The final 9 is the source's row stride: 3 pixels of 3 bytes,
    // unpadded.
    stbi_write_png_to_func([](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    }, &out, 3, 2, 3, rgb, 9);
    return out;
}

void putPicture(GlFixture& f, const char* name, const std::string& bytes) {
    f.t.os.files.write(name, bytes, platform::OpenMode::createTruncate);
}

TEST(Pictures, BottomRowFirstInBlueGreenRedWithRowsPaddedToFourBytes) {
    GlFixture f;
    // The bytes are PNG under a .JPG name, so the loader has to go by the content and not by the
    // extension.
    putPicture(f, "d:\\p.JPG", smallPicture());
    const auto p = platform::loadPicture(f.t.os.files, "d:\\p.JPG", &f.t.os.notes);
    // p is dereferenced below, so an empty result has to end the test here.
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->width, 3);
    EXPECT_EQ(p->height, 2);
    // The bottom row comes first: white, black, grey and three zero bytes that fill 9 up to 12. In
    // the top row each pixel is reversed, so red, 255 0 0, reads 0 0 255.
    const std::vector<std::uint8_t> expected = {255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0,
                                                0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
    EXPECT_EQ(p->bgrRows, expected);
    putPicture(f, "d:\\bad.JPG", "not a picture at all");
    EXPECT_FALSE(platform::loadPicture(f.t.os.files, "d:\\bad.JPG", &f.t.os.notes).has_value());
    EXPECT_FALSE(platform::loadPicture(f.t.os.files, "d:\\missing.JPG", &f.t.os.notes).has_value());
}

struct Show {
    std::size_t textures;  // pictures turned into textures
    std::vector<double> walls;  // per wall drawn, the texture bound for it (0: bare)
    std::size_t frames;
    std::string failures;  // what the console says of pictures that failed
};

// Walks the calls in order and pairs each GL_QUADS primitive with the texture bound at that
// moment. The start value -1 keeps a wall drawn before any binding from passing as a bare one,
// which is 0.
Show shown(GlFixture& f) {
    std::vector<double> walls;
    double bound = -1;
    for (const auto& c : f.gl().calls()) {
        if (c.op == GlOp::bindTexture) bound = c.args[0];
        if (c.op == GlOp::primitive && c.args[0] == GL_QUADS) walls.push_back(bound);
    }
    std::string failures;
    // Adds one x for each 15-character mark. The search resumes 15 further on because marks can
    // adjoin without a line end: 30 in a row count as two.
    for (std::size_t at = f.log().find("xxxxxxxxxxxxxxx"); at != std::string::npos;
         at = f.log().find("xxxxxxxxxxxxxxx", at + 15))
        failures += "x";
    return {f.calls(GlOp::texture).size(), walls, f.calls(GlOp::swap).size(), failures};
}

TEST(MuralScenes, TheMuralShowsThreePicturesPresentMissingOrCorrupt) {
    // Texture numbers go only to pictures that load. 88.JPG is asked for twice, for the undrawn
    // first texture and for the middle wall, so without it the others become 1 and 2, the middle
    // wall gets 0 and two failures are logged.
    struct Case { const char* name; bool person, p88, p0; Show want; };
    const Case cases[] = {
        // The first texture is loaded and not drawn; a picture that fails leaves a bare wall.
        {"all present", true, true, true, {4, {2, 3, 4}, 3, ""}},
        {"88 missing", true, false, true, {2, {1, 0, 2}, 3, "xx"}},
        {"0 corrupt", true, true, false, {3, {2, 3, 0}, 3, "x"}},
        {"none", false, false, false, {0, {0, 0, 0}, 3, "xxxx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlFixture f;
        f.objectFile("0,0,");
        if (c.person) putPicture(f, "d:\\李明.JPG", smallPicture());
        if (c.p88) putPicture(f, "d:\\88.JPG", smallPicture());
        // This file is written in every case, so a false p0 means corrupt, while the other two are
        // absent when false. The last case thus mixes both kinds of failure, and they count alike.
        putPicture(f, "d:\\0.JPG", c.p0 ? smallPicture() : std::string("corrupt"));
        f.script(&lexicon::ActionScripts::objectActions, {51});
        f.play(sceneMuralObject);
        const Show got = shown(f);
        EXPECT_EQ(got.textures, c.want.textures);
        EXPECT_EQ(got.walls, c.want.walls);
        EXPECT_EQ(got.frames, c.want.frames);
        EXPECT_EQ(got.failures, c.want.failures);
        std::vector<double> waits;
        for (const auto& p : f.calls(GlOp::pace)) waits.push_back(p.args[0]);
        // The waits are compared in order and are the same for every case: a picture that fails
        // must not shorten the show.
        EXPECT_EQ(waits, (std::vector<double>{8e7, 8e8, 1.8e7}));
        EXPECT_FLOAT_EQ(f.world.gl.muralAngle, 10.5f);
        EXPECT_NE(f.world.gl.idleCallback, nullptr);
        EXPECT_EQ(f.world.scene.flags.figureShown, 1);
    }
}

TEST(MuralScenes, MuralCodesAndBanners) {
    struct Case { int code; int cursor; int shown; bool view; const char* printed; };
    const Case cases[] = {
        {0, 1, 0, false, ""}, {33, 1, 0, false, ""}, {50, 1, 1, false, ""}, {59, 1, 1, true, ""},
        {60, 1, 1, true, ""}, {58, 1, 1, true, "=====pX0 xx=====0=====pX0 xx=====0=====pX0 xx=====0=====-----====="},
        {57, 0, 1, false, ""}, {52, 0, 1, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GlFixture f;
        f.objectFile("0,0,");
        // Starting from 1 tells codes 0 and 33, which clear the flag, from 57 and 52, which leave
        // everything alone. From 0 the two would look the same.
        f.world.scene.flags.figureShown = 1;
        f.script(&lexicon::ActionScripts::objectActions, {c.code});
        f.play(sceneMuralObject);
        EXPECT_EQ(f.objectCursor(), c.cursor);
        EXPECT_EQ(f.world.scene.flags.figureShown, c.shown);
        EXPECT_EQ(f.viewSetUp(), c.view);
        // The opening banner, the pick and the closing banner appear even for codes that leave the
        // cursor at 0; what a code prints itself falls between the pick and the closing banner.
        EXPECT_EQ(f.log(), std::string("----壁画-----壁画---\n=====posXb= =======-0.902439=====posYb= =======0.246502"
                                       "=====posZb= =======1") + c.printed + "壁-----画----");
    }
}

TEST(MuralScenes, TheWallShowsItsPictureThreeTimesOnTheFirstPostureScript) {
    struct Case { int code; int cursor; std::size_t frames; };
    // 84 and 86 play the three frames, 87 moves the cursor without drawing, and 80 and 88 leave
    // the cursor where it is.
    const Case cases[] = {{84, 1, 3}, {86, 1, 3}, {87, 1, 0}, {80, 0, 0}, {88, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GlFixture f;
        f.world.scene.subjectPos = {700, 500};
        f.world.senses.numeralValue = 2;
        f.script(&lexicon::ActionScripts::postureActions1, {c.code});
        f.play(sceneWallAdverbial);
        EXPECT_EQ(f.world.senses.cursors.postureCursor1, c.cursor);
        EXPECT_EQ(f.calls(GlOp::swap).size(), c.frames);
        EXPECT_EQ(f.world.gl.posture1Shown, c.frames ? 1 : 0);
        EXPECT_EQ(f.world.senses.numeralValue, 2);
        EXPECT_EQ(f.world.scene.walk.walkStep, 20);
        // The walk's end is the subject's own position, set above.
        EXPECT_EQ(f.world.scene.subjectWalkEnd, (scenes::ScreenPoint{700, 500}));
        // No picture: four failures, one line each without a line end, after the one label.
        EXPECT_EQ(f.log(), std::string("=====posYb===000=====1") + (c.frames ? "xxxxxxxxxxxxxxx"
                                                                                "xxxxxxxxxxxxxxx"
                                                                                "xxxxxxxxxxxxxxx"
                                                                                "xxxxxxxxxxxxxxx"
                                                                              : ""));
    }
    GlFixture f;
    // Starts at 2 so that the reset shows: code 0 sets it to 0, whereas the codes above keep it.
    f.world.senses.numeralValue = 2;
    f.play(sceneWallAdverbial);  // code 0
    EXPECT_EQ(f.world.senses.numeralValue, 0);
    EXPECT_EQ(f.world.senses.cursors.postureCursor1, 1);
}

TEST(MuralScenes, TwoShowsTurnTheMuralAngleBy21AndASpentBudgetLoadsNothing) {
    GlFixture f;
    f.objectFile("0,0,");
    f.script(&lexicon::ActionScripts::objectActions, {51});
    f.play(sceneMuralObject);
    // The fixture has to be the same for both plays, since the mural's 10.5 stays in its world and
    // the wall's show adds another 10.5.
    f.script(&lexicon::ActionScripts::postureActions1, {85});
    f.play(sceneWallAdverbial);
    EXPECT_FLOAT_EQ(f.world.gl.muralAngle, 21);

    GlFixture spent;
    spent.objectFile("0,0,");
    // No picture is put in, so a single attempt to load one would log the failure mark. Its
    // absence at the end shows that nothing was loaded.
    spent.world.scene.budgetSpent[static_cast<std::size_t>(scenes::sceneNamed("sceneMuralObject"))] = 20;
    spent.script(&lexicon::ActionScripts::objectActions, {51});
    spent.play(sceneMuralObject);
    EXPECT_EQ(spent.objectCursor(), 1);
    EXPECT_FLOAT_EQ(spent.world.gl.muralAngle, 0);
    EXPECT_EQ(spent.world.gl.idleCallback, nullptr);
    EXPECT_EQ(spent.log().find("xxxxxxxxxxxxxxx"), std::string::npos);
}

}  // namespace
}  // namespace quor::gl
