#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

/// A ring of the latest samples, whose average smooths a measured value.
class ZelRating {
public:
    /// It has at least one slot; slots not yet written count as `initial`.
    explicit ZelRating(std::size_t size, double initial = 0)
        : _data(std::max<std::size_t>(size, 1), initial) {}

    void add(double value) {
        _data[_ind] = value;
        _ind = (_ind + 1) % _data.size();
    }

    double average() const { return std::accumulate(_data.begin(), _data.end(), 0.0) / length(); }
    int length() const { return static_cast<int>(_data.size()); }

private:
    std::vector<double> _data;
    std::size_t _ind = 0;
};
