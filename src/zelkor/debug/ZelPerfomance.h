#pragma once

#include <deque>
#include <limits>

#include "zelkor/debug/ZelWindow.h"
#include "zelkor/utils/ZelRating.h"

/// Samples the frame rate and the memory in use once a second, graphs them, and shows where a frame's time
/// goes.
class ZelPerfomance : public ZelWindow {
public:
    using Samples = std::deque<double>;

    ZelPerfomance(platform::DisplayContainer& parent, int atX, int atY);

    /// Over every sample, also those that have left the lists.
    double minFps = std::numeric_limits<double>::max(), minMem = minFps;
    double maxFps = std::numeric_limits<double>::denorm_min(), maxMem = maxFps;
    int history = 60;          ///< Samples kept in each list.
    Samples fpsList, memList;  ///< Newest first.
    /// Milliseconds of the last frames, which the root fills in: the three phases, and the whole interval.
    ZelRating ratingUpdate{30}, ratingRender{30}, ratingPlugins{30}, ratingTotal{30};

    void show() override;
    /// Does nothing while it is sampling.
    void start();
    void stop() { _isStarted = false; }
    /// Once a frame, shown or not.
    void update();

    /// Seconds since the start, and since the last sample.
    double runningTime() const { return (_currentTime - _startTime) / 1000.0; }
    double intervalTime() const { return (_currentTime - _intervalStart) / 1000.0; }
    /// Since the last sample; that sample itself while no time has passed.
    double currentFps() const;
    double averageFps() const;
    /// In megabytes.
    double currentMem() const;

protected:
    void draw() override;

private:
    /// A pair of axes with its line, and the labels of its range.
    struct Graph {
        int originY;
        platform::Argb color;
        std::string_view unit;
        std::shared_ptr<platform::TextField> maxLabel, minLabel;
        std::shared_ptr<platform::Shape> line;
    };

    Graph makeGraph(int originY, platform::Argb color, std::string_view unit);
    void takeSample();
    void redrawDisplay();
    void redrawGraph(const Graph& graph, const Samples& samples, double min, double max) const;

    std::shared_ptr<platform::Shape> _axes = spawnChild<platform::Shape>();
    Graph _fpsGraph, _memGraph;
    std::shared_ptr<platform::TextField> _information, _timing;

    bool _isStarted = false;
    std::uint32_t _startTime = 0, _intervalStart = 0, _currentTime = 0;
    int _frameCount = 0;  ///< Since the last sample.
    int _totalCount = 0;
};
