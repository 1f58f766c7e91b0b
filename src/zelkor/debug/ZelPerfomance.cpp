/*
 * Counts frames against the clock, turns every interval of at least a second into one sample, and
 * paints the samples as two line graphs above two lines of figures. Once start has set the clock,
 * update must run each frame; when the interval is full it calls takeSample, which widens the
 * ranges, redraws if the window is visible and stores the sample. Hidden windows go on sampling,
 * so show redraws before the window appears.
 */
#include "zelkor/debug/ZelPerfomance.h"

#include <array>
#include <iomanip>
#include <sstream>

#include "platform/Platform.h"

using platform::Platform;
using platform::Point;

namespace {

constexpr int WIDTH = 448, HEIGHT = 170;
constexpr int LINES_LEFT = 57;
constexpr double GRAPH_LEFT = 60, GRAPH_WIDTH = WIDTH - 67, GRAPH_HEIGHT = 45;

std::string withOneDecimal(double value) {
    return (std::ostringstream() << std::fixed << std::setprecision(1) << value).str();
}

/// The pieces take turns: gray words, a white figure, gray words.
void writeLine(platform::TextField& line, std::initializer_list<std::string> pieces) {
    line.setText("");
    // Even positions are gray and odd ones white, so a caller must begin with words.
    bool isFigure = false;
    for (const std::string& piece : pieces) {
        line.appendText(piece, ZelWindow::textFormat(isFigure ? ZelWindow::WHITE : ZelWindow::GRAY));
        isFigure = !isFigure;
    }
}

}  // namespace

ZelPerfomance::ZelPerfomance(platform::DisplayContainer& parent, int atX, int atY)
    : ZelWindow(parent, atX, atY, WIDTH, HEIGHT),
      _fpsGraph(makeGraph(65, 0x96FF00, " fps")),
      _memGraph(makeGraph(128, 0x009CFF, " mb")),
      _information(addLabel(LINES_LEFT, 132, GRAY, WIDTH - LINES_LEFT)),
      _timing(addLabel(LINES_LEFT, 146, GRAY, WIDTH - LINES_LEFT)) {
    setTitle("Perfomance");
    // The base constructor could paint only the background, since _axes did not exist yet; this
    // call adds the axes.
    ZelPerfomance::draw();
}

ZelPerfomance::Graph ZelPerfomance::makeGraph(int originY, platform::Argb color, std::string_view unit) {
    return {.originY = originY,
            .color = color,
            .unit = unit,
            .maxLabel = addLabel(2, originY - 50, GRAY, GRAPH_LEFT),
            .minLabel = addLabel(2, originY - 13, GRAY, GRAPH_LEFT),
            .line = spawnChild<platform::Shape>()};
}

void ZelPerfomance::draw() {
    ZelWindow::draw();
    _axes->clear();
    for (const double originY : {_fpsGraph.originY, _memGraph.originY}) {
        const std::array<Point, 3> corners{{{GRAPH_LEFT, originY - GRAPH_HEIGHT},
                                            {GRAPH_LEFT, originY},
                                            {GRAPH_LEFT + GRAPH_WIDTH, originY}}};
        _axes->drawPolyline(corners, {.line = platform::OPAQUE | GRAY});
    }
}

void ZelPerfomance::show() {
    redrawDisplay();
    ZelWindow::show();
}

void ZelPerfomance::start() {
    // After a stop, a new start resets the clock and both counters but keeps the samples and their
    // ranges.
    if (std::exchange(_isStarted, true)) return;
    _startTime = _intervalStart = _currentTime = Platform::current().milliseconds();
    _frameCount = _totalCount = 0;
}

void ZelPerfomance::update() {
    if (!_isStarted) return;
    _currentTime = Platform::current().milliseconds();
    ++_frameCount;
    ++_totalCount;
    // With 61 frames in 1016 ms the sample is 61 / 1.016, about 60.0 fps. A long frame gives one
    // sample for the whole gap, not several.
    if (intervalTime() >= 1) takeSample();
}

void ZelPerfomance::takeSample() {
    const double fps = currentFps();
    const double memory = currentMem();
    minFps = std::min(minFps, fps);
    maxFps = std::max(maxFps, fps);
    minMem = std::min(minMem, memory);
    maxMem = std::max(maxMem, memory);
    if (visible) redrawDisplay();

    fpsList.push_front(fps);
    memList.push_front(memory);
    for (Samples* samples : {&fpsList, &memList}) {
        if (std::ssize(*samples) > history) samples->pop_back();
    }
    _intervalStart = _currentTime;
    _frameCount = 0;
}

double ZelPerfomance::currentFps() const {
    if (intervalTime() > 0) return _frameCount / intervalTime();
    return fpsList.empty() ? 0 : fpsList.front();
}

double ZelPerfomance::averageFps() const {
    return runningTime() > 0 ? _totalCount / runningTime() : 0;
}

double ZelPerfomance::currentMem() const {
    return static_cast<double>(platform::bytesInUse()) / 1024 / 1000;
}

void ZelPerfomance::redrawDisplay() {
    redrawGraph(_fpsGraph, fpsList, minFps, maxFps);
    redrawGraph(_memGraph, memList, minMem, maxMem);
    writeLine(*_information,
              {"Current ", withOneDecimal(currentFps()), " fps : Average ", withOneDecimal(averageFps()),
               " fps : Memory Used ", withOneDecimal(currentMem()), " mb"});

    using std::to_string;
    const int updating = platform::toInt(ratingUpdate.average());
    const int rendering = platform::toInt(ratingRender.average());
    const int plugins = platform::toInt(ratingPlugins.average());
    const int total = platform::toInt(ratingTotal.average());
    // The phases are made whole numbers before the subtraction, so the four parts shown add up to
    // the total: 16 in all with 4, 5 and 1 leaves 6.
    writeLine(*_timing,
              {"Upd ", to_string(updating), " ms : Rnd ", to_string(rendering), " ms : Plg ",
               to_string(plugins), " ms : " + Platform::current().systemInfo().runtime + " ",
               to_string(total - (updating + rendering + plugins)), " ms : Total ", to_string(total), " ms"});
}

void ZelPerfomance::redrawGraph(const Graph& graph, const Samples& samples, double min, double max) const {
    // On the first run there is no sample before this moment, and the limits still hold their
    // extreme starting values.
    if (runningTime() >= 1) {
        graph.maxLabel->setText(withOneDecimal(max).append(graph.unit));
        graph.minLabel->setText(withOneDecimal(min).append(graph.unit));
    }

    // With history at 60 the step is 381 / 59, about 6.46, so the newest sample sits at x = 60 and
    // the sixtieth at 441. The lower bound of 1 avoids a division by zero when history is 1.
    const double step = GRAPH_WIDTH / std::max(history - 1, 1);
    std::vector<Point> points;
    for (const double sample : samples) {
        // A flat range has no height to divide by and is drawn halfway up. Otherwise 45 between 30
        // and 60 gives 0.5, so y = 65 - 22.5 = 42.5 in the upper graph.
        const double level = max > min ? (sample - min) / (max - min) : 0.5;
        points.push_back({GRAPH_LEFT + step * points.size(), graph.originY - GRAPH_HEIGHT * level});
    }
    graph.line->clear();
    graph.line->drawPolyline(points, {.line = platform::OPAQUE | graph.color});
}
