// Median-cut quantisation; deterministic, so the icon is the same on every
// build.
#include "MedianCut.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace artwork {
namespace {

using Box = std::vector<Colour>;

// Finds the channel with the largest difference between its highest and lowest value, and reports
// that difference through range. On a tie the earlier channel wins. The box must not be empty,
// because the extremes are dereferenced.
int WidestChannel(const Box& box, int* range) {
  int best = 0;
  *range = -1;
  for (int channel = 0; channel < 3; ++channel) {
    const auto [low, high] = std::minmax_element(
        box.begin(), box.end(),
        [channel](const Colour& a, const Colour& b) { return a[channel] < b[channel]; });
    const int spread = (*high)[channel] - (*low)[channel];
    if (spread > *range) {
      *range = spread;
      best = channel;
    }
  }
  return best;
}

// Half the count is added to round to nearest: 10 and 11 average to (21 + 1) / 2 = 11.
Colour Mean(const Box& box) {
  std::array<unsigned long, 3> sums{};
  for (const Colour& colour : box) {
    for (int channel = 0; channel < 3; ++channel) sums[channel] += colour[channel];
  }
  Colour mean{};
  for (int channel = 0; channel < 3; ++channel) {
    mean[channel] = static_cast<std::uint8_t>((sums[channel] + box.size() / 2) / box.size());
  }
  return mean;
}

}  // namespace

// Repeated colours stay in the boxes, so frequent ones weigh more in the medians and means. The
// result can be shorter than size, and is empty when there are no colours or size is zero.
std::vector<Colour> MedianCut::Palette(const std::vector<Colour>& colours, std::size_t size) {
  std::vector<Box> boxes;
  if (!colours.empty() && size > 0) boxes.push_back(colours);
  while (boxes.size() < size) {
    // Split the box whose colours spread furthest; stop when every box is one colour.
    std::size_t chosen = boxes.size();
    int chosenRange = 0;
    int chosenChannel = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      int range = 0;
      const int channel = WidestChannel(boxes[i], &range);
      if (range > chosenRange) {
        chosen = i;
        chosenRange = range;
        chosenChannel = channel;
      }
    }
    if (chosen == boxes.size()) break;
    Box& box = boxes[chosen];
    std::stable_sort(box.begin(), box.end(), [chosenChannel](const Colour& a, const Colour& b) {
      return a[chosenChannel] < b[chosenChannel];
    });
    // Cut at the median, moved off a run of equal values so both halves differ.
    auto cut = box.begin() + static_cast<std::ptrdiff_t>(box.size() / 2);
    const std::uint8_t median = (*cut)[chosenChannel];
    // Moves back to the start of the run: for 1, 5, 5, 9 the cut goes from index 2 to 1.
    cut = std::lower_bound(
        box.begin(), box.end(), median,
        [chosenChannel](const Colour& c, std::uint8_t value) { return c[chosenChannel] < value; });
    // The median is then also the lowest value, so the cut goes behind its run: 3, 3, 3, 8 splits
    // into three 3s and the 8. The spread is above zero, so a larger value exists and neither half
    // is empty.
    if (cut == box.begin()) {
      cut = std::upper_bound(box.begin(), box.end(), median,
                             [chosenChannel](std::uint8_t value, const Colour& c) {
                               return value < c[chosenChannel];
                             });
    }
    Box upper(cut, box.end());
    box.erase(cut, box.end());
    // This may move the boxes in memory, so the box reference must not be used afterwards.
    boxes.push_back(std::move(upper));
  }
  std::vector<Colour> palette;
  palette.reserve(boxes.size());
  std::transform(boxes.begin(), boxes.end(), std::back_inserter(palette), Mean);
  return palette;
}

// Compares squared distances, and the lower index wins a tie. An empty palette yields 0.
std::size_t MedianCut::Nearest(const std::vector<Colour>& palette, Colour colour) {
  std::size_t best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    int distance = 0;
    for (int channel = 0; channel < 3; ++channel) {
      const int d = palette[i][channel] - colour[channel];
      distance += d * d;
    }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace artwork
