/*
 * Turns the command line into reels and then prints a table of them, writes them as pages of a
 * sheet, or writes one still picture. A clip that fails is reported on stderr and left out, so the
 * others still give their output. The exit code is 0 when all went well, 1 when a clip failed or
 * there was nothing to show, and 2 when an exception got as far as `main`.
 */
#include <cstdio>
#include <ctime>
#include <set>

#include "AssetFolders.h"
#include "ContactSheet.h"
#include "lib/gameAssets.h"

namespace {

/// Processor time and bytes of pixels. What clips share is charged to the first.
class Cost {
public:
    // Knows a packed bitmap by its address. That holds only while the reels charged so far stay
    // alive, as a freed address could come back for another bitmap.
    void charge(const Reel& reel) {
        for (const Reel::Frame& frame : reel.frames) {
            if (frame.cached && _seen.insert(frame.cached.get()).second) _bytes += frame.cached->bytes();
        }
    }

    struct Reading {
        double bytes;
        std::clock_t time;
    };

    Reading now() const { return {_bytes, std::clock()}; }

    // Prints the difference from `since`: 3,145,728 bytes more, divided by 1 << 20, show as 3.00
    // MiB.
    void tell(const std::string& subject, const Reading& since) const {
        std::fprintf(stderr, "%8.2f MiB %8.1f ms  %s\n", (_bytes - since.bytes) / (1 << 20),
                     1000.0 * static_cast<double>(std::clock() - since.time) / CLOCKS_PER_SEC,
                     subject.c_str());
    }

private:
    std::set<const platform::PackedBitmap*> _seen;
    double _bytes = 0;
};

/// Reports what is broken and goes on; false if anything was.
bool shoot(platform::Resources files, const Options& options, std::vector<Reel>& reels) {
    bool isSound = true;
    const auto complain = [&](const std::string& subject, const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", subject.c_str(), error.what());
        isSound = false;
    };

    Cost cost;
    const Cost::Reading start = cost.now();
    const platform::ClipLibrary library(files, [&](const auto& error) { complain("artsheet", error); });
    for (const std::string& key : options.keys) {
        try {
            const Cost::Reading before = cost.now();
            // If the constructor throws, `emplace_back` leaves the vector as it was, so `reels`
            // holds only complete ones.
            cost.charge(reels.emplace_back(library, key, options));
            if (options.showsCost) cost.tell(key, before);
        } catch (const std::exception& error) {
            complain(key, error);
        }
    }
    // Printed whether or not `showsCost` is set. It goes to stderr, which keeps the table on
    // stdout free of it.
    cost.tell("in all, for " + std::to_string(reels.size()) + " clips", start);
    return isSound;
}

/// "sheet.png" becomes "sheet-2.png" for page 2.
std::filesystem::path pageFile(const std::filesystem::path& file, int number) {
    std::filesystem::path page = file;
    page.replace_filename(file.stem().string() + "-" + std::to_string(number));
    // `+=` appends to the name, where `/=` would start a new path component. "out/sheet" has no
    // extension and becomes "out/sheet-2.png".
    return page += file.has_extension() ? file.extension() : ".png";
}

void printRow(const Reel& reel) {
    const platform::PixelRect box = reel.bounds();
    std::printf("%s\t%d\t%d\t%d\t%d\t%d\t%d\n", reel.key.c_str(), reel.totalFrames, reel.distinctFrames(),
                box.x, box.y, box.right(), box.bottom());
}

bool run(const Options& options) {
    // `printf` gives the number of characters written, so help that was printed counts as success.
    if (options.mode == Options::Mode::HELP) return std::printf("%s", Options::usage().data()) > 0;

    const AssetFolders folders(options.assetFolders);
    std::vector<Reel> reels;
    const bool isSound = shoot(options.assetFolders.empty() ? gameAssets() : folders.files(), options, reels);
    if (reels.empty()) return false;

    if (options.mode == Options::Mode::LIST) {
        for (const Reel& reel : reels) printRow(reel);
    } else if (options.mode == Options::Mode::SHEET) {
        contactSheet(reels, options.background, [&](const platform::Bitmap& page, int number, int count) {
            // A single page keeps the very name that was asked for; only numbered pages have their
            // names printed.
            if (count == 1) return page.writePng(options.file);
            const std::filesystem::path file = pageFile(options.file, number);
            page.writePng(file);
            std::printf("%s\n", file.c_str());
        });
    } else {
        // The first clip that could be loaded; the check for an empty `reels` above makes this
        // index valid.
        still(reels[0], options.background).writePng(options.file);
    }
    return isSound;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return run(Options::parse(std::span(arguments, count).subspan(1))) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artsheet: %s (see --help)\n", error.what());
        return 2;
    }
}
