// A system without OSMesa, GLU, fontconfig, FreeType, libpng or stb_image: this test's own
// dlopen refuses them (and passes every other library on). Each is said once, through the
// notes of the platform that first needs it, and the run goes on without it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/gl/gl_functions.h"
#include "platform/media/pictures.h"
#include "platform/platform.h"
#include "platform/snapshots/snapshots.h"
#include "support/temp_dir.h"

extern "C" void* dlopen(const char* file, int mode) noexcept {
    static const auto next = reinterpret_cast<void* (*)(const char*, int)>(dlsym(RTLD_NEXT, "dlopen"));
    for (const std::string_view missing : {"libOSMesa", "libGLU", "libfontconfig", "libfreetype", "libpng16", "libstb"})
        if (file && std::string_view(file).starts_with(missing)) return nullptr;
    return next(file, mode);
}

namespace quor::platform {
namespace {

using Said = std::vector<std::string>;

// A recording platform on such a system, which draws OpenGL for real and writes snapshots
// into `shots`.
struct Unequipped {
    quor::testing::TempDir dir;
    Platform os{[this] {
        Settings s = Settings::forTests(dir.data(), dir.work());
        s.recordGl = false;
        s.snapshots = dir.path() / "shots";
        return s;
    }()};
};

TEST(MissingLibraries, OpenGLIsSaidOnceAndDrawsNothing) {
    Unequipped run;
    run.os.gl->createContext(8, 8);
    run.os.gl->createContext(8, 8);
    EXPECT_FALSE(unProject({0, 0, 0}, {}, {}, {0, 0, 8, 8}, run.os.notes));
    EXPECT_EQ(run.os.notes.recorded(),
              Said{"OSMesa or GLU (libOSMesa.so.8, libGLU.so.1) could not be loaded: OpenGL draws nothing"});
}

TEST(MissingLibraries, FontsAreSaidOnceAndTextDrawsNothing) {
    Unequipped run;
    EXPECT_FALSE(run.os.windows.fonts().match("face"));
    EXPECT_FALSE(run.os.windows.fonts().match("other face"));
    EXPECT_EQ(run.os.notes.recorded(),
              Said{"fontconfig or FreeType (libfontconfig.so.1, libfreetype.so.6) could not be loaded: text draws nothing"});
}

TEST(MissingLibraries, PngIsSaidBeforeTheSnapshotThatIsNotWritten) {
    Unequipped run;
    const Surface scene(4, 4);
    EXPECT_FALSE(run.os.snapshots.write(scene));
    EXPECT_FALSE(run.os.snapshots.write(scene));
    const std::string first = (run.dir.path() / "shots" / "scene-00001.png").string();
    EXPECT_EQ(run.os.notes.recorded(),
              (Said{"libpng (libpng16.so.16) could not be loaded: no snapshot is written",
                    "QUOR_SNAPSHOTS: " + first + " cannot be written (the picture could not be made); the run goes on, "
                                                 "and later pictures that cannot be written are not said"}));
}

TEST(MissingLibraries, PicturesAreSaidOnceAndNoneIsShown) {
    Unequipped run;
    run.os.files.write("d:\\p.JPG", "not looked at", OpenMode::createTruncate);
    EXPECT_FALSE(loadPicture(run.os.files, "d:\\p.JPG", &run.os.notes));
    EXPECT_FALSE(loadPicture(run.os.files, "d:\\p.JPG", &run.os.notes));
    EXPECT_EQ(run.os.notes.recorded(), Said{"stb_image (libstb.so.0) could not be loaded: no picture is shown"});
}

}  // namespace
}  // namespace quor::platform
