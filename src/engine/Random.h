#pragma once

#include <QRandomGenerator>
#include <iterator>

namespace engine {

// A whole number from `first` up to, but not including, `end`.
inline int RandomInt(int first, int end) { return QRandomGenerator::global()->bounded(first, end); }

inline double RandomReal(double low, double high) { return low + QRandomGenerator::global()->bounded(high - low); }

template <class List>
const auto& RandomItem(const List& list) {
    return list[RandomInt(0, static_cast<int>(std::size(list)))];
}

}  // namespace engine
