/*
 * Runs the ARTSHEET program as a child process on a temporary folder of clips and checks its exit
 * status, its two output streams and the images it writes. The fixture writes a.clip first, run()
 * leaves the streams in files beside it, and read() fetches those files or the PNGs afterwards.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "clips/Art.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace platform;

namespace {

class Artsheet : public testing::Test {
protected:
    Artsheet() {
        replaceFile(folder / "a.clip",
                    "clip A frames=4 step=2\n  rect x={frame} w=4 h={frame*2}\nclip Bad\n  grop");
    }

    /// Runs the program on the folder, and gives its exit status.
    int run(const std::string& arguments) {
        // After the cd, both redirections land in the folder, where read() looks for them.
        // ARTSHEET must be a string literal, as it is joined to its neighbours.
        const std::string command =
            "cd '" + folder.string() + "' && '" ARTSHEET "' --assets . " + arguments + " >out 2>err";
        const int status = std::system(command.c_str());
        // A program that did not exit by itself, such as one ended by a signal, gives -1, which
        // matches no expected status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string read(const char* name) const { return readFile(folder / name).value(); }

    HeadlessPlatform machine;
    // Declared after machine, which supplies the path.
    const std::filesystem::path folder = machine.dataFolder();
};

TEST_F(Artsheet, ListsSoundClipsAndReportsBrokenOnes) {
    EXPECT_EQ(run("list Bad A"), 1);
    // With step=2 the clip shows the poses of frames 1, 3 and 4, hence 3 after the 4 frames. Their
    // union runs from -1 (frame 1) to 6 (frame 4) across and from -4 to 4 down.
    EXPECT_EQ(read("out"), "A\t4\t3\t-1\t-4\t6\t4\n");
    EXPECT_THAT(read("err"), testing::HasSubstr("a.clip:4: unknown keyword 'grop'"));
    EXPECT_EQ(run("--zoom 0 list A"), 2);
}

TEST_F(Artsheet, WritesSheetsAndStills) {
    ASSERT_EQ(run("sheet sheet.png A"), 0);
    EXPECT_FALSE(Bitmap::fromPng(read("sheet.png")).visibleBounds().isEmpty());
    ASSERT_EQ(run("--zoom 2 still still.png A 3"), 0);
    // Frame 3 is 4 wide and 3*2 = 6 high, which zoom 2 turns into 8 by 12.
    EXPECT_TRUE(Bitmap::fromPng(read("still.png")) == Bitmap(8, 12, WHITE));
}

TEST_F(Artsheet, DrawsAsManyPagesAsTheFramesFillAndNamesThem) {
    // Four frames to a row, and twelve rows to a page.
    replaceFile(folder / "big.clip", "clip Big frames=60\n  rect w=300 h={frame*5}");
    ASSERT_EQ(run("sheet sheet.png Big A"), 0);
    EXPECT_EQ(read("out"), "sheet-1.png\nsheet-2.png\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "sheet.png"));
    const Bitmap first = Bitmap::fromPng(read("sheet-1.png")), second = Bitmap::fromPng(read("sheet-2.png"));
    // Big fills 12 rows of the first page and 3 of the second, where A adds one short row.
    EXPECT_GT(first.height(), 3 * second.height()) << "48 frames on the first, 12 and A on the second";
    for (const Bitmap* page : {&first, &second}) EXPECT_LE(std::max(page->width(), page->height()), 4000);
}

}  // namespace
